# Installs from the build tree BUILD into a fresh PREFIX what the package baht-reader
# holds, with baht-sound, on which it depends (the components window and sound),
# then checks the installation as the desktop sees it (appstreamcli validate-tree:
# metainfo and desktop entry agree; the entry's program and icon are installed; the
# metainfo names no program but those installed with it) and that the installed
# program finds its clips inside PREFIX, not in the build tree it came from.
file(REMOVE_RECURSE ${PREFIX})
foreach(component window sound)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component ${component}
                          --prefix ${PREFIX}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()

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

file(READ ${PREFIX}/${DATADIR}/metainfo/org.bahtreader.BahtReader.metainfo.xml metainfo)
string(REGEX MATCHALL "<binary>[^<]*</binary>" binaries "${metainfo}")
list(TRANSFORM binaries REPLACE "</?binary>" "")
foreach(binary IN LISTS binaries)
  if(NOT EXISTS ${PREFIX}/${BINDIR}/${binary})
    message(FATAL_ERROR "The metainfo provides the program '${binary}', which its package "
                        "does not install, nor any it depends on")
  endif()
endforeach()

execute_process(COMMAND ${PREFIX}/${BINDIR}/baht-reader --check-clips
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
string(FIND "${report}" "shipped clips: ${PREFIX}/${DATADIR}/baht-reader/clips\n" at)
if(NOT status EQUAL 0 OR NOT at EQUAL 0)
  message(FATAL_ERROR "The installed program does not find its clips in ${PREFIX} "
                      "(exit status ${status}):\n${report}")
endif()
