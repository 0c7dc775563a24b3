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
  ${CMAKE_CURRENT_LIST_DIR}/sqllocaldec.cpp)
