# Build conventions of the suite's Windows tree.
#   zq_add_dll(name [DEF file.def] SOURCES ... [LIBS ...])
#   zq_add_exe(name [WIN32] SOURCES ... [LIBS ...])
#   zq_add_test(name SOURCES ... [LIBS ...] [DISPLAY])
#   zq_install(target...)     a deliverable: installed into the distribution's root
# Every DLL with a .def file gets a test that checks its export table
# (names and ordinals) against the .def.

add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX _CRT_SECURE_NO_WARNINGS)
add_compile_options(-Wall -Wextra -Wno-unknown-pragmas -Wno-cast-function-type)
# Static runtime: the programs and DLLs need only Windows' own DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)
# Sections start on a page in the file as in memory, so that the loader maps
# an image from its file instead of reading it into fresh memory.
add_link_options(-Wl,--file-alignment=4096,--section-alignment=4096)
include(${CMAKE_CURRENT_LIST_DIR}/unity.cmake)
# windres computes no dependencies of a resource script: its preprocessor
# writes them, so that every target that compiles a script (a library's
# script is compiled by each program that links the library) compiles it
# again when a header or script it includes changes.
set(CMAKE_DEPFILE_FLAGS_RC "--preprocessor-arg=-MD --preprocessor-arg=-MF --preprocessor-arg=<DEP_FILE> \
--preprocessor-arg=-MT --preprocessor-arg=<DEP_TARGET>")

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# zlib from the mingw-w64 package (static archive).
add_library(zq_zlib INTERFACE)
target_link_libraries(zq_zlib INTERFACE z)

# OpenSSL libcrypto built for the target by tools/setup.sh.
if(ZQ_OPENSSL_ROOT)
  add_library(zq_crypto STATIC IMPORTED GLOBAL)
  set(_lib ${ZQ_OPENSSL_ROOT}/lib/libcrypto.a)
  if(NOT EXISTS ${_lib})
    set(_lib ${ZQ_OPENSSL_ROOT}/lib64/libcrypto.a)
  endif()
  set_target_properties(zq_crypto PROPERTIES
    IMPORTED_LOCATION ${_lib}
    INTERFACE_INCLUDE_DIRECTORIES ${ZQ_OPENSSL_ROOT}/include
    INTERFACE_LINK_LIBRARIES "ws2_32;crypt32;user32;advapi32;bcrypt")
endif()

# System DLLs that a program's start does not need, loaded on the first call
# of one of their functions instead (Wine takes from 2 to 30 ms to load
# each). Each name stands for its delay-load import library wherever a
# target links it; a call whose DLL or function is missing fails
# (platform/delayload). tools/check-images.py checks that no deliverable
# imports one of them at its start.
set(zq_delayed_dlls comdlg32.dll crypt32.dll mpr.dll odbccp32.dll winspool.drv)
foreach(dll IN LISTS zq_delayed_dlls)
  get_filename_component(name ${dll} NAME_WE)
  find_library(zq_import_${name} ${name} REQUIRED NO_CACHE)
  set(lib ${CMAKE_BINARY_DIR}/delayload/lib${name}.a)
  add_custom_command(OUTPUT ${lib}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/delaylib.py ${ZQ_MINGW}-nm ${ZQ_MINGW}-dlltool
            ${zq_import_${name}} ${dll} ${CMAKE_BINARY_DIR}/delayload/${name}.def ${lib}
    DEPENDS ${zq_import_${name}} ${CMAKE_SOURCE_DIR}/tools/delaylib.py)
  add_custom_target(zq_delaylib_${name} DEPENDS ${lib})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${lib} zq_delayload)
  add_dependencies(${name} zq_delaylib_${name})
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/delayload)

# GoogleTest, built for the target.
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/gtest EXCLUDE_FROM_ALL)

# Precompiled headers: the Windows headers are most of a source's compile
# time, and the test framework's headers more again in a test. Each header
# set is compiled once, by a target of its own, and reused by every target
# that takes it (the flags that reach the compiler must match it: the
# tests' -O1 has its own set). -fpch-preprocess lets ccache see through it.
if(NOT EXISTS ${CMAKE_BINARY_DIR}/zq_pch.cpp)
  file(WRITE ${CMAKE_BINARY_DIR}/zq_pch.cpp "")
endif()
set(zq_windows_headers <winsock2.h> <windows.h> <cstdio> <cstdlib> <cstring> <string> <vector>)
add_library(zq_windows_pch OBJECT ${CMAKE_BINARY_DIR}/zq_pch.cpp)
target_precompile_headers(zq_windows_pch PRIVATE ${zq_windows_headers})
target_compile_options(zq_windows_pch PRIVATE -fpch-preprocess)
add_library(zq_test_pch OBJECT ${CMAKE_BINARY_DIR}/zq_pch.cpp)
target_precompile_headers(zq_test_pch PRIVATE ${zq_windows_headers} <gtest/gtest.h>)
target_link_libraries(zq_test_pch PRIVATE GTest::gtest)
target_compile_options(zq_test_pch PRIVATE -fpch-preprocess $<$<CONFIG:Release>:-O1>)

# The main of the test programs built from several files, compiled once; the
# header that stands for each of their files' own targets.
add_library(zq_test_main OBJECT ${CMAKE_SOURCE_DIR}/tests/support/testmain.cpp)
target_link_libraries(zq_test_main PRIVATE GTest::gtest)
if(NOT EXISTS ${CMAKE_BINARY_DIR}/zq_test_file.h)
  file(WRITE ${CMAKE_BINARY_DIR}/zq_test_file.h "")
endif()

# Targets whose sources nearly all include the Windows headers take their
# set: loading it costs more than a source that needs none of it.
function(zq_windows_pch)
  foreach(t IN LISTS ARGN)
    target_precompile_headers(${t} REUSE_FROM zq_windows_pch)
    target_compile_options(${t} PRIVATE -fpch-preprocess)
  endforeach()
endfunction()

# A deliverable is installed into dist/ and built by the `deliverables`
# target (tools/run.sh), which leaves out the tests and the benchmarks.
function(zq_install)
  cmake_parse_arguments(A "" "DESTINATION" "" ${ARGN})
  if(NOT A_DESTINATION)
    set(A_DESTINATION .)
  endif()
  foreach(t IN LISTS A_UNPARSED_ARGUMENTS)
    install(FILES $<TARGET_FILE:${t}> DESTINATION ${A_DESTINATION})
    set_property(GLOBAL APPEND PROPERTY ZQ_DELIVERABLES ${t})
  endforeach()
endfunction()

# Product code builds without a warning: every target defined below dir,
# but in tests/, bench/ and outside the tree (the test framework), takes
# warnings as errors.
function(zq_product_warnings_as_errors dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(INTERFACE_LIBRARY|UTILITY)$")
      target_compile_options(${t} PRIVATE $<$<COMPILE_LANGUAGE:C,CXX>:-Werror>)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${sub})
    if(NOT rel MATCHES "^(tests|bench|\\.\\.)(/|$)")
      zq_product_warnings_as_errors(${sub})
    endif()
  endforeach()
endfunction()

# The folders of the build below dir, dir included.
function(zq_folders dir out)
  set(all ${dir})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zq_folders(${sub} below)
    list(APPEND all ${below})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The files a resource script names (bitmaps, icons, cursors, clips) and
# those named by the scripts of its folder it includes: windres reads them
# itself, so its preprocessor's dependency file lacks them.
function(zq_resource_files rc out)
  get_filename_component(here ${rc} DIRECTORY)
  file(STRINGS ${rc} lines REGEX "\"[^\"]+\\.(bmp|ico|cur|avi|rc)\"")
  set(files)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([^\"]+)\"" ignored "${line}")
    set(file ${here}/${CMAKE_MATCH_1})
    if(NOT EXISTS ${file})
      continue()
    endif()
    if(file MATCHES "\\.rc$")
      zq_resource_files(${file} included)
      list(APPEND files ${included})
    else()
      list(APPEND files ${file})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Every resource script of the suite compiles again when a file it names
# changes, in every folder (a library's script is compiled by each program
# that links it).
function(zq_resource_depends)
  zq_folders(${CMAKE_SOURCE_DIR} folders)
  set(scripts)
  foreach(folder IN LISTS folders)
    file(GLOB here ${folder}/*.rc)
    list(APPEND scripts ${here})
  endforeach()
  foreach(rc IN LISTS scripts)
    zq_resource_files(${rc} files)
    if(files)
      set_source_files_properties(${rc} DIRECTORY ${folders} PROPERTIES OBJECT_DEPENDS "${files}")
    endif()
  endforeach()
endfunction()

function(zq_add_dll name)
  cmake_parse_arguments(A "" "DEF" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "" IMPORT_SUFFIX ".lib.a")
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  if(A_DEF)
    set(def ${CMAKE_CURRENT_SOURCE_DIR}/${A_DEF})
    target_link_options(${name} PRIVATE ${def})
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${def})
    add_test(NAME ${name}_exports
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-exports.py
              $<TARGET_FILE:${name}> ${def})
  endif()
endfunction()

function(zq_add_exe name)
  cmake_parse_arguments(A "WIN32" "" "SOURCES;LIBS" ${ARGN})
  if(A_WIN32)
    add_executable(${name} WIN32 ${A_SOURCES})
  else()
    add_executable(${name} ${A_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS})
endfunction()

# One ctest test per test program: each test is one Wine process start.
function(zq_add_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest_main GTest::gmock)
  zq_test_options(${name})
  zq_register_test(${name} ${name})
endfunction()

function(zq_test_options name)
  # A test program's own code needs no -O2; the code under test keeps it.
  target_compile_options(${name} PRIVATE -fpch-preprocess $<$<CONFIG:Release>:-O1>)
  target_precompile_headers(${name} REUSE_FROM zq_test_pch)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
endfunction()

# Tests whose windows take the foreground, or that change settings of the
# Wine prefix (printers, link commands, system colours, registered
# servers), ask for a display of their own: RESOURCE_GROUPS display:1.
# ctest runs at most one such test per display slot named here, beside the
# other tests; tools/wine-env.sh starts a display and a copy of the prefix
# per slot and tools/wine-run puts the test on its slot's.
# Half as many as the cores this configure may use (nproc: a run pinned to
# fewer cores gets fewer), two to four.
execute_process(COMMAND nproc OUTPUT_VARIABLE zq_cores OUTPUT_STRIP_TRAILING_WHITESPACE)
math(EXPR zq_display_slots "${zq_cores} / 2")
if(zq_display_slots LESS 2)
  set(zq_display_slots 2)
elseif(zq_display_slots GREATER 4)
  set(zq_display_slots 4)
endif()
set(zq_slots "")
foreach(i RANGE 1 ${zq_display_slots})
  list(APPEND zq_slots "{\"id\": \"d${i}\", \"slots\": 1}")
endforeach()
list(JOIN zq_slots ", " zq_slots)
file(WRITE ${CMAKE_BINARY_DIR}/displays.json
  "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"display\": [${zq_slots}]}]}\n")
set(CTEST_RESOURCE_SPEC_FILE ${CMAKE_BINARY_DIR}/displays.json)

# A test run under a Unix locale of its own (LC_ALL). Wine writes the
# locale of every process it starts into the prefix's user settings
# (HKCU\Control Panel\International: date order, clock, AM/PM texts): a
# test under another locale than the prefix's own (en_US, which C maps to)
# would change the formats under the tests beside it in the shared prefix
# between their start and their first read, so it takes a display slot, a
# prefix of its own.
function(zq_test_unix_locale name locale)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "LC_ALL=${locale}")
  if(NOT locale MATCHES "^en_US[.]")
    set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS display:1)
  endif()
endfunction()

function(zq_register_test name program)
  add_test(NAME ${name} COMMAND ${program} ${ARGN} WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  # A failed check counts even when the program's exit code is lost to a
  # crash after it.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "ZQ_HOST_BIN=${ZQ_HOST_BIN};ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]|wine: Unhandled")
endfunction()

# Several test files in one program, compiled in batches (most of a test
# file's compile time goes to what every test file shares: the test
# framework's templates, the precompiled headers' load, the link). Each file
# is still its own ctest test, <PREFIX><file name>, that runs only that
# file's tests in a process of its own (tests/support/testmain.cpp), so
# tests are named, isolated and run in parallel as before. Each file also
# names a target of its own, linked into the program, that takes what that
# file alone needs: target_link_libraries, target_sources (resources),
# add_dependencies. A file whose file-local names clash with another's in
# its batch is named in SKIP and compiled alone (zq_unity).
#   zq_add_test_program(program PREFIX p SOURCES file... [LIBS ...] [SKIP file...])
function(zq_add_test_program name)
  cmake_parse_arguments(A "" "PREFIX" "SOURCES;LIBS;SKIP" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} zq_test_main GTest::gtest GTest::gmock)
  zq_test_options(${name})
  # A fixture in a file's anonymous namespace is a header's to the compiler
  # in a batch: not a fault here.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  zq_unity(${name} BATCH 16 SKIP ${A_SKIP})
  foreach(src IN LISTS A_SOURCES)
    get_filename_component(file ${src} NAME)
    get_filename_component(n ${src} NAME_WE)
    add_library(${A_PREFIX}${n} OBJECT ${CMAKE_BINARY_DIR}/zq_test_file.h)
    set_target_properties(${A_PREFIX}${n} PROPERTIES LINKER_LANGUAGE CXX)
    # The program takes the file's libraries with their headers too.
    target_link_libraries(${name} PRIVATE ${A_PREFIX}${n}
      "$<TARGET_PROPERTY:${A_PREFIX}${n},LINK_LIBRARIES>")
    zq_register_test(${A_PREFIX}${n} ${name} --zq_source=${file})
  endforeach()
endfunction()
