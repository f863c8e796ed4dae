# Gives a spoken word the pitch contour of its tones, and silences what follows the
# closure of a final stop (Thai final stops are not released).
#
# Usage: praat --run shape-tones.praat INPUT OUTPUT SHAPES MID_WORD "TONES" FINAL_STOP
#   SHAPES      tone-shapes.tsv: each tone's shape as points (fraction of the rhyme,
#               semitones from the voice's mid level)
#   MID_WORD    a mid-tone word in the same voice: the median of its pitch is the
#               voice's mid level
#   TONES       the tone of each syllable, in order, e.g. "low mid"
#   FINAL_STOP  1 when the word ends in p, t or k
#
# Each syllable is one voiced stretch; its rhyme (vowel and any sonorant final)
# starts where it first comes within 6 dB of its loudest frame, which leaves out a
# nasal or glide onset. The shape is laid over the rhyme, and the onset keeps the
# shape's first value. Praat's overlap-add resynthesis keeps the duration and the
# timbre.

form Shape tones
  sentence input
  sentence output
  sentence shapes
  sentence mid_word
  sentence tones mid
  boolean final_stop 0
endform

pitch_floor = 60
pitch_ceiling = 400
rhyme_from_peak_db = 6
# A stop has closed where the sound falls this far below the loudest 50 ms.
closure_drop_db = 40
window = 0.005

mid_sound = Read from file: mid_word$
mid_pitch = To Pitch: 0.01, pitch_floor, pitch_ceiling
mid_hz = Get quantile: 0, 0, 0.5, "Hertz"
removeObject: mid_sound, mid_pitch

sound = Read from file: input$
duration = Get total duration
pitch = To Pitch: 0.01, pitch_floor, pitch_ceiling
selectObject: sound
intensity = To Intensity: 100, 0.01, "no"
shape_table = Read Table from tab-separated file: shapes$
tone$# = splitByWhitespace$# (tones$)
syllables = size (tone$#)

# The voiced stretches, as first and last pitch frames.
selectObject: pitch
frames = Get number of frames
runs = 0
in_run = 0
for frame to frames
  hz = Get value in frame: frame, "Hertz"
  if hz <> undefined
    if not in_run
      runs += 1
      run_first[runs] = frame
      in_run = 1
    endif
    run_last[runs] = frame
  else
    in_run = 0
  endif
endfor
if runs < syllables
  exitScript: input$, ": ", runs, " voiced stretches for ", syllables, " syllables"
endif

# The longest stretch for each syllable, then back in time order.
for run to runs
  taken[run] = 0
endfor
for syllable to syllables
  best = 0
  for run to runs
    if not taken[run] and (best = 0 or run_last[run] - run_first[run] > run_last[best] - run_first[best])
      best = run
    endif
  endfor
  taken[best] = 1
endfor
syllable = 0
for run to runs
  if taken[run]
    syllable += 1
    first[syllable] = run_first[run]
    last[syllable] = run_last[run]
  endif
endfor

selectObject: pitch
for syllable to syllables
  voice_start[syllable] = Get time from frame number: first[syllable]
  rhyme_end[syllable] = Get time from frame number: last[syllable]
  peak = -1000
  for frame from first[syllable] to last[syllable]
    selectObject: pitch
    t = Get time from frame number: frame
    selectObject: intensity
    db = Get value at time: t, "cubic"
    if db <> undefined
      peak = max (peak, db)
    endif
  endfor
  frame = first[syllable]
  repeat
    selectObject: pitch
    t = Get time from frame number: frame
    selectObject: intensity
    db = Get value at time: t, "cubic"
    frame += 1
  until db <> undefined and db >= peak - rhyme_from_peak_db
  rhyme_start[syllable] = t
endfor

# The target contour, a point every 5 ms from a little before each voiced stretch to
# a little after it, since the pitch frames sit inside the voicing.
target = Create PitchTier: "target", 0, duration
for syllable to syllables
  span_from = max (0, voice_start[syllable] - 0.02)
  if syllable > 1
    span_from = max (span_from, (rhyme_end[syllable - 1] + voice_start[syllable]) / 2)
  endif
  span_to = rhyme_end[syllable] + 0.02
  if syllable < syllables
    span_to = min (span_to, (rhyme_end[syllable] + voice_start[syllable + 1]) / 2 - window)
  endif
  t = span_from
  while t <= span_to
    u = (t - rhyme_start[syllable]) / (rhyme_end[syllable] - rhyme_start[syllable])
    @shape_at: tone$# [syllable], max (0, min (1, u))
    selectObject: target
    Add point: t, mid_hz * 2 ^ (shape_at.semitones / 12)
    t += window
  endwhile
endfor

selectObject: sound
original_mean = Get mean: 0, 0, 0
manipulation = To Manipulation: 0.01, pitch_floor, pitch_ceiling
plusObject: target
Replace pitch tier
selectObject: manipulation
shaped = Get resynthesis (overlap-add)
# The resynthesis takes the mean out of the sound; putting it back keeps the voice's
# silences at zero, where a step would click.
Formula: "self + original_mean"

if final_stop
  @loudest_50ms_db: shaped
  threshold = loudest_50ms_db.result - closure_drop_db
  selectObject: shaped
  closure = undefined
  release = duration
  t = rhyme_end[syllables] - 0.02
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
    if .row_tone$ = .tone$ and .semitones = undefined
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
    exitScript: "no shape for the tone ", .tone$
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
