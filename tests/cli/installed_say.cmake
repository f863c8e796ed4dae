# Installs the build tree BUILD into a fresh PREFIX and checks that the installed
# baht-words finds its sound module inside PREFIX, by the path from its own folder:
# it speaks 0 through SDL's disk driver into a capture, without a warning that the
# module is missing, and the programs keep no search path of the build machine.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(capture ${PREFIX}/capture.raw)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=${capture}
          ${PREFIX}/${BINDIR}/baht-words --say 0
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(FIND "${err}" "No sound" unloaded)
if(NOT status EQUAL 0 OR NOT unloaded EQUAL -1 OR NOT out STREQUAL "ศูนย์บาท\n")
  message(FATAL_ERROR "The installed baht-words did not speak (exit status ${status}):\n"
                      "${out}${err}")
endif()
file(SIZE ${capture} captured)
if(captured EQUAL 0)
  message(FATAL_ERROR "The installed baht-words wrote no sound to ${capture}")
endif()

file(GLOB_RECURSE programs ${PREFIX}/${BINDIR}/* ${PREFIX}/lib*/*.so)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${READELF} -d ${program} OUTPUT_VARIABLE dynamic)
  if(dynamic MATCHES "R(UN)?PATH")
    message(FATAL_ERROR "${program} keeps a library search path:\n${dynamic}")
  endif()
endforeach()
