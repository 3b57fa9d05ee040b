# Shared build settings of the trailcfg libraries and tests.

function(trailcfg_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # GCC 12 reports a false -Wrestrict inside std::string concatenation at
    # -O2 (GCC bug 105329); the mingw-w64 build meets it in many places.
    if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(TRAILCFG_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

if(TRAILCFG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzzing: every library the fuzz targets link is instrumented for coverage
# and the sanitizers (the targets themselves add -fsanitize=fuzzer).
if(TRAILCFG_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# trailcfg_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR
# (not its subfolders), with src/ as include root.
function(trailcfg_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  trailcfg_warnings(${name})
endfunction()

# trailcfg_add_test(NAME DIR [OWN_MAIN] LIBS ...): one GoogleTest executable of
# every .cpp in tests/DIR, registered with CTest through test discovery.
# OWN_MAIN: the folder brings its own main() (the Qt tests need a QApplication).
function(trailcfg_add_test name dir)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} trailcfg_test_support GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    TRAILCFG_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TRAILCFG_BINARY_DIR="${PROJECT_BINARY_DIR}")
  trailcfg_warnings(${name})
  # A cross build lists its tests when CTest runs (under the emulator), so
  # building needs no Wine.
  if(CMAKE_CROSSCOMPILING)
    set(discovery PRE_TEST)
  else()
    set(discovery POST_BUILD)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${discovery} PROPERTIES TIMEOUT 300)
endfunction()
