# Prints how long each syllable's vowel lasts in a spoken word, in seconds, one line
# each: the part of its voiced stretch within 6 dB of its loudest (syllables.praat).
# Usage: praat --run vowels.praat INPUT SYLLABLES
include syllables.praat

form Vowels
  sentence input
  natural syllables 1
endform

sound = Read from file: input$
@syllables: sound, syllables
if syllables.found < syllables
  exitScript: input$, ": ", syllables.found, " voiced stretches for ", syllables, " syllables"
endif
for syllable to syllables
  appendInfoLine: fixed$ (syllables.loud_end[syllable] - syllables.loud_start[syllable], 3)
endfor
