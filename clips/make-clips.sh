#!/usr/bin/env bash
# Regenerates the twenty recorded word clips with espeak-ng's Thai voice, Praat and
# sox: espeak-ng speaks each word, Praat gives it the pitch contour of its tone and
# leaves its final stop unreleased, sox levels it.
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
# being their tone numbers: the word, its clip and its phonemes of every row.
clip_table=$(
  awk -F '\t' -v OFS='\t' '/^#/ || $0 == "" { next }
    !header++ { for (i = 1; i <= NF; i++) column[$i] = i; next }
    { print $column["word"], $column["clip"], $column["phonemes"] }' "$here/../data/words.tsv"
)

# Every clip is brought to the same loudness (loudness.py: BS.1770's K-weighted,
# gated loudness of the word repeated end to end), so that no word stands out in a
# reading, whatever its length or its consonants.
target_lufs=-18
trim_threshold=0.1% # -60 dBFS: espeak-ng pads with digital silence
format=(-t wav -e signed-integer -b 16 -c 1 -r 22050)
float=(-t wav -e floating-point -b 32 -c 1 -r 22050)
# The voice gives each tone only as a pitch level; Praat lays the tone's shape
# (tone-shapes.tsv) over each syllable's vowel instead, around the voice's own mid
# level: the median pitch of พัน, its one-syllable mid-tone word.
tone_names=([1]=rising [2]=low [3]=mid [4]=high [5]=falling)
mid_reference=x1000
# In Thai a long vowel lasts about twice a short one, and the length tells words
# apart; the voice makes its long vowels barely longer. Every long vowel is stretched
# to at least this many times the voice's longest short vowel.
long_vowel_ratio=1.8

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

# First every word as the voice speaks it, trimmed: the mid-tone word sets the level
# for all of them.
mkdir "$work/spoken"
while IFS=$'\t' read -r word name phonemes <&3; do
  check_reading "$phonemes"
  # The widest pitch range keeps the five tones apart; the space before the closing
  # tag keeps espeak-ng from reading the tag as text after the phonemes.
  espeak-ng -m -v th -w "$work/raw.wav" \
    "<speak><prosody range=\"x-high\">[[$phonemes]] </prosody></speak>"
  sox -D "$work/raw.wav" "$work/spoken/$name.wav" \
    silence 1 0 "$trim_threshold" reverse silence 1 0 "$trim_threshold" reverse
done 3<<<"$clip_table"

# The voice's longest short vowel sets the shortest long one.
longest_short=0
while IFS=$'\t' read -r word name phonemes <&3; do
  mapfile -t syllables < <(syllables_of "$phonemes")
  mapfile -t durations < <(praat --run "$here/vowels.praat" "$work/spoken/$name.wav" "${#syllables[@]}")
  for k in "${!syllables[@]}"; do
    [[ ${syllables[k]} == *:* ]] ||
      longest_short=$(awk -v a="$longest_short" -v b="${durations[k]}" 'BEGIN { print (b > a ? b : a) }')
  done
done 3<<<"$clip_table"
long_vowel=$(awk -v s="$longest_short" -v r="$long_vowel_ratio" 'BEGIN { printf "%.3f", s * r }')

while IFS=$'\t' read -r word name phonemes <&3; do
  tones=()
  vowels=()
  while read -r syllable; do
    tones+=("${tone_names[${syllable: -1}]}")
    if [[ $syllable == *:* ]]; then vowels+=(long); else vowels+=(short); fi
  done < <(syllables_of "$phonemes")
  final_stop=0
  [[ $phonemes =~ [ptk][0-9]$ ]] && final_stop=1
  praat --run "$here/shape-tones.praat" "$work/spoken/$name.wav" "$work/shaped.wav" \
    "$here/tone-shapes.tsv" "$work/spoken/$mid_reference.wav" "${tones[*]}" "${vowels[*]}" \
    "$long_vowel" "$final_stop"
  # Short fades so that a clip never starts or stops on a click.
  sox -D "$work/shaped.wav" "${float[@]}" "$work/faded.wav" fade t 0.003 -0 0.010
  loudness=$(sox "$work/faded.wav" -t raw -e floating-point -b 32 - | python3 "$here/loudness.py" 22050) || {
    echo "make-clips.sh: espeak-ng gave no sound for [[$phonemes]]" >&2
    exit 1
  }
  gain=$(awk -v target="$target_lufs" -v now="$loudness" 'BEGIN { printf "%.2f", target - now }')
  sox -D "$work/faded.wav" "${format[@]}" "$work/$name.wav" gain "$gain"
  mv "$work/$name.wav" "$out/$name.wav"
  echo "$name.wav  $word  [[$phonemes]]  ${tones[*]}  ${vowels[*]}"
done 3<<<"$clip_table"
