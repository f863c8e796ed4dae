# Resynthesizes a clip with its pitch held at its median: the clip, with no tone.
# Usage: praat --run flatten.praat INPUT OUTPUT
form Flatten
  sentence input
  sentence output
endform
sound = Read from file: input$
duration = Get total duration
mean = Get mean: 0, 0, 0
pitch = To Pitch: 0.01, 60, 400
median = Get quantile: 0, 0, 0.5, "Hertz"
level = Create PitchTier: "level", 0, duration
Add point: duration / 2, median
selectObject: sound
manipulation = To Manipulation: 0.01, 60, 400
plusObject: level
Replace pitch tier
selectObject: manipulation
flat = Get resynthesis (overlap-add)
Formula: "self + mean"
Save as WAV file: output$
