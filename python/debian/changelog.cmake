# Writes the Debian changelog of the source package bahtreader, made from
# CHANGELOG.md as the other packages' are (cmake/Changelog.cmake).
#   cmake -D SOURCE=REPOSITORY -D VERSION=X.Y.Z -D OUTPUT=FILE -P python/debian/changelog.cmake
set(PROJECT_SOURCE_DIR ${SOURCE})
set(PROJECT_VERSION ${VERSION})
include(${SOURCE}/cmake/Changelog.cmake)
string(REPLACE "@PACKAGE@" bahtreader changelog "${BAHT_CHANGELOG_DEBIAN}")
string(REGEX REPLACE "\n+$" "\n" changelog "${changelog}")
file(WRITE ${OUTPUT} "${changelog}")
