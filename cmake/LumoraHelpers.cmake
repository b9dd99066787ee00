# lumora_add_layer(<name> DEPS <libs...>)
#   One static library per folder of src/; every .cpp/.h/.ui/.qrc under the folder belongs to it,
#   so adding a class never means editing a CMakeLists.
function(lumora_add_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  if(NOT _srcs)
    set(_stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${_stub}" "// This layer has no code yet.\n")
    list(APPEND _srcs "${_stub}")
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# lumora_add_test(<name> SOURCES <files...> [LIBS <libs...>] [LABELS <labels...>])
#   A Qt Test executable registered with CTest. Tests labelled x11 need a real X server and are
#   run under xvfb-run by scripts/test; the others run on the offscreen platform.
function(lumora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE lumora_testsupport ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  if("x11" IN_LIST ARG_LABELS)
    set(_env "QT_QPA_PLATFORM=xcb")
  else()
    set(_env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABELS}" TIMEOUT 300
    ENVIRONMENT "${_env};QT_LOGGING_RULES=qt.qpa.*=false;LC_ALL=C.UTF-8")
  if("x11" IN_LIST ARG_LABELS)
    # One X server for all of them: its keyboard focus and clipboard are shared, so they take
    # turns.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x11_session)
  endif()
endfunction()
