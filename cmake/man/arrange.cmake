# Gives the page PAGE, as help2man made it from a program's --help, the two parts of
# a man page's layout that help2man cannot make from a --help text:
#  - the help's closing "Exit status:" list, which help2man makes a subsection of
#    DESCRIPTION, becomes the section EXIT STATUS (it is the help's last part, so
#    everything up to the next section is its own);
#  - a list that an option's description introduces with a colon (the styles under
#    --style, the JSON line under --json), which help2man makes tagged paragraphs
#    like the options themselves, is indented under that option (.RS ... .RE), so
#    that no entry of it looks like an option.
# Run on the page in place.

file(READ ${PAGE} page)
string(REPLACE ".SS \"Exit status:\"\n" ".SH \"EXIT STATUS\"\n" arranged "${page}")
if(arranged STREQUAL page)
  message(FATAL_ERROR "${PAGE}: the program's --help has no \"Exit status:\" list")
endif()

# The lines become a CMake list, which a semicolon or a bracket would break.
string(ASCII 1 semicolon)
string(ASCII 2 open)
string(ASCII 3 close)
string(REPLACE ";" "${semicolon}" arranged "${arranged}")
string(REPLACE "[" "${open}" arranged "${arranged}")
string(REPLACE "]" "${close}" arranged "${arranged}")
string(REPLACE "\n" ";" lines "${arranged}")

set(out "")
set(in_options FALSE)  # in DESCRIPTION or OPTIONS, the sections the --help makes
set(in_list FALSE)
set(introduces FALSE)  # the last line of text ended in a colon
set(tag_next FALSE)    # the line after .TP is its tag
foreach(line IN LISTS lines)
  if(tag_next)
    set(tag_next FALSE)
    # An option's tag starts with its bold dash: \fB\-
    if(line MATCHES "^\\\\fB\\\\-")
      if(in_list)
        set(in_list FALSE)
        string(APPEND out ".RE\n")
      endif()
    elseif(NOT in_list AND introduces AND in_options)
      set(in_list TRUE)
      string(APPEND out ".RS\n")
    endif()
    string(APPEND out ".TP\n${line}\n")
    continue()
  endif()
  if(line STREQUAL ".TP")
    set(tag_next TRUE)
    continue()
  endif()
  if(line MATCHES "^\\.(IP|PP|HP|SH|SS)" AND in_list)
    set(in_list FALSE)
    string(APPEND out ".RE\n")
  endif()
  if(line MATCHES "^\\.SH (DESCRIPTION|OPTIONS)$")
    set(in_options TRUE)
  elseif(line MATCHES "^\\.SH")
    set(in_options FALSE)
  endif()
  if(NOT line MATCHES "^\\.")
    if(line MATCHES ":$")
      set(introduces TRUE)
    else()
      set(introduces FALSE)
    endif()
  endif()
  string(APPEND out "${line}\n")
endforeach()
string(REGEX REPLACE "\n$" "" out "${out}")

string(REPLACE "${semicolon}" ";" out "${out}")
string(REPLACE "${open}" "[" out "${out}")
string(REPLACE "${close}" "]" out "${out}")
file(WRITE ${PAGE} "${out}")
