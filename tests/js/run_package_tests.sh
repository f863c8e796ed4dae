#!/usr/bin/env bash
# The npm package as a program meets it: the packed tarball installed by npm into a
# fresh folder WORK, with no network, and the tests of TESTS run there by node's test
# runner. PACKAGES is the folder install_test_packages.sh installed TypeScript into.
#   run_package_tests.sh TARBALL WORK TESTS PACKAGES
set -euo pipefail
tarball=$1
work=$2
tests=$3
packages=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"
printf '{ "private": true, "type": "module" }\n' >package.json
npm install --offline --no-audit --no-fund --ignore-scripts "$tarball"
cp -r "$tests"/. .
BAHT_TSC=$packages/node_modules/typescript/bin/tsc node --test
