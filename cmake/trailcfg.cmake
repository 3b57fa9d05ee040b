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

# trailcfg_own_headers(TARGET): TARGET sees its own folder of src/ (as
# "folder/name.h") and, through PUBLIC linking, the folders of the libraries
# it depends on, and nothing else: an include that points upwards (say
# settings including "ui/dialog.h") does not build. The include root is a
# folder of the build tree holding one link to the target's own source
# folder. Where links cannot be made (a Windows host without the right to
# create them) the whole of src/ is the root and the boundary goes unchecked.
function(trailcfg_own_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} RESULT link_result SYMBOLIC)
    if(NOT link_result EQUAL 0)
      message(WARNING "No include boundary for ${target}: ${link_result}")
      set(root ${PROJECT_SOURCE_DIR}/src)
    endif()
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# trailcfg_library(NAME [DEPS ...]): a static library of every .cpp in the
# current folder (not its subfolders), seeing only its own headers and those
# of DEPS.
function(trailcfg_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  trailcfg_own_headers(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  trailcfg_warnings(${name})
endfunction()

# trailcfg_add_test(NAME DIR [OWN_MAIN] LIBS ...): one GoogleTest executable of
# every .cpp in tests/DIR, registered with CTest through test discovery.
# OWN_MAIN: the folder brings its own main() (the Qt tests need a QApplication).
# EMULATOR: what runs the tests of a cross build in place of the toolchain's
# emulator.
function(trailcfg_add_test name dir)
  cmake_parse_arguments(ARG "OWN_MAIN" "EMULATOR" "LIBS" ${ARGN})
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
  if(CMAKE_CROSSCOMPILING AND ARG_EMULATOR)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${ARG_EMULATOR})
  endif()
  if(CMAKE_CROSSCOMPILING)
    set(discovery PRE_TEST)
  else()
    set(discovery POST_BUILD)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${discovery} PROPERTIES TIMEOUT 300)
endfunction()
