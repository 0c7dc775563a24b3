// Summary lists: the summary records of both layouts, ordered insertion and
// search by name, the stable sort, and the summary copies of the object
// lists.
#include "zfcsumlist.h"

#include <cstring>

#include "mbutil.h"

int CompareNames(const char* pszFirst, const char* pszSecond, bool bExact)
{
  // Both sides as the 255-byte name fields the records hold.
  CZQNameType first(pszFirst), second(pszSecond);
  return bExact ? strcmp(first.GetName(), second.GetName())
                : mbstrcoll(first.GetName(), second.GetName());
}

// ---- the summary records ----

CZQEscalSummaryStruct::CZQEscalSummaryStruct(const CZQEscalSummaryStruct& src)
    : CZQSummaryItemStruct(src)
{
  *this = src;
}

CZQEscalSummaryStruct& CZQEscalSummaryStruct::operator=(const CZQEscalSummaryStruct& src)
{
  if (this == &src)
    return *this;
  CZQSummaryItemStruct::operator=(src);
  m_secondName = src.m_secondName;
  m_thirdName = src.m_thirdName;
  m_firstNumber = src.m_firstNumber;
  m_secondNumber = src.m_secondNumber;
  m_thirdNumber = src.m_thirdNumber;
  SetEscalationTime(src.m_pTime);
  m_bSecond = src.m_bSecond;
  return *this;
}

CZQEscalSummaryStruct::~CZQEscalSummaryStruct()
{
  delete m_pTime;
}

bool CZQEscalSummaryStruct::SetEscalationTime(const ZQEscalationTimeStruct* pTime)
{
  delete m_pTime;
  m_pTime = nullptr;
  if (!pTime)
    return true;
  m_pTime = new (std::nothrow) ZQEscalationTimeStruct();
  if (!m_pTime)
    return false;
  if (pTime->escalationTmType == ZQESCALATION_TYPE_INTERVAL) {
    m_pTime->escalationTmType = ZQESCALATION_TYPE_INTERVAL;
    m_pTime->u.interval = pTime->u.interval;
  } else {
    m_pTime->escalationTmType = ZQESCALATION_TYPE_TIMEMARK;
    m_pTime->u.date = pTime->u.date;
  }
  return true;
}

bool CZQEscalSummaryStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQSummaryRecord*>(pRecord);
  memset(p, 0, sizeof *p);
  m_name.Export(p->name);
  m_secondName.Export(p->secondName);
  m_thirdName.Export(p->thirdName);
  p->firstNumber = m_firstNumber;
  p->secondNumber = m_secondNumber;
  p->thirdNumber = m_thirdNumber;
  p->pTime = m_pTime;
  return true;
}

bool CZQEscalSummaryStruct::IsEqualTo(const CZQListItemStruct& other) const
{
  const auto& o = static_cast<const CZQEscalSummaryStruct&>(other);
  bool bSameTime = !m_pTime == !o.m_pTime &&
                   (!m_pTime || memcmp(m_pTime, o.m_pTime, sizeof *m_pTime) == 0);
  return strcmp(GetName(), o.GetName()) == 0 &&
         strcmp(m_secondName.GetName(), o.m_secondName.GetName()) == 0 &&
         strcmp(m_thirdName.GetName(), o.m_thirdName.GetName()) == 0 &&
         m_firstNumber == o.m_firstNumber && m_secondNumber == o.m_secondNumber &&
         m_thirdNumber == o.m_thirdNumber && bSameTime;
}

bool CZQDefinitionSummaryStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQDefinitionSummaryRecord*>(pRecord);
  memset(p, 0, sizeof *p);
  m_name.Export(p->name);
  p->firstNumber = m_firstNumber;
  p->secondNumber = m_secondNumber;
  p->thirdNumber = m_thirdNumber;
  m_secondName.Export(p->secondName);
  p->fourthNumber = m_fourthNumber;
  return true;
}

// ---- the record lists ----

bool CZQSummaryRecordList::ContainsName(const char* pszName)
{
  if (!pszName)
    return false;
  for (int i = 0; i < GetCount(); ++i)
    if (strcmp(GetSummaryItem(i)->GetName(), pszName) == 0)
      return true;
  return false;
}

bool CZQSummaryRecordList::FindFrom(const char* pszName, int& nIndex, int nStart, bool bExact)
{
  if (!pszName)
    return false;
  for (int i = nStart < 0 ? 0 : nStart; i < GetCount(); ++i) {
    const CZQSummaryItemStruct* pItem = GetSummaryItem(i);
    if (!pItem->IsSearchSkipped() && CompareNames(pszName, pItem->GetName(), bExact) == 0) {
      nIndex = i;
      return true;
    }
  }
  return false;
}

bool CZQSummaryRecordList::AddSortedItem(const CZQSummaryItemStruct& item, bool bExact)
{
  for (int i = 0; i < GetCount(); ++i)
    if (CompareNames(item.GetName(), GetSummaryItem(i)->GetName(), bExact) <= 0)
      return InsertAt(i, &item);
  return Add(&item);
}

void CZQSummaryRecordList::SortByName()
{
  for (bool bSwapped = true; bSwapped;) {
    bSwapped = false;
    for (int i = 0; i + 1 < GetCount(); ++i)
      if (CompareNames(GetSummaryItem(i)->GetName(), GetSummaryItem(i + 1)->GetName(), false) > 0) {
        Swap(i, i + 1);
        bSwapped = true;
      }
  }
}

// ---- the object lists ----

CZQPackingList* CZQPackSummaryList::MakeCopy(const CZQPackingList& object) const
{
  auto* p = new (std::nothrow) CZQPackingList();
  if (p)
    p->CopySummaryOf(object);
  return p;
}

CZQWebService* CZQWebServiceSummaryList::MakeCopy(const CZQWebService& object) const
{
  auto* p = new (std::nothrow) CZQWebService();
  if (p)
    p->CopySummaryOf(object);
  return p;
}

namespace zfcsumlist {

template <class List>
void EndPair(List& owner, List& view)
{
  view.DetachAllItems();
  view.RemoveAll(true);
  owner.RemoveAll(true);
}

template <class T>
void EndObjectPair(CZQObjectSummaryList<T>& owner, CZQObjectSummaryList<T>& view)
{
  view.Free();
  owner.DeleteAll();
}

}  // namespace zfcsumlist

CZQServerSummaries::~CZQServerSummaries()
{
  zfcsumlist::EndPair(forms, formsView);
  zfcsumlist::EndPair(activeLinks, activeLinksView);
  zfcsumlist::EndPair(escalations, escalationsView);
  zfcsumlist::EndPair(filters, filtersView);
  zfcsumlist::EndPair(menus, menusView);
  zfcsumlist::EndObjectPair<CZQContainer>(activeLinkGuides, activeLinkGuidesView);
  zfcsumlist::EndObjectPair<CZQApplication>(applications, applicationsView);
  zfcsumlist::EndObjectPair<CZQPackingList>(packingLists, packingListsView);
  zfcsumlist::EndObjectPair<CZQContainer>(filterGuides, filterGuidesView);
  zfcsumlist::EndObjectPair<CZQWebService>(webServices, webServicesView);
}
