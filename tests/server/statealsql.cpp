// What a stateful server answers when an active link's SQL command (116) or
// process (117) runs on the server: the rows of the fixture's "sqlrow"
// statements and the result of its "process" statement, as for 59 and 61;
// after "redirect" statements, the redirection instead: the status entry
// 9100 with the next statement's text as the first cell of the only row
// (116) or as the process output (117). A returned command, when asked for, is
// "<active link> command".
//
// A name that starts with "*" is one of the server's own processes
// (statecentral.cpp): what it does itself answers with an empty output, a
// failure with its status alone.
//
// Each request leaves one line on the server's standard output:
//   116 <active link> <selector> <selector> time <t> keywords <n>
//       parameters <n> max <n> wanted <mask>
//   117 <active link> <selector> <selector> <selector> time <t> keywords <n>
//       parameters <n> wanted <mask>
// followed, when there are parameters, by
//   params 117 <field id>:<type> <text>|...  (type int, char or the
//       number)
#include <cstdio>
#include <algorithm>
#include <cstring>

#include "state.h"
#include "zqxdrnames.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

constexpr int32_t kRedirected = 9100;
constexpr uint32_t kWantMatchesOrOutput = 1, kWantCommand = 2;

Bytes CountedText(const std::string &text) {
  return text.empty() ? Word(0) : Counted(reinterpret_cast<const uint8_t *>(text.c_str()), text.size() + 1);
}

// "<field id>:<type> <text>" per item, joined by "|" (type int, char or
// the data type's number).
std::string ItemsText(const ZQFieldValueList &list) {
  std::string out;
  for (uint32_t i = 0; i < list.numItems; i++) {
    const ZQValueStruct &v = list.items[i].value;
    const std::string type = v.dataType == ZQDATA_TYPE_INTEGER ? "int"
                             : v.dataType == ZQDATA_TYPE_CHAR  ? "char"
                                                               : std::to_string(v.dataType);
    out += (i ? "|" : "") + std::to_string(list.items[i].fieldId) + ":" + type + " " + ValueText(v);
  }
  return out;
}

}  // namespace

std::string State::NextRedirect() {
  if (redirects_.empty()) return "";
  return redirects_[std::min(redirectsSent_++, redirects_.size() - 1)];
}

bool State::GetListSQLForActiveLink(Request &r, const ZQControlPart &, Answer *a) {
  char *name = r.Name();
  uint32_t selector1 = 0, max = 0, wanted = 0;
  int32_t selector2 = 0, time = 0;
  if (!name || !r.Unsigned(&selector1) || !r.Int(&selector2) || !r.Int(&time)) return false;
  ZQFieldValueList *keywords = r.Values();
  ZQFieldValueList *parameters = keywords ? r.Values() : nullptr;
  if (!parameters || !r.Unsigned(&max) || !r.Unsigned(&wanted)) return false;
  printf("116 %s %u %d time %d keywords %u parameters %u max %u wanted %u\n", name, selector1, selector2, time,
         keywords->numItems, parameters->numItems, max, wanted);
  fflush(stdout);
  std::vector<std::vector<ZQValueStruct>> cells;
  Messages status;
  std::string redirect = NextRedirect();
  if (redirect.empty()) {
    size_t n = max && max < sqlRows_.size() ? max : sqlRows_.size();
    for (size_t i = 0; i < n; i++) {
      cells.emplace_back();
      for (const Value &v : sqlRows_[i]) cells.back().push_back(v.get());
    }
  } else {
    ZQValueStruct text{};
    text.dataType = ZQDATA_TYPE_CHAR;
    text.u.charVal = &redirect[0];
    cells.push_back({text});
    status.push_back({0, kRedirected, "Redirected", ""});
  }
  std::vector<ZQValueList> rows;
  for (auto &row : cells) rows.push_back({uint32_t(row.size()), row.empty() ? nullptr : row.data()});
  ZQValueListList list{uint32_t(rows.size()), rows.empty() ? nullptr : rows.data()};
  Bytes part = Code(xdr_ZQValueListList, list);
  Append(&part, Word(wanted & kWantMatchesOrOutput ? uint32_t(rows.size()) : 0));
  Append(&part, CountedText(wanted & kWantCommand ? std::string(name) + " command" : ""));
  Append(&part, StatusBytes(status));
  a->parts.push_back(std::move(part));
  return true;
}

bool State::ExecuteProcessForActiveLink(Request &r, const ZQControlPart &, Answer *a) {
  char *name = r.Name();
  uint32_t selector1 = 0, wanted = 0;
  int32_t selector2 = 0, selector3 = 0, time = 0;
  if (!name || !r.Unsigned(&selector1) || !r.Int(&selector2) || !r.Int(&selector3) || !r.Int(&time)) return false;
  ZQFieldValueList *keywords = r.Values();
  ZQFieldValueList *parameters = keywords ? r.Values() : nullptr;
  if (!parameters || !r.Unsigned(&wanted)) return false;
  printf("117 %s %u %d %d time %d keywords %u parameters %u wanted %u\n", name, selector1, selector2, selector3,
         time, keywords->numItems, parameters->numItems, wanted);
  if (parameters->numItems) printf("params 117 %s\n", ItemsText(*parameters).c_str());
  fflush(stdout);
  OwnProcess own = name[0] == '*' ? RunServerProcess(name, *parameters, &a->error) : OwnProcess::kAsAnyProcess;
  if (own == OwnProcess::kFailed) return true;
  if (own == OwnProcess::kDone) {
    Bytes part = Word(0);
    Append(&part, CountedText(""));
    Append(&part, CountedText(wanted & kWantCommand ? std::string(name) + " command" : ""));
    Append(&part, StatusBytes({}));
    a->parts.push_back(std::move(part));
    return true;
  }
  std::string redirect = NextRedirect();
  bool redirected = !redirect.empty();
  bool output = redirected || (wanted & kWantMatchesOrOutput);
  Bytes part = Word(output && !redirected ? uint32_t(processStatus_) : 0);
  Append(&part, CountedText(!output ? "" : redirected ? redirect : processOutput_));
  Append(&part, CountedText(wanted & kWantCommand ? std::string(name) + " command" : ""));
  Messages status;
  if (redirected) status.push_back({0, kRedirected, "Redirected", ""});
  Append(&part, StatusBytes(status));
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace testserver
