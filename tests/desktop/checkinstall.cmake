# Installs the build into a throwaway root (DESTDIR, prefix /usr, as the package does) and checks what a
# desktop needs there. Run with cmake -P; see CMakeLists.txt for the variables.

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE "${ROOT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("cmake --install failed:\n${out}")
endif()
set(prefix "${ROOT}/usr")

# Every expected file is there, and nothing lands outside the prefix.
file(STRINGS "${EXPECTED}" expected)
if(NOT expected)
  fail("the list of expected files is empty")
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${prefix}/${path}" OR IS_DIRECTORY "${prefix}/${path}")
    fail("missing from the install: ${path}")
  endif()
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${ROOT}/*")
foreach(path IN LISTS installed)
  if(NOT path MATCHES "^${prefix}/")
    fail("installed outside the prefix: ${path}")
  endif()
endforeach()

# The sized icons are PNG files of their folder's size (the header holds width and height).
foreach(path IN LISTS expected)
  if(path MATCHES "/([0-9]+)x([0-9]+)/apps/[^/]+\\.png$")
    set(want_width "${CMAKE_MATCH_1}")
    set(want_height "${CMAKE_MATCH_2}")
    file(READ "${prefix}/${path}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL want_width OR NOT height EQUAL want_height)
      fail("${path} is not a ${want_width}x${want_height} PNG (header ${header})")
    endif()
  endif()
endforeach()

# The installed program runs and says its version (no display needed).
execute_process(COMMAND "${prefix}/bin/brimvale" --version
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "brimvale ${VERSION}\n")
  fail("installed brimvale --version gave ${rc}: '${out}' '${err}'")
endif()

# The menu entry is valid as installed, and the metainfo, the entry it launches and the icons fit
# together (validate-tree looks at the whole tree).
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${prefix}/share/applications/${APP_ID}.desktop"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "error|warning")
  fail("desktop-file-validate:\n${out}")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --strict "${ROOT}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("appstreamcli validate-tree:\n${out}")
endif()
message(STATUS "install tree in ${ROOT} is complete")
