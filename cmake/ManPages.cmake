# The man pages of baht-words and baht-reader, made by help2man from each program's
# own --help when it is built, so that a page cannot drift from the program, with
# the sections a --help does not hold from cmake/man (ENVIRONMENT, FILES and EXAMPLES;
# the help's exit statuses become EXIT STATUS, see cmake/man/arrange.cmake). They are
# compressed as Debian wants them (gzip -9, without a time stamp) and installed with
# their programs. The date on the page is the newest release's, from CHANGELOG.md,
# so that building again gives the same page.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

set(man_dir ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1)
file(MAKE_DIRECTORY ${man_dir})
string(SUBSTRING "${BAHT_CHANGELOG_DATE}" 0 4 BAHT_MAN_YEAR)
# The pages name the files where the Debian packages put them, whatever this build's
# prefix, and say that another installation has them under its own prefix.
set(BAHT_MAN_LIBDIR lib)
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(BAHT_MAN_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
# baht_man_page(PROGRAM COMPONENT NAME OTHER [help2man options...]): NAME is the
# one-line description of the page's NAME section, OTHER the program under SEE ALSO.
# Each program's package is named as the program, and its page points to the
# copyright file of that package. The sections both pages share are
# cmake/man/sections.h2m.in, those of one page cmake/man/PROGRAM.h2m.
function(baht_man_page program component name other)
  set(BAHT_MAN_PROGRAM ${program})
  set(BAHT_MAN_OTHER ${other})
  set(sections ${CMAKE_CURRENT_BINARY_DIR}/man/${program}.h2m)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/man/sections.h2m.in ${sections} @ONLY)
  set(own_sections ${PROJECT_SOURCE_DIR}/cmake/man/${program}.h2m)
  set(arrange ${PROJECT_SOURCE_DIR}/cmake/man/arrange.cmake)
  set(page ${man_dir}/${program}.1)
  # help2man reads the program's output in the locale it is given: the help texts
  # hold Thai.
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BAHT_CHANGELOG_EPOCH}
            ${HELP2MAN} --locale=C.UTF-8 --no-info --no-discard-stderr --section=1
            --name=${name} --include=${sections} --include=${own_sections} ${ARGN}
            --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${CMAKE_COMMAND} -D PAGE=${page} -P ${arrange}
    COMMAND ${GZIP} -9nf ${page}
    DEPENDS ${program} ${sections} ${own_sections} ${arrange}
    COMMENT "Making the man page of ${program}"
    VERBATIM)
  add_custom_target(${program}-man-page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
endfunction()

# The version is given rather than asked for, so that the page does not depend on
# whether the program answers --version.
baht_man_page(baht-words words "read amounts of money in Thai words" baht-reader
              --version-string=${PROJECT_VERSION})
if(BAHT_WINDOW)
  baht_man_page(baht-reader window "read amounts of money in Thai, in words and aloud"
                baht-words)
endif()
