#!/usr/bin/env bash
# The committed clips are what clips/make-clips.sh makes from the repository, byte for
# byte: it is run into a fresh folder, and the folder must hold exactly the committed
# clips, each the same bytes.
# Usage: rebuild_test.sh CLIP_FOLDER
set -euo pipefail
clips=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$here/../../clips/make-clips.sh" "$work" >/dev/null
status=0
diff <(cd "$clips" && ls -- *.wav) <(cd "$work" && ls -- *.wav) || {
  echo "the rebuilt clips are not the committed ones (above)"
  status=1
}
for clip in "$clips"/*.wav; do
  name=$(basename "$clip")
  if [ -f "$work/$name" ] && ! cmp -s "$clip" "$work/$name"; then
    echo "$name: rebuilt differently"
    status=1
  fi
done
[ "$status" = 0 ] && echo "$(ls "$work" | wc -l) clips rebuilt byte for byte"
exit "$status"
