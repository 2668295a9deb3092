# libxlsxwriter: its headers, and the name of the library the program opens
# when it writes a workbook ("libxlsxwriter.so.4"). Not linked: linked, it
# would load OpenSSL's libcrypto with every start of the program.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED xlsxwriter)
find_library(KOV_XLSXWRITER_LIBRARY NAMES xlsxwriter HINTS ${XLSXWRITER_LIBRARY_DIRS} REQUIRED)
get_filename_component(kov_xlsxwriter_real ${KOV_XLSXWRITER_LIBRARY} REALPATH)
get_filename_component(kov_xlsxwriter_name ${kov_xlsxwriter_real} NAME)
# libxlsxwriter.so.4.0.0 or libxlsxwriter.so.4: the soname's number is the first.
string(REGEX MATCH "\\.so\\.([0-9]+)" kov_xlsxwriter_match ${kov_xlsxwriter_name})
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "cannot tell libxlsxwriter's soname from ${kov_xlsxwriter_real}")
endif()
if(NOT TARGET kov_xlsxwriter)
  add_library(kov_xlsxwriter INTERFACE)
  target_include_directories(kov_xlsxwriter INTERFACE ${XLSXWRITER_INCLUDE_DIRS})
  target_compile_definitions(kov_xlsxwriter INTERFACE XLSXWRITER_SOVERSION="${CMAKE_MATCH_1}")
  target_link_libraries(kov_xlsxwriter INTERFACE ${CMAKE_DL_LIBS})
endif()
set(KOV_XLSXWRITER_PACKAGE "libxlsxwriter${CMAKE_MATCH_1}")
