#!/bin/sh
# Builds the Debian package from ./build with CPack and checks it: the dependencies it declares, the
# files it holds, and that the program unpacked from it runs.
set -eu
cd "$(dirname "$0")/../build"
out=package-check
rm -rf "$out"
mkdir -p "$out"
if ! cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "cpack failed"
    exit 1
fi
deb=$(ls "$out"/brimvale_*.deb)
status=0
fail() { echo "package check: $*"; status=1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -q 'libvips42 (>= 8.14)' || fail "Depends does not ask for libvips 8.14"
for package in libvips42 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation; do
    echo "$depends" | grep -Eq "(^|, )$package( |,|$)" || fail "Depends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Package)" = brimvale ] || fail "package name is not brimvale"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"

# Every file an install must hold (the build writes the list, paths relative to the prefix /usr).
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
while read -r path; do
    [ -n "$path" ] || continue
    echo "$contents" | grep -qx "./usr/$path" || fail "missing ./usr/$path"
done <installed-files.txt
# Dolphin offers a service menu only when it may be executed.
dpkg-deb -c "$deb" | grep ' \./usr/share/kio/servicemenus/brimvale-recipes\.desktop$' | grep -q '^-rwxr-xr-x' \
    || fail "the Dolphin service menu is not executable"
echo "$contents" | grep -v '^\./usr/' | grep -v '^\./$' && fail "files outside /usr"

# apt can satisfy what it declares (simulated, nothing is installed).
apt-get install --simulate --no-install-recommends "./$deb" >"$out/apt.log" 2>&1 \
    || { cat "$out/apt.log"; fail "apt cannot install it"; }

# Unpacked into a throwaway root, the program runs against the system's libraries.
dpkg-deb -x "$deb" "$out/root"
version=$(dpkg-deb -f "$deb" Version)
[ "$("$out/root/usr/bin/brimvale" --version)" = "brimvale $version" ] || fail "unpacked brimvale --version"

[ $status -eq 0 ] && echo "package check: $(basename "$deb") is complete"
exit $status
