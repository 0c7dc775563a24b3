# The driver sources that build natively as well as for Windows.
set(zqodbc_portable_sources
  ${CMAKE_CURRENT_LIST_DIR}/odbcutil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/odbcmatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/odbcconvnum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/odbcconvdate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/odbcconvsql.cpp
  ${CMAKE_CURRENT_LIST_DIR}/odbcconnect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/odbcnames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/odbctypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/odbcqualcodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlbcd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlbcdarith.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqllocaldec.cpp)
# The SQL engine: parse tree, lexer, grammar and checks. It reaches tables
# only through the table layer's calls, which tests serve from memory.
set(zqodbc_engine_sources
  ${CMAKE_CURRENT_LIST_DIR}/sqltree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlsort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqloptimize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqleval.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlevalnum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlevaldate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlexec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlchange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlresult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqljoinplan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqljoinfetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlparam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqllex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlparse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlparseexpr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlqualify.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlselection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlsemantic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqlselect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqltypecheck.cpp)
