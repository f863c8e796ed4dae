# Spoils a clip as a resynthesis that misses the last periods would: the last SECONDS
# of its voicing go back to a pitch of HZ, the rest keeps its own.
# Usage: praat --run snap-back.praat INPUT OUTPUT SECONDS HZ
form Snap back
  sentence input
  sentence output
  positive seconds 0.02
  positive hz 122
endform
sound = Read from file: input$
mean = Get mean: 0, 0, 0
pitch = To Pitch (cc): 0.005, 60, 15, "no", 0.03, 0.45, 0.01, 0.35, 0.14, 400
plusObject: sound
periods = To PointProcess (cc)
count = Get number of points
voice_end = Get time from index: count
selectObject: sound
manipulation = To Manipulation: 0.01, 60, 400
plusObject: periods
Replace pulses
selectObject: manipulation
tier = Extract pitch tier
Remove points between: voice_end - seconds, voice_end + 1
Add point: voice_end - seconds, hz
Add point: voice_end, hz
plusObject: manipulation
Replace pitch tier
selectObject: manipulation
spoiled = Get resynthesis (overlap-add)
Formula: "self + mean"
Save as WAV file: output$
