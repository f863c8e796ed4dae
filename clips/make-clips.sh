#!/usr/bin/env bash
# Regenerates the twenty recorded word clips with espeak-ng's Thai voice, Praat and
# sox: espeak-ng speaks each word, Praat gives it the pitch contour of its tone and
# leaves its final stop unreleased, sox levels it.
# Usage: clips/make-clips.sh [folder]   (default: the folder this script is in)
# Running it again gives the same files.
set -euo pipefail

for tool in espeak-ng sox praat; do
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

# Every clip is brought to the same loudness of its loudest 50 ms, so that the vowels
# sound equally loud whatever the length of the word or of its quiet consonants. At
# -14 dBFS the sharpest clip (แปด) still peaks below -1 dBFS.
target_loudness_db=-14
trim_threshold=0.1% # -60 dBFS: espeak-ng pads with digital silence
format=(-t wav -e signed-integer -b 16 -c 1 -r 22050)
# The voice gives each tone only as a pitch level; Praat lays the tone's shape
# (tone-shapes.tsv) over each syllable's rhyme instead, around the voice's own mid
# level: the median pitch of พัน, its one-syllable mid-tone word.
tone_names=([1]=rising [2]=low [3]=mid [4]=high [5]=falling)
mid_reference=x1000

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

# The RMS of a clip's loudest 50 ms (windows 10 ms apart), in dBFS. Computed from
# the samples: sox's own "RMS Pk" reads about 10 dB low on clips this short.
loudest_50ms_db() {
  sox "$1" -t dat - | awk -v rate="$(soxi -r "$1")" '
    /^;/ { next }
    { x[n++] = $2 }
    END {
      win = int(rate * 0.05)
      for (s = 0; s + win <= n; s += int(rate * 0.01)) {
        sum = 0
        for (i = s; i < s + win; i++) sum += x[i] * x[i]
        if (sum > best) best = sum
      }
      if (best == 0) exit 1
      printf "%.2f", 10 * log(best / win) / log(10)
    }'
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

while IFS=$'\t' read -r word name phonemes <&3; do
  tones=()
  while read -r digit; do tones+=("${tone_names[$digit]}"); done < <(grep -o '[0-9]' <<<"$phonemes")
  final_stop=0
  [[ $phonemes =~ [ptk][0-9]$ ]] && final_stop=1
  praat --run "$here/shape-tones.praat" "$work/spoken/$name.wav" "$work/shaped.wav" \
    "$here/tone-shapes.tsv" "$work/spoken/$mid_reference.wav" "${tones[*]}" "$final_stop"
  loudness=$(loudest_50ms_db "$work/shaped.wav") || {
    echo "make-clips.sh: espeak-ng gave no sound for [[$phonemes]]" >&2
    exit 1
  }
  gain=$(awk -v target="$target_loudness_db" -v now="$loudness" 'BEGIN { printf "%.2f", target - now }')
  # Short fades so that a clip never starts or stops on a click.
  sox -D "$work/shaped.wav" "${format[@]}" "$work/$name.wav" \
    fade t 0.003 -0 0.010 gain "$gain"
  mv "$work/$name.wav" "$out/$name.wav"
  echo "$name.wav  $word  [[$phonemes]]  ${tones[*]}"
done 3<<<"$clip_table"
