# The driver's portable code (conversions, utilities, connection strings)
# built natively over the multibyte library as the API utility library
# carries it (fuzz/HostTools.cmake), with its tests under AddressSanitizer
# and UBSan. The Windows-only tests (*_wtest.cpp) stay out.
if(NOT ZQ_FUZZ AND NOT ZQ_FUZZ_COVERAGE)
  include(${CMAKE_SOURCE_DIR}/odbc/HostSources.cmake)
  if(NOT TARGET gtest)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/gtest EXCLUDE_FROM_ALL)
  endif()
  set(zqodbc_host_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  add_library(zqodbc_host STATIC ${zqodbc_portable_sources} ${zqodbc_engine_sources})
  target_compile_features(zqodbc_host PUBLIC cxx_std_20)
  target_include_directories(zqodbc_host PUBLIC ${CMAKE_SOURCE_DIR}/odbc)
  target_compile_options(zqodbc_host PRIVATE ${zqodbc_host_flags})
  # The client API's heap and Free functions, which the driver's
  # qualifications are built on and released with.
  file(GLOB zqodbc_host_api_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/api/records/zqfree*.cpp)
  add_library(zqodbc_host_api STATIC ${zqodbc_host_api_sources} ${CMAKE_SOURCE_DIR}/api/records/zqheap.cpp)
  target_compile_features(zqodbc_host_api PUBLIC cxx_std_20)
  target_include_directories(zqodbc_host_api PUBLIC ${CMAKE_SOURCE_DIR}/api/include
    PRIVATE ${CMAKE_SOURCE_DIR}/api/records)
  target_compile_options(zqodbc_host_api PRIVATE ${zqodbc_host_flags})
  target_link_libraries(zqodbc_host PUBLIC zq_fuzz_mb_api zqodbc_host_api)
  file(GLOB zqodbc_host_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/odbc/*_test.cpp)
  add_executable(zqodbc_host_test ${zqodbc_host_tests} ${CMAKE_SOURCE_DIR}/tests/odbc/memtable.cpp
    ${CMAKE_SOURCE_DIR}/tests/odbc/memscan.cpp
    ${CMAKE_SOURCE_DIR}/tests/odbc/hoststandins.cpp)
  target_compile_options(zqodbc_host_test PRIVATE ${zqodbc_host_flags})
  target_link_options(zqodbc_host_test PRIVATE ${zqodbc_host_flags})
  target_link_libraries(zqodbc_host_test PRIVATE zqodbc_host GTest::gtest_main)
  add_test(NAME zqodbc_host_test COMMAND zqodbc_host_test)
  # The engine's results against SQLite's on the same rows.
  find_library(zq_sqlite3 sqlite3 REQUIRED)
  add_executable(zqodbc_sqlite_test ${CMAKE_SOURCE_DIR}/tests/odbc/sqlitecompare_htest.cpp
    ${CMAKE_SOURCE_DIR}/tests/odbc/memtable.cpp ${CMAKE_SOURCE_DIR}/tests/odbc/memscan.cpp
    ${CMAKE_SOURCE_DIR}/tests/odbc/hoststandins.cpp)
  target_compile_options(zqodbc_sqlite_test PRIVATE ${zqodbc_host_flags})
  target_link_options(zqodbc_sqlite_test PRIVATE ${zqodbc_host_flags})
  target_link_libraries(zqodbc_sqlite_test PRIVATE zqodbc_host GTest::gtest_main ${zq_sqlite3})
  add_test(NAME zqodbc_sqlite_test COMMAND zqodbc_sqlite_test)
endif()
