# Voices the closure before a word's first stop, as a Thai b is said: the vocal folds
# vibrate for about a tenth of a second before the lips open, and only the lowest
# harmonics pass the closed lips (the voice bar). The voice gives its b no voicing
# before the burst, which a Thai listener hears as p.
#
# Usage: praat --run prevoice.praat INPUT OUTPUT SECONDS
#   SECONDS  how long the voicing before the release lasts
#
# The murmur is the word's own first voiced periods, low-passed below 350 Hz and set
# 22 dB under the loudest 50 ms of the word (the voice bar of a closed mouth is 20 to
# 30 dB under the vowel), rising over its first 30 ms and meeting the burst with the
# word's own pitch, which the shaping has set to the tone's first level.

include syllables.praat

form Prevoice
  sentence input
  sentence output
  positive seconds 0.08
endform

below_vowel_db = 22
sound = Read from file: input$
rate = Get sampling frequency
@syllables: sound, 1
selectObject: sound
periods = Extract part: syllables.voice_start[1], syllables.voice_start[1] + seconds, "rectangular", 1, "no"
murmur = Filter (pass Hann band): 0, 350, 50
Formula: "self * min (1, x / 0.03) * min (1, (xmax - x) / 0.002)"
@loudest_50ms_rms: sound
selectObject: murmur
level = Get root-mean-square: 0, 0
Formula: "self * loudest_50ms_rms.result * 10 ^ (-below_vowel_db / 20) / level"
# Concatenate joins in the order of creation: the word is copied after the murmur.
selectObject: sound
word = Copy: "word"
plusObject: murmur
voiced = Concatenate
Save as 32-bit WAV file: output$

procedure loudest_50ms_rms: .sound
  selectObject: .sound
  .duration = Get total duration
  .result = 0
  .t = 0
  while .t + 0.05 <= .duration
    .rms = Get root-mean-square: .t, .t + 0.05
    .result = max (.result, .rms)
    .t += 0.01
  endwhile
endproc
