# Run by `cmake --install` just before the clips are installed. An installation with
# the prefix ~/.local puts them in <data home>/baht-reader/clips, where version 1.0.0
# kept a user's own recordings (the programs keep them in <data home>/baht-reader/voice
# now, and move them there when they start: speech/earlier_recordings.h). A file there
# is a clip when its SHA-256 is that of a clip some version shipped, or of the clip
# about to be installed over it; anything else is a recording, moved into the voice
# folder, where it speaks at once, by a rename that never replaces a file there. One
# that cannot go there (the voice folder holds another recording of that word, or the
# move fails) is moved into a folder beside, named for the time, rather than lost, and
# the installation says where. A move cut short between its two names is finished by
# the next installation, as by the programs' next start.
# Set by the install rule: BAHT_CLIP_NAMES (x0.wav…), BAHT_CLIPS_SOURCE (the source
# clips' folder), BAHT_CLIPS_DESTINATION (the clips' folder below the prefix) and
# BAHT_SHIPPED_HASHES (clips/shipped-clips.sha256).
cmake_policy(VERSION 3.25)  # for this file alone: the install script includes it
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

file(STRINGS "${BAHT_SHIPPED_HASHES}" shipped REGEX "^[0-9a-f]+  ")
list(TRANSFORM shipped REPLACE "  .*" "")
set(voice "${data_home}/baht-reader/voice")
set(moved)
set(other_recording)  # names whose recording the voice folder already has another of
set(not_moved)        # names that could not be moved, each with its reason
foreach(name IN LISTS BAHT_CLIP_NAMES)
  set(there "${earlier}/${name}")
  if(NOT EXISTS "${there}" OR IS_DIRECTORY "${there}")
    continue()
  endif()
  file(SHA256 "${there}" hash)
  file(SHA256 "${BAHT_CLIPS_SOURCE}/${name}" installing)
  if(hash STREQUAL installing OR hash IN_LIST shipped)
    continue()  # a clip, which the installed one replaces
  endif()
  if(EXISTS "${voice}/${name}" OR IS_SYMLINK "${voice}/${name}")
    if(NOT IS_SYMLINK "${voice}/${name}" AND NOT IS_DIRECTORY "${voice}/${name}")
      file(SHA256 "${voice}/${name}" own)
      if(own STREQUAL hash)
        # Moved, but cut short before its old name went: that name goes now.
        file(REMOVE "${there}")
        list(APPEND moved ${name})
        continue()
      endif()
    endif()
    list(APPEND other_recording ${name})
    continue()
  endif()
  # Made here, or the move below fails and says why.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${voice}" OUTPUT_QUIET
                  ERROR_QUIET)
  file(RENAME "${there}" "${voice}/${name}" RESULT result NO_REPLACE)
  if(result STREQUAL "0")
    list(APPEND moved ${name})
  else()
    list(APPEND not_moved "${name} (${result})")
  endif()
endforeach()

if(moved)
  list(JOIN moved " " names)
  message(NOTICE "Moved your recordings from ${earlier} to ${voice}, where Baht Reader "
                 "looks for them: ${names}")
endif()
if(NOT other_recording AND NOT not_moved)
  return()
endif()
string(TIMESTAMP now "%Y-%m-%d-%H%M%S")
set(kept "${data_home}/baht-reader/clips-kept-${now}")
file(MAKE_DIRECTORY "${kept}")
foreach(entry IN LISTS other_recording not_moved)
  string(REGEX REPLACE " .*" "" name "${entry}")
  # Moved whole, so that the clip installed next is a new file, and the recording is
  # never written over, also where its name is a link.
  file(RENAME "${earlier}/${name}" "${kept}/${name}" RESULT result NO_REPLACE)
  if(NOT result STREQUAL "0")
    message(FATAL_ERROR "Stopped before installing the clips, so that ${earlier}/${name}, "
                        "which may be your recording, is not written over: it could not be "
                        "moved into ${kept} (${result}).")
  endif()
endforeach()
if(other_recording)
  list(JOIN other_recording " " names)
  message(NOTICE "Kept in ${kept} your recordings of ${earlier} whose words ${voice} holds "
                 "another recording of: ${names}. Move the ones you want into ${voice}.")
endif()
if(not_moved)
  list(JOIN not_moved ", " names)
  message(NOTICE "Kept in ${kept} your recordings of ${earlier} that could not be moved "
                 "into ${voice}: ${names}. Move them there, where Baht Reader looks for "
                 "them.")
endif()
