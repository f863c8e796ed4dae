#!/usr/bin/env bash
# The web page in Debian's Chromium, driven by Playwright: the tests of TESTS run by
# node's test runner in a fresh folder WORK, with the packages that
# install_test_packages.sh installed into PACKAGES. BAHT_PAGE names the page's folder.
#   run_page_tests.sh WORK TESTS PACKAGES
set -euo pipefail
work=$1
tests=$2
packages=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
ln -s "$packages/node_modules" node_modules
printf '{ "private": true, "type": "module" }\n' >package.json
cp -r "$tests"/. .
node --test --test-concurrency=1
