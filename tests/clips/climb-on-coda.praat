# Spoils a rising-tone clip as laying its shape over the whole voiced rhyme would: the
# pitch stays at its lowest from there to the end of the vowel, and climbs to its
# end level only over the quieter coda.
# Usage: praat --run climb-on-coda.praat INPUT OUTPUT
include ../../clips/syllables.praat

form Climb on the coda
  sentence input
  sentence output
endform
sound = Read from file: input$
mean = Get mean: 0, 0, 0
@syllables: sound, 1
vowel_from = syllables.loud_start[1]
vowel_to = syllables.loud_end[1]
voice_end = syllables.voice_end[1]
selectObject: sound
manipulation = To Manipulation: 0.01, 60, 400
own = Extract pitch tier
lowest_at = vowel_from
lowest = Get value at time: vowel_from
t = vowel_from
while t <= vowel_to
  hz = Get value at time: t
  if hz < lowest
    lowest = hz
    lowest_at = t
  endif
  t += 0.005
endwhile
top = Get value at time: voice_end
spoiled_tier = Create PitchTier: "spoiled", 0, voice_end + 1
t = 0
while t <= voice_end
  selectObject: own
  hz = Get value at time: t
  if t > vowel_to
    hz = lowest * (top / lowest) ^ ((t - vowel_to) / (voice_end - vowel_to))
  elsif t > lowest_at
    hz = lowest
  endif
  selectObject: spoiled_tier
  Add point: t, hz
  t += 0.005
endwhile
plusObject: manipulation
Replace pitch tier
selectObject: manipulation
spoiled = Get resynthesis (overlap-add)
Formula: "self + mean"
Save as WAV file: output$
