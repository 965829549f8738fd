#!/usr/bin/env bash
# check_dll.sh DLL DLL_TESTS: what running the DLL cannot show, from its headers, its disassembly and a trace.
set -euo pipefail
dll=$1 dllTests=$2
here=$(dirname "$0")
tools=i686-w64-mingw32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect() { [ "$2" = "$3" ] || { echo "$1: expected '$3', found '$2'" && exit 1; }; }
words() { LC_ALL=C sort | xargs; }

$tools-objdump -p "$dll" >"$work/headers"
expect exports "$(sed -n '/Name Pointer\] Table/,/^$/s/.*[0-9]\] //p' "$work/headers" | words)" "$(words <"$here/../exports.txt")"
expect libraries "$(sed -n 's/.*DLL Name: //p' "$work/headers" | words)" KERNEL32.dll
expect imports "$(awk '/DLL Name/,/^$/ { if (NF == 3 && $2 ~ /^[0-9]+$/) print $3 }' "$work/headers" | words)" \
  "ExitProcess GetProcessHeap HeapAlloc HeapFree"
expect "ASLR and DEP" "$(grep -oE 'DYNAMIC_BASE|NX_COMPAT' "$work/headers" | words)" "DYNAMIC_BASE NX_COMPAT"

$tools-nm "$dll" >"$work/symbols"
value() { awk -v name="$1" '$1 == name { print $2 }' "$work/headers"; }
expect "entry point" "$(printf %08x $((0x$(value ImageBase) + 0x$(value AddressOfEntryPoint))))" \
  "$(awk '$3 == "_DllMain@12" { print $1 }' "$work/symbols")"
expect "global constructors" "$(grep _GLOBAL__sub_ "$work/symbols" || true)" ""

needsOnlyMmx() { $tools-objdump -dC --no-show-raw-insn "$1" | awk -f "$here/instructions.awk"; }
needsOnlyMmx "$dll"

# The check itself must be able to fail.
while read -r verdict code; do
  echo "$code" | $tools-as -o "$work/planted.o"
  expect "$code" "$(needsOnlyMmx "$work/planted.o" >/dev/null && echo passes || echo fails)" "$verdict"
done <<'PLANTED'
passes RowSse: pavgb %mm0, %mm1
fails  RowMmx: pavgb %mm0, %mm1
fails  RowMmx: prefetchnta (%eax)
fails  RowMmx: paddq %mm0, %mm1
fails  RowMmx: cmove %eax, %ebx
fails  RowMmx: call RowSse; RowSse: ret
fails  RowSse: paddw %xmm0, %xmm1
PLANTED

# The emulator does not fault on the SSE average, but it can list the code that it runs for all kinds of picture.
expectTwins() {
  qemu-i386 -cpu "$1" -d in_asm -D "$work/trace" "$dllTests" --gtest_filter='Digests.Vectors' >/dev/null
  expect "twins on $1" "$(grep -qE 'pavgb|prefetchnta' "$work/trace" && echo Sse || echo Mmx)" "$2"
}
expectTwins pentium2 Mmx
expectTwins pentium3 Sse
