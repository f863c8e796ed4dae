# Spoils a clip as laying its tone's shape over the vowel alone does: the whole
# contour of the rhyme is squeezed into its first FRACTION, and the rest holds the
# last pitch flat to the end of the voicing, over the coda.
# Usage: praat --run hold-on-coda.praat INPUT OUTPUT FRACTION
include ../../clips/syllables.praat

form Hold on the coda
  sentence input
  sentence output
  positive fraction 0.6
endform
sound = Read from file: input$
duration = Get total duration
mean = Get mean: 0, 0, 0
@syllables: sound, 1
vowel_from = syllables.loud_start[1]
voice_end = syllables.voice_end[1]
vowel_to = vowel_from + fraction * (voice_end - vowel_from)
selectObject: sound
manipulation = To Manipulation: 0.01, 60, 400
own = Extract pitch tier
held = Create PitchTier: "held", 0, duration
t = 0
while t <= duration
  if t < vowel_from
    source = t
  elsif t < vowel_to
    source = vowel_from + (t - vowel_from) * (voice_end - vowel_from) / (vowel_to - vowel_from)
  else
    source = voice_end
  endif
  selectObject: own
  hz = Get value at time: source
  selectObject: held
  Add point: t, hz
  t += 0.005
endwhile
selectObject: manipulation
plusObject: held
Replace pitch tier
selectObject: manipulation
spoiled = Get resynthesis (overlap-add)
Formula: "self + mean"
Save as WAV file: output$
