# The Debian package (scripts/package.sh builds it): what the install rules put in place, with
# Depends from the shared libraries the program links, the font libraries it loads when it first
# writes text (platform/display/sdl/font_libraries.cpp) and the font it prefers.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${KELVO_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "The Kelvo developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-ttf-2.0-0, libfontconfig1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "turning, tilted dot-matrix clock screen saver
Kelvo is a screen saver from the days of 16-bit Windows, rebuilt for the
Linux desktop: the current time as a dot-matrix readout HH:MM:SS of yellow
discs that turns in its own plane, is seen tilted, and drifts left and right
across a black screen, bouncing near the edges.

A small settings dialog (kelvo /c) sets how fast it drifts, how far it is
tilted and how fast it turns. It runs on its own or under a screen-saver
daemon such as XScreenSaver (kelvo -root).")
include(CPack)
