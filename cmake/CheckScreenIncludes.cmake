# Fails when a file under one screen folder of ROOT (SCREENS, comma-separated:
# setup, analysis, ...) includes the screen header (form*.h) of another screen
# folder. A screen reaches another one through the shell, src/app, which knows
# every screen; a folder's own screen headers are its own business. Writes
# STAMP when every file passes.
cmake_minimum_required(VERSION 3.22)  # IN_LIST, and the empty lines kept in a list
string(REPLACE "," ";" screens "${SCREENS}")

# Includes allowed all the same, as "file|header" entries.
set(allowed "")

set(bad "")
set(seen "")
foreach(folder IN LISTS screens)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT} ${f})
    file(READ ${f} text)
    # One list entry per line: the characters a CMake list treats specially
    # go first, so that the entry's index is the line's number less one.
    string(REGEX REPLACE "[][;\\]" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"](\\.\\./)*([a-z_]+)/(form[^\">/]*\\.h)[\">]")
        continue()
      endif()
      set(other ${CMAKE_MATCH_2})
      set(header ${CMAKE_MATCH_2}/${CMAKE_MATCH_3})
      if(other STREQUAL folder OR NOT other IN_LIST screens)
        continue()
      endif()
      if("${rel}|${header}" IN_LIST allowed)
        list(APPEND seen "${rel}|${header}")
        continue()
      endif()
      string(STRIP "${line}" shown)
      string(APPEND bad "\n  src/${rel}:${number}: ${shown}")
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "A screen must not include another screen folder's form header "
                      "(reach it through src/app):${bad}")
endif()
foreach(entry IN LISTS allowed)
  if(NOT entry IN_LIST seen)
    message(WARNING "CheckScreenIncludes.cmake allows ${entry}, which no longer occurs: take it off the list")
  endif()
endforeach()
file(TOUCH ${STAMP})
