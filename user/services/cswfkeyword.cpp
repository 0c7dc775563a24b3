// Keyword references and values (see cswfkeyword.h). References are found
// by bytes: "$", the characters 1 and 2 are single bytes in every code page
// the client runs in.
#include "cswfkeyword.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "csadapter.h"
#include "csschema.h"
#include "csworkspace.h"
#include "gndttm.h"
#include "osinfo.h"
#include "zfcserver.h"
#include "zfcvalue.h"

namespace {

// A name or number between dollars is at most this long.
const size_t kMaxReference = 254;
const uint32_t kServerInfoTimestamp = 116;

bool IsTimeKeyword(int n) { return n == kKeywordTimestamp || n == kKeywordTime || n == kKeywordDate; }

// The keywords the open form answers.
bool IsFormKeyword(int n)
{
  switch (n) {
  case kKeywordUser: case kKeywordSchema: case kKeywordServer: case kKeywordGroups: case kKeywordOperation:
  case kKeywordDatabase: case kKeywordVersion: case kKeywordVui: case kKeywordGuideText:
  case kKeywordFieldHelp: case kKeywordGuide: case kKeywordApplication: case kKeywordLocale:
  case kKeywordSchemaAlias: case kKeywordRowChanged: case kKeywordTcpPort: case kKeywordRoles:
  case kKeywordEventType: case kKeywordEventSrcWinId: case kKeywordCurrentWinId:
  case kKeywordLastOpenedWinId: case kKeywordFieldId: case kKeywordFieldName: case kKeywordFieldLabel:
  case kKeywordGroupIds:
    return true;
  default:
    return false;
  }
}

// Keywords whose empty text makes a resolved value NULL.
bool IsNullWhenEmpty(int n)
{
  switch (n) {
  case kKeywordDefault: case kKeywordGuideText: case kKeywordFieldHelp: case kKeywordGuide:
  case kKeywordApplication: case kKeywordRowSelected: case kKeywordRowChanged: case kKeywordBrowser:
    return true;
  default:
    return false;
  }
}

// A name of the table, compared exactly; the first equal row wins.
bool FindKeywordName(const char* p, size_t n, int& nKeyword)
{
  int rows = 0;
  const ZQKeywordRow* pRows = GetKeywordTable(&rows);
  for (int i = 0; i < rows; ++i) {
    if (strlen(pRows[i].name) == n && memcmp(pRows[i].name, p, n) == 0) {
      nKeyword = pRows[i].id;
      return true;
    }
  }
  return false;
}

// The user's date display mode from the preferences of the workspace that
// owns the form; 1 (the preference's default) without them.
long DateDisplayMode(CCSSchema* pForm)
{
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPreferences = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  return pPreferences ? pPreferences->DispDateMode.Number() : 1;
}

CZQServer* FormServer(CCSSchema* pForm)
{
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetServer(pForm->GetServerName().GetName()) : nullptr;
}

CZQSession* FormSession(CCSSchema* pForm)
{
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? &pWorkspace->GetSession() : nullptr;
}

// Server information item 116: the server's clock.
bool ReadServerTimestamp(CCSSchema* pForm, long& t)
{
  CZQServer* pServer = FormServer(pForm);
  if (!pServer)
    return false;
  uint32_t item = kServerInfoTimestamp;
  ZQServerInfoRequestList request{1, &item};
  ZQServerInfoList info{};
  ZQStatusList status{};
  const int rc = ZQGetServerInfo(pServer->GetControl(), &request, &info, &status);
  const bool ok = rc <= ZQRETURN_WARNING && info.numItems == 1;
  if (ok)
    t = long(info.items[0].value.u.timeVal);
  FreeZQServerInfoList(&info, FALSE);
  FreeZQStatusList(&status, FALSE);
  return ok;
}

void KeptReference(CGNString& text, int nKeyword)
{
  const char* pszName = GetKeywordName(int32_t(nKeyword));
  text.sprintf("$%s$", pszName ? pszName : "");
}

// The computed keywords that need a form to have a value.
bool NeedsForm(int n)
{
  return n == kKeywordTimestamp || n == kKeywordDate || n == kKeywordLastId || n == kKeywordLastCount ||
         n == kKeywordRowSelected;
}

// The piece between two dollars is a reference when neither character 1
// nor 2 interrupts it and the table knows it.
bool ReferenceBetween(const CGNString& text, int nOpen, int nClose, int& nKeyword)
{
  const char* p = text;
  const int n = nClose - nOpen - 1;
  if (n < 1 || size_t(n) > kMaxReference)
    return false;
  if (memchr(p + nOpen + 1, 1, size_t(n)) || memchr(p + nOpen + 1, 2, size_t(n)))
    return false;
  return FindKeywordInText(p, nOpen + 1, n, nKeyword);
}

}  // namespace

bool IsKeywordReference(const char* pszText, bool bDollars)
{
  int n = 0;
  return ParseKeywordReference(pszText, n, bDollars);
}

bool ParseKeywordReference(const char* pszText, int& nKeyword, bool bDollars)
{
  if (!pszText)
    return false;
  const size_t n = strlen(pszText);
  if (bDollars && (n == 0 || pszText[0] != '$' || pszText[n - 1] != '$'))
    return false;
  return ParseKeywordNumber(pszText, nKeyword) || ParseKeywordName(pszText, nKeyword, bDollars);
}

bool ParseKeywordName(const char* pszText, int& nKeyword, bool bDollars)
{
  if (!pszText)
    return false;
  size_t n = strlen(pszText);
  if (bDollars) {
    if (n < 2)
      return false;
    ++pszText;
    n -= 2;
  }
  return FindKeywordName(pszText, n, nKeyword);
}

bool ParseKeywordNumber(const char* pszText, int& nKeyword)
{
  if (!pszText)
    return false;
  size_t n = strlen(pszText);
  if (n > 1 && pszText[0] == '$' && pszText[n - 1] == '$') {
    ++pszText;
    n -= 2;
  }
  if (n > kMaxReference)
    n = kMaxReference;
  // zqsfc's reader takes the dollar form; it bounds the digits and keeps
  // the number below 42.
  std::string wrapped = "$" + std::string(pszText, n) + "$";
  int32_t id = 0;
  if (!ParseKeywordText(wrapped.c_str(), id))
    return false;
  nKeyword = int(id);
  return true;
}

bool FindKeywordInText(const char* pszText, int nStart, int nLength, int& nKeyword)
{
  if (!pszText || nStart < 0 || nLength < 1 || size_t(nLength) > kMaxReference ||
      strnlen(pszText, size_t(nStart) + size_t(nLength)) < size_t(nStart) + size_t(nLength))
    return false;
  if (FindKeywordName(pszText + nStart, size_t(nLength), nKeyword))
    return true;
  std::string piece(pszText + nStart, size_t(nLength));
  return ParseKeywordNumber(piece.c_str(), nKeyword);
}

void GetKeywordName(CGNString& text, int nKeyword)
{
  if (const char* pszName = GetKeywordName(int32_t(nKeyword)))
    text = pszName;
}

void GetKeywordReferenceText(CGNString& text, int nKeyword)
{
  text.Empty();
  if (GetKeywordName(int32_t(nKeyword)))
    KeptReference(text, nKeyword);
}

void GetKeywordText(int nKeyword, CGNString& text, CCSSchema* pForm, bool bEvaluate, const char* pszDefault)
{
  text.Empty();
  if (pForm && IsFormKeyword(nKeyword)) {
    pForm->GetKeywordValue(text, nKeyword);
    return;
  }
  if (!pForm && NeedsForm(nKeyword))
    return;
  const bool bKeep = !bEvaluate;
  switch (nKeyword) {
  case kKeywordDefault:
    text = pszDefault ? pszDefault : "";
    break;
  case kKeywordTimestamp:
  case kKeywordTime:
  case kKeywordDate:
    if (bKeep) {
      KeptReference(text, nKeyword);
    } else {
      CGNDateTime now(CGNDateTime::Now());
      if (nKeyword == kKeywordTime)
        now.FormatTimeForDisplay();
      else if (nKeyword == kKeywordDate)
        now.FormatDateForDisplay(DateDisplayMode(pForm));
      else
        now.FormatForDisplay(DateDisplayMode(pForm));
      now.GetDisplayBuffer(text);
    }
    break;
  case kKeywordWeekday:
    if (bKeep)
      KeptReference(text, nKeyword);
    else
      CGNDateTime(CGNDateTime::Now()).DayName(text);
    break;
  case kKeywordHardware:
    OSInfo::GetHardware(text);
    break;
  case kKeywordOS:
    OSInfo::GetOS(text);
    break;
  case kKeywordLastId:
    if (bKeep) {
      KeptReference(text, nKeyword);
    } else if (CZQSession* pSession = FormSession(pForm)) {
      pSession->GetLastEntryId(text);
    }
    break;
  case kKeywordLastCount:
    if (bKeep) {
      KeptReference(text, nKeyword);
    } else {
      int n = 0;
      CZQSession* pSession = FormSession(pForm);
      if (pSession && pSession->GetLastCount(n))
        text.sprintf("%ld", long(n));
    }
    break;
  case kKeywordClientType:
    text = "3";
    break;
  case kKeywordRowSelected:
    if (bKeep)
      KeptReference(text, nKeyword);
    else
      pForm->GetKeywordValue(text, nKeyword);
    break;
  case kKeywordVuiType:
    text = "WINDOWS";
    break;
  case kKeywordInBulkTransaction:
    text = "0";
    break;
  case kKeywordServerTimestamp:
    if (bKeep) {
      KeptReference(text, nKeyword);
    } else {
      long t = 0;
      if (pForm && ReadServerTimestamp(pForm, t)) {
        CGNDateTime stamp(t);
        stamp.FormatForDisplay(DateDisplayMode(pForm));
        stamp.GetDisplayBuffer(text);
      }
    }
    break;
  case kKeywordNo:
    text = "NO";
    break;
  default:  // BROWSER, HOMEURL, NULL, the form's keywords without a form
    break;
  }
}

bool GetKeywordNumber(int nKeyword, long& n, CCSSchema* pForm)
{
  switch (nKeyword) {
  case kKeywordTcpPort:
    return pForm && pForm->GetNumericKeywordValue(n, nKeyword);
  case kKeywordTimestamp:
  case kKeywordTime:
    n = CGNDateTime::Now();
    return true;
  case kKeywordDate:
    n = CGNDateTime::GetLocalMidnightToday();
    return true;
  case kKeywordWeekday: {
    tm local = {};
    CGNDateTime(CGNDateTime::Now()).ToTM(&local);
    n = local.tm_wday;
    return true;
  }
  case kKeywordLastCount: {
    int count = 0;
    CZQSession* pSession = FormSession(pForm);
    if (!pSession || !pSession->GetLastCount(count))
      return false;
    n = count;
    return true;
  }
  case kKeywordClientType:
    n = 3;
    return true;
  case kKeywordServerTimestamp:
    return pForm && ReadServerTimestamp(pForm, n);
  default:
    return false;
  }
}

bool MapKeywordCode(int& nKeyword, int32_t code)
{
  if (code < kKeywordNull || code > kKeywordNo)
    return false;
  nKeyword = int(code);
  return true;
}

void ExpandKeywordReferences(CGNString& text, int& nSingle, CCSSchema* pForm, const char* pszDefault,
                             bool bEvaluate)
{
  int nOpen = text.StrChr(0, '$');
  if (nOpen < 0)
    return;
  for (;;) {
    const int nClose = text.StrChr(nOpen + 1, '$');
    if (nClose < 0)
      return;
    int nKeyword = 0;
    if (ReferenceBetween(text, nOpen, nClose, nKeyword)) {
      if (nOpen == 0 && nClose + 1 == int(text.GetLength())) {
        if (nKeyword == kKeywordNull) {
          nSingle = 0;
          text.Empty();
        } else {
          nSingle = 1;
          text.sprintf("%d", nKeyword);
        }
        return;
      }
      CGNString before, value, rest;
      text.LeftStringInBytes(before, unsigned(nOpen));
      GetKeywordText(nKeyword, value, pForm, bEvaluate, pszDefault);
      rest = static_cast<const char*>(text) + nClose + 1;
      int nRestSingle = -1;
      ExpandKeywordReferences(rest, nRestSingle, pForm, pszDefault, bEvaluate);
      if (nRestSingle == 1)
        GetKeywordText(int(rest.Number()), rest, pForm, bEvaluate, pszDefault);
      before += value;
      before += rest;
      text = before;
      return;
    }
    nOpen = nClose;
  }
}

void ExpandKeywordText(CGNString& text, CCSSchema* pForm, const char* pszDefault, bool bEvaluate)
{
  int nSingle = -1;
  ExpandKeywordReferences(text, nSingle, pForm, pszDefault, bEvaluate);
  if (nSingle == 1) {
    const int nKeyword = int(text.Number());
    GetKeywordText(nKeyword, text, pForm, bEvaluate, pszDefault);
  }
}

void ConvertKeywordReferences(CGNString& text, bool bToNumbers)
{
  CGNString out;
  const char* p = text;
  const char* pOpen = strchr(p, '$');
  while (pOpen) {
    const char* pClose = strchr(pOpen + 1, '$');
    if (!pClose)
      break;
    std::string inner(pOpen + 1, size_t(pClose - pOpen - 1));
    int nKeyword = 0;
    if (inner.size() <= kMaxReference && ParseKeywordReference(inner.c_str(), nKeyword, false)) {
      CGNString head;
      head.CopyNBytes(p, unsigned(pOpen - p) + 1);
      out += head;
      CGNString form;
      if (bToNumbers)
        form.sprintf("-%d", nKeyword);
      else
        GetKeywordName(form, nKeyword);
      out += form;
      out += '$';
      p = pClose + 1;
      pOpen = strchr(p, '$');
    } else {
      pOpen = pClose;
    }
  }
  out += p;
  text = out;
}

void ResolveKeywordValue(CZQValueStruct& value, CCSSchema* pForm, bool bNumeric, const char* pszDefault)
{
  int nKeyword = 0;
  if (value.GetDataType() != ZQDATA_TYPE_KEYWORD || !MapKeywordCode(nKeyword, value.GetKeyword()))
    return;
  long n = 0;
  if (bNumeric && nKeyword != kKeywordWeekday && GetKeywordNumber(nKeyword, n, pForm)) {
    if (IsTimeKeyword(nKeyword))
      value.SetTime(int32_t(n));
    else
      value.SetInteger(int32_t(n));
    return;
  }
  CGNString text;
  GetKeywordText(nKeyword, text, pForm, true, pszDefault ? pszDefault : " ");
  if (text.IsEmpty() && IsNullWhenEmpty(nKeyword))
    value.SetNull();
  else
    value.SetChar(text, false);
}

void FillKeywordNameList(CZQNameList& names)
{
  names.RemoveAll(true);
  int rows = 0;
  const ZQKeywordRow* pRows = GetKeywordTable(&rows);
  for (int i = 0; i < rows; ++i) {
    CZQNameType name(pRows[i].name);
    names.Add(&name);
  }
}

void FillTimeKeywordNameList(CZQNameList& names)
{
  names.RemoveAll(true);
  int rows = 0;
  const ZQKeywordRow* pRows = GetKeywordTable(&rows);
  for (int i = 0; i < rows; ++i) {
    if (IsTimeKeyword(pRows[i].id)) {
      CZQNameType name(pRows[i].name);
      names.Add(&name);
    }
  }
}
