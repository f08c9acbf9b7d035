# The Debian package: `cpack -G DEB` in the build folder makes vendora_<version>_<arch>.deb with
# both programs, the browser's program, the sound plugin, the data files, the manual page, the
# desktop entry and the icon, installed under /usr. The programs find their data, plugin and
# browser relative to their own folder, so the package works whatever prefix the build had.
#
# Its dependencies come from the libraries the programs link (dpkg-shlibdeps, from dpkg-dev), plus
# what they load at run time, which no link shows: Qt's X platform plugin, the web engine's helper
# process, Qt's Spanish translations and the fonts the windows are drawn with.
set(CPACK_PACKAGE_NAME vendora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MARKETING Vendora")
set(CPACK_PACKAGE_CONTACT "MARKETING Vendora <vendora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "companion of a marketing course: review questions, glossary and ten exercises")
set(CPACK_PACKAGE_DESCRIPTION
  "Review questions for each of the course's 22 chapters, a glossary of its terms and ten
exercises that put its quantitative techniques to work: demand fitting, segmentation, sample
size, cross-tabulation, correspondence analysis, break-even, the transportation problem, media
planning, a strategy simulator and a browser over market sites. In Spanish. vendora-cli runs
the same computations from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6webenginecore6-bin, qt6-translations-l10n, fonts-liberation2")
# The General MIDI sounds and the WAV player's back end: without them the questions are silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fluid-soundfont-gm, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")

include(CPack)
