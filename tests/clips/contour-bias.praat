# How much the voice measures of the clip check drop when only the pitch moves: a
# clean synthetic vowel (no noise at all) is given each tone's shape and measured as
# the check measures a rhyme. Whatever the harmonics-to-noise ratio loses here is
# the pitch movement, not hoarseness.
# Usage: praat --run contour-bias.praat SHAPES   (clips/tone-shapes.tsv)
# Prints: tone, HNR, HNR with the pitch held level again, CPP (all dB).
form Contour bias
  sentence shapes
endform
mid_hz = 125
duration = 0.3
shape_table = Read Table from tab-separated file: shapes$
rows = Get number of rows
appendInfoLine: "tone", tab$, "HNR", tab$, "HNR level", tab$, "CPP"
# "level" first: the same vowel with no movement at all
tones$# = splitByWhitespace$# ("level mid low falling high rising")
for tone_index to size (tones$#)
  tone$ = tones$# [tone_index]
  tier = Create PitchTier: "shape", 0, duration
  if tone$ = "level"
    Add point: 0, mid_hz
  else
    for row to rows
      selectObject: shape_table
      row_tone$ = Get value: row, "tone"
      if row_tone$ = tone$
        fraction = Get value: row, "fraction"
        semitones = Get value: row, "semitones"
        selectObject: tier
        Add point: fraction * duration, mid_hz * 2 ^ (semitones / 12)
      endif
    endfor
  endif
  selectObject: tier
  pulses = To PointProcess
  source = To Sound (phonation): 22050, 1, 0.05, 0.7, 0.03, 3, 4
  vowel = Filter (one formant): 700, 100
  harmonicity = To Harmonicity (cc): 0.01, 60, 0.1, 1.0
  hnr = Get mean: 0.03, duration - 0.03
  selectObject: vowel
  cepstrogram = To PowerCepstrogram: 60, 0.01, 5000, 50
  smoothed = Smooth: 0.02, 0.0005
  cpp = 0
  for k to 25
    selectObject: smoothed
    slice = To PowerCepstrum (slice): 0.03 + (k - 1) * 0.01
    cpp += Get peak prominence: 60, 400, "parabolic", 0.001, 0, "Straight", "Robust"
    removeObject: slice
  endfor
  cpp /= 25
  selectObject: vowel
  manipulation = To Manipulation: 0.01, 60, 400
  level = Create PitchTier: "level", 0, duration
  Add point: duration / 2, mid_hz
  selectObject: manipulation
  plusObject: level
  Replace pitch tier
  selectObject: manipulation
  levelled = Get resynthesis (overlap-add)
  levelled_harmonicity = To Harmonicity (cc): 0.01, 60, 0.1, 1.0
  hnr_level = Get mean: 0.03, duration - 0.03
  appendInfoLine: tone$, tab$, fixed$ (hnr, 1), tab$, fixed$ (hnr_level, 1), tab$, fixed$ (cpp, 1)
  removeObject: tier, pulses, source, vowel, harmonicity, cepstrogram, smoothed, manipulation, level, levelled, levelled_harmonicity
endfor
