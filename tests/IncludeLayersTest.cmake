# Every include of our own names its folder, and every folder includes only the folders
# below it, so the layers point one way; the engine and the windows include no Qt. Since every library exports the project's root
# as its include folder, this test is what keeps an upward include from compiling.
#
# Given: SOURCE_DIR.

cmake_minimum_required(VERSION 3.25)

set(allowed_engine engine)
set(allowed_ui ui)
set(allowed_sharedwindows sharedwindows ui engine)
set(allowed_statements statements sharedwindows ui engine)
set(allowed_answers answers sharedwindows ui engine)
set(allowed_practice practice statements sharedwindows ui engine)
set(allowed_group group statements sharedwindows ui engine)
set(allowed_app app statements answers practice group sharedwindows ui engine)

set(failures "")
foreach(folder engine ui sharedwindows statements answers practice group app)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      if(NOT included MATCHES "/")
        list(APPEND failures "${shown}: \"${included}\" does not name its folder")
        continue()
      endif()
      string(REGEX REPLACE "/.*$" "" layer "${included}")
      if(NOT layer IN_LIST allowed_${folder})
        list(APPEND failures "${shown}: \"${included}\" reaches up or across from ${folder}/")
      endif()
    endforeach()
    # The engine knows nothing of Qt, and the windows reach it only through ui/.
    if(folder MATCHES "^(engine|statements|answers|practice|group)$")
      file(STRINGS "${source}" qt REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
      if(qt)
        list(APPEND failures "${shown}: ${folder}/ includes Qt")
      endif()
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes that break the layers:\n  ${text}")
endif()
