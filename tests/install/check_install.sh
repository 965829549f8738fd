#!/usr/bin/env bash
# check_install.sh BUILD: installs the library, checks what it exports and needs, and runs a C host against it.
set -euo pipefail
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix"
library=$(find "$work/prefix" -name libdvdecoder.so)
nm --dynamic --defined-only --format=just-symbols "$library" | LC_ALL=C sort | diff - "$here/../exports.txt"
objdump -p "$library" | awk '$1 == "NEEDED" { print $2 }' | diff - <(echo libc.so.6)

cmake -S "$here" -B "$work/host" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/host"
"$work/host/host" <"$here/../vectors/card-625.dv"
