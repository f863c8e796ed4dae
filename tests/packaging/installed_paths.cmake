# Installs the build tree BUILD, stripped as the packages are, into a fresh PREFIX and
# checks that no installed file holds a path of the machine that built it: neither
# SOURCE, the source tree, nor the build tree inside it. A static library keeps its
# debugging information when installed, which records where it was compiled, so it
# is checked without that (strip -g on a copy). SANITIZED is set in a sanitizer
# build, whose programs keep the path of every source file for their reports and
# are never installed: the test is skipped there.
if(SANITIZED)
  message("SKIPPED: the sanitizers record the source paths in the programs they build")
  return()
endif()
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}.debug-stripped)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE installed ${PREFIX}/*)
list(LENGTH installed count)
if(count LESS 30)
  message(FATAL_ERROR "Only ${count} files installed in ${PREFIX}: ${installed}")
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
