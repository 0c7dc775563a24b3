# The native build of the wire benchmark: the wire routines over libtirpc,
# the baseline that bench/wire_bench.sh compares the zqrpc63 build with.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TIRPC REQUIRED IMPORTED_TARGET libtirpc)
add_executable(wire_bench_tirpc ${CMAKE_SOURCE_DIR}/bench/wire_bench.cpp
  ${CMAKE_SOURCE_DIR}/bench/wire_tirpc_stubs.cpp
  ${CMAKE_SOURCE_DIR}/api/wire/zqxdrtext.cpp ${CMAKE_SOURCE_DIR}/api/wire/zqxdrnames.cpp
  ${CMAKE_SOURCE_DIR}/api/wire/zqxdrvalue.cpp ${CMAKE_SOURCE_DIR}/api/wire/zqwirestate.cpp
  ${CMAKE_SOURCE_DIR}/api/records/zqheap.cpp)
target_include_directories(wire_bench_tirpc PRIVATE ${CMAKE_SOURCE_DIR}/api/include
  ${CMAKE_SOURCE_DIR}/api/wire ${CMAKE_SOURCE_DIR}/util/genutil)
target_compile_features(wire_bench_tirpc PRIVATE cxx_std_20)
target_compile_options(wire_bench_tirpc PRIVATE -O2 -Wno-cast-function-type)
target_link_libraries(wire_bench_tirpc PRIVATE PkgConfig::TIRPC)
