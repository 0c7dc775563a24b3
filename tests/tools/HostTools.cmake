# Every message number the product code raises has a text where the user is
# shown it from, and the texts kept by id are not written as literals
# (tools/check-strings.py --messages). The resource scripts are read through
# the target's preprocessor, as windres reads them.
if(NOT ZQ_FUZZ AND NOT ZQ_FUZZ_COVERAGE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  find_program(zq_rc_preprocessor x86_64-w64-mingw32-gcc-posix REQUIRED)
  add_test(NAME check_message_texts
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-strings.py --messages
                   ${zq_rc_preprocessor} ${CMAKE_SOURCE_DIR})
endif()
# tools/wine-run fails a program whose Wine server was ended under it, and a
# second run on one build tree is refused (with a stand-in Wine).
add_test(NAME wine_run_server_checks COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/winerun_test.sh)
