# The project's one version, VERSION, as each thing made from it states it: the
# window's --version, both man pages, the metainfo's newest release and the Debian
# changelogs' newest entry. BUILD is the build tree, GZIP the gzip program.
function(expect what text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what} does not state version ${VERSION}: it reads\n${text}")
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")

execute_process(COMMAND ${BUILD}/bin/baht-reader --version OUTPUT_VARIABLE text
                COMMAND_ERROR_IS_FATAL ANY)
expect("baht-reader --version" "${text}" "^baht-reader ${version}\n$")

foreach(program baht-words baht-reader)
  execute_process(COMMAND ${GZIP} -dc ${BUILD}/share/man/man1/${program}.1.gz
                  OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "\n\\.TH [^\n]*" th "${text}")
  expect("The man page of ${program}" "${th}" "\"${program} ${version}\"")

  file(READ ${BUILD}/package-doc/${program}/changelog text)
  expect("The Debian changelog of ${program}" "${text}"
         "^${program} \\(${version}\\) unstable; urgency=medium\n")
endforeach()

file(READ ${BUILD}/share/metainfo/org.bahtreader.BahtReader.metainfo.xml text)
string(REGEX MATCH "<release [^>]*>" release "${text}")
expect("The metainfo's newest release" "${release}" "version=\"${version}\"")
