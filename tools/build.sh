#!/bin/bash
# Configures and builds the two trees: build/win (the suite, cross-built for
# Windows x64) and build/host (native Linux tools the tests use).
# Run tools/setup.sh first (the run and test scripts do).
#   tools/build.sh                 everything the tests need
#   tools/build.sh deliverables    the deliverables and the test server the
#                                  demo starts, without tests and benchmarks
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-/var/cache/zq/ccache}"
# Every clone and work tree shares one cache: paths inside the tree are
# hashed relative to it.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# The precompiled headers: ccache hashes the header set itself, not the
# macros and dates it saw.
export CCACHE_SLOPPINESS=pch_defines,time_macros
ssl="$(cat /var/cache/zq/openssl.current)"
jobs="${ZQ_JOBS:-$(nproc)}"
# Without debug information and with the test programs at -O1 by default
# (see CMakeLists.txt); ZQ_DEBUG_INFO=1 builds with it, for debugging.
type=Release
[ "${ZQ_DEBUG_INFO:-0}" = 1 ] && type=RelWithDebInfo

cmake -S "$root" -B "$root/build/host" -G Ninja -DCMAKE_BUILD_TYPE=$type \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
# Of the native tree, the suite's tests and the demo run only the test
# server; the fuzzing replays and the driver core's native tests are tests of
# their own, built by tools/test.sh, the benchmarks' native halves by
# tools/bench.sh.
cmake --build "$root/build/host" -j "$jobs" --target zqtestserver

cmake -S "$root" -B "$root/build/win" -G Ninja -DCMAKE_BUILD_TYPE=$type \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DZQ_OPENSSL_ROOT="$ssl" -DZQ_HOST_BIN="$root/build/host/bin" >/dev/null
if [ "${1:-}" = deliverables ]; then
  cmake --build "$root/build/win" -j "$jobs" --target deliverables
else
  cmake --build "$root/build/win" -j "$jobs"
fi
