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

# A disk that fills up halfway.
trap '' XFSZ
ulimit -f 100
refuses "$vectors/card-525.dv" out.bmp "cannot be written"
