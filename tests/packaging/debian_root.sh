# A fresh Debian 12 for the tests that install into one, sourced by them: a
# debootstrap minbase root made once and kept in a cache, and a fresh copy of it for
# each run, entered with chroot, that fetches packages from the mirror.
# The test sets, before sourcing this:
#   work    its scratch folder (the root is $work/root)
#   cache   the folder that keeps the pristine root and the downloaded packages
# BAHT_DEBIAN_MIRROR replaces deb.debian.org. Where debootstrap cannot work (not root,
# a tool missing, the mirror out of reach) the test is skipped: exit status 77.

mirror=${BAHT_DEBIAN_MIRROR:-http://deb.debian.org/debian}
started=$SECONDS
root=$work/root
archives=$cache/archives

skip() {
  echo "SKIPPED: $*"
  exit 77
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
step() { echo "== [$((SECONDS - started)) s] $*"; }

# need_tools TOOL...: the tools of the test besides those of the root itself.
need_tools() {
  [ "$(id -u)" -eq 0 ] || skip "installing into a debootstrap root needs root (chroot, mount)"
  local tool
  for tool in debootstrap chroot mount umount findmnt "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
  done
  mkdir -p "$work" "$cache" "$archives/partial"
}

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

# The pristine minbase root, made the first time.
make_minbase() {
  [ -e "$cache/minbase.done" ] && return 0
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
}

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# A fresh copy of the minbase root at $root, with its package lists up to date. The
# downloaded packages are kept in the cache; everything is unmounted when the test
# ends, however it ends.
fresh_root() {
  make_minbase
  step "a fresh copy of the minbase root"
  remove_tree "$root"
  trap 'unmount_all "$root"' EXIT
  cp -a "$cache/minbase" "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  mount --bind "$archives" "$root/var/cache/apt/archives"
  in_root apt-get update -qq >"$work/apt-update.log" 2>&1 ||
    { cat "$work/apt-update.log"; skip "apt-get update in the minbase root cannot reach $mirror"; }
}

installed_packages() { in_root dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort; }

# install_cost [APT-GET OPTION | PACKAGE]...: what apt-get install would bring into
# the root, as apt-get itself says it before asking: the number of new packages, the
# size of their archives and the disk space they take once unpacked.
install_cost() {
  local said count download disk
  said=$(in_root apt-get install --assume-no "$@" 2>&1 || true)
  count=$(sed -n 's/^.* \([0-9][0-9]*\) newly installed.*$/\1/p' <<<"$said")
  download=$(sed -n 's|^Need to get \([^/]*/\)\{0,1\}\([0-9.,]* [kMG]\{0,1\}B\) of archives.*$|\2|p' <<<"$said")
  disk=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used.*$/\1/p' <<<"$said")
  [ -n "$count" ] && [ -n "$download" ] && [ -n "$disk" ] ||
    { echo "$said" >&2; fail "apt-get install $* said what this test cannot read (above)"; }
  echo "$count package$([ "$count" = 1 ] || echo s), $download to download, $disk on disk"
}
