# Dependencies of a cross build that Debian ships for the build machine
# only: the header-only CLI11 and nlohmann-json, and GoogleTest as sources.
# The headers are staged into the build folder, so the cross compiler never
# sees the build machine's /usr/include (its C library would shadow mingw's).

# trailcfg_host_header_library(TARGET HEADER_DIR): an imported interface
# target of the build machine's /usr/include/HEADER_DIR.
function(trailcfg_host_header_library target header_dir)
  if(TARGET ${target})
    return()
  endif()
  find_path(host_dir_${header_dir} ${header_dir} PATHS /usr/include /usr/local/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT host_dir_${header_dir})
    message(FATAL_ERROR "${target}: ${header_dir}/ not found in /usr/include (install the Debian package)")
  endif()
  set(staged ${CMAKE_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${staged})
  file(CREATE_LINK ${host_dir_${header_dir}}/${header_dir} ${staged}/${header_dir} COPY_ON_ERROR SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${staged})
endfunction()

# GoogleTest built with the cross compiler from Debian's googletest package,
# under the names that find_package(GTest) gives.
function(trailcfg_googletest_from_source)
  if(TARGET gtest)
    return()
  endif()
  set(TRAILCFG_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
  if(NOT EXISTS ${TRAILCFG_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${TRAILCFG_GOOGLETEST_SOURCE} (Debian package googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${TRAILCFG_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  foreach(lib gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endfunction()
