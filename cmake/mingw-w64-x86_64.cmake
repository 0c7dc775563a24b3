# Cross-build for Windows x64 with the posix-threads mingw-w64 compilers.
# Tests run under Wine through tools/wine-run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZQ_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${ZQ_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZQ_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER  ${ZQ_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZQ_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
