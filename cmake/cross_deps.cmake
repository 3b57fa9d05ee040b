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

# libcurl for Windows, built with the cross compiler from Debian's curl
# source package (fetched by scripts/deps.sh, `apt-get source curl`): a
# static library on the Windows TLS stack (Schannel, certificates from the
# system's store), without OpenSSL, compression, SSH, IDN or HTTP/2, and with
# the protocols the connection test does not use left out. HTTP stays:
# Debian's patches call into it from the code every protocol shares. Made
# once per build folder, when the folder is configured; CURL::libcurl then
# carries CURL_STATICLIB and the Windows libraries it needs.
function(trailcfg_curl_from_source)
  if(TARGET CURL::libcurl)
    return()
  endif()
  set(TRAILCFG_CURL_SOURCE "" CACHE PATH "Debian's curl source package, unpacked (empty: fetched into the build folder)")
  set(source ${TRAILCFG_CURL_SOURCE})
  if(NOT source)
    set(source ${CMAKE_BINARY_DIR}/deps/curl-source)
    if(NOT EXISTS ${source}/CMakeLists.txt)
      message(STATUS "Fetching Debian's curl source package")
      execute_process(COMMAND bash -c ". scripts/deps.sh && trailcfg_curl_source \"$0\"" ${source}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE fetched)
      if(NOT fetched EQUAL 0)
        message(FATAL_ERROR "Debian's curl source package could not be fetched (apt-get source curl)")
      endif()
    endif()
  endif()
  set(options
      -DBUILD_SHARED_LIBS=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF
      -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_WINDOWS_SSPI=ON
      -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none
      -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBSSH=OFF
      -DCURL_USE_LIBPSL=OFF -DUSE_LIBIDN2=OFF -DUSE_WIN32_IDN=OFF -DUSE_NGHTTP2=OFF -DCURL_USE_GSSAPI=OFF
      -DENABLE_UNICODE=OFF -DCURL_DISABLE_LDAP=ON -DCURL_DISABLE_LDAPS=ON -DCURL_DISABLE_DICT=ON
      -DCURL_DISABLE_FILE=ON -DCURL_DISABLE_GOPHER=ON -DCURL_DISABLE_IMAP=ON -DCURL_DISABLE_MQTT=ON
      -DCURL_DISABLE_POP3=ON -DCURL_DISABLE_RTSP=ON -DCURL_DISABLE_SMB=ON -DCURL_DISABLE_TELNET=ON
      -DCURL_DISABLE_TFTP=ON -DCURL_DISABLE_ALTSVC=ON -DCURL_DISABLE_HSTS=ON -DCURL_DISABLE_COOKIES=ON
      -DCURL_DISABLE_DOH=ON -DCURL_DISABLE_NETRC=ON -DCURL_DISABLE_PROGRESS_METER=ON)
  set(prefix ${CMAKE_BINARY_DIR}/deps/curl)
  string(SHA256 stamp "${source};${CMAKE_C_COMPILER};${options}")
  set(stamp_file ${prefix}/built-from.txt)
  set(built "")
  if(EXISTS ${stamp_file})
    file(READ ${stamp_file} built)
  endif()
  if(NOT built STREQUAL stamp OR NOT EXISTS ${prefix}/lib/libcurl.a)
    message(STATUS "Building libcurl for Windows from ${source} (once per build folder)")
    set(work ${CMAKE_BINARY_DIR}/deps/curl-build)
    set(launcher "")
    if(CMAKE_CXX_COMPILER_LAUNCHER)
      set(launcher -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
    file(REMOVE_RECURSE ${work} ${prefix})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -S ${source} -B ${work} -G ${CMAKE_GENERATOR}
              -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
              -DCMAKE_INSTALL_PREFIX=${prefix} ${launcher} ${options}
      COMMAND_ERROR_IS_FATAL ANY OUTPUT_FILE ${CMAKE_BINARY_DIR}/deps/curl-configure.log
      ERROR_FILE ${CMAKE_BINARY_DIR}/deps/curl-configure.log)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${work} --target install
      COMMAND_ERROR_IS_FATAL ANY OUTPUT_FILE ${CMAKE_BINARY_DIR}/deps/curl-build.log
      ERROR_FILE ${CMAKE_BINARY_DIR}/deps/curl-build.log)
    file(WRITE ${stamp_file} "${stamp}")
  endif()
  find_package(CURL CONFIG REQUIRED PATHS ${prefix} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  # curl's licence goes into the zip and the installer.
  set(TRAILCFG_CURL_LICENSE ${source}/COPYING CACHE INTERNAL "")
endfunction()
