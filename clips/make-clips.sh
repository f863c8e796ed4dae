#!/usr/bin/env bash
# Regenerates the recorded word clips with espeak-ng's Thai voice, Praat and sox: each
# word in two forms, as said on its own (its citation form, clips/CLIP.wav) and as
# said inside a reading (its connected form, clips/CONNECTED.wav). espeak-ng speaks
# each word, Praat gives it the pitch contour of its tone, the lengths of its vowel
# and coda and the voicing of its b, and leaves its final stop unreleased; sox fades
# and levels it.
# Usage: clips/make-clips.sh [folder]   (default: the folder this script is in)
# Running it again gives the same files.
set -euo pipefail

for tool in espeak-ng sox praat python3; do
  command -v "$tool" >/dev/null || {
    echo "make-clips.sh: $tool is missing (Debian package $tool)" >&2
    exit 1
  }
done
espeak-ng --voices=th | grep -qw th || {
  echo "make-clips.sh: espeak-ng has no Thai voice (th)" >&2
  exit 1
}

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
mkdir -p "$out"

# Each word is spoken from the phonemes of its row of the table of the words
# (data/words.tsv, which says how they are written), the tones of its syllables
# being their tone numbers: the word, its clips and its phonemes of every row.
clip_table=$(
  awk -F '\t' -v OFS='\t' '/^#/ || $0 == "" { next }
    !header++ { for (i = 1; i <= NF; i++) column[$i] = i; next }
    { print $column["word"], $column["clip"], $column["connected"], $column["phonemes"] }' \
    "$here/../data/words.tsv"
)

# Every clip is brought to the same loudness (loudness.py: the K-weighted loudness of
# its loudest 150 ms, the loud part of its vowel), so that no word stands out in a
# reading, whatever its length or its consonants.
target_lufs=-16.5
# No clip passes this peak, in dBFS, with room for the peaks between samples that a
# resampling player makes: a word whose burst would pass it is levelled only so far.
peak_ceiling=-1
trim_threshold=0.1% # -60 dBFS: espeak-ng pads with digital silence
format=(-t wav -e signed-integer -b 16 -c 1 -r 22050)
float=(-t wav -e floating-point -b 32 -c 1 -r 22050)
# The voice gives each tone only as a pitch level; Praat lays the tone's shape
# (tone-shapes.tsv) over each syllable's rhyme instead, around the voice's own mid
# level: the median pitch of พัน, its one-syllable mid-tone word, said on its own.
tone_names=([1]=rising [2]=low [3]=mid [4]=high [5]=falling)
mid_reference=x1000
# The speed each form is spoken at, in espeak-ng's words a minute: its own 175 for a
# word on its own; inside a reading a word is said in about two thirds of the time.
declare -A speed=([citation]=175 [connected]=290)
# In Thai a long vowel lasts about twice a short one, and the length tells words
# apart; the voice makes its long vowels barely longer. Every long vowel lasts at
# least this many times the longest short vowel of its form as the voice speaks it
# (the shaping lengthens the short vowels of the quick connected forms by a tenth).
declare -A long_vowel_ratio=([citation]=1.8 [connected]=2.1)
# A nasal or glide coda after a long vowel lasts this much of the voice's own, which
# is as long after a long vowel as after a short one.
coda_ratio=0.55
# How long the voicing of a b lasts before its release (Thai b: about 100 ms).
prevoicing=0.085
# The breath between the release of an aspirated stop (ph) and the voice lasts this
# many times the voice's own: 40 ms and more, as in Thai, not the voice's 25 to 45.
aspiration_ratio=1.7
# How long the release of a word's first p lasts before its voice, in seconds: a Thai
# p's onset time is about 6 ms; the voice's own burst lasts 17 ms, which the shaping
# smears over the start of the voice (its voice then started 6 ms before the
# release). A k keeps the voice's release, which the shaping leaves at +21 ms.
release_length=0.005
# A word said on its own ends by fading over this long, so that an open vowel or a
# coda dies away instead of stopping while loud; a word inside a reading runs into
# the next and fades only against a click.
declare -A fade_out=([citation]=0.080 [connected]=0.020)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fails when espeak-ng reads a phoneme string other than as written (an unknown
# mnemonic is dropped): the sounds and the tones must come back unchanged.
check_reading() {
  local phonemes=$1 read_back
  read_back=$(espeak-ng -q -v th -x "[[$phonemes]]" | tr -d " \n")
  if [ "$(tr -d "',0-9" <<<"$read_back")" != "$(tr -d '0-9' <<<"$phonemes")" ] ||
    [ "$(tr -cd '0-9' <<<"$read_back")" != "$(tr -cd '0-9' <<<"$phonemes")" ]; then
    echo "make-clips.sh: espeak-ng reads [[$phonemes]] as [[$read_back]]" >&2
    exit 1
  fi
}

# The syllables of a phoneme string, one a line, each ending in its tone digit.
syllables_of() {
  grep -o '[^0-9]*[0-9]' <<<"$1"
}

# Whether a phoneme string starts with an unaspirated p.
starts_with_p() {
  [[ $1 =~ ^p[^_] ]]
}

# Speaks `phonemes` at `speed` words a minute into `file`, trimmed, with the gaps of
# digital silence inside its releases closed (releases.py). A word that starts with an
# unaspirated p leaves the p's release out of `file`, written instead to `file`'s name
# with "-release", at its Thai length, to be put back before the shaped word: the
# shaping would smear a burst at the start of a sound.
speak() {
  local phonemes=$1 speed=$2 file=$3 release=()
  if starts_with_p "$phonemes"; then
    release=(--initial-release "${file%.wav}-release.wav" --longest "$release_length")
  fi
  # The widest pitch range keeps the five tones apart; the space before the closing
  # tag keeps espeak-ng from reading the tag as text after the phonemes.
  espeak-ng -m -v th -s "$speed" -w "$work/raw.wav" \
    "<speak><prosody range=\"x-high\">[[$phonemes]] </prosody></speak>"
  sox -D "$work/raw.wav" "$work/trimmed.wav" \
    silence 1 0 "$trim_threshold" reverse silence 1 0 "$trim_threshold" reverse
  python3 "$here/releases.py" "$work/trimmed.wav" "$file" "${release[@]}" >/dev/null
}

# The form of each clip, and the clips of every form: the connected form of a word
# that has one.
forms_of() {
  local name=$1 connected=$2
  echo "citation $name"
  [ "$connected" = - ] || echo "connected $connected"
}

# First every word as the voice speaks it in each form: the mid-tone word sets the
# level for all of them, and the short vowels of each form the length of its long
# ones.
mkdir "$work/spoken"
while IFS=$'\t' read -r word name connected phonemes <&3; do
  check_reading "$phonemes"
  while read -r form clip; do
    speak "$phonemes" "${speed[$form]}" "$work/spoken/$clip.wav"
  done < <(forms_of "$name" "$connected")
done 3<<<"$clip_table"

declare -A longest_short=([citation]=0 [connected]=0)
while IFS=$'\t' read -r word name connected phonemes <&3; do
  mapfile -t syllables < <(syllables_of "$phonemes")
  while read -r form clip; do
    mapfile -t durations < <(praat --run "$here/vowels.praat" "$work/spoken/$clip.wav" "${#syllables[@]}")
    for k in "${!syllables[@]}"; do
      [[ ${syllables[k]} == *:* ]] ||
        longest_short[$form]=$(awk -v a="${longest_short[$form]}" -v b="${durations[k]}" 'BEGIN { print (b > a ? b : a) }')
    done
  done < <(forms_of "$name" "$connected")
done 3<<<"$clip_table"

while IFS=$'\t' read -r word name connected phonemes <&3; do
  tones=()
  vowels=()
  codas=()
  onsets=()
  while read -r syllable; do
    tones+=("${tone_names[${syllable: -1}]}")
    if [[ $syllable == *:* ]]; then vowels+=(long); else vowels+=(short); fi
    if [[ $syllable =~ [mnNjw][0-9]$ ]]; then codas+=(1); else codas+=(0); fi
    if [[ $syllable == [ptk]_h* ]]; then onsets+=("$aspiration_ratio"); else onsets+=(1); fi
  done < <(syllables_of "$phonemes")
  final_stop=0
  [[ $phonemes =~ [ptk][0-9]$ ]] && final_stop=1
  open_end=0
  [[ $phonemes =~ :+[0-9]$ ]] && open_end=1
  while read -r form clip; do
    fade=${fade_out[$form]}
    # A word ending in a stop ends in the silence of its closure, and fades only
    # against a click.
    [ "$final_stop" = 1 ] && fade=0.010
    # An open long vowel at the end of a word keeps its length before the fade.
    long_vowel=$(awk -v s="${longest_short[$form]}" -v r="${long_vowel_ratio[$form]}" -v f="$fade" -v o="$open_end" \
      'BEGIN { printf "%.3f", s * r + o * f }')
    # A long vowel shorter than that is not stretched, which would repeat its periods
    # (a buzz), but spoken again slower, in periods the voice makes itself; the
    # shaping then takes every other part of the word back to its length at the
    # form's own speed.
    mapfile -t durations < <(praat --run "$here/vowels.praat" "$work/spoken/$clip.wav" "${#tones[@]}")
    slowest=1
    for k in "${!tones[@]}"; do
      [ "${vowels[k]}" = long ] &&
        slowest=$(awk -v s="$slowest" -v d="${durations[k]}" -v l="$long_vowel" 'BEGIN { r = d / l; print (r < s ? r : s) }')
    done
    source="$work/spoken/$clip.wav"
    if awk -v s="$slowest" 'BEGIN { exit !(s < 1) }'; then
      speak "$phonemes" "$(awk -v s="${speed[$form]}" -v r="$slowest" 'BEGIN { printf "%d", s * r }')" "$work/slow.wav"
      source="$work/slow.wav"
    fi
    praat --run "$here/shape-tones.praat" "$source" "$work/shaped.wav" "$here/tone-shapes.tsv" \
      "$form" "$work/spoken/$mid_reference.wav" "$work/spoken/$clip.wav" "${tones[*]}" \
      "${vowels[*]}" "${codas[*]}" "${onsets[*]}" "$long_vowel" "$coda_ratio" "$final_stop"
    if starts_with_p "$phonemes"; then
      sox -D "$work/spoken/$clip-release.wav" "$work/shaped.wav" "${float[@]}" "$work/released.wav"
      mv "$work/released.wav" "$work/shaped.wav"
    fi
    if [[ $phonemes == b* ]]; then
      praat --run "$here/prevoice.praat" "$work/shaped.wav" "$work/voiced.wav" "$prevoicing"
      mv "$work/voiced.wav" "$work/shaped.wav"
    fi
    sox -D "$work/shaped.wav" "${float[@]}" "$work/faded.wav" fade t 0.003 -0 "$fade"
    loudness=$(sox "$work/faded.wav" -t raw -e floating-point -b 32 - | python3 "$here/loudness.py" 22050) || {
      echo "make-clips.sh: espeak-ng gave no sound for [[$phonemes]]" >&2
      exit 1
    }
    peak=$(sox "$work/faded.wav" -n stats 2>&1 | awk '$1 == "Pk" && $2 == "lev" { print $4 }')
    gain=$(awk -v target="$target_lufs" -v now="$loudness" -v ceiling="$peak_ceiling" -v peak="$peak" \
      'BEGIN { g = target - now; if (peak + g > ceiling) g = ceiling - peak; printf "%.2f", g }')
    sox -D "$work/faded.wav" "${format[@]}" "$work/$clip.wav" gain "$gain"
    mv "$work/$clip.wav" "$out/$clip.wav"
    echo "$clip.wav  $word  [[$phonemes]]  $form  ${tones[*]}  ${vowels[*]}"
  done < <(forms_of "$name" "$connected")
done 3<<<"$clip_table"
