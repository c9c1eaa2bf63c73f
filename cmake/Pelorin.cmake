# Shared compile settings and helpers for libraries, tests and benchmarks.

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(PELORIN_WERROR)
  add_compile_options(-Werror)
endif()

if(PELORIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

set(PELORIN_RESOURCE_DIR "${CMAKE_SOURCE_DIR}/resources")

include(GoogleTest)

# Environment every test runs in: headless SDL, sanitizer settings, the repository's
# resources and a data folder of its own, named `data_name`.
function(pelorin_test_environment_list out_var data_name)
  set(${out_var}
    "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;PELORIN_RESOURCE_DIR=${PELORIN_RESOURCE_DIR};PELORIN_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${data_name};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    PARENT_SCOPE)
endfunction()

function(pelorin_test_environment test_name)
  pelorin_test_environment_list(environment ${test_name})
  set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# pelorin_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary; each of its test cases is a CTest test of its own, run in its own
# process with a data folder of its own (tests/support/TestDataFolder.cpp).
function(pelorin_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  # Every binary gets a fresh data folder per test and a registry of interfaces cleared before
  # each test, where using an unregistered one fails the test.
  add_executable(${name} ${T_SOURCES}
    ${CMAKE_SOURCE_DIR}/tests/support/TestDataFolder.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/PortTestListener.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} engine_base GTest::gtest GTest::gtest_main GTest::gmock)
  # Log capture and temporary folders shared by every test binary.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  gtest_discover_tests(${name} TEST_LIST ${name}_cases NO_PRETTY_VALUES)
  # Set apart from the discovery: its PROPERTIES argument cannot carry a list.
  pelorin_test_environment_list(environment ${name})
  set(environment_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${environment_file}"
    "if(DEFINED ${name}_cases)\n"
    "  set_tests_properties(\${${name}_cases} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment_file}")
endfunction()

# pelorin_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(pelorin_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
