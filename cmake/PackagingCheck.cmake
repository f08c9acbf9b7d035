# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack before it packages: the programs carry the build's install folders as their last
# resort, so a build for another prefix than the packages' cannot be packaged.
if(NOT CPACK_VENDORA_BUILD_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR "This build installs under ${CPACK_VENDORA_BUILD_PREFIX}; the packages need a "
                      "build for ${CPACK_PACKAGING_INSTALL_PREFIX}: cmake -DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX} .")
endif()
