# Installs the build tree BUILD into a fresh PREFIX, then checks the installation as
# the desktop sees it (appstreamcli validate-tree: metainfo and desktop entry agree;
# the entry's program and icon are installed) and that the installed program finds
# its clips inside PREFIX, not in the build tree it came from.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
                OUTPUT_VARIABLE validation ERROR_VARIABLE validation RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The installed tree does not validate:\n${validation}")
endif()

# The menu entry starts an installed program and shows an installed icon.
file(READ ${PREFIX}/${DATADIR}/applications/baht-reader.desktop entry)
string(REGEX MATCH "\nExec=([^ \n]+)" _ "${entry}")
if(NOT EXISTS ${PREFIX}/${BINDIR}/${CMAKE_MATCH_1})
  message(FATAL_ERROR "The desktop entry runs '${CMAKE_MATCH_1}', not installed in ${PREFIX}/${BINDIR}")
endif()
string(REGEX MATCH "\nIcon=([^\n]+)" _ "${entry}")
file(GLOB icons ${PREFIX}/${DATADIR}/icons/hicolor/*/apps/${CMAKE_MATCH_1}.*)
if(NOT icons)
  message(FATAL_ERROR "The desktop entry's icon '${CMAKE_MATCH_1}' is not installed")
endif()

execute_process(COMMAND ${PREFIX}/${BINDIR}/baht-reader --check-clips
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
string(FIND "${report}" "shipped clips: ${PREFIX}/${DATADIR}/baht-reader/clips\n" at)
if(NOT status EQUAL 0 OR NOT at EQUAL 0)
  message(FATAL_ERROR "The installed program does not find its clips in ${PREFIX} "
                      "(exit status ${status}):\n${report}")
endif()
