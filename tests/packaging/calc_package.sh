#!/usr/bin/env bash
# The Calc extension's Debian package as users meet it, on a fresh Debian 12 (see
# debian_root.sh) with Debian's libreoffice-calc-nogui: libreoffice-baht-reader
# installed, the LibreOffice of a user who had started it before and that of a user
# made afterwards both read =BAHTWORDS(21.5) the next time they start, as Debian's own
# bundled extensions are registered; purged, neither has it any more, and the root
# holds what it held before.
#   calc_package.sh SOURCE_DIR WORK_DIR CACHE_DIR
set -euo pipefail
source_dir=$1
work=$2
cache=$3
source "$(dirname "$0")/debian_root.sh"
need_tools dpkg-deb cmake
reading="ยี่สิบเอ็ดบาทห้าสิบสตางค์"

step "building the packages"
remove_tree "$work/deb"
BAHT_JOBS=${BAHT_JOBS:-4} "$source_dir/scripts/package" "$work/build" "$work/deb" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log"; fail "scripts/package"; }
calc_deb=$(ls "$work"/deb/libreoffice-baht-reader_*.deb 2>/dev/null) ||
  skip "scripts/package built no Calc extension: the LibreOffice SDK (libreoffice-dev) is missing"

fresh_root
echo "what LibreOffice Calc brings into the minbase root: $(install_cost --no-install-recommends libreoffice-calc-nogui)"
step "apt-get install libreoffice-calc-nogui"
in_root apt-get install -y -q --no-install-recommends libreoffice-calc-nogui >"$work/install-calc.log" 2>&1 ||
  { tail -30 "$work/install-calc.log"; fail "installing libreoffice-calc-nogui"; }

# What a user's Calc makes of =BAHTWORDS(21.5): a CSV file of the formula, converted
# by a headless LibreOffice in the user's own profile, which evaluates it.
as_user() {
  local user=$1
  shift
  chroot --userspec="$user:$user" "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    HOME="/home/$user" LANG=C.UTF-8 "$@"
}
reads() {
  local user=$1 folder=/home/$1/sheet
  as_user "$user" mkdir -p "$folder"
  printf '21.5,=BAHTWORDS(A1)\n' >"$root$folder/amounts.csv"
  as_user "$user" soffice --headless --norestore \
    "--infilter=CSV:44,34,76,1,,1033,false,false,false,false,false,true" \
    --convert-to "csv:Text - txt - csv (StarCalc):44,34,76" --outdir "$folder/out" \
    "$folder/amounts.csv" >"$work/soffice-$user.log" 2>&1 ||
    { cat "$work/soffice-$user.log"; fail "soffice as $user"; }
  cut -d, -f2 "$root$folder/out/amounts.csv"
}
expect() {
  local user=$1 expected=$2 when=$3 got
  got=$(reads "$user")
  [ "$got" = "$expected" ] || fail "$when, $user's Calc gives '$got' for =BAHTWORDS(21.5), not '$expected'"
  echo "$when, $user's Calc: =BAHTWORDS(21.5) gives $got"
}

in_root useradd --create-home before
expect before "#NAME?" "without the extension"
# Every path in the root, but for what apt and dpkg keep for themselves and for the
# users' own folders, which their LibreOffice writes in.
root_files() {
  (cd "$root" && find . -xdev | sed 's|^\./|/|' |
    grep -vE '^/(var/cache|var/log|var/lib/apt|var/lib/dpkg|tmp|home|etc/ld\.so\.cache)(/|$)' | sort)
}
root_files >"$work/files-before"

step "apt-get install libreoffice-baht-reader"
mkdir -p "$root/tmp/debs"
cp "$calc_deb" "$root/tmp/debs/"
echo "what it brings in then: $(install_cost --no-install-recommends "/tmp/debs/$(basename "$calc_deb")")"
in_root apt-get install -y -q --no-install-recommends "/tmp/debs/$(basename "$calc_deb")" \
  >"$work/install-extension.log" 2>&1 || { tail -30 "$work/install-extension.log"; fail "installing libreoffice-baht-reader"; }
in_root useradd --create-home after
expect before "$reading" "installed"
expect after "$reading" "installed"

step "apt-get purge libreoffice-baht-reader"
in_root apt-get purge -y -q libreoffice-baht-reader >"$work/purge.log" 2>&1 ||
  { tail -30 "$work/purge.log"; fail "purging libreoffice-baht-reader"; }
expect before "#NAME?" "purged"
expect after "#NAME?" "purged"
diff -u "$work/files-before" <(root_files) || fail "the root does not hold what it held before (+ left, - gone)"
step "passed"
