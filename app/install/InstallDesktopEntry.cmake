# Runs at install time, when the prefix is final (it may be given to cmake --install),
# so that the desktop entry starts the program where it was really installed.
foreach(dir LINAL_BINDIR LINAL_APPLICATIONS_DIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
set(LINAL_EXEC "${LINAL_BINDIR}/linal")
# A path with blanks or characters the desktop reserves is quoted, with ", `, $ and \
# escaped inside the quotes and every backslash then doubled for the file's own syntax.
if(LINAL_EXEC MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" LINAL_EXEC "${LINAL_EXEC}")
  string(REPLACE "\\" "\\\\" LINAL_EXEC "${LINAL_EXEC}")
  set(LINAL_EXEC "\"${LINAL_EXEC}\"")
endif()
string(REPLACE "%" "%%" LINAL_EXEC "${LINAL_EXEC}")
configure_file("${LINAL_DESKTOP_TEMPLATE}" "${LINAL_DESKTOP_STAGE}" @ONLY)
file(INSTALL DESTINATION "${LINAL_APPLICATIONS_DIR}" TYPE FILE FILES "${LINAL_DESKTOP_STAGE}")
