#!/usr/bin/env bash
# The Python package as a user installs it: a fresh virtual environment under the
# build tree, `pip install --no-build-isolation` of python/ into it offline from a
# copy of the source tree as a clean clone has it, and its pytest suite run there
# against the installed package and baht-words. The copy is built from, since
# Debian 12's meson-python writes a file of its own into the folder it builds
# (.mesonpy-native-file.ini); nothing may be written into the source tree itself.
#   pytest_in_venv.sh SOURCE_DIR WORK_DIR BAHT_WORDS PYTHON SANITIZED WERROR
# PYTHON is Debian's python3, which has meson-python and pybind11. In a sanitizer
# build (SANITIZED=ON) the module is built with the same sanitizers and Python runs
# with their runtime preloaded; WERROR=ON builds it with warnings as errors.
set -euo pipefail
source_dir=$1
work=$2
baht_words=$3
python=$4
sanitized=$5
werror=$6

mkdir -p "$work"
touch "$work/started"
# As on a user's machine, Python writes its bytecode caches, here into the build tree;
# pip neither caches nor looks for an index.
unset PYTHONDONTWRITEBYTECODE
export PYTHONPYCACHEPREFIX=$work/pycache
export PIP_NO_CACHE_DIR=1 PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 PIP_NO_INPUT=1

# meson-python configures its build folder again (and so takes a new version) only
# when the file it wrote into the copy last time is still there: it is kept.
native_file=python/.mesonpy-native-file.ini
[ -f "$work/source/$native_file" ] && mv "$work/source/$native_file" "$work/native-file.ini"
rm -rf "$work/venv" "$work/source"
mkdir -p "$work/source"
tar -C "$source_dir" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . | tar -C "$work/source" -xf -
[ -f "$work/native-file.ini" ] && mv "$work/native-file.ini" "$work/source/$native_file"
"$python" -m venv --system-site-packages "$work/venv"
settings=(--config-settings "builddir=$work/meson")
[ "$werror" = ON ] && settings+=(--config-settings "setup-args=-Dwerror=true")
run=()
if [ "$sanitized" = ON ]; then
  # Meson and the engine's CMake build both take these from the environment.
  export CXXFLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  export LDFLAGS="-fsanitize=address,undefined"
  # Python itself is not built with ASan, so its runtime must be loaded first, and
  # the C++ library with it, whose __cxa_throw ASan must find as it starts (or the
  # first exception the module throws stops the process). Python keeps what it
  # allocated until the process ends, which is no leak of the module's.
  run=(env "LD_PRELOAD=$(g++ -print-file-name=libasan.so) $(g++ -print-file-name=libstdc++.so.6)"
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
fi
"$work/venv/bin/pip" install --quiet --no-build-isolation "${settings[@]}" "$work/source/python"

cd "$work"
status=0
BAHT_WORDS=$baht_words BAHT_SOURCE_DIR=$source_dir "${run[@]}" "$work/venv/bin/python" -m pytest \
  -p no:cacheprovider -q "$source_dir/python/tests" || status=$?

written=$(find "$source_dir/python" -newer "$work/started" -print)
if [ -n "$written" ]; then
  echo "FAILED: building, installing or testing the package wrote into the source tree:" >&2
  echo "$written" >&2
  exit 1
fi
exit "$status"
