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

# Environment every test runs in: headless SDL, sanitizer settings, the repository's
# resources and a data folder of its own.
function(pelorin_test_environment test_name)
  set(data_dir "${CMAKE_BINARY_DIR}/test-data/${test_name}")
  set_tests_properties(${test_name} PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;PELORIN_RESOURCE_DIR=${PELORIN_RESOURCE_DIR};PELORIN_DATA_DIR=${data_dir};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# pelorin_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary, registered with CTest under its own name.
function(pelorin_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Log capture and temporary folders shared by every test binary.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  # Clears the interface registry before each test and fails a test that uses an unregistered one.
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/PortTestListener.cpp)
  target_link_libraries(${name} PRIVATE engine_base)
  add_test(NAME ${name} COMMAND ${name})
  pelorin_test_environment(${name})
endfunction()

# pelorin_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(pelorin_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
