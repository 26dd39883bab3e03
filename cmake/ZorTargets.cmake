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
# the current folder; each test case becomes a CTest test.
function(zor_test_suite name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp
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

# zor_recipe_generator(TOOL SETTINGS ENTRY EXTENSION WHAT): a data-set tool
# that makes one file per recipe of its settings file at build time. The
# settings name the repository ("repository data/...") and each recipe on a
# line "ENTRY NAME ..."; the tool, run as "TOOL SETTINGS FOLDER", writes
# NAME.EXTENSION into the repository's folder of the staged data set.
function(zor_recipe_generator tool settings entry extension what)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings})
  file(STRINGS ${settings} lines)
  set(repository "")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    if(line MATCHES "^[ \t]*repository[ \t]+([^ \t]+)")
      set(repository ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[ \t]*${entry}[ \t]+([^ \t]+)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  # Resource names start at the folder that holds the staged data set.
  get_filename_component(settings_name ${settings} NAME)
  if(NOT repository MATCHES "^data/(.+)$")
    message(FATAL_ERROR "${settings_name}: the repository must lie inside the data set (data/...)")
  endif()
  set(folder ${ZOR_DATA_OUT}/${CMAKE_MATCH_1})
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
