# Run by `cmake --install` just before the clips are installed. An installation with
# the prefix ~/.local puts them in <data home>/baht-reader/clips, where version 1.0.0
# kept a user's own recordings (the programs keep them in <data home>/baht-reader/voice
# now, and move them there when they start: speech/earlier_recordings.h). A file
# there that differs from the clip about to be installed over it is a recording, or
# the clip of another version, which nothing tells apart: it is copied into a folder
# beside, named for the time, rather than lost, and the installation says where.
# Set by the install rule: BAHT_CLIP_NAMES (x0.wav…), BAHT_CLIPS_SOURCE (the source
# clips' folder) and BAHT_CLIPS_DESTINATION (the clips' folder below the prefix).
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()  # a staging tree, for a package: no user's data home
endif()
if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
  set(data_home "$ENV{XDG_DATA_HOME}")
elseif(NOT "$ENV{HOME}" STREQUAL "")
  set(data_home "$ENV{HOME}/.local/share")
else()
  return()
endif()
set(earlier "${data_home}/baht-reader/clips")
if(NOT IS_DIRECTORY "${earlier}")
  return()
endif()
file(REAL_PATH "${earlier}" earlier_real)
file(REAL_PATH "${CMAKE_INSTALL_PREFIX}/${BAHT_CLIPS_DESTINATION}" destination_real)
if(NOT earlier_real STREQUAL destination_real)
  return()
endif()

set(differing)
foreach(name IN LISTS BAHT_CLIP_NAMES)
  if(EXISTS "${earlier}/${name}" AND NOT IS_DIRECTORY "${earlier}/${name}")
    file(SHA256 "${earlier}/${name}" there)
    file(SHA256 "${BAHT_CLIPS_SOURCE}/${name}" installing)
    if(NOT there STREQUAL installing)
      list(APPEND differing ${name})
    endif()
  endif()
endforeach()
if(NOT differing)
  return()
endif()
string(TIMESTAMP now "%Y-%m-%d-%H%M%S")
set(kept "${data_home}/baht-reader/clips-kept-${now}")
file(MAKE_DIRECTORY "${kept}")
foreach(name IN LISTS differing)
  file(COPY_FILE "${earlier}/${name}" "${kept}/${name}")
endforeach()
list(JOIN differing " " names)
message(NOTICE "Kept in ${kept} the files of ${earlier} that the clips installed there "
               "replace: ${names}. If they are recordings of your own voice, move them into "
               "${data_home}/baht-reader/voice, where Baht Reader looks for them.")
