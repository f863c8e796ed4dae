#!/usr/bin/env bash
# The Debian packages as a user gets them: builds them with scripts/package, checks
# them with lintian (no error, no warning) and by their contents, then installs them
# into a fresh Debian 12 (a debootstrap minbase root, entered with chroot, that
# fetches their dependencies from deb.debian.org), runs both programs there, purges
# them and checks that nothing of them is left.
#   debian_packages.sh SOURCE_DIR WORK_DIR CACHE_DIR VERSION
# BAHT_DEBIAN_MIRROR replaces deb.debian.org for debootstrap.
# CACHE_DIR keeps the pristine minbase root and the downloaded packages between runs;
# each run works on a fresh copy of the root. Exits 77 (skipped) where debootstrap
# cannot work: not root, a tool missing, or the mirror out of reach.
set -euo pipefail
source_dir=$1
work=$2
cache=$3
version=$4
mirror=${BAHT_DEBIAN_MIRROR:-http://deb.debian.org/debian}
started=$SECONDS

skip() {
  echo "SKIPPED: $*"
  exit 77
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
step() { echo "== [$((SECONDS - started)) s] $*"; }

[ "$(id -u)" -eq 0 ] || skip "installing into a debootstrap root needs root (chroot, mount)"
for tool in debootstrap chroot mount umount findmnt lintian dpkg-deb cmake; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
done

root=$work/root
archives=$cache/archives
mkdir -p "$work" "$cache" "$archives/partial"

# Nothing is ever removed from a folder that still has something mounted in it, and
# removing never leaves the folder's own file system.
mounts_under() { findmnt -rn -o TARGET | grep -F "$(realpath -m "$1")/" || true; }
unmount_all() {
  local dir=$1 target
  for _ in 1 2 3; do
    [ -z "$(mounts_under "$dir")" ] && return 0
    mounts_under "$dir" | sort -r | while read -r target; do umount "$target" || umount -l "$target"; done
  done
  [ -z "$(mounts_under "$dir")" ] || fail "cannot unmount everything under $dir"
}
remove_tree() {
  [ -e "$1" ] || return 0
  unmount_all "$1"
  rm -rf --one-file-system "$1"
}
trap 'unmount_all "$root"' EXIT

# --- The packages -----------------------------------------------------------------
step "building the packages"
remove_tree "$work/deb"
BAHT_JOBS=${BAHT_JOBS:-4} "$source_dir/scripts/package" "$work/build" "$work/deb" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log"; fail "scripts/package"; }
words_deb=$(ls "$work"/deb/baht-words_*.deb)
reader_deb=$(ls "$work"/deb/baht-reader_*.deb)
ls -l "$words_deb" "$reader_deb"

step "lintian"
# Every tag is shown, informational and pedantic ones included; errors and warnings fail.
status=0
tags=$(lintian --fail-on error,warning --display-info --pedantic "$words_deb" "$reader_deb" 2>&1) || status=$?
tags=$(echo "$tags" | grep -v '^running with root privileges' || true)
echo "${tags:-lintian: no tags}"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings, or could not run (exit status $status)"

step "contents"
for deb in "$words_deb" "$reader_deb"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb is not version $version"
done
dpkg-deb -f "$words_deb" Depends | grep -qi 'qt' && fail "baht-words depends on Qt: $(dpkg-deb -f "$words_deb" Depends)"
dpkg-deb -f "$reader_deb" Depends | grep -qF "baht-words (= $version)" ||
  fail "baht-reader does not depend on baht-words $version"

# Every file that the build installs is in one of the two packages, or is the engine's
# `development` component, which neither carries.
remove_tree "$work/install"
DESTDIR=$work/install/all cmake --install "$work/build" >/dev/null
DESTDIR=$work/install/development cmake --install "$work/build" --component development >/dev/null
files() { (cd "$1" && find . ! -type d | sed 's|^\./|/|' | sort); }
comm -23 <(files "$work/install/all") <(files "$work/install/development") >"$work/expected-files"
remove_tree "$work/contents"
mkdir -p "$work/contents"
for deb in "$words_deb" "$reader_deb"; do
  dpkg-deb -x "$deb" "$work/contents/$(basename "$deb")"
done
for deb in "$words_deb" "$reader_deb"; do files "$work/contents/$(basename "$deb")"; done | sort >"$work/packaged-files"
diff -u "$work/expected-files" "$work/packaged-files" || fail "the packages do not hold exactly what the build installs"
# No path of the build machine: neither the source tree nor the package's build tree.
if grep -rlF -e "$source_dir" -e "$(realpath "$work")" "$work/contents"; then
  fail "the files above hold a path of the build machine"
fi

# --- A fresh Debian 12 --------------------------------------------------------------
if [ ! -e "$cache/minbase.done" ]; then
  step "debootstrap --variant=minbase bookworm (kept in $cache)"
  remove_tree "$cache/minbase"
  if ! debootstrap --variant=minbase bookworm "$cache/minbase" "$mirror" >"$work/debootstrap.log" 2>&1; then
    unmount_all "$cache/minbase"
    if grep -qiE 'Failed getting release file|Couldn.t download|Temporary failure resolving|Could not resolve' \
      "$work/debootstrap.log"; then
      skip "debootstrap cannot reach $mirror: $(grep -iE 'fail|download|resolv' "$work/debootstrap.log" | head -1)"
    fi
    tail -20 "$work/debootstrap.log"
    fail "debootstrap"
  fi
  touch "$cache/minbase.done"
fi

step "a fresh copy of the minbase root"
remove_tree "$root"
cp -a "$cache/minbase" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind "$archives" "$root/var/cache/apt/archives"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }
installed_packages() { in_root dpkg-query -W -f '${db:Status-Status} ${Package}\n' | grep -c '^installed '; }
# Every path in the root, but for what apt and dpkg keep for themselves (their lists,
# caches, logs and database) and for the mounted folders, which find does not enter.
root_files() {
  (cd "$root" && find . -xdev | sed 's|^\./|/|' |
    grep -vE '^/(var/cache|var/log|var/lib/apt|var/lib/dpkg|tmp|etc/ld\.so\.cache)(/|$)' | sort)
}

in_root apt-get update -qq >"$work/apt-update.log" 2>&1 ||
  { cat "$work/apt-update.log"; skip "apt-get update in the minbase root cannot reach $mirror"; }
root_files >"$work/files-before"
packages_before=$(installed_packages)
mkdir -p "$root/tmp/debs"
cp "$words_deb" "$reader_deb" "$root/tmp/debs/"
words_in_root=/tmp/debs/$(basename "$words_deb")
reader_in_root=/tmp/debs/$(basename "$reader_deb")

new_packages() { in_root apt-get install --simulate "$@" | grep -c '^Inst '; }
echo "packages that installing brings in, from the minbase root:"
echo "  baht-words alone:  $(new_packages --no-install-recommends "$words_in_root")" \
  "($(new_packages "$words_in_root") with recommended ones)"
echo "  baht-reader:       $(new_packages --no-install-recommends "$words_in_root" "$reader_in_root")" \
  "($(new_packages "$words_in_root" "$reader_in_root") with recommended ones)"

step "apt-get install baht-words"
in_root apt-get install -y -q --no-install-recommends "$words_in_root" >"$work/install-words.log" 2>&1 ||
  { tail -30 "$work/install-words.log"; fail "installing baht-words"; }
reading=$(in_root baht-words 21.50) || fail "baht-words 21.50 (exit status $?)"
[ "$reading" = "ยี่สิบเอ็ดบาทห้าสิบสตางค์" ] || fail "baht-words 21.50 gives '$reading'"
echo "baht-words 21.50: $reading"
# Spoken through SDL's disk driver: the installed clips are found and played.
in_root SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/said.raw baht-words --say 21.50 >"$work/say.log" 2>&1 ||
  { cat "$work/say.log"; fail "baht-words --say 21.50"; }
grep -i 'clip' "$work/say.log" && fail "baht-words --say warns about its clips"
[ -s "$root/tmp/said.raw" ] || fail "baht-words --say 21.50 played nothing"
echo "baht-words --say 21.50: $(stat -c %s "$root/tmp/said.raw") bytes of sound"

step "apt-get install baht-reader"
in_root apt-get install -y -q --no-install-recommends "$reader_in_root" >"$work/install-reader.log" 2>&1 ||
  { tail -30 "$work/install-reader.log"; fail "installing baht-reader"; }
echo "packages installed: $packages_before in the minbase root, $(installed_packages) with both"
report=$(in_root baht-reader --check-clips) || fail "baht-reader --check-clips: $report"
# The two folders, then each of the twenty clips from the shipped one, by its name.
clips=$(sed -n '3,$p' <<<"$report")
{ [ "$(sed -n 1p <<<"$report")" = "shipped clips: /usr/share/baht-reader/clips" ] &&
  [ "$(sed -n 2p <<<"$report")" = "own clips: /root/.local/share/baht-reader/clips" ] &&
  [ "$(wc -l <<<"$clips")" -eq 20 ] &&
  ! grep -qv '^\(x[0-9a-z]*\): shipped /usr/share/baht-reader/clips/\1\.wav$' <<<"$clips"; } ||
  fail "baht-reader --check-clips gives '$report'"
echo "baht-reader --check-clips: $(sed -n 1p <<<"$report"), 20 clips shipped"
[ "$(in_root baht-reader --version)" = "baht-reader $version" ] || fail "baht-reader --version"

step "apt-get purge"
in_root apt-get purge -y -q baht-reader baht-words >"$work/purge.log" 2>&1 ||
  { tail -30 "$work/purge.log"; fail "purging"; }
in_root apt-get autoremove --purge -y -q >>"$work/purge.log" 2>&1 ||
  { tail -30 "$work/purge.log"; fail "removing the dependencies"; }
[ "$(installed_packages)" = "$packages_before" ] || fail "$(installed_packages) packages remain, not $packages_before"
in_root dpkg-query -W baht-words baht-reader >/dev/null 2>&1 && fail "dpkg still knows the packages"
rm -rf "$root/tmp/debs" "$root/tmp/said.raw"
root_files >"$work/files-after"
diff -u "$work/files-before" "$work/files-after" || fail "the root differs from before the installation (above)"

unmount_all "$root"
remove_tree "$root"
step "passed"
