# Builds tests/capi/threads with clang and ThreadSanitizer, the C interface and the
# engine with it, and runs it: it must pass with no report.
#   cmake -D SOURCE=<source tree> -D WORK=<scratch folder> -D CC=<clang> -D CXX=<clang++>
#         -D GENERATOR=<generator> -P threads.cmake
set(tsan "-fsanitize=thread -g -O1")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/capi/threads -B ${WORK} -G ${GENERATOR}
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=${CC}
                        -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_C_FLAGS=${tsan}"
                        "-DCMAKE_CXX_FLAGS=${tsan}" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
                        -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread -DBAHT_SOURCE_DIR=${SOURCE}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target threads OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
set(ENV{TSAN_OPTIONS} "halt_on_error=1")
execute_process(COMMAND ${WORK}/threads RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "passed\n")
  message(FATAL_ERROR "threads (exit status ${status}) printed:\n${output}")
endif()
message(STATUS "two threads read at once, and ThreadSanitizer reported nothing")
