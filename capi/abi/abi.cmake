# The ABI of the C interface's shared library, described by libabigail from its
# debugging information, against the baseline kept beside this file for its SONAME,
# libbaht-reading.so.N.abi.
#   cmake -D MODE=check|write -D LIBRARY=<the .so> -D SONAME=<its SONAME>
#         -D HEADERS=<folder>;<folder> -D ABIDW=<abidw> -D ABIDIFF=<abidiff> -P abi.cmake
# check: abidiff finds no change between the baseline and LIBRARY but additions: new
#        functions, and fields after the end of a result struct, which struct_size lets
#        older programs leave out. Any other change fails: it needs a new SONAME, and a
#        baseline of its own.
# write: writes LIBRARY's ABI as the baseline of its SONAME.
set(baseline ${CMAKE_CURRENT_LIST_DIR}/${SONAME}.abi)
set(headers "")
foreach(folder IN LISTS HEADERS)
  list(APPEND headers --headers-dir ${folder})
endforeach()

if(MODE STREQUAL "write")
  # Only what the headers declare, without the paths, lines and parameter names that
  # change with every edit of the sources and say nothing of the ABI.
  execute_process(COMMAND ${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs --short-locs
                          --no-parameter-names --type-id-style hash --drop-private-types
                          --drop-undefined-syms --exported-interfaces-only ${headers}
                          ${LIBRARY} --out-file ${baseline}
                  COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "wrote ${baseline}")
  return()
endif()

if(NOT MODE STREQUAL "check")
  message(FATAL_ERROR "MODE is check or write, not '${MODE}'")
endif()
if(NOT EXISTS ${baseline})
  message(FATAL_ERROR "There is no ABI baseline for ${SONAME}, ${baseline}. A new SONAME "
                      "starts a new ABI: write its baseline with the build target abi-baseline.")
endif()
set(headers2 "")
foreach(folder IN LISTS HEADERS)
  list(APPEND headers2 --headers-dir2 ${folder})
endforeach()
execute_process(COMMAND ${ABIDIFF} --drop-private-types --no-show-locs ${headers2}
                        ${baseline} ${LIBRARY}
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The ABI of ${LIBRARY} differs from ${baseline} (abidiff exit status "
                      "${status}):\n${report}\nA change that breaks programs built against "
                      "${SONAME} needs a new SONAME (BAHT_C_SOVERSION in capi/CMakeLists.txt) "
                      "and its baseline (the build target abi-baseline).")
endif()
message(STATUS "${SONAME}: the ABI of its baseline, or more")
