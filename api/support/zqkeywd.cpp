// The keyword table of the client API (names from the message catalog, else
// built in), keyword look-up, the values of keywords and SubstituteKeywords.
//
// The session values come from the calling thread's current session: the
// user of the copy of the control record that a qualification parse lends
// it, the last entry id and match count, the bulk-transaction flag, and the
// database, the server time and the user's groups asked of the server.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "zqkeywd.h"
#include "zqqualparse.h"

#include "zqadmin.h"
#include "zqfree.h"
#include "../records/zqheap.h"
#include "../session/zqsession.h"
#include "zqdates.h"

namespace zqkeywd {

const char *const kBuiltInNames[kLastKeyword + 1] = {
    "DEFAULT",    "USER",          "TIMESTAMP",       "TIME",         "DATE",
    "SCHEMA",     "SERVER",        "WEEKDAY",         "GROUPS",       "OPERATION",
    "HARDWARE",   "OS",            "DATABASE",        "LASTID",       "LASTCOUNT",
    "VERSION",    "VUI",           "GUIDETEXT",       "FIELDHELP",    "GUIDE",
    "APPLICATION", "LOCALE",       "CLIENT-TYPE",     "SCHEMA-ALIAS", "ROWSELECTED",
    "ROWCHANGED", "BROWSER",       "VUI-TYPE",        "TCPPORT",      "HOMEURL",
    "ROLES",      "EVENTTYPE",     "EVENTSRCWINID",   "CURRENTWINID", "LASTOPENEDWINID",
    "INBULKTRANSACTION", "FIELDID", "FIELDNAME",      "FIELDLABEL",   "SERVERTIMESTAMP",
    "GROUPIDS",   "NO"};

// Catalog numbers (set 2) and built-in texts of the other words, in table
// order after the 42 names: NULL, the operator words, the currency parts.
const struct {
  int number;
  const char *text;
} kOtherWords[] = {{829, "NULL"}, {21, "LIKE"},   {22, "AND"},  {23, "OR"},   {24, "NOT"},
                   {25, "USER"},  {26, "TIME"},   {1055, "VALUE"}, {1056, "TYPE"}, {1057, "DATE"}};

constexpr int kWords = kLastKeyword + 1 + sizeof kOtherWords / sizeof kOtherWords[0];

std::mutex gLock;
std::atomic<bool> gBuilt{false};
const char *gWords[kWords];

const char *Word(int number, const char *builtIn) {
  const char *text = GetCatalogString(2, number);
  return text && *text ? text : builtIn;
}

const char *kVersion = "6.03.00 patch 020";

void Copy(char *buffer, const std::string &text, size_t limit = 255) {
  size_t n = text.size() < limit ? text.size() : mbidx(text.c_str(), static_cast<int>(limit));
  memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

std::string Hardware() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  switch (info.dwProcessorType) {
    case 386: return "Intel 386";
    case 486: return "Intel 486";
    case 586: return "Intel Pentium";
    case 4000: return "MIPS R4000";
    case 21064: return "Alpha 21064";
  }
  return std::string();
}

std::string OperatingSystem() {
  OSVERSIONINFOA info = {};
  info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExA(&info)) return std::string();
#pragma GCC diagnostic pop
  char buf[64];
  snprintf(buf, sizeof buf, "Windows NT %lu.%lu", info.dwMajorVersion, info.dwMinorVersion);
  return buf;
}

std::string Now(int (*format)(char *, int, const struct tm *), int size) {
  time_t now = time(nullptr);
  struct tm local = *localtime(&now);
  std::string out(size, '\0');
  format(&out[0], size, &local);
  out.resize(strlen(out.c_str()));
  return out;
}

int TimeOnly(char *text, int size, const struct tm *t) {
  FormatTimeOnly(text, size, t);
  return 0;
}

// Position of the first '$' at or after p, stepping over whole characters.
char *FindDollar(char *p) {
  for (; *p; p += mbbytesinchar(p))
    if (*p == '$') return p;
  return nullptr;
}

char *NewText(const std::string &text, char **newText, int *error) {
  char *copy = static_cast<char *>(ZQMalloc(text.size() + 1));
  if (!copy) {
    *error = ZQERR_NO_MEMORY;
    return nullptr;
  }
  memcpy(copy, text.c_str(), text.size() + 1);
  *newText = copy;
  return copy;
}

// Server information items of the session's lent control record; false
// without one or when the server cannot answer.
bool AskServerInfo(ApiSession *session, std::initializer_list<uint32_t> items, ZQServerInfoList *info) {
  *info = {};
  if (!session || !session->keywordControl) return false;
  std::vector<uint32_t> wanted(items);
  ZQServerInfoRequestList request{static_cast<uint32_t>(wanted.size()), wanted.data()};
  ZQStatusList status{};
  int r = ZQGetServerInfo(session->keywordControl, &request, info, &status);
  FreeZQStatusList(&status, FALSE);
  if (r < ZQRETURN_ERROR) return true;
  FreeZQServerInfoList(info, FALSE);
  *info = {};
  return false;
}

std::string Database(ApiSession *session) {
  ZQServerInfoList info;
  std::string out;
  if (!AskServerInfo(session, {1, 27}, &info)) return out;
  for (uint32_t i = 0; i < info.numItems; ++i) {
    const ZQValueStruct &v = info.items[i].value;
    if (v.dataType == ZQDATA_TYPE_CHAR && v.u.charVal) out += std::string(v.u.charVal) + " ";
  }
  FreeZQServerInfoList(&info, FALSE);
  return out;
}

std::string ServerTimestamp(ApiSession *session) {
  ZQServerInfoList info;
  time_t when = 0;
  if (AskServerInfo(session, {116}, &info)) {
    if (info.numItems && info.items[0].value.dataType == ZQDATA_TYPE_TIME) when = info.items[0].value.u.timeVal;
    FreeZQServerInfoList(&info, FALSE);
  }
  char text[32] = "";
  if (struct tm *local = localtime(&when)) FormatDateTime(text, 31, local);
  return text;
}

// The groups of the lent control record's user: their names joined by
// blanks ($GROUPS$), or ";id;id;" ($GROUPIDS$); each value stops before it
// would pass 255 bytes. Empty without a session, groups or an answer.
std::string Groups(ApiSession *session, bool ids) {
  std::string out;
  if (!session || !session->keywordControl) return out;
  ZQControlStruct *control = session->keywordControl;
  ZQGroupInfoList groups{};
  ZQStatusList status{};
  int r = ZQGetListGroup(control, control->user, control->password, &groups, &status);
  FreeZQStatusList(&status, FALSE);
  if (r < ZQRETURN_ERROR) {
    for (uint32_t i = 0; i < groups.numItems; ++i) {
      const ZQGroupInfoStruct &g = groups.items[i];
      std::string part;
      if (ids) {
        part = ";" + std::to_string(g.groupId);
        if (out.size() + part.size() + 1 > 255) break;
      } else {
        if (!g.groupName.numItems) continue;
        part = (out.empty() ? "" : " ") + std::string(g.groupName.items[0]);
        if (out.size() + part.size() > 255) break;
      }
      out += part;
    }
    if (ids && !out.empty()) out += ";";
  }
  FreeZQGroupInfoList(&groups, FALSE);
  return out;
}

std::string NameForm(int number) { return "$" + std::string(KeywordName(number)) + "$"; }

}  // namespace zqkeywd

int LoadKeywordTable(ZQStatusList *status) {
  if (zqkeywd::gBuilt.load(std::memory_order_acquire)) return 0;
  std::lock_guard<std::mutex> hold(zqkeywd::gLock);
  if (zqkeywd::gBuilt.load(std::memory_order_relaxed)) return 0;
  const char *texts[zqkeywd::kWords];
  size_t total = 0;
  int n = 0;
  for (int i = 0; i <= kLastKeyword; ++i) texts[n++] = zqkeywd::Word(1060 + i, zqkeywd::kBuiltInNames[i]);
  for (const auto &w : zqkeywd::kOtherWords) texts[n++] = zqkeywd::Word(w.number, w.text);
  for (const char *t : texts) total += strlen(t) + 1;
  char *block = static_cast<char *>(malloc(total));
  if (!block) {
    if (status) AddStatus(status, 2, ZQERR_NO_MEMORY, nullptr);
    return 2;
  }
  for (int i = 0; i < zqkeywd::kWords; ++i) {
    size_t len = strlen(texts[i]) + 1;
    memcpy(block, texts[i], len);
    zqkeywd::gWords[i] = block;
    block += len;
  }
  zqkeywd::gBuilt.store(true, std::memory_order_release);
  return 0;
}

const char *KeywordName(int number) {
  return number == kNullKeyword ? zqkeywd::gWords[kLastKeyword + 1] : zqkeywd::gWords[number];
}

const char *OperatorWordText(OperatorWord word) { return zqkeywd::gWords[kLastKeyword + 2 + word]; }

const char *CurrencyPartWordText(CurrencyPartWord word) { return zqkeywd::gWords[kLastKeyword + 8 + word]; }

bool LookupKeywordName(const char *text, int length, int *number) {
  if (length > 254 || LoadKeywordTable(nullptr)) return false;
  std::string name(text, length);
  for (int i = kNullKeyword; i <= kLastKeyword; ++i) {
    if (name == KeywordName(i)) {
      *number = i;
      return true;
    }
  }
  if (name == "--1") {
    *number = kNullKeyword;
    return true;
  }
  if (length < 2 || name[0] != '-' || name.find_first_not_of("0123456789", 1) != std::string::npos)
    return false;
  // Leading zeros aside, more than two digits is beyond the table.
  size_t first = name.find_first_not_of('0', 1);
  if (first != std::string::npos && name.size() - first > 2) return false;
  int value = atoi(name.c_str() + 1);
  if (value > kLastKeyword) return false;
  *number = value;
  return true;
}

char *ExpandKeywordValue(ZQControlStruct *control, int number, const char *text,
                         const QualParseContext *context, const char *defaultText, int *error,
                         char *buffer) {
  std::string value;
  const char *fallback = defaultText ? defaultText : "";
  switch (number) {
    case 0:
      if (!text) {
        value = fallback;
        break;
      }
      {
        int len = static_cast<int>(strlen(text)), lone = 0;
        if (len >= 2 && text[0] == '$' && text[len - 1] == '$' &&
            !memchr(text + 1, '$', len - 2) && LookupKeywordName(text + 1, len - 2, &lone) &&
            lone != 0) {
          char inner[256];
          value = ExpandKeywordValue(control, lone, nullptr, context, defaultText, error, inner);
          break;
        }
        std::string copy = text;
        char scratch[260], *made = nullptr;
        ZQValueStruct ignored = {};
        const char *out = SubstituteKeywords(control, scratch, &copy[0], &ignored,
                                             const_cast<QualParseContext *>(context), "",
                                             ZQ_KEYWORDS_AS_VALUES, &made, error);
        value = out;
        ZQFree(made);
      }
      break;
    case 2:
      value = zqkeywd::Now(FormatDateTime, 31);
      break;
    case 3:
      value = zqkeywd::Now(zqkeywd::TimeOnly, 256);
      break;
    case 4:
      value = zqkeywd::Now(FormatDateOnly, 256);
      break;
    case 5: value = context ? context->formName : ""; break;
    case 6: value = context ? context->serverName : ""; break;
    case 16: value = context ? context->viewName : ""; break;
    case 7: {
      time_t now = time(nullptr);
      char day[64];
      strftime(day, sizeof day, "%A", localtime(&now));
      value = day;
      break;
    }
    case 9: value = "QUERY"; break;
    case 10:
      value = zqkeywd::Hardware();
      break;
    case 11:
      value = zqkeywd::OperatingSystem();
      break;
    case 15:
      value = FormatVersionString(zqkeywd::kVersion);
      break;
    case 1:
      if (ApiSession *s = GetSessionFromControl(nullptr, nullptr); s && s->keywordControl)
        value = s->keywordControl->user;
      break;
    case 12:
      value = zqkeywd::Database(GetSessionFromControl(nullptr, nullptr));
      break;
    case 13:
      if (ApiSession *s = GetSessionFromControl(nullptr, nullptr)) value = s->lastEntryId;
      break;
    case 14:
      if (ApiSession *s = GetSessionFromControl(nullptr, nullptr)) value = std::to_string(s->lastMatchCount);
      break;
    case 35:
      if (ApiSession *s = GetSessionFromControl(nullptr, nullptr)) {
        std::lock_guard<std::mutex> hold(s->bulkLock);
        value = s->bulkTransactionOpen ? "1" : "0";
      } else {
        value = "0";
      }
      break;
    case 39:
      value = zqkeywd::ServerTimestamp(GetSessionFromControl(nullptr, nullptr));
      break;
    case 8:
      value = zqkeywd::Groups(GetSessionFromControl(nullptr, nullptr), false);
      break;
    case 40:
      value = zqkeywd::Groups(GetSessionFromControl(nullptr, nullptr), true);
      break;
    case 30: case 36: case 37: case 38: case kNullKeyword:
      break;
    default:
      value = fallback;
      break;
  }
  zqkeywd::Copy(buffer, value);
  return buffer;
}

namespace zqkeywd {

// The next keyword from `from` on: its dollar signs and number. A candidate
// that is no keyword lends its closing '$' to the next candidate.
bool FindKeyword(char *from, char **open, char **close, int *number) {
  for (char *o = FindDollar(from); o;) {
    char *c = FindDollar(o + 1);
    if (!c) return false;
    int length = static_cast<int>(c - o - 1);
    if (length > 0 && length <= 254 && !memchr(o + 1, 1, length) && !memchr(o + 1, 2, length) &&
        LookupKeywordName(o + 1, length, number)) {
      *open = o;
      *close = c;
      return true;
    }
    o = c;
  }
  return false;
}

}  // namespace zqkeywd

extern "C" char *SubstituteKeywords(ZQControlStruct *control, char *scratch, char *text,
                                    ZQValueStruct *value, QualParseContext *context,
                                    const char *defaultText, int mode, char **newText,
                                    int *error) {
  (void)defaultText;  // substitution itself writes no defaults
  char *open, *close;
  int number = 0;
  if (!text || !zqkeywd::FindKeyword(text, &open, &close, &number)) return text;

  if (open == text && close[1] == '\0') {
    if (mode == ZQ_KEYWORDS_NAMED_COPY) {
      char *made = zqkeywd::NewText(number == kNullKeyword ? "" : zqkeywd::NameForm(number), newText, error);
      return made ? made : text;
    }
    if (value) value->dataType = number == kNullKeyword ? ZQDATA_TYPE_NULL : ZQDATA_TYPE_KEYWORD;
    if (number == kNullKeyword) scratch[0] = '\0';
    else snprintf(scratch, 16, "%d", number);
    return scratch;
  }

  // Keyword by keyword; a closing '$' never opens the next keyword.
  try {
    std::string out(text, open);
    char buffer[256];
    for (;;) {
      switch (mode) {
        case ZQ_KEYWORDS_AS_NUMBERS: out += "$-" + std::to_string(number) + "$"; break;
        case ZQ_KEYWORDS_AS_NAMES:
        case ZQ_KEYWORDS_NAMED_COPY:
          out += zqkeywd::NameForm(number);
          break;
        case ZQ_KEYWORDS_AS_VALUES:
          if (number != kNullKeyword)
            out += ExpandKeywordValue(control, number, nullptr, context, "", error, buffer);
          break;
      }
      char *rest = close + 1;
      if (!zqkeywd::FindKeyword(rest, &open, &close, &number)) {
        out += rest;
        break;
      }
      out.append(rest, open);
    }
    char *made = zqkeywd::NewText(out, newText, error);
    return made ? made : text;
  } catch (const std::bad_alloc &) {
    *error = ZQERR_NO_MEMORY;
    return text;
  }
}

const QualParseHooks kApiQualParseHooks = {LookupKeywordName, OperatorWordText, CurrencyPartWordText, SubstituteKeywords,
                                           kMaxParentheses, nullptr};
