# The Open Sans files of the Debian package fonts-open-sans travel inside the
# program, so that screens, charts, guides and the report are laid out alike
# whatever fonts the system has. They are copied into the build folder and
# listed in a resource file generated there; no font file is kept in the sources.
#
# Sets KOV_FONTS_QRC, to be added to the sources of every target that draws text.

set(KOV_FONT_DIR /usr/share/fonts/truetype/open-sans CACHE PATH
    "Folder holding the Open Sans TrueType files (package fonts-open-sans)")
set(KOV_FONT_FILES OpenSans-Regular.ttf OpenSans-Bold.ttf OpenSans-Italic.ttf OpenSans-BoldItalic.ttf)

set(entries "")
foreach(font IN LISTS KOV_FONT_FILES)
  if(NOT EXISTS ${KOV_FONT_DIR}/${font})
    message(FATAL_ERROR "${KOV_FONT_DIR}/${font} not found: install the package fonts-open-sans "
                        "or point KOV_FONT_DIR at a folder holding the Open Sans files")
  endif()
  configure_file(${KOV_FONT_DIR}/${font} ${CMAKE_BINARY_DIR}/fonts/${font} COPYONLY)
  string(APPEND entries "    <file>${font}</file>\n")
endforeach()

set(KOV_FONTS_QRC ${CMAKE_BINARY_DIR}/fonts/fonts.qrc)
file(CONFIGURE OUTPUT ${KOV_FONTS_QRC} CONTENT
     "<RCC>\n  <qresource prefix=\"/fonts\">\n${entries}  </qresource>\n</RCC>\n")
