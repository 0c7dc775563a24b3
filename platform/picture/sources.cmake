# The portable part of the picture layer, shared with the native fuzz build.
set(zqpicture_portable_sources ${CMAKE_CURRENT_LIST_DIR}/picture.cpp ${CMAKE_CURRENT_LIST_DIR}/picbmp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictga.cpp ${CMAKE_CURRENT_LIST_DIR}/picpcx.cpp)
