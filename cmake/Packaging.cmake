# What `cmake --install` puts beside the programs, and the Debian package `cpack -G DEB` makes.

set(DONDON_APP_ID org.dondon.DonDonJr)
set(DONDON_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# Manual pages, compressed as Debian installs them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(DONDON_MAN_PAGES dondon-replay.1 dondon-genko.1 dondon-report.1)
if(DONDON_BUILD_WINDOW)
  list(APPEND DONDON_MAN_PAGES dondon.1)
endif()
foreach(page IN LISTS DONDON_MAN_PAGES)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP_PROGRAM} -9nc ${DONDON_PACKAGING_DIR}/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
    DEPENDS ${DONDON_PACKAGING_DIR}/${page}
    VERBATIM)
  list(APPEND DONDON_MAN_FILES ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(dondon-man ALL DEPENDS ${DONDON_MAN_FILES})
install(FILES ${DONDON_MAN_FILES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The user guide in Japanese, with its screenshots; the licences, as Debian keeps them.
install(FILES docs/guide.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${DONDON_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/screenshots/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/screenshots
  FILES_MATCHING PATTERN "*.png")

# The desktop entry, the icons drawn by tools/make-icon and the AppStream metainfo belong to
# the window program.
if(DONDON_BUILD_WINDOW)
  add_executable(dondon-icon tools/make-icon/make_icon.cpp)
  target_link_libraries(dondon-icon PRIVATE dondon_core)
  set(DONDON_ICON_SIZES 48 128 192 256 512)
  foreach(size IN LISTS DONDON_ICON_SIZES)
    list(APPEND DONDON_ICON_FILES
      ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/${DONDON_APP_ID}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${DONDON_ICON_FILES}
    COMMAND dondon-icon ${CMAKE_BINARY_DIR}/icons ${DONDON_APP_ID}
    DEPENDS dondon-icon
    VERBATIM)
  add_custom_target(dondon-icons ALL DEPENDS ${DONDON_ICON_FILES})
  # The web app's icons are kept in web/icons, as the Emscripten build cannot draw them: each the
  # same bytes as the icon drawn here (copy the drawn one over it when the drawing changes).
  foreach(size IN ITEMS 192 512)
    add_test(NAME WebIcons.${size}
      COMMAND ${CMAKE_COMMAND} -E compare_files
              ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/${DONDON_APP_ID}.png
              ${CMAKE_SOURCE_DIR}/web/icons/dondon-${size}.png)
  endforeach()
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${DONDON_PACKAGING_DIR}/${DONDON_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${DONDON_PACKAGING_DIR}/${DONDON_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian package: dpkg-shlibdeps adds the libraries the programs link.
set(CPACK_PACKAGE_NAME dondon)
set(CPACK_PACKAGE_VENDOR "The DonDon Jr. developers")
set(CPACK_PACKAGE_CONTACT "The DonDon Jr. developers <dondon@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "composition writer for Japanese schoolchildren")
set(CPACK_PACKAGE_DESCRIPTION [[
A full-screen editor for one Japanese composition at a time, with tools that
look at the text the way a teacher would: kanji used by school grade, sentences
and characters of every paragraph, polite and plain sentence endings, word
counts and whole-text changes.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts of the printed pages and of the manuscript sheets.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipaexfont-mincho")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)  # lp, for DONDON_PRINTER=lp
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

# Installing into a prefix inside the build directory, then checking what arrived there.
if(DONDON_BUILD_TESTS AND DONDON_BUILD_WINDOW)
  set(DONDON_CHECK_INSTALL ${CMAKE_SOURCE_DIR}/tests/packaging/check_install.sh)
  set(DONDON_TEST_PREFIX ${CMAKE_BINARY_DIR}/install-test)
  add_test(NAME Packaging.install
    COMMAND bash ${DONDON_CHECK_INSTALL} install ${CMAKE_BINARY_DIR} ${DONDON_TEST_PREFIX})
  set_tests_properties(Packaging.install PROPERTIES FIXTURES_SETUP dondon_installed)
  foreach(check IN ITEMS desktop-entry metainfo man-pages)
    add_test(NAME Packaging.${check}
      COMMAND bash ${DONDON_CHECK_INSTALL} ${check} ${DONDON_TEST_PREFIX})
    set_tests_properties(Packaging.${check} PROPERTIES
      FIXTURES_REQUIRED dondon_installed SKIP_RETURN_CODE 77)
  endforeach()
  add_test(NAME Packaging.debian-package
    COMMAND bash ${DONDON_CHECK_INSTALL} debian-package ${CMAKE_BINARY_DIR}
            ${CMAKE_BINARY_DIR}/debian-package-test)
  set_tests_properties(Packaging.debian-package PROPERTIES SKIP_RETURN_CODE 77)
endif()
