// Window and guide members of actions (see zfcmember.h), and the guide
// call's definition keys.
#include "zfcmember.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "zfcactnkeys.h"
#include "zfcdeftext.h"
#include "zfclist.h"
#include "zfcmsg.h"
#include "zfcutil.h"

namespace zfcmember {

// Open Dialog and guide definitions: a key the reader requires is missing.
const int kMsgMissingKey = 190;
const char kBlockEnd[] = "   }\n";
const size_t kMaxLabel = 254;

void AddMissing(CZQStatusList* pStatus)
{
  if (pStatus)
    pStatus->AddMessage(kMsgMissingKey, ZQRETURN_ERROR);
}

// The value of the key line, as the reader's line buffer holds it.
void LineValue(const char* p, CGNString& value)
{
  CGNString text;
  ReadDefinitionText(p, text);
  text.LeftStringInBytes(value, CZQOpenDlgStruct::kLineBuffer - 1);
}

// "count\text" continued by the whole values of the lines that repeat the
// key: that many assignments read into the emptied mapping; the cursor
// moves past the run.
bool ReadMapping(const char*& p, const char* pszKey, CZQFieldAssignList& mapping, CZQStatusList* pStatus,
                 uint32_t exportVersion)
{
  CGNString first;
  ReadDefinitionText(p, first);
  const char* pText = zfc::PastSeparator(first);
  if (!pText || *static_cast<const char*>(first) == '-')
    return false;
  long long nCount = zfc::ReadCount(first);
  CGNString text(pText);
  while (NextDefinitionLine(&p) && *p && MatchDefinitionKey(p, pszKey)) {
    CGNString more;
    ReadDefinitionText(p, more);
    text += more;
  }
  mapping.RemoveAll(true);
  // Every assignment takes at least four characters of the text.
  if (nCount < 0 || size_t(nCount) > text.GetLength() / 4 + 1)
    return false;
  const char* q = text;
  for (long i = 0; i < nCount; ++i) {
    CZQFieldAssignStruct item;
    if (!item.ReadDefinition(&q, pStatus, exportVersion) || !mapping.Add(&item))
      return false;
  }
  return true;
}

bool HasLineFeed(const char* p)
{
  return p && strchr(p, '\n') != nullptr;
}

// The text of a single-line member of at most kMaxLabel bytes, then the
// block's closing line must follow.
bool ReadLastLine(const char** ppszCursor, CGNString& text)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p || !HasLineFeed(p))
    return false;
  CGNString value;
  ReadDefinitionText(p, value);
  value.LeftStringInBytes(text, unsigned(kMaxLabel));
  NextDefinitionLine(&p);
  *ppszCursor = p;
  return p && strncmp(p, kBlockEnd, sizeof kBlockEnd - 1) == 0;
}

}  // namespace zfcmember

// ---- CZQOpenDlgStruct ----

CZQOpenDlgStruct::CZQOpenDlgStruct() : CZQListItemStruct(int(sizeof(ZQOpenDlgStruct))), m_target("New") {}

CZQOpenDlgStruct::CZQOpenDlgStruct(const CZQOpenDlgStruct& src) : CZQOpenDlgStruct()
{
  *this = src;
}

CZQOpenDlgStruct::CZQOpenDlgStruct(const ZQOpenDlgStruct& src) : CZQOpenDlgStruct()
{
  Assign(src);
}

CZQOpenDlgStruct& CZQOpenDlgStruct::operator=(const CZQOpenDlgStruct& src)
{
  if (this == &src)
    return *this;
  m_server = src.m_server;
  m_form = src.m_form;
  m_view = src.m_view;
  m_bCloseBox = src.m_bCloseBox;
  m_input = src.m_input;
  m_output = src.m_output;
  m_windowMode = src.m_windowMode;
  m_qualifier = src.m_qualifier;
  m_bContinue = src.m_bContinue;
  m_bSuppress = src.m_bSuppress;
  m_message = src.m_message;
  m_pollInterval = src.m_pollInterval;
  m_report = src.m_report;
  m_sort = src.m_sort;
  m_target = src.m_target;
  return *this;
}

void CZQOpenDlgStruct::Assign(const ZQOpenDlgStruct& src)
{
  m_server.SetName(src.serverName);
  m_form.SetName(src.schemaName);
  m_view.SetName(src.vuiLabel);
  m_bCloseBox = src.closeBox != 0;
  m_input.Assign(src.inputValueFieldPairs);
  m_output.Assign(src.outputValueFieldPairs);
  m_windowMode = src.windowMode;
  m_target = src.targetLocation ? src.targetLocation : "";
  m_qualifier.Assign(src.query);
  m_bContinue = src.noMatchContinue != 0;
  m_bSuppress = src.suppressEmptyLst != 0;
  m_message.Assign(&src.msg);
  m_pollInterval = src.pollinginterval;
  m_report = src.reportString ? src.reportString : "";
  m_sort.Assign(src.sortOrderList);
}

CZQListItemStruct* CZQOpenDlgStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQOpenDlgStruct>(pSource);
}

bool CZQOpenDlgStruct::ExportTo(ZQOpenDlgStruct* pDest)
{
  if (!pDest)
    return false;
  memset(pDest, 0, sizeof *pDest);
  m_server.Export(pDest->serverName);
  m_form.Export(pDest->schemaName);
  m_view.Export(pDest->vuiLabel);
  pDest->closeBox = m_bCloseBox;
  bool bDone = m_input.Export(&pDest->inputValueFieldPairs) && m_output.Export(&pDest->outputValueFieldPairs);
  pDest->windowMode = m_windowMode;
  pDest->targetLocation = const_cast<char*>(static_cast<const char*>(m_target));
  if (!m_qualifier.ExportTo(&pDest->query))
    pDest->query.operation = 0;
  pDest->noMatchContinue = m_bContinue;
  pDest->suppressEmptyLst = m_bSuppress;
  m_message.Export(&pDest->msg);
  pDest->pollinginterval = m_pollInterval;
  pDest->reportString = const_cast<char*>(static_cast<const char*>(m_report));
  return m_sort.Export(&pDest->sortOrderList) && bDone;
}

bool CZQOpenDlgStruct::ParseDefinition(const char* pszValue, CZQStatusList* pStatus, uint32_t exportVersion)
{
  if (!pszValue) {
    zfcmember::AddMissing(pStatus);
    return false;
  }
  if (!zfcmember::HasLineFeed(pszValue))
    return false;
  CGNString value;
  value.CopyUntil(pszValue, '\n');
  CGNString cut;
  value.LeftStringInBytes(cut, kLineBuffer - 1);
  m_server.SetName(cut);
  const char* p = pszValue;
  NextDefinitionLine(&p);

  // A key the reader requires at the cursor: its line buffer, and the
  // cursor on the next line.
  auto required = [&](const char* pszKey, CGNString& v) {
    if (!p || !MatchDefinitionKey(p, pszKey)) {
      zfcmember::AddMissing(pStatus);
      return false;
    }
    zfcmember::LineValue(p, v);
    NextDefinitionLine(&p);
    return true;
  };
  auto optional = [&](const char* pszKey) { return p && MatchDefinitionKey(p, pszKey); };
  auto mapping = [&](const char* pszKey, CZQFieldAssignList& list) {
    if (!optional(pszKey)) {
      zfcmember::AddMissing(pStatus);
      return false;
    }
    return zfcmember::ReadMapping(p, pszKey, list, pStatus, exportVersion);
  };

  if (!required("      open-schema : ", value))
    return false;
  m_form.SetName(value);
  if (!required("      open-vui    : ", value))
    return false;
  m_view.SetName(value);
  if (!required("      open-close  : ", value))
    return false;
  m_bCloseBox = static_cast<const char*>(value)[0] == '1';
  if (!mapping("      open-input  : ", m_input) || !mapping("      open-output : ", m_output))
    return false;

  if (!optional("      open-winmod : ")) {
    m_windowMode = 0;
    m_pollInterval = 0;
    m_bContinue = m_bSuppress = false;
    m_report.Empty();
    m_target.Empty();
    return true;
  }
  zfcmember::LineValue(p, value);
  m_windowMode = int32_t(strtol(value, nullptr, 10));
  NextDefinitionLine(&p);
  if (optional("      open-target : ")) {
    zfcmember::LineValue(p, m_target);
    NextDefinitionLine(&p);
  }
  if (optional("      open-pollint: ") && !zfcmember::HasLineFeed(p)) {
    zfcmember::AddMissing(pStatus);
    return false;
  }
  if (!required("      open-pollint: ", value))
    return false;
  m_pollInterval = int32_t(strtol(value, nullptr, 10));

  if (optional("      open-sortord: ")) {
    zfcmember::LineValue(p, value);
    const char* q = value;
    long long nCount = zfc::ReadCount(q);
    q = zfc::PastSeparator(q);
    // Each item takes at least four characters.
    if (!q || *static_cast<const char*>(value) == '-' || nCount < 0 || size_t(nCount) > strlen(q) / 4) {
      zfcmember::AddMissing(pStatus);
      return false;
    }
    m_sort.RemoveAll(true);
    for (long i = 0; i < nCount; ++i) {
      ZQInternalId id = ZQInternalId(strtoul(q, nullptr, 10));
      q = zfc::PastSeparator(q);
      if (!q) {
        zfcmember::AddMissing(pStatus);
        return false;
      }
      uint32_t order = *q == '1' ? ZQSORT_ASCENDING : ZQSORT_DESCENDING;
      q = zfc::PastSeparator(q);
      if (!q) {
        zfcmember::AddMissing(pStatus);
        return false;
      }
      CZQSortStruct item(id, order);
      m_sort.Add(&item);
    }
    NextDefinitionLine(&p);
  }
  if (optional("      open-query  : ")) {
    CGNString query;
    ReadKeyRun(&p, "      open-query  : ", query);
    const char* q = query;
    // A qualification that does not read leaves the window unqualified.
    if (!m_qualifier.ParseText(&q, pStatus))
      m_qualifier.Clear();
  }
  if (!required("      open-continu: ", value))
    return false;
  m_bContinue = static_cast<const char*>(value)[0] == '1';
  if (!required("      open-suppres: ", value))
    return false;
  m_bSuppress = static_cast<const char*>(value)[0] == '1';
  if (!required("      open-msgtype: ", value))
    return false;
  m_message.SetMessageType(uint32_t(strtol(value, nullptr, 10)));
  if (optional("      open-msgnum : ")) {
    zfcmember::LineValue(p, value);
    m_message.SetMessageNum(int32_t(strtol(value, nullptr, 10)));
    NextDefinitionLine(&p);
  }
  if (optional("      open-msgpane: ")) {
    zfcmember::LineValue(p, value);
    m_message.SetPromptingPane(strtol(value, nullptr, 10) != 0);
    NextDefinitionLine(&p);
  }
  if (optional("      open-msgtext: ")) {
    CGNString text;
    ReadKeyRun(&p, "      open-msgtext: ", text);
    text.Replace('\x01', '\n');
    text.ClientFormat();
    const char* pszOld = m_message.GetMessageText();
    if (pszOld && *pszOld) {
      CGNString joined(pszOld);
      joined += text;
      text = joined;
    }
    m_message.SetMessageText(text);
  }
  if (optional("      open-rptstr : ")) {
    ReadKeyRun(&p, "      open-rptstr : ", m_report);
    m_report.Replace('\x01', '\n');
    m_report.Replace('\x04', '\x01');
  }
  return true;
}

// ---- Close Window, Exit Guide, Goto Guide Label, Wait ----

CZQListItemStruct* CZQCloseWndStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQCloseWndStruct>(pSource);
}

bool CZQCloseWndStruct::ParseDefinition(const char* pszValue, CZQStatusList* pStatus)
{
  if (!pszValue) {
    zfcmember::AddMissing(pStatus);
    return false;
  }
  const char* p = pszValue;
  m_bCloseAll = NextDefinitionLine(&p) && MatchDefinitionKey(p, "      close-all   : ") &&
                p[kDefinitionKeyLength] == '1';
  return true;
}

CZQListItemStruct* CZQExitGuideStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQExitGuideStruct>(pSource);
}

bool CZQExitGuideStruct::ParseDefinition(const char** ppszCursor)
{
  CGNString value;
  if (!ppszCursor || !zfcmember::HasLineFeed(*ppszCursor))
    return false;
  ReadDefinitionText(*ppszCursor, value);
  m_bCloseAll = static_cast<const char*>(value)[0] != '0';
  return zfcmember::ReadLastLine(ppszCursor, value);
}

CZQListItemStruct* CZQGotoGuideLabelStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQGotoGuideLabelStruct>(pSource);
}

bool CZQGotoGuideLabelStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQGotoGuideLabelStruct*>(pRecord);
  memset(p, 0, sizeof *p);
  p->label = m_label.IsEmpty() ? nullptr : const_cast<char*>(static_cast<const char*>(m_label));
  return true;
}

bool CZQGotoGuideLabelStruct::ParseDefinition(const char** ppszCursor)
{
  return zfcmember::ReadLastLine(ppszCursor, m_label);
}

CZQListItemStruct* CZQWaitStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQWaitStruct>(pSource);
}

bool CZQWaitStruct::ParseDefinition(const char** ppszCursor)
{
  return zfcmember::ReadLastLine(ppszCursor, m_title);
}

// ---- CZQCallGuideStruct's definition keys ----

bool CZQCallGuideStruct::ExportToAction(ZQCallGuideStruct* pDest)
{
  if (!Export(pDest))
    return false;
  return m_input.Export(&pDest->inputValueFieldPairs) && m_output.Export(&pDest->outputValueFieldPairs);
}

bool CZQCallGuideStruct::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus, uint32_t exportVersion)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p || !zfcmember::HasLineFeed(p))
    return false;
  CGNString value;
  ReadDefinitionText(p, value);
  m_server.SetName(value);
  NextDefinitionLine(&p);
  *ppszCursor = p;
  while (p && *p && strncmp(p, zfcmember::kBlockEnd, sizeof zfcmember::kBlockEnd - 1) != 0) {
    if (MatchDefinitionKey(p, "      call-guide  : ")) {
      if (!zfcmember::HasLineFeed(p))
        return false;
      ReadDefinitionText(p, value);
      m_guide.SetName(value);
    } else if (MatchDefinitionKey(p, "      call-mode   : ")) {
      m_mode = uint32_t(ReadDefinitionNumber(p));
    } else if (MatchDefinitionKey(p, "      call-tableid: ")) {
      m_tableId = ZQInternalId(ReadDefinitionNumber(p));
    } else if (MatchDefinitionKey(p, "      call-input  : ") || MatchDefinitionKey(p, "      call-output : ")) {
      bool bInput = p[11] == 'i';  // "call-input"
      const char* pszKey = bInput ? "      call-input  : " : "      call-output : ";
      bool bRead = zfcmember::ReadMapping(p, pszKey, bInput ? m_input : m_output, pStatus, exportVersion);
      *ppszCursor = p;
      if (!bRead)
        return false;
      continue;
    }
    NextDefinitionLine(&p);
    *ppszCursor = p;
  }
  *ppszCursor = p;
  return true;
}

// ---- CZQCallGuideStructList ----

CZQCallGuideStructList::CZQCallGuideStructList(const CZQCallGuideStructList& src) : CGNList(10, 10)
{
  for (int i = 0; i < src.GetCount(); ++i)
    if (src.GetItem(i))
      AddItem(*src.GetItem(i));
}

CZQCallGuideStructList& CZQCallGuideStructList::operator=(const CZQCallGuideStructList& src)
{
  if (this != &src) {
    Free();
    for (int i = 0; i < src.GetCount(); ++i)
      if (src.GetItem(i))
        AddItem(*src.GetItem(i));
  }
  return *this;
}

CZQCallGuideStructList::~CZQCallGuideStructList()
{
  DeleteAll();
}

void CZQCallGuideStructList::DeleteAll()
{
  for (int i = 0; i < GetCount(); ++i)
    delete GetItem(i);
  for (int i = GetCount(); i-- > 0;)
    CGNList::SetItem(i, 0);
}

void CZQCallGuideStructList::Free()
{
  DeleteAll();
  CGNList::Free();
}

bool CZQCallGuideStructList::AddItem(const CZQCallGuideStruct& item)
{
  return InsertItem(GetCount(), item);
}

bool CZQCallGuideStructList::InsertItem(int i, const CZQCallGuideStruct& item)
{
  CZQCallGuideStruct* pCopy = new (std::nothrow) CZQCallGuideStruct(item);
  if (!pCopy)
    return false;
  bool bDone = i == GetCount() ? CGNList::AddItem(intptr_t(pCopy)) : CGNList::InsertItem(i, intptr_t(pCopy));
  if (!bDone)
    delete pCopy;
  return bDone;
}

void CZQCallGuideStructList::DeleteItem(int i)
{
  if (i < 0 || i >= GetCount())
    return;
  delete GetItem(i);
  CGNList::DeleteItem(i);
}
