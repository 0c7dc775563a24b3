# Native build tree: host-side test tools. Each tool folder under tests/
# that holds a HostTools.cmake contributes its targets here.
add_compile_options(-Wall -Wextra)
include(${CMAKE_CURRENT_LIST_DIR}/unity.cmake)
file(GLOB zq_host_tools ${CMAKE_SOURCE_DIR}/tests/*/HostTools.cmake)
foreach(f IN LISTS zq_host_tools)
  include(${f})
endforeach()
# The fuzzing harnesses: corpus replays here, libFuzzer programs in the
# tree that tools/fuzz.sh configures with clang.
include(${CMAKE_SOURCE_DIR}/fuzz/HostTools.cmake)
