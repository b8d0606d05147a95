# Installs the build into a fresh DESTDIR, once under the configured prefix and once
# under another one given to cmake --install, and checks that every file of the program
# lands in its place, nothing else is installed, and the desktop accepts the entry.
#
# Given: BUILD_DIR, WORK_DIR, PREFIX, BINDIR, DATADIR, DATA_FROM_PROGRAM, PICTURE_DIR,
# HELP_FILE, DESKTOP_FILE_VALIDATE.

# The install folders are emptied before each install: without WORK_DIR they would be
# folders at the root of the file system.
if(NOT IS_ABSOLUTE "${WORK_DIR}")
  message(FATAL_ERROR "WORK_DIR must name the test's own folder by an absolute path, not \"${WORK_DIR}\"")
endif()

function(fail message)
  message(SEND_ERROR "${message}")
  set_property(GLOBAL APPEND PROPERTY install_failures "${message}")
endfunction()

function(same_file installed built)
  if(EXISTS "${installed}")
    file(SHA256 "${installed}" a)
    file(SHA256 "${built}" b)
    if(NOT a STREQUAL b)
      fail("${installed} differs from ${built}")
    endif()
  endif()
endfunction()

function(check_install destdir prefix exec_line)
  set(root "${destdir}${prefix}")
  set(bin "${root}/${BINDIR}")
  set(data "${root}/${DATADIR}")
  set(expected
    "${bin}/linal" "${bin}/linal-password"
    "${data}/linal/v_1.bmp" "${data}/linal/v_2.bmp" "${data}/linal/v_3.bmp" "${data}/linal/v_4.bmp"
    "${data}/linal/v_5.bmp" "${data}/linal/Help.hlp"
    "${data}/applications/linal.desktop"
    "${data}/icons/hicolor/48x48/apps/linal.png" "${data}/icons/hicolor/256x256/apps/linal.png")

  file(REMOVE_RECURSE "${destdir}")
  set(prefix_option)
  if(NOT prefix STREQUAL PREFIX)
    set(prefix_option --prefix "${prefix}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${destdir}"
                          "${CMAKE_COMMAND}" --install "${BUILD_DIR}" ${prefix_option}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("cmake --install failed:\n${output}")
    return()
  endif()

  # Exactly the expected files, nothing more.
  file(GLOB_RECURSE installed LIST_DIRECTORIES false "${destdir}/*")
  list(SORT installed)
  set(wanted ${expected})
  list(SORT wanted)
  if(NOT installed STREQUAL wanted)
    string(REPLACE ";" "\n  " got "${installed}")
    string(REPLACE ";" "\n  " want "${wanted}")
    fail("installed files:\n  ${got}\nexpected:\n  ${want}")
  endif()

  foreach(program linal linal-password)
    execute_process(COMMAND test -x "${bin}/${program}" RESULT_VARIABLE notExecutable)
    if(notExecutable)
      fail("${bin}/${program} is not executable")
    endif()
  endforeach()
  foreach(n RANGE 1 5)
    same_file("${data}/linal/v_${n}.bmp" "${PICTURE_DIR}/v_${n}.bmp")
  endforeach()
  same_file("${data}/linal/Help.hlp" "${HELP_FILE}")

  # The program looks for its data this way from its own folder.
  get_filename_component(lookup "${bin}/${DATA_FROM_PROGRAM}" ABSOLUTE)
  if(NOT EXISTS "${lookup}/v_1.bmp" OR NOT EXISTS "${lookup}/Help.hlp")
    fail("the program would look for its data in ${lookup}")
  endif()

  set(entry "${data}/applications/linal.desktop")
  if(EXISTS "${entry}")
    file(STRINGS "${entry}" lines ENCODING UTF-8)
    foreach(line "Name=Линейная алгебра" "${exec_line}" "Icon=linal" "Categories=Education;Math;"
                 "Type=Application")
      list(FIND lines "${line}" at)
      if(at EQUAL -1)
        fail("${entry} lacks the line ${line}")
      endif()
    endforeach()
    # Cyrillic letters begin with one of the bytes of "а" and "я" in UTF-8.
    foreach(key GenericName Comment)
      list(FILTER lines INCLUDE REGEX "^${key}=.*[ая]")
      if(NOT lines)
        fail("${entry}: no ${key} in Russian")
      endif()
      file(STRINGS "${entry}" lines ENCODING UTF-8)
    endforeach()
    if(NOT DESKTOP_FILE_VALIDATE)
      fail("desktop-file-validate is not installed (Debian package desktop-file-utils)")
    else()
      execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}" RESULT_VARIABLE invalid
                      OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
      if(invalid OR NOT complaints STREQUAL "")
        fail("desktop-file-validate rejects ${entry}:\n${complaints}")
      endif()
    endif()
  endif()
endfunction()

check_install("${WORK_DIR}/configured" "${PREFIX}" "Exec=${PREFIX}/${BINDIR}/linal")
# A blank in the path: the entry quotes the program.
check_install("${WORK_DIR}/other" "/opt/linal course" "Exec=\"/opt/linal course/${BINDIR}/linal\"")
get_property(failures GLOBAL PROPERTY install_failures)
if(failures)
  message(FATAL_ERROR "problems with the installed files")
endif()
message(STATUS "every file installed in its place")
