# The multibyte library's sources, compiled into every library that carries
# a build of it (zcmn63 takes them through its own glob). Each build defines
# MBUTIL_API for its export decoration and MB_API_BUILD for the API utility
# library's behaviour.
set(mb_shared_sources
  ${CMAKE_CURRENT_LIST_DIR}/mbcodeset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mbconv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mbfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mbinit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mbjapan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mbmime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mbcount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mbstring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mbtext.cpp)
