# Installs the clips of the build tree BUILD with the prefix ~/.local of a made-up
# home in WORK, whose clips folder holds, as version 1.0.0 left it, a recording of
# ห้า and a copy of the shipped clip of หก: the recording is kept beside, the copy is
# not, and the installation says where.
file(REMOVE_RECURSE ${WORK})
set(home ${WORK}/home)
set(clips ${home}/.local/share/baht-reader/clips)
file(MAKE_DIRECTORY ${clips})
file(WRITE ${clips}/x5.wav "my own ห้า")
file(COPY_FILE ${BUILD}/share/baht-reader/clips/x6.wav ${clips}/x6.wav)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=DESTDIR HOME=${home}
          ${CMAKE_COMMAND} --install ${BUILD} --component sound --prefix ${home}/.local
  OUTPUT_VARIABLE said ERROR_VARIABLE said COMMAND_ERROR_IS_FATAL ANY)

file(GLOB kept LIST_DIRECTORIES true ${home}/.local/share/baht-reader/clips-kept-*)
list(LENGTH kept folders)
if(NOT folders EQUAL 1)
  message(FATAL_ERROR "Not one folder of kept files, but: ${kept}\n${said}")
endif()
file(GLOB kept_files RELATIVE ${kept} ${kept}/*)
file(READ ${kept}/x5.wav recording)
if(NOT kept_files STREQUAL "x5.wav" OR NOT recording STREQUAL "my own ห้า")
  message(FATAL_ERROR "${kept} holds ${kept_files}, not the recording x5.wav alone")
endif()
file(SHA256 ${clips}/x5.wav installed)
file(SHA256 ${BUILD}/share/baht-reader/clips/x5.wav shipped)
if(NOT installed STREQUAL shipped)
  message(FATAL_ERROR "${clips}/x5.wav is not the installed clip")
endif()
string(FIND "${said}" "Kept in ${kept} the files of ${clips} that the clips installed there replace: x5.wav." at)
if(at EQUAL -1)
  message(FATAL_ERROR "The installation did not say where it kept the recording:\n${said}")
endif()
