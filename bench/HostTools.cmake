# The native builds of the wire benchmark: the wire routines over libtirpc
# and over the suite's own XDR layer (zqrpc63's streams and primitives with
# the system's socket headers), so that bench/wire_bench.sh compares the
# two layers like with like; it runs the Windows build under Wine beside
# them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TIRPC REQUIRED IMPORTED_TARGET libtirpc)
set(zq_wire_bench_sources ${CMAKE_SOURCE_DIR}/bench/wire_bench.cpp
  ${CMAKE_SOURCE_DIR}/bench/wire_tirpc_stubs.cpp
  ${CMAKE_SOURCE_DIR}/api/wire/zqxdrtext.cpp ${CMAKE_SOURCE_DIR}/api/wire/zqxdrnames.cpp
  ${CMAKE_SOURCE_DIR}/api/wire/zqxdrvalue.cpp ${CMAKE_SOURCE_DIR}/api/wire/zqwirestate.cpp
  ${CMAKE_SOURCE_DIR}/api/records/zqheap.cpp ${CMAKE_SOURCE_DIR}/platform/pool/poolnative.cpp)
add_executable(wire_bench_tirpc EXCLUDE_FROM_ALL ${zq_wire_bench_sources})
target_include_directories(wire_bench_tirpc PRIVATE ${CMAKE_SOURCE_DIR}/api/include
  ${CMAKE_SOURCE_DIR}/api/wire ${CMAKE_SOURCE_DIR}/util/genutil ${CMAKE_SOURCE_DIR}/platform/pool)
target_link_libraries(wire_bench_tirpc PRIVATE PkgConfig::TIRPC)
add_executable(wire_bench_zqrpc EXCLUDE_FROM_ALL ${zq_wire_bench_sources}
  ${CMAKE_SOURCE_DIR}/platform/zqrpc/xdr.cpp ${CMAKE_SOURCE_DIR}/platform/zqrpc/xdr_mem.cpp)
target_include_directories(wire_bench_zqrpc BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/bench/native
  ${CMAKE_SOURCE_DIR}/platform/zqrpc/include ${CMAKE_SOURCE_DIR}/platform/zqrpc)
target_include_directories(wire_bench_zqrpc PRIVATE ${CMAKE_SOURCE_DIR}/api/include
  ${CMAKE_SOURCE_DIR}/api/wire ${CMAKE_SOURCE_DIR}/util/genutil ${CMAKE_SOURCE_DIR}/platform/pool)
foreach(t wire_bench_tirpc wire_bench_zqrpc)
  target_compile_features(${t} PRIVATE cxx_std_20)
  target_compile_options(${t} PRIVATE -O2 -Wno-cast-function-type)
endforeach()
# The alert benchmark's servers, natively: bursts larger than the listen
# queue and a long session of alerts to the alert client's listener under
# Wine (bench/alert_bench_listener.cpp), the bursts also to a bare loop
# there, so that the senders share no process with either.
find_package(Threads REQUIRED)
add_executable(alert_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/alert_bench.cpp)
target_compile_features(alert_bench PRIVATE cxx_std_20)
target_compile_options(alert_bench PRIVATE -O2)
target_link_libraries(alert_bench PRIVATE Threads::Threads)
# The SQL engine against SQLite on the same rows: the engine built without
# the sanitizers of its test build, over the memory table source.
if(NOT ZQ_FUZZ AND NOT ZQ_FUZZ_COVERAGE)
  # The driver's source lists (this file is read before the fuzzing
  # harnesses', which read them too).
  include(${CMAKE_SOURCE_DIR}/odbc/HostSources.cmake)
  find_library(zq_bench_sqlite3 sqlite3 REQUIRED)
  add_executable(odbc_engine_bench EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/odbc_engine_bench.cpp
    ${zqodbc_portable_sources} ${zqodbc_engine_sources}
    ${CMAKE_SOURCE_DIR}/tests/odbc/memtable.cpp ${CMAKE_SOURCE_DIR}/tests/odbc/memscan.cpp
    ${CMAKE_SOURCE_DIR}/tests/odbc/hoststandins.cpp)
  target_compile_features(odbc_engine_bench PRIVATE cxx_std_20)
  target_include_directories(odbc_engine_bench PRIVATE ${CMAKE_SOURCE_DIR}/odbc ${CMAKE_SOURCE_DIR}/tests/odbc)
  target_compile_options(odbc_engine_bench PRIVATE -O2)
  # The multibyte and heap libraries in their builds without the sanitizers
  # (fuzz/HostTools.cmake), so that neither side pays for them.
  target_link_libraries(odbc_engine_bench PRIVATE zq_bench_mb_api zq_bench_records ${zq_bench_sqlite3})
endif()
