# The Debian package of everything `cmake --install` puts in place: both programs,
# the clips, the desktop entry, the icon and the metainfo, under /usr.
# In a build tree: `cpack -G DEB` writes baht-reader_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baht-reader)
set(CPACK_PACKAGE_VENDOR "Baht Reader developers")
set(CPACK_PACKAGE_CONTACT "Baht Reader developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the long description in lines of less than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
Type an amount of money and Baht Reader shows it in Thai words as you type,
the baht and then the satang, and speaks it aloud from recorded words. The
command baht-words reads amounts on the command line, as plain text or JSON.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps finds the libraries the programs link. Nothing links what is only
# looked up at run time: a font that renders Thai, and Qt's SVG plugins, which draw
# the window icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-thai-tlwg, libqt6svg6")

include(CPack)
