# The test suite (one program per folder under tests/), the fuzz targets and the benchmarks.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
set(WB_TESTS ${PROJECT_SOURCE_DIR}/tests)
# GCC 12 at -O3 reports bounds it imagines inside the standard library's own string copies, which the
# tests make by the hundred; the game's code keeps both warnings.
set(WB_TEST_WARNINGS ${WB_WARNINGS} $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread>)

file(GLOB WB_TEST_SUPPORT CONFIGURE_DEPENDS ${WB_TESTS}/support/*.cpp)
add_library(wb_test_support STATIC ${WB_TEST_SUPPORT})
target_include_directories(wb_test_support PUBLIC ${WB_TESTS})
target_compile_options(wb_test_support PRIVATE ${WB_TEST_WARNINGS})
target_link_libraries(wb_test_support PUBLIC wb_app GTest::gtest GTest::gmock)
# The program opens the desktop back end as its window module; tests and benchmarks link it.
if(TARGET wb_desktop)
  target_link_libraries(wb_test_support PUBLIC wb_desktop)
endif()
# What nearly every test file includes, parsed once for all test programs (the desktop suite, built
# with SDL's definitions, parses its own).
set(WB_TEST_PCH <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp> <functional> <memory> <string> <vector>)
target_precompile_headers(wb_test_support PRIVATE ${WB_TEST_PCH})
set(WB_PROGRAM_DEFINITION WB_PROGRAM="$<TARGET_FILE:wallbreaker>")
set_property(SOURCE ${WB_TESTS}/support/Program.cpp ${WB_TESTS}/desktop/ProgramScreenshotTest.cpp
                    ${WB_TESTS}/desktop/WindowModuleTest.cpp ${PROJECT_SOURCE_DIR}/bench/HeadlessProcess.cpp
             APPEND PROPERTY COMPILE_DEFINITIONS ${WB_PROGRAM_DEFINITION})
set_property(SOURCE ${WB_TESTS}/desktop/InstalledCopyTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             WB_CMAKE_COMMAND="${CMAKE_COMMAND}" WB_BINARY_DIR="${CMAKE_BINARY_DIR}")
set_property(SOURCE ${WB_TESTS}/layout/IncludeBoundaryTest.cpp
             APPEND PROPERTY COMPILE_DEFINITIONS WB_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_property(SOURCE ${WB_TESTS}/menu/MenuLinksTest.cpp ${WB_TESTS}/menu/RewardedAdTest.cpp ${WB_TESTS}/e2e/CommandLineProgramTest.cpp
             APPEND PROPERTY COMPILE_DEFINITIONS ${WB_ASSETS_DEFINITION})

# One test program per folder under tests/, so an area's suite builds and runs on its own. The
# desktop folder needs the desktop back end.
file(GLOB WB_TEST_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${WB_TESTS}/*)
foreach(dir ${WB_TEST_DIRS})
  get_filename_component(area ${dir} NAME)
  if(NOT IS_DIRECTORY ${dir} OR area STREQUAL "support" OR (area STREQUAL "desktop" AND NOT WALLBREAKER_DESKTOP))
    continue()
  endif()
  file(GLOB area_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(area_sources)
    add_executable(test_${area} ${area_sources})
    target_compile_options(test_${area} PRIVATE ${WB_TEST_WARNINGS})
    target_link_libraries(test_${area} PRIVATE wb_test_support)
    if(area STREQUAL "desktop")
      target_precompile_headers(test_${area} PRIVATE ${WB_TEST_PCH})
    else()
      target_precompile_headers(test_${area} REUSE_FROM wb_test_support)
    endif()
    add_dependencies(test_${area} wallbreaker)
    gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endforeach()

# The desktop suite draws through a real window: CTest runs it once more under a virtual display,
# where its window tests (skipped without a display) take pictures with Mesa's software GL.
find_program(XVFB_RUN xvfb-run)
if(TARGET test_desktop)
  target_link_libraries(test_desktop PRIVATE PkgConfig::SDL2)  # the input tests post real SDL events
  # A window module of another build, which the program must refuse.
  add_library(test_foreign_window MODULE ${WB_TESTS}/desktop/modules/ForeignWindowModule.cpp)
  add_dependencies(test_desktop test_foreign_window)
  set_property(SOURCE ${WB_TESTS}/desktop/WindowModuleTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
               WB_FOREIGN_WINDOW_MODULE="$<TARGET_FILE:test_foreign_window>")
endif()
if(TARGET test_desktop AND XVFB_RUN)
  add_test(NAME desktop_under_xvfb
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:test_desktop>)
  # Mesa's software driver leaks from frames it keeps no unwind information for, so no suppression
  # can name them and a loaded machine reports them now and then; the same suite's window-free
  # tests keep the leak check on our own code (test_desktop also runs without a display).
  set_tests_properties(desktop_under_xvfb PROPERTIES TIMEOUT 600 ENVIRONMENT
                       "LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endif()

# The game killed at every write of a purchase, a skip, a claim and a first start (the full count
# is run by hand with tools/kill-test --rounds N).
find_program(WB_STRACE strace)
if(WB_STRACE)
  add_test(NAME kill_test COMMAND ${PROJECT_SOURCE_DIR}/tools/kill-test --jobs 2 --program $<TARGET_FILE:wallbreaker>
                                  --keep ${CMAKE_CURRENT_BINARY_DIR}/kill-test-findings)
  set_tests_properties(kill_test PROPERTIES TIMEOUT 300)
endif()

# The layout of every C++ file, as the checked-in .clang-format gives it.
find_program(WB_CLANG_FORMAT NAMES clang-format-14 clang-format)
if(WB_CLANG_FORMAT)
  add_test(NAME format COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${WB_CLANG_FORMAT} -DROOT=${PROJECT_SOURCE_DIR}
                               -P ${PROJECT_SOURCE_DIR}/cmake/CheckFormat.cmake)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/WebTest.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/PackageTest.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)

find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB WB_BENCH_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
  foreach(src ${WB_BENCH_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(bench_${name} ${src})
    target_compile_options(bench_${name} PRIVATE ${WB_WARNINGS})
    target_link_libraries(bench_${name} PRIVATE wb_app benchmark::benchmark PkgConfig::BULLET)
    add_dependencies(bench_${name} wallbreaker)  # some time the whole program
    if(TARGET wb_desktop)
      target_link_libraries(bench_${name} PRIVATE wb_desktop)
    endif()
  endforeach()
endif()
