# The C++ tables of the words, made from data/words.tsv when the build is configured.
#
#   baht_words_header(TEMPLATE OUTPUT [LIST FORMAT]...)
#
# configures TEMPLATE into OUTPUT (configure_file, @ONLY). Each LIST is a variable of
# the template that becomes one line per word, in the table's order: FORMAT with
# @name@, @word@, @clip@, @connected@, @phonemes@, @romanisation@, @tones@, @meaning@,
# @role@ and @value@ of that word's row; a field that is "-" in the table (no such
# clip) is empty.
#
#   baht_word_clips(OUT)
#
# sets OUT to the clips' file names, in the table's order, each word's citation form
# (CLIP.wav) and then its connected form (CONNECTED.wav) when it has one: the files of
# clips/ that are copied into the build tree and installed, and no others.

set(BAHT_WORDS_TABLE ${CMAKE_CURRENT_LIST_DIR}/words.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BAHT_WORDS_TABLE})

set(BAHT_WORDS_COLUMNS name word clip connected phonemes romanisation tones meaning role value)

# A semicolon in a field (the phonemes have some) stands as this in the rows, which
# are CMake lists.
string(ASCII 1 BAHT_WORDS_SEMICOLON)

# Sets, in the caller's scope, the rows as lists of their fields, in BAHT_WORDS_ROW_<k>,
# k from 0, and their number in BAHT_WORDS_COUNT. The C++ strings take the fields as
# they are, so a field may not hold a quote or a backslash.
function(baht_read_words)
  file(STRINGS ${BAHT_WORDS_TABLE} lines ENCODING UTF-8)
  set(count 0)
  set(header_seen FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "[\"\\\\]")
      message(FATAL_ERROR "${BAHT_WORDS_TABLE}: a quote or a backslash in: ${line}")
    endif()
    string(REPLACE ";" "${BAHT_WORDS_SEMICOLON}" line "${line}")
    string(REPLACE "\t" ";" fields "${line}")
    if(NOT header_seen)
      if(NOT fields STREQUAL "${BAHT_WORDS_COLUMNS}")
        message(FATAL_ERROR "${BAHT_WORDS_TABLE}: the columns are not ${BAHT_WORDS_COLUMNS}")
      endif()
      set(header_seen TRUE)
      continue()
    endif()
    list(LENGTH fields length)
    list(LENGTH BAHT_WORDS_COLUMNS columns)
    if(NOT length EQUAL columns)
      message(FATAL_ERROR "${BAHT_WORDS_TABLE}: ${length} fields, not ${columns}, in: ${line}")
    endif()
    set(BAHT_WORDS_ROW_${count} "${fields}" PARENT_SCOPE)
    math(EXPR count "${count} + 1")
  endforeach()
  set(BAHT_WORDS_COUNT ${count} PARENT_SCOPE)
endfunction()

function(baht_words_header template output)
  baht_read_words()
  # The pairs are read one argument at a time (ARGVn), since a format may hold the
  # semicolons that would split a CMake list.
  math(EXPR last_row "${BAHT_WORDS_COUNT} - 1")
  set(at 2)
  while(at LESS ARGC)
    math(EXPR next "${at} + 1")
    set(list "${ARGV${at}}")
    set(format "${ARGV${next}}")
    set(${list} "")
    foreach(k RANGE ${last_row})
      foreach(column IN LISTS BAHT_WORDS_COLUMNS)
        list(FIND BAHT_WORDS_COLUMNS ${column} index)
        list(GET BAHT_WORDS_ROW_${k} ${index} field)
        string(REPLACE "${BAHT_WORDS_SEMICOLON}" ";" ${column} "${field}")
        if(field STREQUAL "-")
          set(${column} "")
        endif()
      endforeach()
      string(CONFIGURE "${format}" line @ONLY)
      string(APPEND ${list} "${line}\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" ${list} "${${list}}")
    math(EXPR at "${at} + 2")
  endwhile()
  configure_file(${template} ${output} @ONLY)
endfunction()

function(baht_word_clips out)
  baht_read_words()
  list(FIND BAHT_WORDS_COLUMNS clip index)
  list(FIND BAHT_WORDS_COLUMNS connected connected_index)
  math(EXPR last_row "${BAHT_WORDS_COUNT} - 1")
  set(clips)
  foreach(k RANGE ${last_row})
    list(GET BAHT_WORDS_ROW_${k} ${index} clip)
    list(GET BAHT_WORDS_ROW_${k} ${connected_index} connected)
    list(APPEND clips ${clip}.wav)
    if(NOT connected STREQUAL "-")
      list(APPEND clips ${connected}.wav)
    endif()
  endforeach()
  set(${out} ${clips} PARENT_SCOPE)
endfunction()
