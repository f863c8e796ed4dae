# Spoils a clip's long vowel: makes it as short as the vowel of another clip.
# Usage: praat --run shorten-vowel.praat INPUT OUTPUT SHORT_CLIP
include ../../clips/syllables.praat

form Shorten the vowel
  sentence input
  sentence output
  sentence short_clip
endform
short = Read from file: short_clip$
@syllables: short, 1
short_vowel = syllables.loud_end[1] - syllables.loud_start[1]
sound = Read from file: input$
duration = Get total duration
mean = Get mean: 0, 0, 0
@syllables: sound, 1
vowel_from = syllables.loud_start[1]
vowel_to = syllables.loud_end[1]
squeeze = Create DurationTier: "squeeze", 0, duration
Add point: vowel_from - 0.001, 1
Add point: vowel_from, short_vowel / (vowel_to - vowel_from)
Add point: vowel_to, short_vowel / (vowel_to - vowel_from)
Add point: vowel_to + 0.001, 1
selectObject: sound
manipulation = To Manipulation: 0.01, 60, 400
plusObject: squeeze
Replace duration tier
selectObject: manipulation
spoiled = Get resynthesis (overlap-add)
Formula: "self + mean"
Save as WAV file: output$
