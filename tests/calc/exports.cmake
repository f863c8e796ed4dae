# The add-in's library exports the entry point LibreOffice loads components by and
# nothing else: neither the engine inside it nor UNO's inline code. The .oxt holds
# what LibreOffice reads, the library in its platform's folder.
#   cmake -D LIBRARY=… -D NM=… -D OXT=… -D PLATFORM=… -P exports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "[^\n]* [A-Za-z] ([^\n]*)" "\\1" names "${symbols}")
string(STRIP "${names}" names)
if(NOT names STREQUAL "component_getFactory")
  message(FATAL_ERROR "${LIBRARY} exports more than component_getFactory:\n${symbols}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${OXT} OUTPUT_VARIABLE entries
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" entries "${entries}")
list(REMOVE_ITEM entries "")
list(SORT entries)
set(expected LICENSE META-INF/manifest.xml baht-calc.components baht-calc.rdb description-en.txt
             description-th.txt description.xml ${PLATFORM}/baht-calc.uno.so)
if(NOT entries STREQUAL expected)
  message(FATAL_ERROR "${OXT} holds ${entries}, not ${expected}")
endif()
message(STATUS "${LIBRARY} exports component_getFactory alone; ${OXT} holds ${entries}")
