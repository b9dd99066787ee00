# lumora_warnings: the warning flags every library, test and benchmark links (PRIVATE). With
# LUMORA_WARNINGS_AS_ERRORS (set by .ci/run) a warning fails the build.
option(LUMORA_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
add_library(lumora_warnings INTERFACE)
target_compile_options(lumora_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
  $<$<BOOL:${LUMORA_WARNINGS_AS_ERRORS}>:-Werror>)

# lumora_track_sources(<target>)
#   Qt's autogen step re-runs when a file in its depfile changes; that file names the folder's
#   CMakeLists.txt but not the target's source list. A header added to a globbed folder changes the
#   list without touching any CMakeLists, so the new header would never be moc'ed. Writing the list
#   to a file (rewritten only when it changes) that autogen depends on closes that gap.
function(lumora_track_sources target)
  get_target_property(_srcs ${target} SOURCES)
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
  string(REPLACE ";" "\n" _text "${_srcs}")
  file(CONFIGURE OUTPUT "${_list}" CONTENT "${_text}\n")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS "${_list}")
endfunction()

# lumora_add_layer(<name> [EXCLUDE <regex>] [ONLY <regex>] DEPS <libs...>)
#   One static library per folder of src/; every .cpp/.h/.ui under the folder belongs to it, so
#   adding a class never means editing a CMakeLists. A subfolder with its own CMakeLists.txt is its
#   own library and left out; EXCLUDE leaves out more paths, ONLY keeps just the matching ones. A
#   folder without code yet gives an interface library (nothing to compile).
function(lumora_add_layer name)
  cmake_parse_arguments(ARG "" "EXCLUDE;ONLY" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  list(FILTER _srcs EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB_RECURSE _own LIST_DIRECTORIES false RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
    CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(_cm IN LISTS _own)
    get_filename_component(_sub "${_cm}" DIRECTORY)
    list(FILTER _srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${_sub}/")
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER _srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(ARG_ONLY)
    list(FILTER _srcs INCLUDE REGEX "${ARG_ONLY}")
  endif()
  if(NOT _srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE lumora_warnings)
  lumora_track_sources(${name})
endfunction()

# lumora_add_test(<name> SOURCES <files...> [LIBS <libs...>] [LABELS <labels...>])
#   A Qt Test executable registered with CTest. Tests labelled x11 need a real X server and are
#   run under xvfb-run by scripts/test; the others run on the offscreen platform.
function(lumora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Any test may build widgets or run work on the thread pool, whatever its layer links.
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets Qt6::Concurrent
    lumora_warnings)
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

# lumora_add_plugin_module(<name> SOURCES <files...> LIBS <libs...>)
#   A plugin module (lumora_<x>.so) loaded at run time through PluginModules: built beside the
#   lumora executable (whose build brings it along, as lumora_app_all's does) and installed in
#   lib/lumora, the two places the loader looks. It includes only its interface headers under src/
#   and links none of the app's libraries.
function(lumora_add_plugin_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} lumora_warnings)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY "$<TARGET_FILE_DIR:lumora>")
  if(TARGET lumora)
    add_dependencies(lumora ${name})
  endif()
  if(TARGET lumora_app_all)
    add_dependencies(lumora_app_all ${name})
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION lib/lumora)
endfunction()
