#!/bin/bash
# Runs one fuzzing harness (fuzz/NAME.cpp) for SECONDS under libFuzzer with
# AddressSanitizer and UBSan: builds build/fuzz with clang, starts from the
# harness's regression corpus and the seeds of fuzz/seeds/NAME, keeps what
# it learns in build/fuzz/corpus/NAME and writes a reproducer of any fault
# to build/fuzz/found/NAME (copy it into fuzz/corpus/NAME with the mend).
# Prints the executions and the line coverage of the harness's target. One process: the
# machine is shared. Runs side by side may share the build folder (its
# configure and build steps take turns); ZQ_FUZZ_BUILD names another.
#   tools/fuzz.sh NAME SECONDS [more libFuzzer options]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="${1:?harness name}" seconds="${2:?seconds}"
shift 2
out="${ZQ_FUZZ_BUILD:-$root/build/fuzz}"
export CCACHE_DIR="${CCACHE_DIR:-/var/cache/zq/ccache}" CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# Builds the harness in the folder $1 with the cache options that follow,
# one caller at a time per folder.
build() {
  local dir="$1"; shift
  mkdir -p "$dir"
  (
    flock 9
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
    cmake --build "$dir" -j "${ZQ_JOBS:-4}" --target "fuzz_$name" >/dev/null
  ) 9>"$dir/.fuzz-build.lock"
}
build "$out" -DZQ_FUZZ=ON
corpus="$out/corpus/$name" found="$out/found/$name"
mkdir -p "$corpus" "$found"
# A harness built under the API library's rules shares its regression corpus.
source="${name%_api}"
seeds=("$root/fuzz/corpus/$source")
[ -d "$root/fuzz/seeds/$source" ] && seeds+=("$root/fuzz/seeds/$source")
log="$out/$name.log"
"$out/bin/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -print_coverage=1 -artifact_prefix="$found/" "$@" "$corpus" "${seeds[@]}" 2>"$log" \
  || { tail -40 "$log"; exit 1; }
grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$log"

# Line coverage of the harness's target: the corpus replayed by a build with
# coverage mapping.
case "$name" in
  wire_status) target=(api/wire/zqxdrctrl.cpp api/wire/zqxdrtext.cpp) ;;
  wire_*) target=(api/wire) ;;
  crypt_*) target=(crypt) ;;
  entry_text) target=(api/calls/zqentrytext.cpp api/calls/zqblockcode.cpp apiutil/utlcomp.cpp) ;;
  reply_parts) target=(api/calls/zqstitch.cpp api/wire/zqxdrquery.cpp) ;;
  api_codec) target=(api/support/zqcodec{qual,asn,val,io,set}.cpp) ;;
  alert_message) target=(api/support/zqalerttext.cpp) ;;
  qual_text) target=(api/support/zqqualtok.cpp api/support/zqqualparse.cpp api/support/zqqualopnd.cpp) ;;
  sfc_text) target=(zqsfc/zfc{util,bytes,coord,prop,proplist,prefstate}.cpp) ;;
  sfc_readers) target=(zqsfc/zfc{value,valuelocale,entlst,sort,qualtext,currcodes}.cpp
    util/gnd{ate,atefmt,ateparse,ttm,ttmfmt,ttmmatch,ttmparse,tutil}.cpp) ;;
  mb_file*) target=(util/genutil/mbfile.cpp) ;;
  sfc_views) target=(zqsfc/zfcvuitext.cpp) ;;
  sfc_container) target=(zqsfc/zfccontread.cpp) ;;
  sfc_decode) target=(zqsfc/zfcdecode.cpp zqsfc/zfcmenudecode.cpp) ;;
  odbc_text) target=(odbc/sql{lex,parse,parseexpr,semantic,select,qualify,typecheck,tree}.cpp odbc/odbcconnect.cpp) ;;
  odbc_values) target=(odbc/odbcconv{sql,date,num}.cpp) ;;
  date_text) target=(api/support/zqdtparse.cpp api/support/zqdtlocl.cpp) ;;
  api_texts) target=(api/support/zqmenutree.cpp api/calls/zqreportfiles.cpp) ;;
  xml_readers) target=(xmlutil) ;;
  xml_objects) target=(xmlutil/xml{entry,entrylist,forms,formparts,fieldparts,menus,workflow,actions,assign,containers,entrydata}.cpp) ;;
  def_rewrite) target=(apiutil/utldefrw.cpp) ;;
  cache_file) target=(user/services/cscachefile.cpp) ;;
  cs_readers) target=(user/services/csreaders.cpp zqsfc/zfc{schmaform,schmaread,fielddisp,vuilist,menuread,contread}.cpp
    zqsfc/zfc{actlinkread,actblock,actnkeys,deftext,dispinst,propstoreread}.cpp) ;;
  task_file) target=(user/zquser/objectlist/taskfiletext.cpp) ;;
  report_style) target=(user/services/csrepdef.cpp user/services/csrepsep.cpp) ;;
  search_file) target=(user/services/cssrhfile.cpp) ;;
  macro_file) target=(user/zquser/macro) ;;
  picture_read) target=(platform/picture) ;;
  pref_section) target=(zqsfc/zfcsecttext.cpp) ;;
  report_text) target=(user/services/reporttext.cpp) ;;
  mb_text*) target=(util/genutil/mb{codeset,conv,file,init,japan,mime,count,string,text}.cpp) ;;
  *) target=() ;;
esac
cov="$out-coverage"
build "$cov" -DZQ_FUZZ_COVERAGE=ON
LLVM_PROFILE_FILE="$cov/$name.profraw" "$cov/bin/fuzz_$name" "$corpus" "${seeds[@]}" >/dev/null
llvm-profdata-14 merge -o "$cov/$name.profdata" "$cov/$name.profraw"
# The report's own source filter does not match the paths the build records
# (build/X/../../file), so the target's files are picked from the line
# counts by the end of their path: a folder or one file.
pattern=""
for t in "${target[@]}"; do
  case "$t" in
    *.cpp) part="/${t//./\\.}\$" ;;
    *) part="/$t/" ;;
  esac
  pattern="${pattern:+$pattern|}$part"
done
llvm-cov-14 export -format=lcov "$cov/bin/fuzz_$name" -instr-profile="$cov/$name.profdata" |
  re="${pattern:-.}" awk '/^SF:/ {keep = substr($0, 4) ~ ENVIRON["re"]} keep && /^LF:/ {lines += substr($0, 4)}
    keep && /^LH:/ {hit += substr($0, 4)}
    END {printf "line coverage of the target: %.2f%% of %d lines (%d missed)\n", lines ? 100 * hit / lines : 0, lines, lines - hit}'
