# The test server: a native Linux program built on libtirpc, so that the RPC
# framing and XDR on the server side are an independent implementation. The
# Windows tests start it on loopback through test_server.h. Its stateful
# mode decodes requests and codes replies with the API's own wire routines,
# built natively here over libtirpc.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TIRPC REQUIRED IMPORTED_TARGET libtirpc)
find_package(ZLIB REQUIRED)
file(GLOB zq_host_wire_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/api/wire/zqxdr*.cpp)
file(GLOB zq_state_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/state*.cpp)
list(FILTER zq_state_sources EXCLUDE REGEX "_test\\.cpp$")
add_executable(zqtestserver ${CMAKE_CURRENT_LIST_DIR}/testserver.cpp ${CMAKE_CURRENT_LIST_DIR}/script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/crypto.cpp ${zq_state_sources} ${zq_host_wire_sources} ${CMAKE_SOURCE_DIR}/api/wire/zqwirestate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wirebounds.cpp
  ${CMAKE_SOURCE_DIR}/api/records/zqheap.cpp ${CMAKE_SOURCE_DIR}/platform/pool/poolnative.cpp
  ${CMAKE_SOURCE_DIR}/bench/wire_tirpc_stubs.cpp)
target_include_directories(zqtestserver PRIVATE ${CMAKE_SOURCE_DIR}/api/include
  ${CMAKE_SOURCE_DIR}/api/wire ${CMAKE_SOURCE_DIR}/util/genutil ${CMAKE_SOURCE_DIR}/platform/pool)
target_compile_features(zqtestserver PRIVATE cxx_std_20)
# The headers every state source takes are half of its compile time.
target_precompile_headers(zqtestserver PRIVATE <rpc/rpc.h> <algorithm> <functional> <map> <sstream>
  <string> <vector>)
# XDR routines are called through the classic catch-all routine type. The
# server builds without a warning, as the product does: its own sources too.
target_compile_options(zqtestserver PRIVATE -Wno-cast-function-type -Werror)
target_link_libraries(zqtestserver PRIVATE PkgConfig::TIRPC ZLIB::ZLIB zqcrypt_host)
# The encryption mode seals the replies of encrypted calls on their way out.
target_link_options(zqtestserver PRIVATE -Wl,--wrap=svc_sendreply)
# Decoded lists, byte blocks and texts get a maximum (wirebounds.cpp).
target_link_options(zqtestserver PRIVATE -Wl,--wrap=xdr_array,--wrap=xdr_bytes,--wrap=xdr_string)

# The host tree gathers only tests/*/HostTools.cmake: the native twin of the
# wire benchmark, which shares the server's libtirpc, comes in through here.
include(${CMAKE_SOURCE_DIR}/bench/HostTools.cmake)
