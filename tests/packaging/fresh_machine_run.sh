#!/usr/bin/env bash
# scripts/run as a new user meets it, on a fresh Debian 12 (see debian_root.sh): the
# source tree as git sees it (what is committed, changed or added, nothing ignored;
# where it is no git checkout, all but the build trees) copied into the root, and
# `scripts/run -- 21.50` run there. It must install the run set of
# scripts/install-deps, with what that brings in and nothing else, build, and print
# the reading; run again, it installs nothing and reads again.
#   fresh_machine_run.sh SOURCE_DIR WORK_DIR CACHE_DIR
set -euo pipefail
source_dir=$1
work=$2
cache=$3
source "$(dirname "$0")/debian_root.sh"
need_tools tar
reading="ยี่สิบเอ็ดบาทห้าสิบสตางค์"

fresh_root
step "the source tree, copied into the root"
tree=$root/root/baht-reader
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    tar -C "$source_dir" --null --files-from=- --ignore-failed-read -cf - | tar -C "$tree" -xf -
else
  # Not a git checkout (an unpacked release): all but the build trees.
  tar -C "$source_dir" --exclude=./build --exclude='./build-*' -cf - . | tar -C "$tree" -xf -
fi

# What the run set brings in, as apt-get plans it, is all that scripts/run may
# install; the test set, for comparison, brings in much more.
mapfile -t run_set < <("$tree/scripts/install-deps" --list run)
mapfile -t test_set < <("$tree/scripts/install-deps" --list test)
planned() { in_root apt-get install --simulate --no-install-recommends "$@" | sed -n 's/^Inst \([^ ]*\) .*$/\1/p' | sort; }
planned "${run_set[@]}" >"$work/packages-planned"
run_cost=$(install_cost --no-install-recommends "${run_set[@]}")
test_cost=$(install_cost --no-install-recommends "${test_set[@]}")
echo "what each set brings into the minbase root:"
echo "  run:  $run_cost"
echo "  test: $test_cost"
installed_packages >"$work/packages-before"

step "scripts/run -- 21.50"
in_root bash -c 'cd /root/baht-reader && scripts/run -- 21.50' >"$work/run.out" 2>"$work/run.log" ||
  { tail -40 "$work/run.log"; fail "scripts/run -- 21.50 (its output is in $work/run.log)"; }
[ "$(cat "$work/run.out")" = "$reading" ] ||
  { tail -20 "$work/run.log"; fail "scripts/run -- 21.50 printed '$(cat "$work/run.out")'"; }
installed_packages >"$work/packages-after"
diff -u "$work/packages-planned" <(comm -13 "$work/packages-before" "$work/packages-after") ||
  fail "scripts/run installed other packages than the run set brings in (+ above)"
echo "scripts/run -- 21.50: $(cat "$work/run.out"), after installing the run set"

step "scripts/run -- 21.50 again"
in_root bash -c 'cd /root/baht-reader && scripts/run -- 21.50' >"$work/run.out" 2>"$work/run-again.log" ||
  { tail -40 "$work/run-again.log"; fail "scripts/run -- 21.50, the second time"; }
[ "$(cat "$work/run.out")" = "$reading" ] || fail "scripts/run -- 21.50 printed '$(cat "$work/run.out")' the second time"
! grep -q '^Installing:' "$work/run-again.log" || fail "scripts/run installed packages the second time"
diff -u "$work/packages-after" <(installed_packages) || fail "the second scripts/run changed the installed packages"

unmount_all "$root"
remove_tree "$root"
step "passed"
