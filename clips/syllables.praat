# Where the syllables of a spoken word are, for the scripts that shape and measure the
# clips (included by them).
#
# @syllables: sound, count finds `count` syllables in the sound, each one voiced
# stretch (the longest stretches, one for each syllable, in time order), and sets for
# syllable k, in seconds:
#   syllables.voice_start[k]  its first voiced pitch frame
#   syllables.voice_end[k]    its last voiced pitch frame
#   syllables.loud_start[k]   the first frame within 6 dB of its loudest: where the
#                             rhyme starts, which leaves out a nasal or glide onset
#   syllables.loud_end[k]     the last frame within 6 dB of its loudest: where the
#                             vowel ends and a nasal or glide coda, which is quieter,
#                             begins
# syllables.found is the number of voiced stretches; fewer than `count` is an error
# for the caller to report.

procedure syllables: .sound, .count
  .pitch_floor = 60
  .pitch_ceiling = 400
  .loud_db = 6
  selectObject: .sound
  .pitch = To Pitch: 0.01, .pitch_floor, .pitch_ceiling
  selectObject: .sound
  .intensity = To Intensity: 100, 0.01, "no"

  # The voiced stretches, as first and last pitch frames.
  selectObject: .pitch
  .frames = Get number of frames
  .runs = 0
  .in_run = 0
  for .frame to .frames
    .hz = Get value in frame: .frame, "Hertz"
    if .hz <> undefined
      if not .in_run
        .runs += 1
        .run_first[.runs] = .frame
        .in_run = 1
      endif
      .run_last[.runs] = .frame
    else
      .in_run = 0
    endif
  endfor
  .found = .runs
  if .runs >= .count
    # The longest stretch for each syllable, then back in time order.
    for .run to .runs
      .taken[.run] = 0
    endfor
    for .syllable to .count
      .best = 0
      for .run to .runs
        if not .taken[.run] and (.best = 0 or .run_last[.run] - .run_first[.run] > .run_last[.best] - .run_first[.best])
          .best = .run
        endif
      endfor
      .taken[.best] = 1
    endfor
    .syllable = 0
    for .run to .runs
      if .taken[.run]
        .syllable += 1
        .first[.syllable] = .run_first[.run]
        .last[.syllable] = .run_last[.run]
      endif
    endfor

    for .syllable to .count
      selectObject: .pitch
      .voice_start[.syllable] = Get time from frame number: .first[.syllable]
      .voice_end[.syllable] = Get time from frame number: .last[.syllable]
      .peak = -1000
      for .frame from .first[.syllable] to .last[.syllable]
        @syllables_db_in_frame: .frame
        if syllables_db_in_frame.db <> undefined
          .peak = max (.peak, syllables_db_in_frame.db)
        endif
      endfor
      .loud_start[.syllable] = undefined
      for .frame from .first[.syllable] to .last[.syllable]
        @syllables_db_in_frame: .frame
        if syllables_db_in_frame.db <> undefined and syllables_db_in_frame.db >= .peak - .loud_db
          if .loud_start[.syllable] = undefined
            .loud_start[.syllable] = syllables_db_in_frame.t
          endif
          .loud_end[.syllable] = syllables_db_in_frame.t
        endif
      endfor
    endfor
  endif
  removeObject: .pitch, .intensity
endproc

procedure syllables_db_in_frame: .frame
  selectObject: syllables.pitch
  .t = Get time from frame number: .frame
  selectObject: syllables.intensity
  .db = Get value at time: .t, "cubic"
endproc
