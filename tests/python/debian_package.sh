#!/usr/bin/env bash
# The Debian package python3-bahtreader as a user gets it: built by
# scripts/package-python, checked by lintian (no error, no warning) and by its
# contents, installed into a fresh Debian 12 (see tests/packaging/debian_root.sh),
# where Debian's python3 imports it and reads, then purged.
#   debian_package.sh SOURCE_DIR WORK_DIR CACHE_DIR VERSION
set -euo pipefail
source_dir=$1
work=$2
cache=$3
version=$4
source "$source_dir/tests/packaging/debian_root.sh"
need_tools lintian dpkg-deb dpkg-buildpackage

step "building the package"
remove_tree "$work/deb"
"$source_dir/scripts/package-python" "$work/build" "$work/deb" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log"; fail "scripts/package-python"; }
deb=$(ls "$work"/deb/python3-bahtreader_*.deb)
ls -l "$deb" "$work"/build/python/*

step "lintian"
status=0
tags=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || status=$?
tags=$(echo "$tags" | grep -v '^running with root privileges' || true)
echo "${tags:-lintian: no tags}"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings, or could not run (exit status $status)"

step "contents"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb is not version $version"
remove_tree "$work/contents"
dpkg-deb -x "$deb" "$work/contents"
package=$work/contents/usr/lib/python3/dist-packages/bahtreader
for file in __init__.py _types.py _core.pyi py.typed; do
  [ -f "$package/$file" ] || fail "the package holds no $file"
done
ls "$package"/_core.cpython-*.so >/dev/null || fail "the package holds no extension module"
if grep -rlF -e "$source_dir" -e "$(realpath "$work")" "$work/contents"; then
  fail "the files above hold a path of the build machine"
fi

fresh_root
installed_packages >"$work/packages-before"
mkdir -p "$root/tmp/debs"
cp "$deb" "$root/tmp/debs/"
step "apt-get install python3-bahtreader"
in_root apt-get install -y -q --no-install-recommends "/tmp/debs/$(basename "$deb")" >"$work/install.log" 2>&1 ||
  { tail -30 "$work/install.log"; fail "installing python3-bahtreader"; }
echo "installing it brought in $(($(installed_packages | wc -l) - $(wc -l <"$work/packages-before"))) packages"
said=$(in_root python3 -c 'import bahtreader; print(bahtreader.__version__, bahtreader.read("21.50", "document").text, bahtreader.read_words("หนึ่งร้อยเอ็ดบาทถ้วน").amount)') ||
  fail "python3 cannot read with bahtreader: $said"
[ "$said" = "$version ยี่สิบเอ็ดบาทห้าสิบสตางค์ 101.00" ] || fail "python3 with bahtreader says '$said'"
echo "python3: $said"

step "apt-get purge"
in_root apt-get purge -y -q python3-bahtreader >"$work/purge.log" 2>&1 || { tail -30 "$work/purge.log"; fail "purging"; }
in_root apt-get autoremove --purge -y -q >>"$work/purge.log" 2>&1 || { tail -30 "$work/purge.log"; fail "autoremove"; }
diff -u "$work/packages-before" <(installed_packages) || fail "the installed packages differ from before (above)"
unmount_all "$root"
remove_tree "$root"
step "passed"
