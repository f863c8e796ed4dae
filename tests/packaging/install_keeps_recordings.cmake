# Installs the clips of the build tree BUILD with the prefix ~/.local of a made-up
# home in WORK, whose clips folder holds, as version 1.0.0 left it, recordings and
# clips side by side: each recording goes into the voice folder, where baht-words
# (WORDS) then speaks it as the user's own, or, where that folder holds another
# recording of its word, into a folder beside; no clip goes with them; a move cut
# short is finished; the installation says what it did, and does nothing the second
# time. A voice folder that cannot be made keeps the recordings beside too.
cmake_policy(VERSION 3.25)

# A home whose data folder holds, in the folder where 1.0.0 kept recordings, the
# files of `files` (name, then content, or "clip:NAME" for the bytes of a shipped clip).
function(make_home home)
  file(REMOVE_RECURSE ${home})
  set(clips ${home}/.local/share/baht-reader/clips)
  file(MAKE_DIRECTORY ${clips})
  set(files ${ARGN})
  while(files)
    list(POP_FRONT files name content)
    if(content MATCHES "^clip:(.*)")
      file(COPY_FILE ${BUILD}/share/baht-reader/clips/${CMAKE_MATCH_1} ${clips}/${name})
    else()
      file(WRITE ${clips}/${name} "${content}")
    endif()
  endwhile()
endfunction()

function(install_into home out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=DESTDIR HOME=${home}
            ${CMAKE_COMMAND} --install ${BUILD} --component sound --prefix ${home}/.local
    OUTPUT_VARIABLE said ERROR_VARIABLE said COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${said}" PARENT_SCOPE)
endfunction()

function(expect_content file content)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is not there")
  endif()
  file(READ ${file} there)
  if(NOT there STREQUAL content)
    message(FATAL_ERROR "${file} holds \"${there}\", not \"${content}\"")
  endif()
endfunction()

function(expect_said said sentence)
  string(FIND "${said}" "${sentence}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The installation did not say \"${sentence}\", but:\n${said}")
  endif()
endfunction()

# The kept folder of `home`, holding exactly `names`.
function(expect_kept home out)
  file(GLOB kept LIST_DIRECTORIES true ${home}/.local/share/baht-reader/clips-kept-*)
  list(LENGTH kept folders)
  if(NOT folders EQUAL 1)
    message(FATAL_ERROR "Not one folder of kept files, but: ${kept}")
  endif()
  file(GLOB kept_files RELATIVE ${kept} ${kept}/*)
  if(NOT kept_files STREQUAL "${ARGN}")
    message(FATAL_ERROR "${kept} holds ${kept_files}, not ${ARGN}")
  endif()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

set(home ${WORK}/home)
set(data ${home}/.local/share/baht-reader)
make_home(${home}
  x5.wav "my own ห้า"
  x6.wav clip:x6.wav            # the clip this version ships
  x4.wav clip:x9-connected.wav  # a clip, though not of its word
  x7.wav "my old เจ็ด"
  x8.wav "my แปด")
file(MAKE_DIRECTORY ${data}/voice)
file(WRITE ${data}/voice/x7.wav "my new เจ็ด")  # recorded since
file(CREATE_LINK ${data}/clips/x8.wav ${data}/voice/x8.wav)  # a move cut short
install_into(${home} said)

expect_content(${data}/voice/x5.wav "my own ห้า")
expect_content(${data}/voice/x7.wav "my new เจ็ด")
expect_content(${data}/voice/x8.wav "my แปด")
foreach(clip x4.wav x6.wav)
  if(EXISTS ${data}/voice/${clip})
    message(FATAL_ERROR "The clip ${clip} went into the voice folder")
  endif()
endforeach()
expect_kept(${home} kept x7.wav)
expect_content(${kept}/x7.wav "my old เจ็ด")
foreach(clip x4.wav x5.wav x6.wav x7.wav x8.wav)
  file(SHA256 ${data}/clips/${clip} installed)
  file(SHA256 ${BUILD}/share/baht-reader/clips/${clip} shipped)
  if(NOT installed STREQUAL shipped)
    message(FATAL_ERROR "${data}/clips/${clip} is not the installed clip")
  endif()
endforeach()
expect_said("${said}" "Moved your recordings from ${data}/clips to ${data}/voice, where Baht Reader looks for them: x5.wav x8.wav")
expect_said("${said}" "Kept in ${kept} your recordings of ${data}/clips whose words ${data}/voice holds another recording of: x7.wav.")

# The recording speaks as the user's own, with no move by hand.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=${home} ${WORDS} --json 5
  OUTPUT_VARIABLE json COMMAND_ERROR_IS_FATAL ANY)
string(JSON five GET "${json}" clip_sources 0)
string(JSON baht GET "${json}" clip_sources 1)
if(NOT five STREQUAL "own" OR NOT baht STREQUAL "shipped")
  message(FATAL_ERROR "ห้าบาท is not spoken with the user's ห้า: ${json}")
endif()

# Again: nothing more to move or keep.
install_into(${home} said)
if(said MATCHES "Moved|Kept")
  message(FATAL_ERROR "The second installation moved or kept files:\n${said}")
endif()
expect_kept(${home} kept x7.wav)

# Where the voice folder cannot be made, the recording is kept beside, and nothing is
# installed over it.
make_home(${home} x5.wav "my own ห้า")
file(WRITE ${data}/voice "a file where the folder would be")
install_into(${home} said)
expect_kept(${home} kept x5.wav)
expect_content(${kept}/x5.wav "my own ห้า")
expect_said("${said}" "Kept in ${kept} your recordings of ${data}/clips that could not be moved into ${data}/voice: x5.wav (")
