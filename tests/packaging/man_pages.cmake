cmake_minimum_required(VERSION 3.25)
# The man pages in the build tree BUILD (GZIP decompresses them) have the sections of
# a man page in their order, EXIT STATUS, ENVIRONMENT, FILES and EXAMPLES among them,
# each a section of its own; and where the options are listed, every entry that is
# not inside a list of its own (.RS ... .RE) is an option, so that nothing else (a
# style's name, an example) looks like one.
set(sections NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES
             AUTHOR COPYRIGHT "SEE ALSO")
set(required "EXIT STATUS" ENVIRONMENT FILES EXAMPLES)
foreach(program baht-words baht-reader)
  execute_process(COMMAND ${GZIP} -dc ${BUILD}/share/man/man1/${program}.1.gz
                  OUTPUT_VARIABLE page COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\n\\.SH [^\n]*" headings "${page}")
  list(TRANSFORM headings REPLACE "^\n\\.SH \"?([^\"]*)\"?$" "\\1")
  string(REPLACE ";" "|" alternatives "${headings}")
  set(in_order ${sections})
  list(FILTER in_order INCLUDE REGEX "^(${alternatives})$")
  foreach(section IN LISTS required)
    if(NOT section IN_LIST headings)
      message(FATAL_ERROR "The man page of ${program} has no section ${section}: ${headings}")
    endif()
  endforeach()
  if(NOT headings STREQUAL in_order)
    message(FATAL_ERROR "The man page of ${program} has its sections out of order: "
                        "${headings}, not ${in_order}")
  endif()

  # The entries where the options are listed, outside any list of their own.
  string(REGEX MATCH "\n\\.SH DESCRIPTION\n.*\n\\.SH \"EXIT STATUS\"" options "${page}")
  set(outside "${options}")
  while(TRUE)
    string(FIND "${outside}" "\n.RS\n" start)
    if(start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${outside}" ${start} -1 rest)
    string(FIND "${rest}" "\n.RE\n" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "The man page of ${program} opens a list (.RS) that it never closes")
    endif()
    string(SUBSTRING "${outside}" 0 ${start} before)
    math(EXPR end "${end} + 4")
    string(SUBSTRING "${rest}" ${end} -1 after)
    set(outside "${before}${after}")
  endwhile()
  string(REGEX MATCHALL "\n\\.TP\n[^\n]*" tags "${outside}")
  foreach(tag IN LISTS tags)
    if(NOT tag MATCHES "^\n\\.TP\n\\\\fB\\\\-")
      string(REPLACE "\n.TP\n" "" tag "${tag}")
      message(FATAL_ERROR "The man page of ${program} lists \"${tag}\" as if it were an option")
    endif()
  endforeach()
endforeach()
