# The fuzzing harnesses of the decoders of outside input, built natively
# over libtirpc (lists bounded as the client's run time bounds them, see
# tests/server/wirebounds.cpp). With ZQ_FUZZ (clang, tools/fuzz.sh) each is
# a libFuzzer program; otherwise each replays its regression corpus under
# AddressSanitizer and UBSan as a host test that CI runs.
option(ZQ_FUZZ "Build the harnesses as libFuzzer programs (clang)" OFF)
option(ZQ_FUZZ_COVERAGE "Build the replays with coverage mapping instead (clang)" OFF)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TIRPC REQUIRED IMPORTED_TARGET libtirpc)
set(zq_fuzz_dir ${CMAKE_SOURCE_DIR}/fuzz)
# XDR routines are called through the classic catch-all routine type, as
# every ONC RPC run time calls them: not a fault the function check should
# stop at.
set(zq_fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
set(zq_fuzz_lib_flags ${zq_fuzz_sanitizers})
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND zq_fuzz_sanitizers -fno-sanitize=function)
  list(APPEND zq_fuzz_lib_flags -fno-sanitize=function)
endif()
if(ZQ_FUZZ)
  list(PREPEND zq_fuzz_sanitizers -fsanitize=fuzzer)
  list(APPEND zq_fuzz_lib_flags -fsanitize=fuzzer-no-link)
elseif(ZQ_FUZZ_COVERAGE)
  set(zq_fuzz_sanitizers -fprofile-instr-generate -fcoverage-mapping)
  set(zq_fuzz_lib_flags ${zq_fuzz_sanitizers})
endif()

# The records' Free functions and heap, which the decoders' libraries
# release their results with: compiled once for all of them.
file(GLOB zq_fuzz_free_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/api/records/zqfree*.cpp)
add_library(zq_fuzz_records STATIC ${zq_fuzz_free_sources} ${CMAKE_SOURCE_DIR}/api/records/zqheap.cpp
  ${CMAKE_SOURCE_DIR}/platform/pool/poolnative.cpp)
target_compile_features(zq_fuzz_records PUBLIC cxx_std_20)
target_include_directories(zq_fuzz_records PUBLIC ${CMAKE_SOURCE_DIR}/api/include ${CMAKE_SOURCE_DIR}/platform/pool
  PRIVATE ${CMAKE_SOURCE_DIR}/api/records)
target_compile_options(zq_fuzz_records PRIVATE ${zq_fuzz_lib_flags})
# The same for the benchmarks, without the sanitizers (as zq_bench_mb_api);
# built only for them (tools/bench.sh), not by the test command.
if(NOT ZQ_FUZZ AND NOT ZQ_FUZZ_COVERAGE)
  add_library(zq_bench_records STATIC EXCLUDE_FROM_ALL ${zq_fuzz_free_sources} ${CMAKE_SOURCE_DIR}/api/records/zqheap.cpp
    ${CMAKE_SOURCE_DIR}/platform/pool/poolnative.cpp)
  target_compile_features(zq_bench_records PUBLIC cxx_std_20)
  target_include_directories(zq_bench_records PUBLIC ${CMAKE_SOURCE_DIR}/api/include ${CMAKE_SOURCE_DIR}/platform/pool
    PRIVATE ${CMAKE_SOURCE_DIR}/api/records)
  target_compile_options(zq_bench_records PRIVATE -O2)
endif()

# The wire routines, compiled once and linked two ways: zq_fuzz_wire codes
# between equal code sets only (the multibyte functions stop the run if
# reached), zq_fuzz_wire_codesets converts with the multibyte library as the
# API utility library carries it.
file(GLOB zq_fuzz_wire_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/api/wire/zqxdr*.cpp)
add_library(zq_fuzz_wire_routines STATIC ${zq_fuzz_wire_sources} ${CMAKE_SOURCE_DIR}/api/wire/zqwirestate.cpp
  ${CMAKE_SOURCE_DIR}/tests/server/wirebounds.cpp)
target_include_directories(zq_fuzz_wire_routines PUBLIC ${CMAKE_SOURCE_DIR}/api/include
  ${CMAKE_SOURCE_DIR}/api/wire ${CMAKE_SOURCE_DIR}/util/genutil)
target_compile_options(zq_fuzz_wire_routines PRIVATE -Wno-cast-function-type ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_wire_routines PUBLIC zq_fuzz_records PkgConfig::TIRPC)
target_link_options(zq_fuzz_wire_routines INTERFACE -Wl,--wrap=xdr_array,--wrap=xdr_bytes,--wrap=xdr_string)
# Not in batches, as the product compiles them: most routine files keep
# file-local coders of the same spelling (Control, Byte), which a batch
# would join in one file scope.
add_library(zq_fuzz_wire_stubs STATIC ${CMAKE_SOURCE_DIR}/bench/wire_tirpc_stubs.cpp)
target_compile_options(zq_fuzz_wire_stubs PRIVATE ${zq_fuzz_lib_flags})
target_include_directories(zq_fuzz_wire_stubs PRIVATE ${CMAKE_SOURCE_DIR}/util/genutil)
add_library(zq_fuzz_wire INTERFACE)
target_link_libraries(zq_fuzz_wire INTERFACE zq_fuzz_wire_routines zq_fuzz_wire_stubs)
add_library(zq_fuzz_wire_codesets INTERFACE)
target_link_libraries(zq_fuzz_wire_codesets INTERFACE zq_fuzz_wire_routines zq_fuzz_mb_api)

# The entry-list text, the compressed blocks and the joining of reply
# parts, the value codecs and the compression routines (Western code set only).
find_package(ZLIB REQUIRED)
add_library(zq_fuzz_api STATIC ${CMAKE_SOURCE_DIR}/api/calls/zqentrytext.cpp
  ${CMAKE_SOURCE_DIR}/api/calls/zqblockcode.cpp ${CMAKE_SOURCE_DIR}/api/calls/zqstitch.cpp
  ${CMAKE_SOURCE_DIR}/api/support/zqcodecval.cpp
  ${CMAKE_SOURCE_DIR}/api/support/zqcodecio.cpp ${CMAKE_SOURCE_DIR}/api/support/zqcodecset.cpp
  ${CMAKE_SOURCE_DIR}/apiutil/utlcomp.cpp ${CMAKE_SOURCE_DIR}/apiutil/utlcrc.cpp ${zq_fuzz_dir}/mbwestern.cpp
  ${CMAKE_SOURCE_DIR}/api/support/zqalerttext.cpp)
target_include_directories(zq_fuzz_api PUBLIC ${zq_fuzz_dir}/shim ${CMAKE_SOURCE_DIR}/api/records
  ${CMAKE_SOURCE_DIR}/api/support ${CMAKE_SOURCE_DIR}/api/calls ${CMAKE_SOURCE_DIR}/apiutil)
target_compile_options(zq_fuzz_api PRIVATE -Wno-cast-function-type ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_api PUBLIC zq_fuzz_wire zq_fuzz_crypt ZLIB::ZLIB)

add_library(zq_fuzz_crypt STATIC ${zqcrypt_host_sources})
target_include_directories(zq_fuzz_crypt PUBLIC ${CMAKE_SOURCE_DIR}/crypt)
target_compile_options(zq_fuzz_crypt PRIVATE ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_crypt PUBLIC OpenSSL::Crypto)
zq_unity(zq_fuzz_crypt)

# One harness: fuzz/NAME.cpp, its regression corpus fuzz/corpus/NAME (or
# fuzz/SOURCE.cpp and fuzz/corpus/SOURCE, for one harness built twice).
if(NOT ZQ_FUZZ)
  # The replay main, the same for every harness: compiled once.
  add_library(zq_fuzz_replay OBJECT ${zq_fuzz_dir}/replay.cpp)
  target_compile_features(zq_fuzz_replay PRIVATE cxx_std_20)
  target_compile_options(zq_fuzz_replay PRIVATE ${zq_fuzz_sanitizers})
endif()

function(zq_add_fuzzer name lib)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SOURCE" "")
  set(source ${name})
  if(arg_SOURCE)
    set(source ${arg_SOURCE})
  endif()
  add_executable(fuzz_${name} ${zq_fuzz_dir}/${source}.cpp)
  target_compile_features(fuzz_${name} PRIVATE cxx_std_20)
  target_compile_options(fuzz_${name} PRIVATE ${zq_fuzz_sanitizers} -Wno-cast-function-type)
  target_link_options(fuzz_${name} PRIVATE ${zq_fuzz_sanitizers})
  target_link_libraries(fuzz_${name} PRIVATE ${lib})
  if(NOT ZQ_FUZZ)
    target_link_libraries(fuzz_${name} PRIVATE zq_fuzz_replay)
  endif()
  add_test(NAME fuzz_${name} COMMAND fuzz_${name} ${zq_fuzz_dir}/corpus/${source})
endfunction()

foreach(h wire_qual wire_replies)
  zq_add_fuzzer(${h} zq_fuzz_wire)
endforeach()
zq_add_fuzzer(wire_status zq_fuzz_wire_codesets)
# The replies of the other procedures, from the client's stub lists (the
# login stubs' reply coders live with their rows).
zq_add_fuzzer(wire_objects zq_fuzz_wire)
target_sources(fuzz_wire_objects PRIVATE ${CMAKE_SOURCE_DIR}/api/session/zqloginstubs.cpp)
target_include_directories(fuzz_wire_objects PRIVATE ${CMAKE_SOURCE_DIR}/api/session
  ${CMAKE_SOURCE_DIR}/api/stubs)
zq_add_fuzzer(wire_value zq_fuzz_api)
foreach(h crypt_base64 crypt_decrypt)
  zq_add_fuzzer(${h} zq_fuzz_crypt)
endforeach()
zq_add_fuzzer(entry_text zq_fuzz_api)
zq_add_fuzzer(reply_parts zq_fuzz_api)
zq_add_fuzzer(alert_message zq_fuzz_api)

# The API's codecs of the texts the server keeps qualifications and
# assignments in, over the multibyte library as the API utility library
# carries it (their lengths may count in other code sets).
add_library(zq_fuzz_codec STATIC ${CMAKE_SOURCE_DIR}/api/support/zqcodecqual.cpp
  ${CMAKE_SOURCE_DIR}/api/support/zqcodecasn.cpp ${CMAKE_SOURCE_DIR}/api/support/zqcodecval.cpp
  ${CMAKE_SOURCE_DIR}/api/support/zqcodecio.cpp ${CMAKE_SOURCE_DIR}/api/support/zqcodecset.cpp)
target_include_directories(zq_fuzz_codec PUBLIC ${zq_fuzz_dir}/shim ${CMAKE_SOURCE_DIR}/api/records
  ${CMAKE_SOURCE_DIR}/api/support ${CMAKE_SOURCE_DIR}/api/include ${CMAKE_SOURCE_DIR}/api/wire)
target_compile_options(zq_fuzz_codec PRIVATE -Wno-cast-function-type ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_codec PUBLIC zq_fuzz_mb_api zq_fuzz_records PkgConfig::TIRPC)
zq_add_fuzzer(api_codec zq_fuzz_codec)

# The qualification text parser, with stand-ins for the keyword table and
# the date readers (fuzz/qual_text.cpp).
add_library(zq_fuzz_qual STATIC ${CMAKE_SOURCE_DIR}/api/support/zqqualtok.cpp
  ${CMAKE_SOURCE_DIR}/api/support/zqqualparse.cpp ${CMAKE_SOURCE_DIR}/api/support/zqqualopnd.cpp)
target_compile_features(zq_fuzz_qual PRIVATE cxx_std_17)
target_compile_options(zq_fuzz_qual PRIVATE ${zq_fuzz_lib_flags})
target_compile_definitions(zq_fuzz_qual PUBLIC MBUTIL_API=)
target_link_libraries(zq_fuzz_qual PUBLIC zq_fuzz_api)
zq_add_fuzzer(qual_text zq_fuzz_qual)

# The multibyte library under each build's rules: as zcmn63 carries it and,
# with MB_API_BUILD, as the API utility library does. fuzz/shim/win stands in
# for the few Windows calls it makes.
include(${CMAKE_SOURCE_DIR}/util/genutil/mbsources.cmake)
# The C run time's Windows names of functions glibc has under others.
set(zq_fuzz_crt_names _stricmp=strcasecmp _strnicmp=strncasecmp _strdup=strdup
  _msize=malloc_usable_size)
# zq_bench_mb_api is the API rules' build for the benchmarks: optimised and
# without the sanitizers, which would slow both sides of a comparison.
set(zq_mb_builds zq_fuzz_mb_common zq_fuzz_mb_api)
if(NOT ZQ_FUZZ AND NOT ZQ_FUZZ_COVERAGE)
  list(APPEND zq_mb_builds zq_bench_mb_api)
endif()
foreach(lib IN LISTS zq_mb_builds)
  add_library(${lib} STATIC ${mb_shared_sources})
  target_compile_features(${lib} PRIVATE cxx_std_20)
  target_include_directories(${lib} PRIVATE ${zq_fuzz_dir}/shim/win
    PUBLIC ${CMAKE_SOURCE_DIR}/util/genutil)
  target_compile_definitions(${lib} PUBLIC MBUTIL_API=
    PRIVATE ${zq_fuzz_crt_names})
endforeach()
target_compile_options(zq_fuzz_mb_common PRIVATE ${zq_fuzz_lib_flags})
target_compile_options(zq_fuzz_mb_api PRIVATE ${zq_fuzz_lib_flags})
target_compile_definitions(zq_fuzz_mb_api PRIVATE MB_API_BUILD)
if(TARGET zq_bench_mb_api)
  set_target_properties(zq_bench_mb_api PROPERTIES EXCLUDE_FROM_ALL ON)
  target_compile_options(zq_bench_mb_api PRIVATE -O2)
  target_compile_definitions(zq_bench_mb_api PRIVATE MB_API_BUILD)
endif()
zq_add_fuzzer(mb_text zq_fuzz_mb_common)
zq_add_fuzzer(mb_text_api zq_fuzz_mb_api SOURCE mb_text)
# The whole-file converters, over files of their own.
zq_add_fuzzer(mb_file zq_fuzz_mb_common)
zq_add_fuzzer(mb_file_api zq_fuzz_mb_api SOURCE mb_file)

# The definition-text readers of the foundation classes (counted texts, byte
# and point lists, property lists, the local state records of central user
# files) with the text type, over the multibyte
# library as zcmn63 carries it; fuzz/sfcstandins.cpp stands in for the
# assertion reporter and the keep-awake guard. Export decorations are empty.
add_library(zq_fuzz_sfc STATIC
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcutil.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcbytes.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfccoord.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcprop.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcproplist.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcclist.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcdecode.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcvalueimpl.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcprefstate.cpp
  ${CMAKE_SOURCE_DIR}/util/genutil/genstr.cpp ${CMAKE_SOURCE_DIR}/util/genutil/genstredit.cpp
  ${CMAKE_SOURCE_DIR}/util/genutil/genstrheap.cpp
  ${CMAKE_SOURCE_DIR}/util/genutil/genstrfind.cpp ${CMAKE_SOURCE_DIR}/util/genutil/genstrslice.cpp
  ${CMAKE_SOURCE_DIR}/util/genutil/genlist.cpp ${zq_fuzz_dir}/sfcstandins.cpp)
target_compile_features(zq_fuzz_sfc PUBLIC cxx_std_20)
target_include_directories(zq_fuzz_sfc PRIVATE ${zq_fuzz_dir}/shim/win ${CMAKE_SOURCE_DIR}/api/records
  PUBLIC ${CMAKE_SOURCE_DIR}/zqsfc ${CMAKE_SOURCE_DIR}/util ${CMAKE_SOURCE_DIR}/api/include)
target_compile_definitions(zq_fuzz_sfc PRIVATE ${zq_fuzz_crt_names})
# The text type declares its formatting members with the Windows printf rules.
target_compile_options(zq_fuzz_sfc PUBLIC "-D__declspec(x)=" -Wno-format PRIVATE ${zq_fuzz_lib_flags} -Wno-cast-function-type)
target_link_libraries(zq_fuzz_sfc PUBLIC zq_fuzz_mb_common zq_fuzz_records)
zq_unity(zq_fuzz_sfc)
zq_add_fuzzer(sfc_text zq_fuzz_sfc)
# The section texts of the preference sets: writes among other keys.
zq_add_fuzzer(pref_section zq_fuzz_sfc)
target_sources(fuzz_pref_section PRIVATE ${CMAKE_SOURCE_DIR}/zqsfc/zfcsecttext.cpp)
# The readers of typed values (currency values included), entry-list
# columns, qualifications, named searches and currency lists (with the
# limits that hold them), and dates and times as typed, with the decimal,
# currency, date, time, calendar and message layers their files call;
# fuzz/sfcdefstandins.cpp stands in for the locks and time zone of the
# date classes, the Windows file, code-page, catalog and resource layers.
add_library(zq_fuzz_sfcdef STATIC
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcvalue.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcvaluecalc.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcvaluecmp.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcvaluelocale.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcentlst.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcsort.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcqual.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcqualop.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcqualref.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcqualtext.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfclist.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcfunccur.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcstrct.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcentry.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcclone.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcdecml.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcdeftext.cpp
  ${CMAKE_SOURCE_DIR}/util/gncurncy.cpp ${CMAKE_SOURCE_DIR}/util/gndecml.cpp
  ${CMAKE_SOURCE_DIR}/util/genutil/genstrenc.cpp ${CMAKE_SOURCE_DIR}/util/genutil/genstrpath.cpp
  ${CMAKE_SOURCE_DIR}/api/records/zqcopyval.cpp ${CMAKE_SOURCE_DIR}/util/clclocale.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcmsg.cpp ${CMAKE_SOURCE_DIR}/util/gntime.cpp
  ${CMAKE_SOURCE_DIR}/util/genutil/genstrfmt.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfccurrcodes.cpp
  ${CMAKE_SOURCE_DIR}/util/gndate.cpp ${CMAKE_SOURCE_DIR}/util/gndatefmt.cpp
  ${CMAKE_SOURCE_DIR}/util/gndateparse.cpp ${CMAKE_SOURCE_DIR}/util/gndttm.cpp
  ${CMAKE_SOURCE_DIR}/util/gndttmfmt.cpp ${CMAKE_SOURCE_DIR}/util/gndttmmatch.cpp
  ${CMAKE_SOURCE_DIR}/util/gndttmparse.cpp ${CMAKE_SOURCE_DIR}/util/gndtutil.cpp
  ${CMAKE_SOURCE_DIR}/util/gntmconv.cpp ${CMAKE_SOURCE_DIR}/api/support/zqcalndr.cpp
  ${CMAKE_SOURCE_DIR}/api/calls/zqdaynum.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfclimit.cpp ${CMAKE_SOURCE_DIR}/api/records/zqcopydef.cpp
  ${CMAKE_SOURCE_DIR}/api/records/zqcopyqual.cpp
  ${zq_fuzz_dir}/sfcdefstandins.cpp)
target_include_directories(zq_fuzz_sfcdef PRIVATE ${zq_fuzz_dir}/shim/win ${CMAKE_SOURCE_DIR}/api/records)
target_compile_definitions(zq_fuzz_sfcdef PRIVATE ${zq_fuzz_crt_names} _stat=stat _vsnprintf=vsnprintf)
# The C run time's measuring printf, which glibc spells with a null buffer.
set_source_files_properties(${CMAKE_SOURCE_DIR}/util/genutil/genstrfmt.cpp TARGET_DIRECTORY zq_fuzz_sfcdef
  PROPERTIES COMPILE_OPTIONS "-D_vscprintf(f,a)=vsnprintf(nullptr,0,f,a)")
# The Windows headers' FALSE, which the limits take from them.
set_source_files_properties(${CMAKE_SOURCE_DIR}/zqsfc/zfclimit.cpp TARGET_DIRECTORY zq_fuzz_sfcdef
  PROPERTIES COMPILE_DEFINITIONS FALSE=0)
target_compile_options(zq_fuzz_sfcdef PRIVATE ${zq_fuzz_lib_flags} -Wno-cast-function-type)
target_link_libraries(zq_fuzz_sfcdef PUBLIC zq_fuzz_sfc)
# Not in batches: the harnesses link only the files they reach, and a batch
# reaches the file layer's calls, which these libraries leave out.
zq_add_fuzzer(sfc_readers zq_fuzz_sfcdef)
# The decoders of definition values and character-menu chunks into API
# structures, over the same.
target_sources(zq_fuzz_sfcdef PRIVATE ${CMAKE_SOURCE_DIR}/zqsfc/zfcmenudecode.cpp)
zq_add_fuzzer(sfc_decode zq_fuzz_sfcdef)
# The display texts kept with a form's views, over the same.
target_sources(zq_fuzz_sfcdef PRIVATE ${CMAKE_SOURCE_DIR}/zqsfc/zfcvuitext.cpp)
zq_add_fuzzer(sfc_views zq_fuzz_sfcdef)
# The container reader of the definition caches, with the container and
# reference classes; fuzz/sfccontstandins.cpp stands in for the server calls
# the container's file holds besides it.
add_library(zq_fuzz_sfccont STATIC ${CMAKE_SOURCE_DIR}/zqsfc/zfccontread.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfccontainer.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcobject.cpp
  ${CMAKE_SOURCE_DIR}/zqsfc/zfcref.cpp ${zq_fuzz_dir}/sfccontstandins.cpp)
target_include_directories(zq_fuzz_sfccont PRIVATE ${zq_fuzz_dir}/shim/win ${CMAKE_SOURCE_DIR}/api/records)
target_compile_definitions(zq_fuzz_sfccont PRIVATE ${zq_fuzz_crt_names})
target_compile_options(zq_fuzz_sfccont PRIVATE ${zq_fuzz_lib_flags} -Wno-cast-function-type)
target_link_libraries(zq_fuzz_sfccont PUBLIC zq_fuzz_sfcdef)
zq_add_fuzzer(sfc_container zq_fuzz_sfccont)

# The ODBC driver's SQL engine and connection strings, over the tests'
# tables in memory and their stand-ins for the API's dates: the harnesses'
# and the driver's native tests' (tests/odbc/HostTools.cmake) one build.
include(${CMAKE_SOURCE_DIR}/odbc/HostSources.cmake)
add_library(zq_fuzz_odbc STATIC ${zqodbc_portable_sources} ${zqodbc_engine_sources}
  ${CMAKE_SOURCE_DIR}/tests/odbc/memtable.cpp ${CMAKE_SOURCE_DIR}/tests/odbc/memscan.cpp
  ${CMAKE_SOURCE_DIR}/tests/odbc/hoststandins.cpp)
target_compile_features(zq_fuzz_odbc PUBLIC cxx_std_20)
target_include_directories(zq_fuzz_odbc PUBLIC ${CMAKE_SOURCE_DIR}/odbc ${CMAKE_SOURCE_DIR}/tests/odbc
  ${CMAKE_SOURCE_DIR}/api/include PRIVATE ${CMAKE_SOURCE_DIR}/api/records)
target_compile_options(zq_fuzz_odbc PRIVATE ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_odbc PUBLIC zq_fuzz_mb_api zq_fuzz_records)
zq_unity(zq_fuzz_odbc SKIP ${CMAKE_SOURCE_DIR}/odbc/sqlqualify.cpp)
zq_add_fuzzer(odbc_text zq_fuzz_odbc)
# The driver's value conversions, over the same.
zq_add_fuzzer(odbc_values zq_fuzz_odbc)

# The API's readers of date and time texts and their locale tables, over a
# United States English stand-in of the system locale (fuzz/date_text.cpp).
add_library(zq_fuzz_dates STATIC ${CMAKE_SOURCE_DIR}/api/support/zqdtparse.cpp
  ${CMAKE_SOURCE_DIR}/api/support/zqdtlocl.cpp ${CMAKE_SOURCE_DIR}/api/support/zqcalndr.cpp)
target_compile_features(zq_fuzz_dates PUBLIC cxx_std_20)
target_include_directories(zq_fuzz_dates PUBLIC ${zq_fuzz_dir}/shim/win ${CMAKE_SOURCE_DIR}/api/include
  ${CMAKE_SOURCE_DIR}/api/support ${CMAKE_SOURCE_DIR}/apiutil)
target_compile_options(zq_fuzz_dates PRIVATE ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_dates PUBLIC zq_fuzz_mb_api)
zq_add_fuzzer(date_text zq_fuzz_dates)

# The client API's line readers: menu files and the report lines of
# active-link actions, with the records' Free (fuzz/api_texts.cpp stands in
# for the server steps a store would take afterwards).
add_library(zq_fuzz_api_texts STATIC ${CMAKE_SOURCE_DIR}/api/support/zqmenutree.cpp
  ${CMAKE_SOURCE_DIR}/api/calls/zqreportfiles.cpp)
target_compile_features(zq_fuzz_api_texts PUBLIC cxx_std_20)
target_include_directories(zq_fuzz_api_texts PUBLIC ${CMAKE_SOURCE_DIR}/api/include
  ${CMAKE_SOURCE_DIR}/api/support ${CMAKE_SOURCE_DIR}/api/calls ${CMAKE_SOURCE_DIR}/api/records
  PRIVATE ${zq_fuzz_dir}/shim/win)
# The Windows headers' truth values and the C run time's file status names.
target_compile_definitions(zq_fuzz_api_texts PRIVATE FALSE=0 TRUE=1 _stat64=stat _fstat64=fstat
  _fileno=fileno _S_IFMT=S_IFMT _S_IFREG=S_IFREG)
target_compile_options(zq_fuzz_api_texts PRIVATE ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_api_texts PUBLIC zq_fuzz_mb_api zq_fuzz_records)
zq_add_fuzzer(api_texts zq_fuzz_api_texts)

# The XML library's readers of call members and definition parts, with the
# API's status lists and Free, over trees the harness spells: the
# documents' parser is the system's DOM, on Windows only.
add_library(zq_fuzz_xml STATIC ${CMAKE_SOURCE_DIR}/xmlutil/xmlvalues.cpp
  ${CMAKE_SOURCE_DIR}/xmlutil/xmlqual.cpp ${CMAKE_SOURCE_DIR}/xmlutil/xmlobjects.cpp
  ${CMAKE_SOURCE_DIR}/xmlutil/xmlwriter.cpp ${CMAKE_SOURCE_DIR}/xmlutil/xmlnode.cpp
  ${CMAKE_SOURCE_DIR}/api/records/zqstatus.cpp ${zq_fuzz_dir}/xmlstandins.cpp)
target_compile_features(zq_fuzz_xml PUBLIC cxx_std_20)
target_include_directories(zq_fuzz_xml PUBLIC ${zq_fuzz_dir}/shim/win ${CMAKE_SOURCE_DIR}/xmlutil
  ${CMAKE_SOURCE_DIR}/api/include ${CMAKE_SOURCE_DIR}/api/records)
target_compile_options(zq_fuzz_xml PUBLIC "-D__declspec(x)=" PRIVATE ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_xml PUBLIC zq_fuzz_codec)
zq_add_fuzzer(xml_readers zq_fuzz_xml)
# Its reading and writing calls of entry calls and definitions, over the
# harness's own reader of written documents (fuzz/xml_objects.cpp).
add_library(zq_fuzz_xml_objects STATIC ${CMAKE_SOURCE_DIR}/xmlutil/xmlentry.cpp
  ${CMAKE_SOURCE_DIR}/xmlutil/xmlentrylist.cpp ${CMAKE_SOURCE_DIR}/xmlutil/xmlforms.cpp
  ${CMAKE_SOURCE_DIR}/xmlutil/xmlformparts.cpp ${CMAKE_SOURCE_DIR}/xmlutil/xmlfieldparts.cpp
  ${CMAKE_SOURCE_DIR}/xmlutil/xmlmenus.cpp ${CMAKE_SOURCE_DIR}/xmlutil/xmlworkflow.cpp
  ${CMAKE_SOURCE_DIR}/xmlutil/xmlactions.cpp ${CMAKE_SOURCE_DIR}/xmlutil/xmlassign.cpp
  ${CMAKE_SOURCE_DIR}/xmlutil/xmlcontainers.cpp ${CMAKE_SOURCE_DIR}/xmlutil/xmlentrydata.cpp)
target_compile_options(zq_fuzz_xml_objects PRIVATE ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_xml_objects PUBLIC zq_fuzz_xml)
zq_add_fuzzer(xml_objects zq_fuzz_xml_objects)

# The rewriting of a definition export file's server references.
add_library(zq_fuzz_defrw STATIC ${CMAKE_SOURCE_DIR}/apiutil/utldefrw.cpp)
target_include_directories(zq_fuzz_defrw PUBLIC ${CMAKE_SOURCE_DIR}/apiutil
  PRIVATE ${zq_fuzz_dir}/shim ${zq_fuzz_dir}/shim/win)
target_compile_options(zq_fuzz_defrw PRIVATE ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_defrw PUBLIC zq_fuzz_mb_api)
zq_add_fuzzer(def_rewrite zq_fuzz_defrw)

# The definition caches' file writer and its end-record check, over the
# text type of the foundation classes' harness.
add_library(zq_fuzz_cachefile STATIC ${CMAKE_SOURCE_DIR}/user/services/cscachefile.cpp)
target_include_directories(zq_fuzz_cachefile PUBLIC ${CMAKE_SOURCE_DIR}/user/services
  PRIVATE ${zq_fuzz_dir}/shim/win)
target_compile_options(zq_fuzz_cachefile PRIVATE ${zq_fuzz_lib_flags})
target_link_libraries(zq_fuzz_cachefile PUBLIC zq_fuzz_sfc ZLIB::ZLIB)
zq_add_fuzzer(cache_file zq_fuzz_cachefile)

# The definition caches' file readers (field and view files) as a load
# through the cache calls them, with the real readers of forms, fields and
# their displays, views, character menus, containers and active links
# with their actions, the cache entry, session, connection, menu factory
# and the cache's other files they link with; fuzz/csreadersstandins.cpp
# stands in for the client API (no server answers), the Windows thread,
# lock, file, memory and timing layers and the named locks between
# processes.
set(zq_fuzz_cs_services csreaders csdefload csdefn csalengine csmenufactry csadapter csworkspace cspref
  csslot cscachefile cscachecheck csuserview csvalidate csschema csfactry cssearch cswssearch cssrhfile
  csfldinst csfldstore csfldval csfldinfo csalhelp cscharmenu csenumnames csviewcmds csvalue csvalenum csvalfmt csvalhist
  csdefaultstext cskeptrecords csviewrecords cswflog csmacact csrepdef csrepcol csrepstat csrepsep)
set(zq_fuzz_cs_sfc schma schmaform schmaread schmaload fielddisp att curr table vuilist vuilistfind vuilistsrv
  menu menuread actlink actlinkread actlinklist action rule actblock actn actnkeys actnapi assign assignsrc
  automation alref member dispinst propstore propstoreread contread container containerload object ref
  entcache pack sumlist app apphelp roles groups server session srvinfo srvfields srvcalls srvactlinks
  listing export currency entops openwnd msgcat)
list(TRANSFORM zq_fuzz_cs_services PREPEND ${CMAKE_SOURCE_DIR}/user/services/)
list(TRANSFORM zq_fuzz_cs_services APPEND .cpp)
list(TRANSFORM zq_fuzz_cs_sfc PREPEND ${CMAKE_SOURCE_DIR}/zqsfc/zfc)
list(TRANSFORM zq_fuzz_cs_sfc APPEND .cpp)
add_library(zq_fuzz_csreaders STATIC ${zq_fuzz_cs_services} ${zq_fuzz_cs_sfc}
  ${CMAKE_SOURCE_DIR}/util/gnperf.cpp ${CMAKE_SOURCE_DIR}/util/gnlclst.cpp ${CMAKE_SOURCE_DIR}/util/gntrace.cpp
  ${CMAKE_SOURCE_DIR}/util/ostimelog.cpp ${zq_fuzz_dir}/csreadersstandins.cpp)
# The services' headers name the Windows types the shim gives.
target_include_directories(zq_fuzz_csreaders PUBLIC ${CMAKE_SOURCE_DIR}/user/services ${zq_fuzz_dir}/shim/win
  PRIVATE ${CMAKE_SOURCE_DIR}/api/records)
target_compile_definitions(zq_fuzz_csreaders PRIVATE ${zq_fuzz_crt_names} _stat=stat)
target_compile_options(zq_fuzz_csreaders PRIVATE ${zq_fuzz_lib_flags} -Wno-cast-function-type)
target_link_libraries(zq_fuzz_csreaders PUBLIC zq_fuzz_sfcdef zq_fuzz_crypt ZLIB::ZLIB)
# Not in batches, as zq_fuzz_sfcdef.
zq_add_fuzzer(cs_readers zq_fuzz_csreaders)
# Report style files, as the report list reads them from the report folders.
zq_add_fuzzer(report_style zq_fuzz_csreaders)
# The report engine's wrapping of titles and margin blocks into lines.
zq_add_fuzzer(report_text zq_fuzz_csreaders)
target_sources(fuzz_report_text PRIVATE ${CMAKE_SOURCE_DIR}/user/services/reporttext.cpp)
target_compile_definitions(fuzz_report_text PRIVATE ${zq_fuzz_crt_names})

# The macro file's reader and step parser with the player around them and
# every step kind's reader, over the services' stand-ins;
# fuzz/macrostandins.cpp stands in for the player's server operations and
# the keyword values nothing here reaches.
set(zq_fuzz_macro_sources csmaclines csmacparam csmacparse csmacread csmacplay csmacrepstep csmacwindow
  csmacstep csmacreport csmackinds csmaccurwin csmacdata csmacoption csmacsearch)
list(TRANSFORM zq_fuzz_macro_sources PREPEND ${CMAKE_SOURCE_DIR}/user/zquser/macro/)
list(TRANSFORM zq_fuzz_macro_sources APPEND .cpp)
add_library(zq_fuzz_macro STATIC ${zq_fuzz_macro_sources} ${CMAKE_SOURCE_DIR}/user/services/cswfkeyword.cpp
  ${CMAKE_SOURCE_DIR}/user/services/csmacrec.cpp ${CMAKE_SOURCE_DIR}/zqsfc/zfcuserpref.cpp
  ${zq_fuzz_dir}/macrostandins.cpp)
target_include_directories(zq_fuzz_macro PUBLIC ${CMAKE_SOURCE_DIR}/user/zquser/macro PRIVATE ${CMAKE_SOURCE_DIR}/api/records)
target_compile_definitions(zq_fuzz_macro PRIVATE ${zq_fuzz_crt_names} _stat=stat)
target_compile_options(zq_fuzz_macro PRIVATE ${zq_fuzz_lib_flags} -Wno-cast-function-type)
target_link_libraries(zq_fuzz_macro PUBLIC zq_fuzz_csreaders)
zq_add_fuzzer(macro_file zq_fuzz_macro)

# The picture readers (bitmap and packed DIB, Targa, PCX) with their
# writers: a picture that reads is written and read back unchanged.
include(${CMAKE_SOURCE_DIR}/platform/picture/sources.cmake)
add_library(zq_fuzz_picture STATIC ${zqpicture_portable_sources})
target_include_directories(zq_fuzz_picture PUBLIC ${CMAKE_SOURCE_DIR}/platform/picture)
target_compile_options(zq_fuzz_picture PRIVATE ${zq_fuzz_lib_flags})
zq_add_fuzzer(picture_read zq_fuzz_picture)

# The recent and saved search files, read, written and read back through
# a workspace of the services' test host.
zq_add_fuzzer(search_file zq_fuzz_csreaders)

# The task files' text, read and written as both programs do (no file is
# opened), with the class layer's text type over the native stand-in of the
# system headers.
add_library(zq_fuzz_taskfile STATIC ${CMAKE_SOURCE_DIR}/user/zquser/objectlist/taskfiletext.cpp)
target_compile_features(zq_fuzz_taskfile PUBLIC cxx_std_20)
target_include_directories(zq_fuzz_taskfile PUBLIC ${CMAKE_SOURCE_DIR}/user/zquser/objectlist
  ${CMAKE_SOURCE_DIR}/platform/afx ${zq_fuzz_dir}/shim/win)
target_compile_options(zq_fuzz_taskfile PUBLIC "-D__declspec(x)=" PRIVATE ${zq_fuzz_lib_flags})
zq_add_fuzzer(task_file zq_fuzz_taskfile)
