#!/usr/bin/env bash
# check_wine.sh: under Wine, dv2bmp.exe and the README's host must write what they write on Linux.
# Wine runs in an emulated PC, because not every machine that builds this can run 32-bit programs.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
scripts/need qemu-system-x86 cpio
scripts/build native >/dev/null
scripts/build win32 >/dev/null

# Debian's i386 packages, only unpacked. With a state of its own, apt leaves the machine's alone.
debian=$root/build/wine/debian
if [ ! -e "$debian/complete" ]; then
  rm -rf "$debian"
  mkdir -p "$debian/lists/partial"
  cd "$debian"
  touch status
  apt=(-o APT::Architecture=i386 -o APT::Architectures=i386 -o APT::Sandbox::User="$(id -un)" -o Acquire::Retries=3
    -o Dir::State::Lists="$debian/lists" -o Dir::State::status="$debian/status" -o Dir::Cache="$debian")
  apt-get "${apt[@]}" -qq update
  kernel=$(apt-cache "${apt[@]}" depends linux-image-686-pae | awk '$1 == "Depends:" { print $2 }')
  apt-get "${apt[@]}" -qq download "$kernel" busybox-static wine wine32 libwine libc6 libgcc-s1 libunwind8 liblzma5
  dpkg -x linux-image-*.deb kernel
  mv kernel/boot/vmlinuz-* vmlinuz
  rm -r kernel linux-image-*.deb
  for package in *.deb; do dpkg -x "$package" system; done

  # Without the rest of Wine's programs and DLLs, which are most of its size.
  windows=system/usr/lib/i386-linux-gnu/wine/i386-windows system32=system/prefix/drive_c/windows/system32
  mkdir -p $system32 system/{proc,dev,tmp}
  cp $windows/{{ntdll,kernel32,kernelbase,msvcrt,ucrtbase,apisetschema,advapi32,sechost}.dll,start.exe} $system32
  rm $windows/* ./*.deb
  cp $system32/* $windows
  touch complete
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp -a "$debian/system" pc
mkdir linux pc/hosts

# The README's host, and its command for Windows, as they stand there.
ln -s "$root"/{include,build} .
sed -n '/^```c$/,/^```$/{/^```/!p}' "$root/README.md" >host.c
$(grep '^ *i686-w64-mingw32-gcc ' "$root/README.md")
gcc host.c -Iinclude -Lbuild/native -ldvdecoder -Wl,-rpath,"$root/build/native" -o linux/host
cp build/native/dv2bmp linux
cp host.exe build/win32/{dv2bmp.exe,dvdecoder.dll} pc/hosts

cat >cases <<'CASES'
run dv2bmp card-525.dv 525.bmp && run dv2bmp card-625.dv 625.bmp &&
  cat card-625.dv stress-625.dv | run host >625.rgb && sha256sum 525.bmp 625.bmp 625.rgb
CASES
for folder in linux pc/hosts; do cp cases "$root"/tests/vectors/*.dv $folder; done
(cd linux && run() { "./$1" "${@:2}"; } && . ./cases) >expected
[ "$(wc -c <linux/625.rgb)" = $((2 * 720 * 576 * 3)) ] || { echo "The Linux host wrote the wrong size" && exit 1; }

cat >pc/init <<'INIT'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t devtmpfs dev /dev
export WINEPREFIX=/prefix WINEDLLOVERRIDES=wineboot.exe=d
export WINELOADER=/usr/lib/wine/wine WINESERVER=/usr/lib/wine/wineserver32
run() { program=$1.exe && shift && $WINELOADER "$program" "$@"; }
cd /hosts
. ./cases | sed 's/^/result: /'
reboot -f
INIT
chmod +x pc/init
(cd pc && find . | cpio --quiet -o -H newc -R 0:0) >initramfs

if timeout 300 qemu-system-i386 -cpu coreduo -m 1024 -nographic -nic none -no-reboot -kernel "$debian/vmlinuz" \
  -initrd initramfs -append 'console=ttyS0 quiet panic=-1' </dev/null >console &&
  tr -d '\r' <console | sed -n 's/.*result: //p' | diff expected -; then
  echo "The same under Wine as on Linux:" && cat expected
else
  echo "Under Wine the results differ or did not come. The console showed:" && cat -v console
  exit 1
fi
