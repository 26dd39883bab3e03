# Helpers that keep each subsystem's CMakeLists to a few lines: a library is
# every .cpp in its folder, a test program every test_*.cpp in its folder.

set(ZOR_WARNINGS -Wall -Wextra)
if(ZOR_WERROR)
  list(APPEND ZOR_WARNINGS -Werror)
endif()

# zor_library(NAME DEPS...): static library of all sources in the current folder
# (subfolders included), public include root at the project's top.
function(zor_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(NOT sources)
    # A subsystem that has only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZOR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# zor_program(NAME SOURCES... LIBS libs...): an executable of ours.
function(zor_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_compile_options(${name} PRIVATE ${ZOR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
endfunction()

# zor_test_suite(NAME LIBS...): one GoogleTest program from every test_*.cpp in
# the current folder and its subfolders; each test case becomes a CTest test.
function(zor_test_suite name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${ZOR_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# zor_tool(NAME LIBS...): the library NAME_core of every .cpp in the tool's
# folder but main.cpp (the tests link it), and the program NAME on it.
function(zor_tool name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(${name}_core STATIC ${sources})
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name}_core PRIVATE ${ZOR_WARNINGS})
  target_link_libraries(${name}_core PUBLIC ${ARGN})
  zor_program(${name} SOURCES main.cpp LIBS ${name}_core)
endfunction()

# zor_settings_lines(VAR FILE): the lines of a tool's settings file, comments
# cut off; the build is configured again when the file changes, since the
# settings decide what the tool writes.
function(zor_settings_lines var file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines)
  set(result "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    list(APPEND result "${line}")
  endforeach()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# zor_data_set_folder(VAR REPOSITORY FILE): where the repository, named from
# the data set's root as "data/...", is staged. Resource names start at the
# folder that holds the staged data set, so nothing else is allowed.
function(zor_data_set_folder var repository file)
  if(NOT repository MATCHES "^data/(.+)$")
    get_filename_component(name ${file} NAME)
    message(FATAL_ERROR "${name}: the repository must lie inside the data set (data/...)")
  endif()
  set(${var} ${ZOR_DATA_OUT}/${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# zor_recipe_generator(TOOL SETTINGS ENTRY EXTENSION WHAT): a data-set tool
# that makes one file per recipe of its settings file at build time. The
# settings name the repository ("repository data/...") and each recipe on a
# line "ENTRY NAME ..."; the tool, run as "TOOL SETTINGS FOLDER", writes
# NAME.EXTENSION into the repository's folder of the staged data set.
function(zor_recipe_generator tool settings entry extension what)
  zor_settings_lines(lines ${settings})
  set(repository "")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*repository[ \t]+([^ \t]+)")
      set(repository ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[ \t]*${entry}[ \t]+([^ \t]+)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  zor_data_set_folder(folder "${repository}" ${settings})
  set(outputs "")
  foreach(name IN LISTS names)
    list(APPEND outputs ${folder}/${name}.${extension})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${tool} ${settings} ${folder}
    DEPENDS ${tool} ${settings}
    COMMENT "Generating the data set's ${what}" VERBATIM)
  add_custom_target(zor_${what} DEPENDS ${outputs})
  add_dependencies(zor_data zor_${what})
endfunction()
