# Spoils a clip's coda: the voicing after the loud vowel lasts FACTOR times as long.
# Usage: praat --run lengthen-coda.praat INPUT OUTPUT FACTOR
include ../../clips/syllables.praat

form Lengthen the coda
  sentence input
  sentence output
  positive factor 2
endform
sound = Read from file: input$
duration = Get total duration
mean = Get mean: 0, 0, 0
@syllables: sound, 1
stretch = Create DurationTier: "stretch", 0, duration
Add point: syllables.loud_end[1], 1
Add point: syllables.loud_end[1] + 0.001, factor
Add point: syllables.voice_end[1], factor
Add point: syllables.voice_end[1] + 0.001, 1
selectObject: sound
manipulation = To Manipulation: 0.01, 60, 400
plusObject: stretch
Replace duration tier
selectObject: manipulation
spoiled = Get resynthesis (overlap-add)
Formula: "self + mean"
Save as WAV file: output$
