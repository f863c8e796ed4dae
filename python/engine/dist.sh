#!/bin/sh
# Run by `meson dist` (and so by every sdist): copies the Baht Reader sources that the
# engine is built from into the sdist, as baht-reader/, so that the sdist builds on
# its own. Like meson dist itself, it takes them as committed.
set -eu
repository=$(git -C "$MESON_PROJECT_SOURCE_ROOT" rev-parse --show-toplevel)
mkdir -p "$MESON_PROJECT_DIST_ROOT/baht-reader"
git -C "$repository" archive --format=tar HEAD -- CMakeLists.txt LICENSE cmake data/words.cmake \
  data/words.tsv reading capi | tar -x -C "$MESON_PROJECT_DIST_ROOT/baht-reader"
cp "$repository/LICENSE" "$MESON_PROJECT_DIST_ROOT/LICENSE"
# The Debian packaging is scripts/package-python's, not the sdist's.
rm -rf "$MESON_PROJECT_DIST_ROOT/debian"
