# The Debian package: `cpack -G DEB` in the build folder makes brimvale_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brimvale)
set(CPACK_PACKAGE_VENDOR "The Brimvale developers")
set(CPACK_PACKAGE_CONTACT "The Brimvale developers <brimvale@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shrink pictures for e-mail, the web and handheld devices")
set(CPACK_PACKAGE_DESCRIPTION "\
Brimvale makes pictures smaller in one step: one image, a whole folder or a
capture of the screen, to a preset or typed size, with a chosen JPEG quality,
as new files or over the originals, with an optional text watermark. An editor
crops, rotates, flips, applies effects, changes the format and prints, and a
tool renames the pictures of a folder. Saved recipes make several outputs of
each picture, from the window, the command line (brimvale-cli) and the Dolphin
and Nemo file managers' context menus.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brimvale.example.org/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries (Qt 6, libvips and theirs) come from dpkg-shlibdeps. Fonts are loaded at run time, so
# they are named here: the window's lettering and the default watermark font "Arial" resolve to
# Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libvips is named as well because its symbols alone allow far older versions than the 8.14 the
# code is written for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libvips42 (>= 8.14), fonts-liberation")
# Qt's own buttons and dialogs in the user's language; the program's texts are built in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
