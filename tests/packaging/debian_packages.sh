#!/usr/bin/env bash
# The Debian packages as a user gets them: builds them with scripts/package, checks
# them with lintian (no error, no warning) and by their contents, then installs them
# into a fresh Debian 12 (see debian_root.sh): baht-words alone first, which reads
# without any sound library and says once that it cannot speak, then baht-sound,
# with which it speaks, then baht-reader, then libbaht-reading-dev, with which a C
# program and a C++ one built on the engine run there. Runs the programs there,
# purges them and checks that nothing of them is left.
#   debian_packages.sh SOURCE_DIR WORK_DIR CACHE_DIR VERSION
# A pipe into `grep -q` fails under pipefail whenever grep has found its line and
# gone before the command has written the rest (SIGPIPE), so grep reads a command's
# output from a here-string instead.
set -euo pipefail
source_dir=$1
work=$2
cache=$3
version=$4
source "$(dirname "$0")/debian_root.sh"
# The clips the packages ship: one a word of the table of the words.
clip_count=$(find "$source_dir/clips" -maxdepth 1 -name 'x*.wav' | wc -l)
need_tools lintian dpkg-deb cmake pkg-config cc c++ dpkg-architecture

# --- The packages -----------------------------------------------------------------
step "building the packages"
remove_tree "$work/deb"
BAHT_JOBS=${BAHT_JOBS:-4} "$source_dir/scripts/package" "$work/build" "$work/deb" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log"; fail "scripts/package"; }
words_deb=$(ls "$work"/deb/baht-words_*.deb)
sound_deb=$(ls "$work"/deb/baht-sound_*.deb)
reader_deb=$(ls "$work"/deb/baht-reader_*.deb)
library_deb=$(ls "$work"/deb/libbaht-reading1_*.deb)
development_deb=$(ls "$work"/deb/libbaht-reading-dev_*.deb)
debs=("$words_deb" "$sound_deb" "$reader_deb" "$library_deb" "$development_deb")
# The Calc extension's, where the LibreOffice SDK built it.
calc_deb=$(ls "$work"/deb/libreoffice-baht-reader_*.deb 2>/dev/null || true)
components="words sound window library development"
if [ -n "$calc_deb" ]; then
  debs+=("$calc_deb")
  components+=" calc"
fi
ls -l "${debs[@]}"

step "lintian"
# Every tag is shown, informational and pedantic ones included; errors and warnings fail.
status=0
tags=$(lintian --fail-on error,warning --display-info --pedantic "${debs[@]}" 2>&1) || status=$?
tags=$(echo "$tags" | grep -v '^running with root privileges' || true)
echo "${tags:-lintian: no tags}"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings, or could not run (exit status $status)"

step "contents"
for deb in "${debs[@]}"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb is not version $version"
done
# baht-words needs nothing but the C and C++ runtimes and Nettle, which every Debian
# system has (its SHA-256 tells a shipped clip from a recording); the sound is
# recommended.
depends_on() { dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/^ *\([^ ]*\).*$/\1/'; }
others=$(depends_on "$words_deb" | grep -vxE 'libc6|libgcc-s1|libstdc\+\+6|libnettle8' || true)
[ -z "$others" ] || fail "baht-words depends on more than the C and C++ runtimes and Nettle: $others"
[ "$(dpkg-deb -f "$words_deb" Recommends)" = "baht-sound (= $version)" ] ||
  fail "baht-words does not recommend baht-sound $version: $(dpkg-deb -f "$words_deb" Recommends)"
grep -qi 'qt' <<<"$(depends_on "$sound_deb")" && fail "baht-sound depends on Qt: $(dpkg-deb -f "$sound_deb" Depends)"
grep -qF "baht-sound (= $version)" <<<"$(dpkg-deb -f "$reader_deb" Depends)" ||
  fail "baht-reader does not depend on baht-sound $version"
# The shared library needs the C and C++ runtimes alone, has ldconfig run by its
# trigger, and says from which version each function is there; the development files
# go with the library of their own version.
others=$(depends_on "$library_deb" | grep -vxE 'libc6|libgcc-s1|libstdc\+\+6' || true)
[ -z "$others" ] || fail "libbaht-reading1 depends on more than the C and C++ runtimes: $others"
[ "$(dpkg-deb -I "$library_deb" triggers)" = "activate-noawait ldconfig" ] ||
  fail "libbaht-reading1 has no ldconfig trigger: $(dpkg-deb -I "$library_deb" triggers)"
grep -q '^libbaht-reading\.so\.1 libbaht-reading1 ' <<<"$(dpkg-deb -I "$library_deb" symbols)" ||
  fail "libbaht-reading1 has no symbols file for libbaht-reading.so.1"
grep -qF "libbaht-reading1 (= $version)" <<<"$(dpkg-deb -f "$development_deb" Depends)" ||
  fail "libbaht-reading-dev does not depend on libbaht-reading1 $version"

# The build installs exactly the files of installed_files.txt, under /usr, and the
# folders that hold them; each package holds exactly those of its component. A
# cache, an empty folder or a stray file fails here, as lintian would fail it.
expected_paths() {
  cmake -D "BUILD=$work/build" -D "COMPONENTS=$1" -D TOP=usr -D "OUT=$2" \
    -P "$(dirname "$0")/expected_files.cmake"
}
paths_below() { (cd "$1" && find . -mindepth 1 \( -type d -printf '%P/\n' \) -o \( ! -type d -printf '%P\n' \) | LC_ALL=C sort); }
remove_tree "$work/install"
DESTDIR=$work/install cmake --install "$work/build" >/dev/null
expected_paths "${components// /;}" "$work/expected-install"
diff -u "$work/expected-install" <(paths_below "$work/install") ||
  fail "the build does not install exactly what installed_files.txt lists (+ unlisted, - missing)"
remove_tree "$work/contents"
mkdir -p "$work/contents"
for component in $components; do
  case $component in
    words) deb=$words_deb ;;
    sound) deb=$sound_deb ;;
    window) deb=$reader_deb ;;
    library) deb=$library_deb ;;
    development) deb=$development_deb ;;
    calc) deb=$calc_deb ;;
  esac
  dpkg-deb -x "$deb" "$work/contents/$component"
  expected_paths "$component" "$work/expected-$component"
  diff -u "$work/expected-$component" <(paths_below "$work/contents/$component") ||
    fail "$(basename "$deb") does not hold exactly what installed_files.txt lists for $component (+ unlisted, - missing)"
done
# No path of the build machine: neither the source tree nor the package's build tree.
if grep -rlF -e "$source_dir" -e "$(realpath "$work")" "$work/contents"; then
  fail "the files above hold a path of the build machine"
fi

# --- A fresh Debian 12 --------------------------------------------------------------
fresh_root
# Every path in the root, but for what apt and dpkg keep for themselves (their lists,
# caches, logs and database) and for the mounted folders, which find does not enter.
root_files() {
  (cd "$root" && find . -xdev | sed 's|^\./|/|' |
    grep -vE '^/(var/cache|var/log|var/lib/apt|var/lib/dpkg|tmp|etc/ld\.so\.cache)(/|$)' | sort)
}
root_files >"$work/files-before"
installed_packages >"$work/packages-before"
mkdir -p "$root/tmp/debs"
cp "${debs[@]}" "$root/tmp/debs/"
in_root_deb() { echo "/tmp/debs/$(basename "$1")"; }
words_in_root=$(in_root_deb "$words_deb")
sound_in_root=$(in_root_deb "$sound_deb")
reader_in_root=$(in_root_deb "$reader_deb")
library_in_root=$(in_root_deb "$library_deb")
development_in_root=$(in_root_deb "$development_deb")

# What the README's install command brings in, and the other ways of installing.
all_three=("$words_in_root" "$sound_in_root" "$reader_in_root")
cost_lean=$(install_cost --no-install-recommends "${all_three[@]}")
cost_recommends=$(install_cost "${all_three[@]}")
cost_words_sound=$(install_cost --no-install-recommends "$words_in_root" "$sound_in_root")
cost_words=$(install_cost --no-install-recommends "$words_in_root")
echo "what installing brings into the minbase root:"
echo "  all three, without recommended packages: $cost_lean"
echo "  all three, with them:                    $cost_recommends"
echo "  baht-words and baht-sound, without:      $cost_words_sound"
echo "  baht-words alone, without:               $cost_words"

step "apt-get install baht-words alone"
in_root apt-get install -y -q --no-install-recommends "$words_in_root" >"$work/install-words.log" 2>&1 ||
  { tail -30 "$work/install-words.log"; fail "installing baht-words"; }
sdl=$(installed_packages | grep -i sdl || true)
[ -z "$sdl" ] || fail "installing baht-words alone brought in $sdl"
reading=$(in_root baht-words 21.50) || fail "baht-words 21.50 (exit status $?)"
[ "$reading" = "ยี่สิบเอ็ดบาทห้าสิบสตางค์" ] || fail "baht-words 21.50 gives '$reading'"
echo "baht-words 21.50: $reading"
# Without the sound it still reads, and says once why it does not speak.
status=0
reading=$(in_root SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/said.raw baht-words --say 21.50 2>"$work/say.log") ||
  status=$?
{ [ "$status" -eq 0 ] && [ "$reading" = "ยี่สิบเอ็ดบาทห้าสิบสตางค์" ] && [ "$(wc -l <"$work/say.log")" -eq 1 ] &&
  grep -qi 'sound' "$work/say.log"; } ||
  fail "baht-words --say 21.50 without baht-sound: exit status $status, '$reading', and on standard error:
$(cat "$work/say.log")"
echo "baht-words --say 21.50 without baht-sound: $(cat "$work/say.log")"

step "apt-get install baht-sound"
in_root apt-get install -y -q --no-install-recommends "$sound_in_root" >"$work/install-sound.log" 2>&1 ||
  { tail -30 "$work/install-sound.log"; fail "installing baht-sound"; }
# Spoken through SDL's disk driver: the installed clips are found and played.
in_root SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/said.raw baht-words --say 21.50 >/dev/null 2>"$work/say.log" ||
  { cat "$work/say.log"; fail "baht-words --say 21.50"; }
# SDL's disk driver says that it is one, as its log's CRITICAL lines; nothing else
# is to be said.
warnings=$(grep -v '^CRITICAL: ' "$work/say.log" || true)
[ -z "$warnings" ] || fail "baht-words --say 21.50 warns: $warnings"
[ -s "$root/tmp/said.raw" ] || fail "baht-words --say 21.50 played nothing"
echo "baht-words --say 21.50: $(stat -c %s "$root/tmp/said.raw") bytes of sound"

step "apt-get install baht-reader"
in_root apt-get install -y -q --no-install-recommends "$reader_in_root" >"$work/install-reader.log" 2>&1 ||
  { tail -30 "$work/install-reader.log"; fail "installing baht-reader"; }
echo "packages installed: $(wc -l <"$work/packages-before") in the minbase root, $(installed_packages | wc -l) with all three"
report=$(in_root baht-reader --check-clips) || fail "baht-reader --check-clips: $report"
# The two folders, then each clip from the shipped one, by its name.
clips=$(sed -n '3,$p' <<<"$report")
{ [ "$(sed -n 1p <<<"$report")" = "shipped clips: /usr/share/baht-reader/clips" ] &&
  [ "$(sed -n 2p <<<"$report")" = "own clips: /root/.local/share/baht-reader/voice" ] &&
  [ "$(wc -l <<<"$clips")" -eq "$clip_count" ] &&
  ! grep -qv '^\(x[0-9a-z]*\(-connected\)\?\): shipped /usr/share/baht-reader/clips/\1\.wav$' <<<"$clips"; } ||
  fail "baht-reader --check-clips gives '$report'"
echo "baht-reader --check-clips: $(sed -n 1p <<<"$report"), $clip_count clips shipped"
[ "$(in_root baht-reader --version)" = "baht-reader $version" ] || fail "baht-reader --version"

step "apt-get install libbaht-reading-dev"
in_root apt-get install -y -q --no-install-recommends "$library_in_root" "$development_in_root" \
  >"$work/install-development.log" 2>&1 ||
  { tail -30 "$work/install-development.log"; fail "installing libbaht-reading-dev"; }
# The trigger ran ldconfig: the dynamic linker finds the library by its SONAME.
grep -q 'libbaht-reading\.so\.1 ' <<<"$(in_root ldconfig -p)" || fail "ldconfig's cache has no libbaht-reading.so.1"
# Programs built here against the installed files, through their pkg-config modules
# (which find their prefix from where they are, here the root's /usr), run there: the
# C interface's C program, on the shared library, and a C++ one, on the static engine.
pc_dir=$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/pkgconfig
pc_flags() { PKG_CONFIG_LIBDIR=$pc_dir pkg-config --cflags --libs "$1"; }
# shellcheck disable=SC2046 # the flags are words
cc -std=c11 -Wall -Wextra -Werror "$source_dir/tests/capi/c_program.c" $(pc_flags baht-reading-c) -lm \
  -o "$root/tmp/c-program" || fail "building the C program on libbaht-reading-dev"
[ "$(in_root /tmp/c-program)" = passed ] || fail "the C program on libbaht-reading1: $(in_root /tmp/c-program)"
# shellcheck disable=SC2046
c++ -std=c++20 "$source_dir/tests/consumer/main.cpp" "$source_dir/tests/consumer/read_amounts.cpp" \
  $(pc_flags baht-reading) -o "$root/tmp/consumer" || fail "building a C++ program on libbaht-reading-dev"
read_back=$(in_root /tmp/consumer 21.50) || fail "the C++ program on the installed engine: $read_back"
grep -qxF "ยี่สิบเอ็ดบาทห้าสิบสตางค์ ยี่ สิบ เอ็ด บาท ห้า สิบ สตางค์" <<<"$read_back" ||
  fail "the C++ program on the installed engine printed: $read_back"
echo "a C program on libbaht-reading1 and a C++ one on the static engine ran"

step "apt-get purge"
in_root apt-get purge -y -q baht-reader baht-sound baht-words libbaht-reading-dev libbaht-reading1 \
  >"$work/purge.log" 2>&1 ||
  { tail -30 "$work/purge.log"; fail "purging"; }
in_root apt-get autoremove --purge -y -q >>"$work/purge.log" 2>&1 ||
  { tail -30 "$work/purge.log"; fail "removing the dependencies"; }
diff -u "$work/packages-before" <(installed_packages) || fail "the installed packages differ from before (above)"
in_root dpkg-query -W baht-words baht-sound baht-reader libbaht-reading1 libbaht-reading-dev >/dev/null 2>&1 &&
  fail "dpkg still knows the packages"
grep -q 'libbaht-reading' <<<"$(in_root ldconfig -p)" && fail "ldconfig's cache still has libbaht-reading"
rm -rf "$root/tmp/debs" "$root/tmp/said.raw" "$root/tmp/c-program" "$root/tmp/consumer"
root_files >"$work/files-after"
diff -u "$work/files-before" "$work/files-after" || fail "the root differs from before the installation (above)"

unmount_all "$root"
remove_tree "$root"
step "passed"
