# Native build tree: host-side test tools. Each tool folder under tests/
# that holds a HostTools.cmake contributes its targets here.
add_compile_options(-Wall -Wextra)
# Most of this tree is test builds under the sanitizers (the fuzzing
# replays, the driver core's native tests), whose compile time -O2 would
# nearly double for nothing: -O1, as sanitizer builds use. The benchmarks'
# native halves set -O2 themselves.
set(CMAKE_C_FLAGS_RELEASE "-O1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG")
include(${CMAKE_CURRENT_LIST_DIR}/unity.cmake)
file(GLOB zq_host_tools ${CMAKE_SOURCE_DIR}/tests/*/HostTools.cmake)
foreach(f IN LISTS zq_host_tools)
  include(${f})
endforeach()
# The fuzzing harnesses: corpus replays here, libFuzzer programs in the
# tree that tools/fuzz.sh configures with clang.
include(${CMAKE_SOURCE_DIR}/fuzz/HostTools.cmake)

# Product sources that the native tools build compile without a warning
# under GCC, as in the Windows tree (tests/, bench/ and fuzz/ excepted). A
# source option would keep a source out of its target's unity batches: a
# target compiled in batches takes warnings as errors for all its sources,
# its stand-ins included.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  get_property(zq_host_targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS zq_host_targets)
    get_target_property(sources ${t} SOURCES)
    get_target_property(batched ${t} UNITY_BUILD)
    foreach(src IN LISTS sources)
      get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
      if(rel MATCHES "\\.(c|cpp)$" AND NOT rel MATCHES "^(tests|bench|fuzz|\\.\\.)/")
        if(batched)
          target_compile_options(${t} PRIVATE -Werror)
          break()
        endif()
        set_property(SOURCE ${src} APPEND PROPERTY COMPILE_OPTIONS -Werror)
      endif()
    endforeach()
  endforeach()
endif()
