# The driver's portable code (conversions, utilities, connection strings)
# and SQL engine, built natively under AddressSanitizer and UBSan over the
# tests' tables in memory (fuzz/HostTools.cmake's zq_fuzz_odbc, which the
# driver's harnesses share), with its tests. The Windows-only tests
# (*_wtest.cpp) stay out.
if(NOT ZQ_FUZZ AND NOT ZQ_FUZZ_COVERAGE)
  if(NOT TARGET gtest)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/gtest EXCLUDE_FROM_ALL)
  endif()
  set(zqodbc_host_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  file(GLOB zqodbc_host_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/odbc/*_test.cpp)
  add_executable(zqodbc_host_test ${zqodbc_host_tests})
  target_compile_options(zqodbc_host_test PRIVATE ${zqodbc_host_flags})
  target_link_options(zqodbc_host_test PRIVATE ${zqodbc_host_flags})
  target_link_libraries(zqodbc_host_test PRIVATE zq_fuzz_odbc GTest::gtest_main)
  zq_unity(zqodbc_host_test BATCH 16)
  add_test(NAME zqodbc_host_test COMMAND zqodbc_host_test)
  # The engine's results against SQLite's on the same rows.
  find_library(zq_sqlite3 sqlite3 REQUIRED)
  add_executable(zqodbc_sqlite_test ${CMAKE_SOURCE_DIR}/tests/odbc/sqlitecompare_htest.cpp)
  target_compile_options(zqodbc_sqlite_test PRIVATE ${zqodbc_host_flags})
  target_link_options(zqodbc_sqlite_test PRIVATE ${zqodbc_host_flags})
  target_link_libraries(zqodbc_sqlite_test PRIVATE zq_fuzz_odbc GTest::gtest_main ${zq_sqlite3})
  add_test(NAME zqodbc_sqlite_test COMMAND zqodbc_sqlite_test)
endif()
