# Gives a spoken word the pitch contour of its tones and the length of its vowels and
# codas, and silences what follows the closure of a final stop (Thai final stops are
# not released).
#
# Usage: praat --run shape-tones.praat INPUT OUTPUT SHAPES FORM MID_WORD REFERENCE
#                    "TONES" "VOWELS" "CODAS" "ONSETS" LONG_VOWEL CODA_RATIO FINAL_STOP
#   SHAPES      tone-shapes.tsv: each tone's shape in each form as points (fraction of
#               the rhyme, semitones from the voice's mid level)
#   FORM        citation or connected: which of the shapes
#   MID_WORD    a mid-tone word in the same voice: the median of its pitch is the
#               voice's mid level
#   REFERENCE   the word as the voice speaks it at the form's own speed: INPUT is
#               the same word spoken slower where a long vowel was too short, and
#               every part of INPUT but its long vowels is brought back to the length
#               it has here
#   TONES       the tone of each syllable, in order, e.g. "low mid"
#   VOWELS      the length of each syllable's vowel, "short" or "long", e.g. "short long"
#   CODAS       1 for each syllable that ends in a nasal or a glide, else 0
#   ONSETS      for each syllable, how many times its length at the voice's own speed
#               its onset lasts: above 1 lengthens the breath of an aspirated stop
#   LONG_VOWEL  the shortest a long vowel may last, in seconds; a shorter one is
#               brought to it
#   CODA_RATIO  how long a nasal or glide coda after a long vowel lasts against the
#               voice's own: in Thai a long vowel takes time from its coda
#   FINAL_STOP  1 when the word ends in p, t or k
#
# Each syllable is one voiced stretch (syllables.praat); its vowel is the part within
# 6 dB of its loudest frame, which leaves out a nasal or glide onset, and its rhyme
# runs from there to the end of its voicing: the tone's shape is laid over the whole
# rhyme, the vowel and a nasal or glide coda, as a Thai tone carries on through its
# coda. The onset keeps the shape's first value. Praat's overlap-add resynthesis keeps
# the timbre; it moves every period the voice has, found by a cross-correlation pitch
# whose short window follows the voicing to its last period (the Manipulation's own
# pulses end a few periods early, which would keep the voice's own pitch there).

include syllables.praat

form Shape tones
  sentence input
  sentence output
  sentence shapes
  word shape_form citation
  sentence mid_word
  sentence reference
  sentence tones mid
  sentence vowels short
  sentence codas 0
  sentence onsets 1
  positive long_vowel 0.25
  positive coda_ratio 1
  boolean final_stop 0
endform

pitch_floor = 60
pitch_ceiling = 400
# A stop has closed where the sound falls this far below the loudest 50 ms.
closure_drop_db = 40
window = 0.005

mid_sound = Read from file: mid_word$
mid_pitch = To Pitch: 0.01, pitch_floor, pitch_ceiling
mid_hz = Get quantile: 0, 0, 0.5, "Hertz"
removeObject: mid_sound, mid_pitch

shape_table = Read Table from tab-separated file: shapes$
tone$# = splitByWhitespace$# (tones$)
vowel$# = splitByWhitespace$# (vowels$)
coda$# = splitByWhitespace$# (codas$)
onset$# = splitByWhitespace$# (onsets$)
syllables = size (tone$#)
if size (vowel$#) <> syllables or size (coda$#) <> syllables or size (onset$#) <> syllables
  exitScript: input$, ": ", size (vowel$#), " vowel lengths, ", size (coda$#), " codas and ", size (onset$#), " onsets for ", syllables, " syllables"
endif

# The parts of the word as the voice speaks it at its own speed: each syllable's
# onset, vowel and voiced coda.
reference_sound = Read from file: reference$
reference_duration = Get total duration
@syllables: reference_sound, syllables
if syllables.found < syllables
  exitScript: reference$, ": ", syllables.found, " voiced stretches for ", syllables, " syllables"
endif
@parts: reference_duration
for part to parts.count
  reference_length[part] = parts.to[part] - parts.from[part]
endfor
removeObject: reference_sound

sound = Read from file: input$
duration = Get total duration
@syllables: sound, syllables
if syllables.found < syllables
  exitScript: input$, ": ", syllables.found, " voiced stretches for ", syllables, " syllables"
endif
@parts: duration

# Each part of the word its length: a long vowel at least long_vowel, a coda after a
# long vowel shortened by coda_ratio, an onset as ONSETS says, everything else as at
# the voice's own speed.
stretch = Create DurationTier: "stretch", 0, duration
for part to parts.count
  length = parts.to[part] - parts.from[part]
  wanted = reference_length[part]
  syllable = parts.syllable[part]
  if parts.kind$[part] = "vowel" and vowel$# [syllable] = "long"
    wanted = max (wanted, long_vowel)
  elsif parts.kind$[part] = "coda" and vowel$# [syllable] = "long" and coda$# [syllable] = "1"
    wanted = wanted * coda_ratio
  elsif parts.kind$[part] = "onset"
    wanted = wanted * number (onset$# [syllable])
  elsif vowel$# [syllable] <> "long" and vowel$# [syllable] <> "short"
    exitScript: "a vowel is long or short, not ", vowel$# [syllable]
  endif
  if length > 0.002
    Add point: parts.from[part] + 0.0005, wanted / length
    Add point: parts.to[part] - 0.0005, wanted / length
  endif
endfor

# The target contour, a point every 5 ms from the start of the sound, or the middle of
# the gap before the syllable, to the middle of the gap after it, or the end: the
# pitch frames sit inside the voicing, and the periods go on a little past them. The
# shape runs evenly in the time of the shaped word, after each part has its length.
target = Create PitchTier: "target", 0, duration
for syllable to syllables
  span_from = 0
  if syllable > 1
    span_from = (syllables.voice_end[syllable - 1] + syllables.voice_start[syllable]) / 2
  endif
  span_to = duration
  if syllable < syllables
    span_to = (syllables.voice_end[syllable] + syllables.voice_start[syllable + 1]) / 2 - window
  endif
  selectObject: stretch
  rhyme_from = Get target duration: 0, syllables.loud_start[syllable]
  rhyme_to = Get target duration: 0, syllables.voice_end[syllable]
  t = span_from
  while t <= span_to
    selectObject: stretch
    shaped_t = Get target duration: 0, t
    u = (shaped_t - rhyme_from) / (rhyme_to - rhyme_from)
    @shape_at: tone$# [syllable], max (0, min (1, u))
    selectObject: target
    Add point: t, mid_hz * 2 ^ (shape_at.semitones / 12)
    t += window
  endwhile
endfor

# The periods to move: the pitch's short window (one period of the floor) and 5 ms
# step find the voicing to its end.
selectObject: sound
period_pitch = To Pitch (cc): 0.005, pitch_floor, 15, "no", 0.03, 0.45, 0.01, 0.35, 0.14, pitch_ceiling
plusObject: sound
periods = To PointProcess (cc)

selectObject: sound
original_mean = Get mean: 0, 0, 0
manipulation = To Manipulation: 0.01, pitch_floor, pitch_ceiling
plusObject: periods
Replace pulses
selectObject: manipulation
plusObject: target
Replace pitch tier
selectObject: manipulation
plusObject: stretch
Replace duration tier
selectObject: manipulation
# The resynthesis of a stretched stretch draws random numbers; a fixed seed makes
# a rebuild byte-identical.
random_initializeWithSeedUnsafelyButPredictably (1)
shaped = Get resynthesis (overlap-add)
random_initializeSafelyAndUnpredictably ()
# The resynthesis takes the mean out of the sound; putting it back keeps the voice's
# silences at zero, where a step would click.
Formula: "self + original_mean"

if final_stop
  # Where the last voicing ends in the stretched sound.
  selectObject: stretch
  voice_end = Get target duration: 0, syllables.voice_end[syllables]
  @loudest_50ms_db: shaped
  threshold = loudest_50ms_db.result - closure_drop_db
  selectObject: shaped
  duration = Get total duration
  closure = undefined
  release = duration
  t = voice_end - 0.02
  while t + window <= duration and release = duration
    level = Get root-mean-square: t, t + window
    db = 20 * log10 (max (level, 1e-10))
    if closure = undefined and db < threshold
      closure = t
    elsif closure <> undefined and db >= threshold
      release = t
    endif
    t += window
  endwhile
  if closure = undefined
    exitScript: input$, ": the final stop never closes"
  endif
  # The release is cut off; the hold of the closure stays, silent, after a short
  # fade, so that the vowel stops without a click.
  fade = 0.005
  Formula: "if x >= closure then 0 else if x > closure - fade then self * (0.5 + 0.5 * cos (pi * (x - closure + fade) / fade)) else self fi fi"
  unreleased = Extract part: 0, release, "rectangular", 1, "no"
  removeObject: shaped
  shaped = unreleased
endif

selectObject: shaped
Save as 32-bit WAV file: output$

procedure shape_at: .tone$, .u
  selectObject: shape_table
  .rows = Get number of rows
  .semitones = undefined
  .previous = 0
  for .row to .rows
    .row_tone$ = Get value: .row, "tone"
    .row_form$ = Get value: .row, "form"
    if .row_tone$ = .tone$ and .row_form$ = shape_form$ and .semitones = undefined
      .f = Get value: .row, "fraction"
      .s = Get value: .row, "semitones"
      if .f >= .u
        if .previous = 0 or .f = .u
          .semitones = .s
        else
          .semitones = .previous_s + (.s - .previous_s) * (.u - .previous_f) / (.f - .previous_f)
        endif
      endif
      .previous = .row
      .previous_f = .f
      .previous_s = .s
    endif
  endfor
  if .semitones = undefined
    exitScript: "no ", shape_form$, " shape for the tone ", .tone$
  endif
endproc

procedure loudest_50ms_db: .sound
  selectObject: .sound
  .duration = Get total duration
  .best = 0
  .t = 0
  while .t + 0.05 <= .duration
    .rms = Get root-mean-square: .t, .t + 0.05
    .best = max (.best, .rms)
    .t += 0.01
  endwhile
  .result = 20 * log10 (.best)
endproc

# The parts of the sound of the last @syllables, in time order: parts.from[k] and
# parts.to[k] in seconds, parts.kind$[k] "onset" (from the start, or the end of the
# syllable before, to the vowel), "vowel" or "coda" (the voicing after the vowel), and
# parts.syllable[k]; the last part, after the voicing, counts as a coda too.
procedure parts: .duration
  .count = 0
  .at = 0
  for .syllable to syllables.count
    @parts_add: .at, syllables.loud_start[.syllable], "onset", .syllable
    @parts_add: syllables.loud_start[.syllable], syllables.loud_end[.syllable], "vowel", .syllable
    .coda_end = syllables.voice_end[.syllable]
    if .syllable = syllables.count
      .coda_end = .duration
    endif
    @parts_add: syllables.loud_end[.syllable], .coda_end, "coda", .syllable
    .at = .coda_end
  endfor
endproc

procedure parts_add: .from, .to, .kind$, .syllable
  parts.count += 1
  parts.from[parts.count] = .from
  parts.to[parts.count] = .to
  parts.kind$[parts.count] = .kind$
  parts.syllable[parts.count] = .syllable
endproc
