# Prints, for every WAV file in a folder, one line per 10 ms frame:
# file, time (s), pitch (Hz, --undefined-- where unvoiced), intensity (dB),
# harmonics-to-noise ratio (dB, -200 where there are no periods), and cepstral peak
# prominence (dB), a measure of how clearly periodic the voice is that, unlike the
# harmonics-to-noise ratio, hardly changes when the pitch moves.
# Usage: praat --run frames.praat FOLDER
form Frames
  sentence folder .
endform
files = Create Strings as file list: "files", folder$ + "/*.wav"
count = Get number of strings
for k to count
  selectObject: files
  name$ = Get string: k
  sound = Read from file: folder$ + "/" + name$
  pitch = To Pitch: 0.01, 60, 400
  selectObject: sound
  intensity = To Intensity: 100, 0.01, "no"
  selectObject: sound
  harmonicity = To Harmonicity (cc): 0.01, 60, 0.1, 1.0
  selectObject: sound
  cepstrogram = To PowerCepstrogram: 60, 0.01, 5000, 50
  smoothed = Smooth: 0.02, 0.0005
  selectObject: pitch
  frames = Get number of frames
  for frame to frames
    selectObject: pitch
    t = Get time from frame number: frame
    hz = Get value in frame: frame, "Hertz"
    selectObject: intensity
    db = Get value at time: t, "cubic"
    selectObject: harmonicity
    hnr = Get value at time: t, "cubic"
    cpp = undefined
    if hz <> undefined
      selectObject: smoothed
      slice = To PowerCepstrum (slice): t
      cpp = Get peak prominence: 60, 400, "parabolic", 0.001, 0, "Straight", "Robust"
      removeObject: slice
    endif
    appendInfoLine: name$, tab$, fixed$(t, 4), tab$, fixed$(hz, 2), tab$, fixed$(db, 2), tab$, fixed$(hnr, 2), tab$, fixed$(cpp, 2)
  endfor
  removeObject: sound, pitch, intensity, harmonicity, cepstrogram, smoothed
endfor
