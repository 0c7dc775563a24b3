// An application's help entries, whose large file contents are fetched one
// reference type at a time when first asked for, and its eight permission
// lists packed into the text of one reference.
#include <cstdlib>

#include "genlist.h"
#include "zfcapp.h"
#include "zfcutil.h"

namespace zfcapphelp {

// Reference types of each help entry by column: first file's content, base
// name, first file's extension, companion's content, companion's extension,
// display label.
const uint32_t kHelpTypes[CZQApplication::kHelpEntries][6] = {
    {32776, 32782, 32775, 32781, 32780, 32823}, {32805, 32803, 32804, 32807, 32806, 32824},
    {32810, 32808, 32809, 32812, 32811, 32825}, {32815, 32813, 32814, 32817, 32816, 32826},
    {32820, 32818, 32819, 32822, 32821, 32827},
};
constexpr uint32_t kRefPermissions = 32835;
constexpr uint32_t kLocalizedHelpFile = 11;
constexpr uint32_t kLocalizedCompanion = 13;
constexpr int kListWithExtra = 3;

bool ValidEntry(int i) { return i >= 0 && i < CZQApplication::kHelpEntries; }

}  // namespace zfcapphelp

bool CZQApplication::GetHelpText(int nColumn, CGNString& text, int i)
{
  CZQReferenceStruct* p = zfcapphelp::ValidEntry(i) ? FirstOf(zfcapphelp::kHelpTypes[i][nColumn]) : nullptr;
  if (!p)
    return false;
  if (p->GetValue().GetDataType() != ZQDATA_TYPE_CHAR) {
    ZFC_REPORT("zfcapp");
    return false;
  }
  text = p->GetValue().GetCharString();
  return true;
}

void CZQApplication::SetHelpText(int nColumn, const char* pszText, int i)
{
  if (zfcapphelp::ValidEntry(i))
    SetText(zfcapphelp::kHelpTypes[i][nColumn], pszText);
}

void CZQApplication::SetHelpContent(int nColumn, const CZQByteList& bytes, int i)
{
  if (!zfcapphelp::ValidEntry(i))
    return;
  bool bAppended = false;
  if (CZQReferenceStruct* p = SetOrAppend(zfcapphelp::kHelpTypes[i][nColumn], &bAppended))
    p->GetValue().SetByteList(bytes);
  if (bAppended)
    Fetched(nColumn, i) = true;
}

bool CZQApplication::GetHelpContent(int nColumn, CZQByteList& bytes, int i)
{
  if (!zfcapphelp::ValidEntry(i) || !Fetched(nColumn, i))
    return false;
  CZQReferenceStruct* p = FirstOf(zfcapphelp::kHelpTypes[i][nColumn]);
  if (!p)
    return false;
  if (p->GetValue().GetDataType() != ZQDATA_TYPE_BYTES) {
    ZFC_REPORT("zfcapp");
    return false;
  }
  p->GetValue().GetByteList(bytes);
  return true;
}

bool CZQApplication::GetLocalizedHelpFileContent(CZQServer* pServer, CZQByteList& bytes, int i)
{
  return LocalizedBytes(pServer, zfcapphelp::kLocalizedHelpFile, bytes) || GetHelpFileContent(bytes, i);
}

bool CZQApplication::GetLocalizedCompanionContent(CZQServer* pServer, CZQByteList& bytes, int i)
{
  return LocalizedBytes(pServer, zfcapphelp::kLocalizedCompanion, bytes) || GetCompanionContent(bytes, i);
}

// The permission lists stay as they are: a fetch must not drop their
// unsaved edits.
bool CZQApplication::FetchHelpContent(int nColumn, CZQServer* pServer, CZQByteList& bytes, bool& bLocalized,
                                      int i)
{
  bLocalized = false;
  if (!zfcapphelp::ValidEntry(i))
    return false;
  if (LocalizedBytes(pServer, nColumn == 0 ? zfcapphelp::kLocalizedHelpFile : zfcapphelp::kLocalizedCompanion, bytes)) {
    bLocalized = true;
    return true;
  }
  uint32_t type = zfcapphelp::kHelpTypes[i][nColumn];
  if (!Fetched(nColumn, i)) {
    if (!pServer || !LoadReference(*pServer, type) || !FirstOf(type))
      return false;
    Fetched(nColumn, i) = true;
  }
  CZQReferenceStruct* p = FirstOf(type);
  if (!p)
    return false;
  if (p->GetValue().GetDataType() != ZQDATA_TYPE_BYTES) {
    ZFC_REPORT("zfcapp");
    return false;
  }
  p->GetValue().GetByteList(bytes);
  return true;
}

void CZQApplication::ClearHelpEntry(int i)
{
  if (!zfcapphelp::ValidEntry(i))
    return;
  for (uint32_t type : zfcapphelp::kHelpTypes[i])
    RemoveEvery(type);
  m_bFileFetched[i] = m_bCompanionFetched[i] = true;
}

bool CZQApplication::HasHelp(CZQServer& server)
{
  if (m_bFileFetched[0])
    return FirstOf(zfcapphelp::kHelpTypes[0][0]) != nullptr;
  if (!FirstOf(zfcapphelp::kHelpTypes[0][2]) || !LoadReference(server, zfcapphelp::kHelpTypes[0][0]))
    return false;
  m_bFileFetched[0] = true;
  return true;
}

// ---- permission lists ----

void CZQApplication::BuildPermissionText()
{
  CGNString text, part;
  for (int i = 0; i < kPermissionLists; ++i) {
    part.sprintf("%i/", i);
    text += part;
    if (i == zfcapphelp::kListWithExtra) {
      part.sprintf("%i/", int(m_extra3));
      text += part;
    }
    for (int j = 0; j < m_lists[i].GetCount(); ++j) {
      CZQPermissionStruct* p = m_lists[i].GetItem(j);
      part.sprintf("%i/%i/", int(p->GetGroupId()), int(p->GetPermission()));
      text += part;
    }
    text += ";";
  }
  SetText(zfcapphelp::kRefPermissions, text);
}

// Parts whose list index is outside 0 to 7 and a last number without its
// pair are skipped.
void CZQApplication::ParsePermissionText()
{
  CZQReferenceStruct* p = FirstOf(zfcapphelp::kRefPermissions);
  for (CZQPermissionList& list : m_lists)
    list.RemoveAll(true);
  if (!p || p->GetValue().GetDataType() != ZQDATA_TYPE_CHAR)
    return;
  CGNStringList parts;
  p->GetValue().GetCharString().Split(parts, ';');
  for (int k = 0; k < parts.GetCount(); ++k) {
    CGNStringList numbers;
    parts.GetItem(k)->Split(numbers, '/');
    if (numbers.GetCount() == 0)
      continue;
    long index = atol(*numbers.GetItem(0));
    if (index < 0 || index >= kPermissionLists)
      continue;
    int next = 1;
    if (index == zfcapphelp::kListWithExtra && numbers.GetCount() > 1)
      m_extra3 = uint8_t(atol(*numbers.GetItem(next++)));
    for (; next + 1 < numbers.GetCount(); next += 2) {
      CZQPermissionStruct item(ZQInternalId(atol(*numbers.GetItem(next))),
                               uint32_t(atol(*numbers.GetItem(next + 1))));
      m_lists[index].Add(&item);
    }
  }
}

CZQPermissionList* CZQApplication::GetPermissionList(int nIndex, uint8_t* pExtra)
{
  if (nIndex < 0 || nIndex >= kPermissionLists)
    return nullptr;
  if (!m_bListsInStep) {
    ParsePermissionText();
    m_bListsInStep = true;
  }
  if (pExtra && nIndex == zfcapphelp::kListWithExtra)
    *pExtra = m_extra3;
  return &m_lists[nIndex];
}

void CZQApplication::SetPermissionList(int nIndex, const CZQPermissionList& list, uint8_t extra)
{
  if (!GetPermissionList(nIndex))
    return;
  if (nIndex == zfcapphelp::kListWithExtra)
    m_extra3 = extra;
  m_lists[nIndex] = list;
}
