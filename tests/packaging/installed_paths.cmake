# Installs the build tree BUILD, stripped as the packages are, into a fresh PREFIX and
# checks that it holds exactly the files of installed_files.txt and the folders that
# hold them, nothing else (a Python cache, an empty folder, a stray file of the source
# tree); and that no installed file holds a path of the machine that built it: neither
# SOURCE, the source tree, nor the build tree inside it. A static library keeps its
# debugging information when installed, which records where it was compiled, so it
# is checked without that (strip -g on a copy). SANITIZED is set in a sanitizer
# build, whose programs keep the path of every source file for their reports and
# are never installed: the second check is skipped there.
include(${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake)
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}.debug-stripped)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

baht_expected_paths(${BUILD} "words;sound;window;library;development;calc" "" expected)
baht_paths_below(${PREFIX} installed)
if(NOT installed STREQUAL expected)
  set(unexpected ${installed})
  list(REMOVE_ITEM unexpected ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  foreach(paths IN ITEMS unexpected missing)
    if(NOT ${paths})
      set(${paths} none)
    endif()
    list(JOIN ${paths} "\n  " ${paths})
  endforeach()
  message(FATAL_ERROR "${PREFIX} does not hold exactly what installed_files.txt lists.\n"
                      "Installed, not listed:\n  ${unexpected}\nListed, not installed:\n  ${missing}")
endif()

if(SANITIZED)
  message("SKIPPED: the sanitizers record the source paths in the programs they build")
  return()
endif()

file(GLOB_RECURSE archives ${PREFIX}/*.a)
file(MAKE_DIRECTORY ${PREFIX}.debug-stripped)
foreach(archive IN LISTS archives)
  cmake_path(GET archive FILENAME name)
  file(COPY_FILE ${archive} ${PREFIX}.debug-stripped/${name})
  execute_process(COMMAND ${STRIP} -g ${PREFIX}.debug-stripped/${name} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${archive})
endforeach()

foreach(path ${SOURCE} ${BUILD})
  execute_process(COMMAND grep -rlF -e ${path} ${PREFIX} ${PREFIX}.debug-stripped
                  OUTPUT_VARIABLE found RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(FATAL_ERROR "These installed files hold the path ${path}:\n${found}")
  elseif(NOT status EQUAL 1)
    message(FATAL_ERROR "grep failed on ${PREFIX} (exit status ${status})")
  endif()
endforeach()
