#!/usr/bin/env bash
# Installs what the tests of the npm package and of the page run with into FOLDER, a
# folder of the build tree, from the npm registry exactly as tests/js/package-lock.json
# pins it, with no package's install scripts run: never a browser of Playwright's own,
# since the page is tested in Debian's Chromium. Once installed from the same
# lockfile, it installs nothing again.
#   install_test_packages.sh SOURCE_FOLDER FOLDER
set -euo pipefail
source_folder=$1
folder=$2
mkdir -p "$folder"
if cmp -s "$source_folder/package-lock.json" "$folder/package-lock.json" && [ -d "$folder/node_modules" ]; then
  echo "installed already, from the same lockfile"
  exit 0
fi
cp "$source_folder/package.json" "$source_folder/package-lock.json" "$folder/"
cd "$folder"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts
