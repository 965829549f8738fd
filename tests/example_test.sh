#!/usr/bin/env bash
# example_test.sh DV2BMP VECTORS: the example writes a whole picture, or says why not and leaves none.
set -euo pipefail
dv2bmp=$1 vectors=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$dv2bmp" "$vectors/card-525.dv" 525.bmp
"$dv2bmp" "$vectors/card-625.dv" 625.bmp
[ "$(wc -c <525.bmp) $(wc -c <625.bmp)" = "$((54 + 720 * 480 * 3)) $((54 + 720 * 576 * 3))" ]

refuses() {
  local message
  if message=$("$dv2bmp" "$1" "$2" 2>&1) || [[ $message != *"$3" || -e $2 ]]; then
    echo "dv2bmp $1 $2: expected '$3' and no picture, got '$message'"
    exit 1
  fi
}
head -c 143999 "$vectors/card-625.dv" >short.dv
refuses missing.dv out.bmp "cannot be read"
refuses short.dv out.bmp "is shorter than one DV frame"
refuses 525.bmp out.bmp "is not raw DV"
refuses "$vectors/card-525.dv" missing/out.bmp "cannot be written"

# cardWithByte4 SYSTEM HEX: the low three bits of that byte are the header block's application ID.
cardWithByte4() {
  local card=$vectors/card-$1.dv
  head -c 4 "$card" && printf "\\x$2" && tail -c +6 "$card"
}
for byte in f9 fa fc; do
  cardWithByte4 625 $byte >411.dv
  refuses 411.dv out.bmp "is 625/50 in 4:1:1, which is not supported"
done
cardWithByte4 525 f9 >411.dv
"$dv2bmp" 411.dv 411.bmp
cmp 411.bmp 525.bmp

# A disk that fills up halfway.
trap '' XFSZ
ulimit -f 100
refuses "$vectors/card-525.dv" out.bmp "cannot be written"
