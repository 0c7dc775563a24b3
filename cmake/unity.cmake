# Unity builds, in both trees (zq.cmake, host.cmake): a large target
# compiles its sources in batches, each batch one translation unit, so that
# the headers they share (the Windows headers above all) are read once a
# batch rather than once a source. Two sources of a batch share one file
# scope: a source with a file-local name or macro that another source of the
# target also defines (the compiler stops at the second) is named in SKIP and
# compiled alone. ZQ_UNITY=OFF compiles every source alone, to rebuild one
# source quickly or to look for such a clash.
#   zq_unity(target... [BATCH n] [SKIP source...])   (SKIP: relative to the
#   calling folder or absolute)
option(ZQ_UNITY "Compile the large targets in batches (unity builds)" ON)
function(zq_unity)
  cmake_parse_arguments(A "" "BATCH" "SKIP" ${ARGN})
  if(NOT A_BATCH)
    set(A_BATCH 12)
  endif()
  set_source_files_properties(${A_SKIP} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  foreach(t IN LISTS A_UNPARSED_ARGUMENTS)
    set_target_properties(${t} PROPERTIES UNITY_BUILD ${ZQ_UNITY} UNITY_BUILD_BATCH_SIZE ${A_BATCH})
    # The socket header must come before the Windows header, which a batch
    # would otherwise take in whatever order its first sources do.
    if(CMAKE_CROSSCOMPILING)
      set_target_properties(${t} PROPERTIES UNITY_BUILD_CODE_BEFORE_INCLUDE "#include <winsock2.h>")
    endif()
  endforeach()
endfunction()
