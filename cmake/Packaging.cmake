# Five or six Debian packages from one build, one per install component:
#   baht-words           the command and its man page: the C and C++ runtimes and
#                        Nettle (in every Debian system) only, so that a server or a
#                        script's machine reads without any sound library; it
#                        recommends baht-sound, with which --say speaks;
#   baht-sound           the sound module (SDL2) and the clips it plays, for both
#                        programs;
#   baht-reader          the window, its desktop entry, icon, metainfo and man page;
#                        it depends on baht-sound, since its Sound button is half of it;
#   libbaht-reading1     the C interface's shared library (`library`), named after
#                        its SONAME as Debian names shared libraries;
#   libbaht-reading-dev  what programs are built on the engine with (`development`):
#                        the headers, the static C++ library, the shared library's
#                        link, the CMake package and the pkg-config modules;
#   libreoffice-baht-reader  the Calc extension (`calc`), where the LibreOffice SDK
#                        builds it: unpacked among LibreOffice's bundled extensions,
#                        as Debian's own LibreOffice extensions are.
# Each package carries the copyright file and its changelog, made from CHANGELOG.md.
#
# scripts/package builds them the way they are meant to be built (compiler flags
# from dpkg-buildflags); in any build tree, `cpack -G DEB` writes
# baht-words_<version>_<arch>.deb, baht-sound_…, baht-reader_…, libbaht-reading1_…
# and libbaht-reading-dev_….

set(packages words sound window library development)
set(words_package baht-words)
set(sound_package baht-sound)
set(window_package baht-reader)
get_target_property(soversion reading-c SOVERSION)
set(library_package libbaht-reading${soversion})
set(development_package libbaht-reading-dev)
if(NOT BAHT_WINDOW)
  list(REMOVE_ITEM packages window)
endif()
set(calc_package libreoffice-baht-reader)
if(BAHT_CALC)
  list(APPEND packages calc)
endif()

# The copyright file and the Debian changelog of each package, in
# /usr/share/doc/<package>/. A package of its own upstream (a version without a
# Debian revision) keeps its Debian changelog as changelog.gz.
find_program(GZIP gzip REQUIRED)
foreach(component IN LISTS packages)
  set(package ${${component}_package})
  set(doc ${PROJECT_BINARY_DIR}/package-doc/${package})
  string(REPLACE "@PACKAGE@" ${package} debian_changelog "${BAHT_CHANGELOG_DEBIAN}")
  string(REGEX REPLACE "\n+$" "\n" debian_changelog "${debian_changelog}")
  # Rewritten only when it changes, so that it is compressed again only then.
  file(WRITE ${doc}/changelog.made "${debian_changelog}")
  configure_file(${doc}/changelog.made ${doc}/changelog COPYONLY)
  add_custom_command(OUTPUT ${doc}/changelog.gz
    COMMAND ${GZIP} -9nc ${doc}/changelog > ${doc}/changelog.gz
    DEPENDS ${doc}/changelog
    COMMENT "Compressing the Debian changelog of ${package}")
  add_custom_target(${package}-changelog ALL DEPENDS ${doc}/changelog.gz)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/deb/copyright ${doc}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baht-reader)
set(CPACK_PACKAGE_VENDOR "The Baht Reader authors")
set(CPACK_PACKAGE_CONTACT "${BAHT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BAHT_PACKAGE_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_BAHT_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb/strip-notes.cmake)
# Folders that install() creates on the way get these whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
# Each package's description below starts with its own summary line. CPack would put
# the project's summary before it, unless that is left at CPack's own default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_COMPONENTS_ALL ${packages})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps finds the libraries that each package's programs and modules link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# baht-reader's dependency on baht-sound, of the same version, comes from this.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# Debian wants the long description in lines of less than 80 characters.
set(CPACK_DEBIAN_WORDS_PACKAGE_NAME baht-words)
set(CPACK_DEBIAN_WORDS_DESCRIPTION [[
command that reads amounts of money in Thai words
baht-words reads amounts of money in Thai, the baht and then the satang, as
the Baht Reader window does: the amounts given as arguments, or one a line
from standard input, printed as Thai text or as JSON, and spoken aloud from
recorded words with --say.

It needs no sound library: --say speaks once baht-sound is installed.]])
# Recommended rather than depended on, so that a machine without sound can leave it
# out; of the same version, since the module is built with the program.
set(CPACK_DEBIAN_WORDS_PACKAGE_RECOMMENDS "baht-sound (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_SOUND_PACKAGE_NAME baht-sound)
set(CPACK_DEBIAN_SOUND_DESCRIPTION [[
recorded Thai words and the sound module of Baht Reader
The twenty recorded words that baht-words --say and the Baht Reader window
speak readings with, one clip per word, and the module that plays them (and
records your own voice in the window) through SDL2, which reaches PipeWire,
PulseAudio or ALSA.]])

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME baht-reader)
set(CPACK_COMPONENT_WINDOW_DEPENDS sound)
set(CPACK_DEBIAN_WINDOW_DESCRIPTION [[
reads amounts of money in Thai, in words and aloud
Type an amount of money and Baht Reader shows it in Thai words as you type,
the baht and then the satang, and its Sound button speaks the reading aloud
from recorded words.]])
# Nothing links what is only looked up at run time: a font that renders Thai, and
# Qt's SVG plugin, which draws the window icon.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "fonts-thai-tlwg, libqt6svg6")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME ${library_package})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION [[
reads amounts of money in Thai words (C interface)
The reading engine of Baht Reader as a shared library with a C interface, for
programs in any language that reaches native code through C: an amount read
from text, a number or a count of satang in Thai words (or in English), the
words read back into figures, and the words spoken for each amount.]])
# The shlibs and symbols files say which package, and from which version of it each
# function, programs that link the library depend on; its triggers file has ldconfig
# run once it is installed or removed, in place of the scripts that CPack writes
# (cmake/deb/ldconfig-trigger.cmake takes those out again).
configure_file(${PROJECT_SOURCE_DIR}/capi/abi/${library_package}.symbols
               ${PROJECT_BINARY_DIR}/package-control/${library_package}/symbols COPYONLY)
file(WRITE ${PROJECT_BINARY_DIR}/package-control/${library_package}/triggers
     "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA
    ${PROJECT_BINARY_DIR}/package-control/${library_package}/symbols
    ${PROJECT_BINARY_DIR}/package-control/${library_package}/triggers)
# CPack writes the shlibs file of every package with a shared library that has a
# SONAME: this one alone. Any later version of it has every function of an earlier one.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_BAHT_TRIGGERED_PACKAGE ${library_package})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb/ldconfig-trigger.cmake)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${development_package})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS library)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION [[
reads amounts of money in Thai words (development files)
What programs are built on the reading engine of Baht Reader with: its C++20
headers and static library, and the header of its C interface with the link to
its shared library; a CMake package (baht::reading, baht::reading-c) and the
pkg-config modules baht-reading (C++) and baht-reading-c (C).]])

# LibreOffice registers a bundled extension for each user when it next starts: the
# trigger of libreoffice-common on its extensions' folder sees to that, so the
# package needs no scripts of its own.
set(CPACK_DEBIAN_CALC_PACKAGE_NAME ${calc_package})
set(CPACK_DEBIAN_CALC_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_CALC_PACKAGE_DEPENDS "libreoffice-calc | libreoffice-calc-nogui")
set(CPACK_DEBIAN_CALC_PACKAGE_ENHANCES libreoffice-calc)
set(CPACK_DEBIAN_CALC_DESCRIPTION [[
Calc functions that write amounts of money in Thai words
A LibreOffice Calc extension: BAHTWORDS writes an amount in Thai words, exact
to the satang, as BAHTTEXT writes it or in the document, shown or English
style; BAHTVALUE reads Thai words back into a number, BAHTCHECK checks words
against figures, and BAHTREASON says why a cell has no reading, in English or
in Thai.]])

include(CPack)
