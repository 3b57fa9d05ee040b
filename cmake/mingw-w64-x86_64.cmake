# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads).
# Every program links libgcc, libstdc++ and winpthread statically, so a
# .exe runs on its own; tests and test discovery run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TRAILCFG_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TRAILCFG_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRAILCFG_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TRAILCFG_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw sysroot only; build tools from
# the host. Header-only host packages are brought in by cmake/cross_deps.cmake.
set(CMAKE_FIND_ROOT_PATH /usr/${TRAILCFG_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine in a prefix of its own, created once, headless.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
