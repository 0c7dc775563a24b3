# The test server: a native Linux program built on libtirpc, so that the RPC
# framing and XDR on the server side are an independent implementation. The
# Windows tests start it on loopback through test_server.h.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TIRPC REQUIRED IMPORTED_TARGET libtirpc)
add_executable(zqtestserver ${CMAKE_CURRENT_LIST_DIR}/testserver.cpp ${CMAKE_CURRENT_LIST_DIR}/script.cpp)
target_compile_features(zqtestserver PRIVATE cxx_std_20)
# XDR routines are called through the classic catch-all routine type.
target_compile_options(zqtestserver PRIVATE -Wno-cast-function-type)
target_link_libraries(zqtestserver PRIVATE PkgConfig::TIRPC)

# The host tree gathers only tests/*/HostTools.cmake: the native twin of the
# wire benchmark, which shares the server's libtirpc, comes in through here.
include(${CMAKE_SOURCE_DIR}/bench/HostTools.cmake)
