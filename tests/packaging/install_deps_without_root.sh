#!/usr/bin/env bash
# scripts/install-deps, and scripts/run and scripts/test through it, as a user who is
# not root meets them when packages are missing: with sudo they install through it;
# without it they install nothing, print the apt-get command for root to run, and
# exit 1. The user, the packages and the tools are stand-ins on PATH, so that nothing
# is installed and nothing needs root.
#   install_deps_without_root.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/bin"
stand_in() { printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"; }
for tool in bash dirname; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
stand_in id 'echo 1000'                             # not root
stand_in dpkg-query 'exit 1'                        # no package is installed
stand_in apt-get "echo \"apt-get \$*\" >>'$work/ran'"
stand_in cmake "echo \"cmake \$*\" >>'$work/ran'"
stand_in ctest "echo \"ctest \$*\" >>'$work/ran'"

run_set=$("$source_dir/scripts/install-deps" --list run | tr '\n' ' ')
test_set=$("$source_dir/scripts/install-deps" --list test | tr '\n' ' ')
# without_sudo PACKAGES SCRIPT [ARGUMENT...]: SCRIPT must install nothing, say why and
# print the command that installs PACKAGES, and exit 1.
without_sudo() {
  local packages=$1 script=$2 status=0
  shift 2
  rm -f "$work/ran"
  PATH=$work/bin "$source_dir/scripts/$script" "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "scripts/$script without sudo: exit status $status, not 1: $(cat "$work/err")"
  [ ! -e "$work/ran" ] || fail "scripts/$script without sudo ran: $(cat "$work/ran")"
  grep -qxF "  apt-get update && apt-get install -y --no-install-recommends ${packages% }" "$work/err" ||
    fail "scripts/$script without sudo does not print the command for root, but: $(cat "$work/err")"
  grep -q 'needs root' "$work/err" || fail "scripts/$script without sudo does not say why: $(cat "$work/err")"
  echo "scripts/$script${*:+ $*} without sudo: exit status 1, and on standard error:"
  cat "$work/err"
}
without_sudo "$run_set" install-deps run
without_sudo "$run_set" run
without_sudo "$test_set" test

stand_in sudo "echo \"sudo \$*\" >>'$work/ran'"
rm -f "$work/ran"
PATH=$work/bin "$source_dir/scripts/install-deps" run 2>"$work/err" ||
  fail "scripts/install-deps run with sudo: $(cat "$work/err")"
[ "$(cat "$work/ran")" = "sudo apt-get update
sudo apt-get install -y --no-install-recommends ${run_set% }" ] ||
  fail "scripts/install-deps run with sudo ran: $(cat "$work/ran")"
echo "scripts/install-deps run with sudo: installs through it"
