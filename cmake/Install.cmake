# Installation as a Linux desktop application, the Debian package, and the
# tests that check both.
#
#   cmake --install build/test --prefix /usr/local     (DESTDIR honoured)
#   scripts/package.sh                                  (the .deb)

include(GNUInstallDirs)

set(KOV_APP_ID br.com.kovantel.Kovantel4Desktop)
set(KOV_PACKAGE kovantel4-desktop)
# The program looks for its application data at ../share/kovantel4-desktop
# from its executable (DataFolder::applicationDataDir).
set(KOV_APP_DATA_DIR ${CMAKE_INSTALL_DATADIR}/${KOV_PACKAGE})
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "With these install folders the program does not find its installed application data "
                  "and fills the data folder from its built-in copies.")
endif()
set(KOV_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# The executable, under the lower-case name a command is typed with.
install(PROGRAMS $<TARGET_FILE:Kovantel4_Desktop> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${KOV_PACKAGE})

# Desktop entry and AppStream metadata.
install(FILES ${KOV_PACKAGING_DIR}/${KOV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KOV_PACKAGING_DIR}/${KOV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/COPYING DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${KOV_PACKAGE} RENAME copyright)
install(FILES ${KOV_PACKAGING_DIR}/${KOV_PACKAGE}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(language IN ITEMS en es)
  install(FILES ${KOV_PACKAGING_DIR}/man/${language}/${KOV_PACKAGE}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()
# Test files (*.kovantel): their type, opened by the program, and their icon.
install(FILES ${KOV_PACKAGING_DIR}/${KOV_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${KOV_PACKAGING_DIR}/application-x-kovantel-test.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# The icon: the program's emblem without its lettering (unreadable at icon
# sizes), centred on a square canvas; then rendered into the PNG sizes.
set(KOV_EMBLEM ${CMAKE_SOURCE_DIR}/resources/app/emblem.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KOV_EMBLEM})
file(READ ${KOV_EMBLEM} kov_icon_svg)
string(REGEX MATCH "viewBox=\"0 0 ([0-9]+) ([0-9]+)\"" kov_view_box "${kov_icon_svg}")
set(kov_w ${CMAKE_MATCH_1})
set(kov_h ${CMAKE_MATCH_2})
if(NOT kov_view_box OR kov_w GREATER kov_h)
  message(FATAL_ERROR "resources/app/emblem.svg: expected a portrait viewBox=\"0 0 W H\"")
endif()
math(EXPR kov_x "(${kov_w} - ${kov_h}) / 2")
string(REGEX REPLACE "<svg [^>]*>" "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${kov_h}\" height=\"${kov_h}\" viewBox=\"${kov_x} 0 ${kov_h} ${kov_h}\">"
       kov_icon_svg "${kov_icon_svg}")
string(REGEX REPLACE "<text[^>]*>[^<]*</text>\n?" "" kov_icon_svg "${kov_icon_svg}")
set(KOV_ICON_SVG ${CMAKE_BINARY_DIR}/icons/${KOV_APP_ID}.svg)
file(CONFIGURE OUTPUT ${KOV_ICON_SVG} CONTENT "${kov_icon_svg}" @ONLY)

set(KOV_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KOV_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(KOV_ICON_PNGS)
foreach(size IN LISTS KOV_ICON_SIZES)
  list(APPEND KOV_ICON_PNGS ${KOV_ICON_DIR}/${size}x${size}/apps/${KOV_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${KOV_ICON_PNGS}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:kov_icon_png> ${KOV_ICON_SVG} ${KOV_ICON_DIR} ${KOV_APP_ID} ${KOV_ICON_SIZES}
  DEPENDS kov_icon_png ${KOV_ICON_SVG}
  COMMENT "Rendering the application icon"
  VERBATIM)
add_custom_target(kov_icons ALL DEPENDS ${KOV_ICON_PNGS})
install(FILES ${KOV_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${KOV_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Read-only application data, laid out like the data folder: the program
# copies what is missing into the user's data folder on start.
install(FILES ${CMAKE_SOURCE_DIR}/resources/export/report_template.kvr
        DESTINATION ${KOV_APP_DATA_DIR}/Dados RENAME "Teste_Relatório.kvr")
foreach(entry IN LISTS KOV_GUIDE_INSTALLS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 pdf)
  list(GET parts 1 installed)
  get_filename_component(folder "Arquivo/Guias/${installed}" DIRECTORY)
  get_filename_component(name "${installed}" NAME)
  install(FILES ${pdf} DESTINATION ${KOV_APP_DATA_DIR}/${folder} RENAME "${name}")
endforeach()

# Debian package. Dependencies come from the linked libraries (dpkg-shlibdeps),
# plus what Qt loads at run time: the SQLite driver, and the platform plugins
# (xcb and offscreen live in libqt6gui6, which the program links anyway;
# Wayland's in qt6-wayland).
# cpack installs without building everything first (no tests, no benchmarks):
# scripts/package.sh and the package test build what the package holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KOV_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kovantel)
set(CPACK_PACKAGE_CONTACT "Kovantel <suporte@kovantel.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "transverse distribution tests of fertiliser spreaders")
set(CPACK_PACKAGE_DESCRIPTION
    "Kovantel 4.0 builds the mean transverse profile of a fertiliser spreader from the masses caught in a row\n"
    "of collector trays, computes the coefficient of variation for every application width in three driving\n"
    "patterns, proposes the best widths, draws the charts, simulates overlaps, plans tray layouts and writes\n"
    "CSV files and a PDF report. The user interface is in Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libxlsxwriter is opened, not linked: shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, ${KOV_XLSXWRITER_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core, fonts-symbola")
include(CPack)

# Both validators check the sources of the installed desktop entry and
# metadata; a missing validator skips its test.
foreach(check IN ITEMS
        "desktop_entry_valid|desktop-file-validate|${KOV_PACKAGING_DIR}/${KOV_APP_ID}.desktop"
        "metainfo_valid|appstreamcli|validate;--no-net;${KOV_PACKAGING_DIR}/${KOV_APP_ID}.metainfo.xml")
  string(REPLACE "|" ";" parts "${check}")
  list(GET parts 0 name)
  list(GET parts 1 tool)
  list(SUBLIST parts 2 -1 args)
  add_test(NAME ${name}
           COMMAND sh -c "command -v \"$0\" >/dev/null || { echo \"$0 not installed\"; exit 77; }; exec \"$0\" \"$@\""
                   ${tool} ${args})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()

# The package test builds the .deb from this build folder, so it needs the
# plain build: a sanitizer build would package an instrumented program.
if(TARGET tst_install)
  string(REPLACE ";" " " kov_sizes "${KOV_ICON_SIZES}")
  target_compile_definitions(tst_install PRIVATE
    KOV_BINARY_DIR="${CMAKE_BINARY_DIR}" KOV_CPACK="${CMAKE_CPACK_COMMAND}"
    KOV_ICON_SIZES="${kov_sizes}" $<$<BOOL:${KOV_SANITIZE}>:KOV_SANITIZED>)
  add_dependencies(tst_install Kovantel4_Desktop kov_icons)
endif()
