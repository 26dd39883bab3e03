# The game program with the start-up's frame hook (tests/app/probe), beside
# the game program on the same data: the start-up tests and the start-up
# benchmark run it. Made once, by whichever of the two comes first.
function(zor_startup_probe)
  if(TARGET startup_probe OR NOT TARGET zor_program)
    return()
  endif()
  zor_program(startup_probe
    SOURCES ${PROJECT_SOURCE_DIR}/tests/app/probe/startup_probe.cpp
            ${PROJECT_SOURCE_DIR}/tests/app/probe/board_move.cpp
            ${PROJECT_SOURCE_DIR}/tests/app/probe/end_to_end_script.cpp
            ${PROJECT_SOURCE_DIR}/tests/app/probe/synthetic_input.cpp
            ${PROJECT_SOURCE_DIR}/tests/platform/support/gl_test_window.cpp
            ${PROJECT_SOURCE_DIR}/tests/platform/support/sdl_events.cpp
            ${PROJECT_SOURCE_DIR}/tests/platform/support/wave_capture.cpp
            ${PROJECT_SOURCE_DIR}/tests/platform/support/window_mode.cpp
    LIBS zor_program PkgConfig::STB)
  target_include_directories(startup_probe PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(startup_probe PRIVATE ZOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_dependencies(startup_probe solitaire)
endfunction()
