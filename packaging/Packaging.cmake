# Installing like any Linux desktop program: the executables (their own
# CMakeLists install them), a menu entry with its icon, and a Debian package.
include(GNUInstallDirs)

if(TARGET glyphbench)
  # The menu entry and the software centres' description share one id, the
  # project's domain reversed.
  set(GLYPHBENCH_APP_ID invalid.glyphbench.glyphbench)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${GLYPHBENCH_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${GLYPHBENCH_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/${GLYPHBENCH_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${GLYPHBENCH_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/glyphbench.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 32 48 64 128 256)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/glyphbench-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME glyphbench.png)
  endforeach()
  # The file kinds, for file managers; dpkg's triggers of shared-mime-info,
  # desktop-file-utils and the icon cache take them up, so the package needs
  # no maintainer scripts.
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/glyphbench-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME glyphbench.xml)
endif()

# The licence and the changelog, where Debian keeps them: the changelog
# compressed without a time stamp, so that rebuilding gives the same bytes.
set(GLYPHBENCH_MAINTAINER "Glyphbench maintainers <maintainers@glyphbench.invalid>"
    CACHE STRING "Maintainer named in the Debian package")
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/glyphbench)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
execute_process(COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/doc/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/doc/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${doc_dir})

# Manual pages, compressed as Debian keeps them.
set(man_pages glyphbench-cli)
if(TARGET glyphbench)
  list(APPEND man_pages glyphbench)
endif()
foreach(page ${man_pages})
  set(page_file ${CMAKE_BINARY_DIR}/man/${page}.1)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/man/${page}.1.in ${page_file} @ONLY)
  execute_process(COMMAND gzip -9nc ${page_file} OUTPUT_FILE ${page_file}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${page_file}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphbench)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Glyphbench")
set(CPACK_PACKAGE_CONTACT "${GLYPHBENCH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for Atari 8-bit character sets")
set(CPACK_PACKAGE_DESCRIPTION
    "Glyphbench draws the 8 x 8 pixel fonts of the Atari 8-bit computers in\n"
    "hi-res and multicolour, composes them into sets and screens, and exports\n"
    "them as source text for assemblers, Action!, Atari BASIC and MadPascal or\n"
    "as BMP and PNG pictures. glyphbench-cli does the same conversions in build\n"
    "scripts without a display.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLYPHBENCH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the executables link are found by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugin at run time, so no linked library names it.
if(TARGET glyphbench)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  # Run on Atari starts the emulator, from contrib; the rest works without it.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "atari800")
endif()

include(CPack)

# What `cmake --install` puts in place, checked in a scratch prefix.
if(GLYPHBENCH_TESTS AND NOT GLYPHBENCH_FUZZ AND TARGET glyphbench-cli)
  if(TARGET glyphbench)
    set(with_editor ON)
  else()
    set(with_editor OFF)
  endif()
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DPREFIX=${CMAKE_BINARY_DIR}/install-check -DWITH_EDITOR=${with_editor}
                   -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)
endif()
