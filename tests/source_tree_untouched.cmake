# The source tree SOURCE holds no Python cache (__pycache__, *.pyc), which a test
# that imports a module from it would leave there: the tests write into their build
# tree only. The build trees inside SOURCE (build/, build-*/) are not looked at.
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
set(found)
foreach(entry IN LISTS entries)
  if(entry MATCHES "^(build|build-.*|\\.git)$")
    continue()
  endif()
  if(entry MATCHES "^__pycache__$|\\.pyc$")
    list(APPEND found ${entry})
  endif()
  if(IS_DIRECTORY ${SOURCE}/${entry})
    file(GLOB_RECURSE below LIST_DIRECTORIES true RELATIVE ${SOURCE} ${SOURCE}/${entry}/*)
    list(FILTER below INCLUDE REGEX "(^|/)__pycache__$|\\.pyc$")
    list(APPEND found ${below})
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "Python's caches in the source tree ${SOURCE}, where no test may "
                      "write (remove them and run the tests again):\n  ${found}")
endif()
