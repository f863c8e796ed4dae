# Prints the version of the Baht Reader sources the package is built from: the
# project's one version number, in their top CMakeLists.txt. They are this
# repository's, or in an sdist their copy in baht-reader/ beside this folder.
#   cmake -P python/engine/version.cmake
foreach(root ${CMAKE_CURRENT_LIST_DIR}/../baht-reader ${CMAKE_CURRENT_LIST_DIR}/../..)
  if(EXISTS ${root}/CMakeLists.txt AND EXISTS ${root}/capi/include/baht/baht.h)
    file(READ ${root}/CMakeLists.txt top)
    if(NOT top MATCHES "project\\(baht-reader VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)")
      message(FATAL_ERROR "${root}/CMakeLists.txt gives no version of baht-reader")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${CMAKE_MATCH_1}")
    return()
  endif()
endforeach()
message(FATAL_ERROR "No Baht Reader sources beside ${CMAKE_CURRENT_LIST_DIR}")
