# Builds tests/capi/threads with clang and ThreadSanitizer, the C interface and the
# engine with it, and runs it: it must pass with no report.
#   cmake -D SOURCE=<source tree> -D WORK=<scratch folder> -D CC=<clang> -D CXX=<clang++>
#         -D GENERATOR=<generator> -P threads.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "Failed (${status}): ${command}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

set(tsan "-fsanitize=thread -g -O1")
run(${CMAKE_COMMAND} -S ${SOURCE}/tests/capi/threads -B ${WORK} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_C_FLAGS=${tsan}" "-DCMAKE_CXX_FLAGS=${tsan}"
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread
    -DBAHT_SOURCE_DIR=${SOURCE})
run(${CMAKE_COMMAND} --build ${WORK} --target threads)
set(ENV{TSAN_OPTIONS} "halt_on_error=1")
run(${WORK}/threads)
if(NOT output STREQUAL "passed\n")
  message(FATAL_ERROR "threads printed:\n${output}")
endif()
message(STATUS "two threads read at once, and ThreadSanitizer reported nothing")
