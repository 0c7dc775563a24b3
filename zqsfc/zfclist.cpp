// Typed lists and pointer lists of the foundation classes (see zfclist.h).
#include "zfclist.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "gndttm.h"
#include "mbutil.h"
#include "zfcmsg.h"
#include "zfcutil.h"

namespace zfclist {

const char kSource[] = "zfclist";

bool NamesMatch(const char* a, const char* b, bool bExact)
{
  return bExact ? strcmp(a, b) == 0 : mbstrcoll(a, b) == 0;
}

}  // namespace zfclist

// ---- CZQStatusList ----

CZQStatusList& CZQStatusList::operator=(const CZQStatusList& src)
{
  CZQCoreList::operator=(src);
  return *this;
}

void CZQStatusList::Assign(const ZQStatusList& list)
{
  RemoveAll(true);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQStatusStruct entry;
    entry.Assign(&list.items[i]);
    Add(&entry);
  }
}

void CZQStatusList::Append(CZQStatusList& other)
{
  CZQCoreList::Append(other);
}

bool CZQStatusList::AddEntryWithText(int nMessageNum, int nMessageType, const CGNString& text)
{
  CZQStatusStruct entry;
  entry.SetMessageType(nMessageType);
  entry.SetMessageNum(nMessageNum);
  entry.SetMessageText(text);
  return Add(&entry);
}

bool FillRangeMessageText(CGNString& text, int nMessageNum, long nDateMode)
{
  // The range in the locale's own display of dates and times. A time
  // comes cut from a date-time's display with the blank before it, which
  // the message's own blank would double.
  CGNString minimum, maximum;
  switch (nMessageNum) {
  case kMsgDateRange:
    CGNDateTime::GetMinMaxDateRange(minimum, maximum, nDateMode);
    break;
  case kMsgTimeRange: {
    CGNString first, last;
    CGNDateTime::GetMinMaxTimeRange(first, last);
    first.LeftRightTrim(minimum);
    last.LeftRightTrim(maximum);
    break;
  }
  case kMsgDateTimeRange:
    CGNDateTime::GetMinMaxDateTimeRange(minimum, maximum, nDateMode);
    break;
  default:
    return false;
  }
  const char* args[] = {minimum, maximum};
  CGNString filled;
  FillMessageText(filled, text, args, 2);
  text = filled;
  return true;
}

bool CZQStatusList::AddMessage(int nMessageNum, int nMessageType)
{
  CGNString text;
  GetClientMessageText(text, nMessageNum);
  if (text.IsEmpty()) {
    GetApiMessageText(text, nMessageNum);
    return AddEntryWithText(nMessageNum, nMessageType, text);
  }
  // The client's texts of the range messages name the range.
  FillRangeMessageText(text, nMessageNum, 3);
  return AddEntryWithText(nMessageNum, nMessageType, text);
}

bool CZQStatusList::AddFormattedMessage(int nMessageNum, const char* pszArgument,
                                        int nMessageType)
{
  CGNString text;
  GetClientMessageText(text, nMessageNum);
  if (text.IsEmpty())
    GetApiMessageText(text, nMessageNum);
  CGNString filled;
  FillMessageText(filled, text, &pszArgument, 1);
  return AddEntryWithText(nMessageNum, nMessageType, filled);
}

bool CZQStatusList::AddMessageWithDetails(int nMessageNum, const char* pszDetails,
                                          int nMessageType)
{
  if (!AddMessage(nMessageNum, nMessageType))
    return false;
  for (int i = 0; i < GetCount(); ++i) {
    CZQStatusStruct* p = GetItem(i);
    if (p && p->GetMessageNum() == nMessageNum) {
      p->SetDetails(pszDetails);
      break;
    }
  }
  return true;
}

bool CZQStatusList::AddUnique(const CZQStatusStruct& entry)
{
  for (int i = 0; i < GetCount(); ++i) {
    CZQStatusStruct* p = GetItem(i);
    if (p && p->GetMessageNum() == entry.GetMessageNum())
      return true;
  }
  return Add(&entry);
}

bool CZQStatusList::RemoveMessage(int nMessageNum)
{
  CZQStatusList kept;
  bool bRemoved = false;
  for (int i = 0; i < GetCount(); ++i) {
    CZQStatusStruct* p = GetItem(i);
    if (p && p->GetMessageNum() == nMessageNum)
      bRemoved = true;
    else if (p)
      kept.Add(p);
  }
  *this = kept;
  return bRemoved;
}

int CZQStatusList::AddUserAndServer(const char* pszUser, const char* pszServer, int nMessageNum)
{
  const char* pszU = pszUser ? pszUser : "";
  const char* pszS = pszServer ? pszServer : "";
  for (int i = 0; i < GetCount(); ++i) {
    CZQStatusStruct* p = GetItem(i);
    if (!p || p->GetMessageNum() != nMessageNum)
      continue;
    CGNString text(p->GetMessageText() ? p->GetMessageText() : "");
    text += "\r\n\tuser: ";
    text += pszU;
    text += ", server: ";
    text += pszS;
    p->SetMessageText(text);
    const char* pszApp = p->GetAppendedText();
    if (pszApp && *pszApp && (strcmp(pszApp, pszU) == 0 || strcmp(pszApp, pszS) == 0))
      p->SetAppendedText("");
  }
  return GetCount();
}

int CZQStatusList::ToText(CGNString& text) const
{
  text.Empty();
  bool bFirst = true;
  for (CZQListItem* p = m_pHead; p; p = p->GetNext()) {
    if (!p->GetItem())
      continue;
    if (!bFirst)
      text += "\r\n";
    bFirst = false;
    static_cast<const CZQStatusStruct*>(p->GetItem())->FormatText(text);
  }
  return m_nCount;
}

// ---- CZQNameList ----

CZQNameList& CZQNameList::Assign(const ZQNameList& list)
{
  RemoveAll(true);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQNameType name(list.items[i]);
    Add(&name);
  }
  return *this;
}

void CZQNameList::Assign(const ZQNameList* pList)
{
  RemoveAll(false);
  if (!pList)
    return;
  for (uint32_t i = 0; i < pList->numItems && pList->items; ++i) {
    CZQNameType name(pList->items[i]);
    Add(&name);
  }
}

CZQNameList& CZQNameList::Assign(const CZQNameList& other)
{
  if (this == &other)
    return *this;
  RemoveAll(true);
  int nCurrent = other.GetCurrentIndex();
  CopyElementsOf(other);
  SetCurrent(nCurrent);
  return *this;
}

void CZQNameList::Sort()
{
  if (m_nCount == 0)
    return;
  std::vector<CZQListItem*> nodes;
  nodes.reserve(size_t(m_nCount));
  for (CZQListItem* p = m_pHead; p; p = p->GetNext())
    nodes.push_back(p);
  qsort(nodes.data(), nodes.size(), sizeof(CZQListItem*), [](const void* a, const void* b) {
    auto name = [](const void* v) {
      const CZQListItemStruct* pItem = (*static_cast<CZQListItem* const*>(v))->GetItem();
      return pItem ? static_cast<const CZQNameType*>(pItem)->GetName() : "";
    };
    return mbstrcoll(name(a), name(b));
  });
  for (size_t i = 0; i + 1 < nodes.size(); ++i)
    nodes[i]->SetNext(nodes[i + 1]);
  nodes.back()->SetNext(nullptr);
  m_pHead = nodes.front();
  m_pTail = nodes.back();
  m_nCurrent = 0;
  m_pCurrent = m_pHead;
}

int CZQNameList::Find(const char* pszName, bool bExact)
{
  if (!pszName)
    return -1;
  for (int i = 0; i < GetCount(); ++i) {
    CZQNameType* p = GetItem(i);
    if (p && zfclist::NamesMatch(p->GetName(), pszName, bExact))
      return i;
  }
  return -1;
}

bool CZQNameList::Remove(const char* pszName, bool bExact)
{
  int i = Find(pszName, bExact);
  return i >= 0 && RemoveAt(i);
}

// ---- CZQInternalIdList ----

CZQInternalIdList& CZQInternalIdList::operator=(const CZQInternalIdList& src)
{
  CZQCoreList::operator=(src);
  return *this;
}

CZQInternalIdList& CZQInternalIdList::Assign(const ZQInternalIdList& list)
{
  RemoveAll(true);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQInternalId id(list.items[i]);
    Add(&id);
  }
  return *this;
}

void CZQInternalIdList::AssignGroupIds(CZQPermissionList& permissions)
{
  RemoveAll(true);
  for (int i = 0; i < permissions.GetCount(); ++i) {
    CZQPermissionStruct* p = permissions.GetItem(i);
    if (p) {
      CZQInternalId id(p->GetGroupId());
      Add(&id);
    }
  }
}

void CZQInternalIdList::AssignGroupIds(const ZQPermissionList& permissions)
{
  RemoveAll(true);
  for (uint32_t i = 0; i < permissions.numItems && permissions.items; ++i) {
    CZQInternalId id(permissions.items[i].groupId);
    Add(&id);
  }
}

bool CZQInternalIdList::AddUnique(const CZQInternalId& id)
{
  if (Find(id.GetId()) >= 0)
    return true;
  return Add(&id);
}

int CZQInternalIdList::Find(ZQInternalId id)
{
  for (int i = 0; i < GetCount(); ++i) {
    CZQInternalId* p = GetItem(i);
    if (p && p->GetId() == id)
      return i;
  }
  return -1;
}

// ---- CZQPermissionList ----

CZQPermissionList::CZQPermissionList(const CZQPermissionList& src) : CZQCoreList()
{
  for (CZQListItem* p = src.m_pHead; p; p = p->GetNext()) {
    const CZQPermissionStruct* pItem = static_cast<const CZQPermissionStruct*>(p->GetItem());
    if (pItem) {
      CZQPermissionStruct copy(pItem->GetGroupId(), pItem->GetPermission());
      Add(&copy);
    }
  }
}

CZQPermissionList& CZQPermissionList::operator=(const CZQPermissionList& src)
{
  CZQCoreList::operator=(src);
  return *this;
}

void CZQPermissionList::Assign(const ZQPermissionList& list)
{
  RemoveAll(true);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQPermissionStruct entry(list.items[i].groupId, list.items[i].permissions);
    Add(&entry);
  }
}

void CZQPermissionList::AssignGroupIds(CZQInternalIdList& ids)
{
  RemoveAll(true);
  for (int i = 0; i < ids.GetCount(); ++i) {
    CZQInternalId* p = ids.GetItem(i);
    if (p) {
      CZQPermissionStruct entry(p->GetId(), ZQPERMISSIONS_VIEW);
      Add(&entry);
    }
  }
}

// ---- pointer lists ----

CZQNameListList& CZQNameListList::Assign(const CZQNameListList& other)
{
  if (!CopyItemsOf(other))
    ZFC_REPORT(zfclist::kSource);
  return *this;
}

CZQServerNameList& CZQServerNameList::operator=(const CZQServerNameList& src)
{
  if (!CopyItemsOf(src))
    ZFC_REPORT(zfclist::kSource);
  return *this;
}

int CZQServerNameList::Find(const char* pszName, bool bExact) const
{
  if (!pszName)
    return -1;
  for (int i = 0; i < GetCount(); ++i) {
    const CZQServerNameType* p = GetItem(i);
    if (p && zfclist::NamesMatch(p->GetName(), pszName, bExact))
      return i;
  }
  return -1;
}

bool CZQServerNameList::AddUnique(const char* pszName, bool bExact)
{
  if (Find(pszName, bExact) >= 0)
    return false;
  return AddServerName(CZQServerNameType(pszName));
}

CZQSchemaList& CZQSchemaList::Assign(const CZQSchemaList& other)
{
  if (!CopyItemsOf(other))
    ZFC_REPORT(zfclist::kSource);
  return *this;
}
