# Reads a disassembly (objdump -dC --no-show-raw-insn) and fails on anything that a Pentium with MMX does not have,
# except for the average and the prefetch in the Sse twins. It lists what is allowed, so that nothing unforeseen passes.
BEGIN {
  FS = "\t"
  integer = "^((mov|add|adc|sub|sbb|and|or|xor|not|neg|inc|dec|cmp|test|i?mul|i?div|sh[lr]d?|sa[lr]|ro[lr]|xchg|lea|" \
            "push|pop|bs[fr]|bt[rsc]?|movs|stos)[bwl]?|mov[sz][bw][wl]|(j|set)n?([abgl]e?|[eops])|" \
            "jmp|call|ret|leave|nop|bswap|cltd|cwtl|cbtw|pushf|popf|cpuid)$"
  mmx = "^(emms|mov[dq]|pack(sswb|ssdw|uswb)|p(add|sub)([bwd]|u?s[bw])|pandn?|por|pxor|pcmp(eq|gt)[bwd]|pmaddwd|" \
        "pmul[hl]w|ps[lr]l[wdq]|psra[wd]|punpck[hl](bw|wd|dq))$"
  sse = "^(pavgb|prefetchnta)$"
}

/^[0-9a-f]+ <.*>:$/ { routine = $0 }

# The linker puts these two lists, which are data, behind the code.
NF > 1 && $1 ~ /:$/ && routine !~ /_[CD]TOR_LIST_/ {
  instructions++
  split($2, word, " +")
  name = word[1] == "rep" ? word[2] : word[1]
  inTwin = routine ~ /Sse/
  allowed = name ~ integer || name ~ mmx || (inTwin && name ~ sse)
  if (!allowed || $2 ~ /%[xyz]mm/ || (!inTwin && name ~ /^(call|j)/ && $2 ~ /Sse/)) {
    print routine " " $2
    failed = 1
  }
}

END { exit failed || !instructions }
