# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages, made from this build by `cpack -G DEB` in the build folder:
#   vendora-data     the installed data files (architecture all)
#   vendora-cli      vendora-cli and its manual page: nothing beyond the base system
#   vendora          the program, its manual page, the sound plugin, the desktop entry and icon
#   vendora-browser  the browser exercise's program, with the web engine
# with their programs stripped. (CPack 3.25's -dbgsym packages list wrong paths in their md5sums
# and carry no copyright or changelog, which lintian rightly refuses, so none is made.) The install rules name
# their package by component (data, cli, program, browser); a rule that names none goes to the
# program's package.
#
# Dependencies come from the libraries the programs link (dpkg-shlibdeps, from dpkg-dev), plus
# what they load at run time, which no link shows: Qt's X platform plugin, the fonts the windows
# are drawn with, the web engine's helper process; and as recommendations the browser, the
# General MIDI sounds and Qt's Spanish translations, without which the program goes on.

# The Debian revision comes from the changelog, whose version must be the project's.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog VENDORA_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT VENDORA_CHANGELOG_TOP MATCHES "^vendora \\(([^)-]+)-([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog: the first line must read \"vendora (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog is at ${CMAKE_MATCH_1}, the project at ${PROJECT_VERSION}")
endif()
set(VENDORA_DEBIAN_REVISION ${CMAKE_MATCH_2})

# Every package carries the copyright and the changelog, compressed as Debian does.
find_program(VENDORA_GZIP gzip REQUIRED)
set(VENDORA_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${VENDORA_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND ${VENDORA_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${VENDORA_CHANGELOG_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "changelog.Debian.gz")
add_custom_target(vendora_changelog ALL DEPENDS ${VENDORA_CHANGELOG_GZ})

set(VENDORA_COMPONENTS data cli program browser)
set(VENDORA_PACKAGES vendora-data vendora-cli vendora vendora-browser)
foreach(component package IN ZIP_LISTS VENDORA_COMPONENTS VENDORA_PACKAGES)
  string(TOUPPER ${component} COMPONENT)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME ${package})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${VENDORA_CHANGELOG_GZ}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
  # Lintian's reading of Spanish words as misspelt English, where a package has any.
  if(EXISTS ${PROJECT_SOURCE_DIR}/packaging/lintian/${package})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian/${package}
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides COMPONENT ${component})
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${VENDORA_COMPONENTS})
set(CPACK_PACKAGE_NAME vendora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MARKETING Vendora")
set(CPACK_PACKAGE_CONTACT "MARKETING Vendora <vendora@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The compiled-in folders are the build's: packages from a build for another prefix would look
# for their files where they are not (checked when cpack runs).
set(CPACK_VENDORA_BUILD_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackagingCheck.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VENDORA_DEBIAN_REVISION})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE OFF)
set(CPACK_STRIP_FILES ON)
set(VENDORA_EXACT "(= ${PROJECT_VERSION}-${VENDORA_DEBIAN_REVISION})")

set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_DESCRIPTION "data files of the MARKETING Vendora course companion
The review questions of the course's 22 chapters, the glossary of its terms,
the segmentation sample, the sounds of the review questions and their help,
in Spanish, for vendora and vendora-cli.")

# Without the data the CLI still computes every case file given to it, and says which data file
# is missing for the rest: a recommendation, so that the package installs on its own.
set(CPACK_DEBIAN_CLI_PACKAGE_RECOMMENDS vendora-data)
set(CPACK_DEBIAN_CLI_DESCRIPTION "marketing course exercises from the command line
vendora-cli runs the computations of the MARKETING Vendora course companion
without a display: break-even, demand fitting, sample size, segmentation,
cross-tabulation, correspondence analysis, the transportation problem, media
planning and the strategy simulator, the review questions and the glossary.
Results are printed as text or JSON. In Spanish.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "vendora-data ${VENDORA_EXACT}, qt6-qpa-plugins, fonts-liberation2")
# The sounds: the General MIDI soundfont for the songs, GStreamer's plugins for Qt Multimedia.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS
  "vendora-browser ${VENDORA_EXACT}, fluid-soundfont-gm, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-translations-l10n")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "companion of a marketing course, in Spanish
Review questions for each of the course's 22 chapters, a glossary of its terms
and ten exercises that put its quantitative techniques to work: demand
fitting, segmentation, sample size, cross-tabulation, correspondence analysis,
break-even, the transportation problem, media planning, a strategy simulator
and a browser over market sites (in vendora-browser).")

set(CPACK_DEBIAN_BROWSER_PACKAGE_DEPENDS "vendora ${VENDORA_EXACT}, libqt6webenginecore6-bin")
set(CPACK_DEBIAN_BROWSER_DESCRIPTION "market sites browser of the MARKETING Vendora companion
The browser exercise of vendora: a list of market and environment sites and
a web view of them, run by Qt WebEngine in a program of its own.")

include(CPack)
