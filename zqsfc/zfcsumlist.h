// Summary lists: short descriptions of many server definitions of one kind,
// kept in name order so that a client can show and search them without
// loading each definition. Two families: lists of summary records (forms,
// filters, active links, escalations, menus), whose items wrap one record
// each, and lists of object copies (guides, applications, packing lists,
// web services, distributed mappings and pools).
//
// A name search passes over the records whose search flag is set, and
// over the containers whose second flag is set.
#pragma once

#include <cstdint>
#include <new>

#include "genlist.h"
#include "zfcapp.h"
#include "zfcclist.h"
#include "zfcdistmap.h"
#include "zfcpack.h"
#include "zfcstrct.h"

// The comparison of the summary lists: the first name cut to 254 bytes.
int CompareNames(const char* pszFirst, const char* pszSecond, bool bExact);

// The exported summary record.
struct ZQSummaryRecord {
  ZQNameType name;
  ZQNameType secondName;
  uint32_t firstNumber;
  ZQEscalationTimeStruct* pTime;  // points into the item
  uint32_t secondNumber;
  ZQNameType thirdName;
  uint32_t thirdNumber;
};

class CZQEscalSummaryStruct : public CZQListItemStruct {
public:
  CZQEscalSummaryStruct() : CZQListItemStruct(sizeof(ZQSummaryRecord)) {}
  CZQEscalSummaryStruct(const CZQEscalSummaryStruct& src);
  CZQEscalSummaryStruct& operator=(const CZQEscalSummaryStruct& src);
  ~CZQEscalSummaryStruct() override;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override
  {
    return CloneListItem<CZQEscalSummaryStruct>(pSource);
  }
  bool Export(void* pRecord) const override;
  bool IsEqualTo(const CZQListItemStruct& other) const override;

  const char* GetName() const { return m_name.GetName(); }
  void SetName(const char* pszName) { m_name.SetName(pszName); }
  void SetSecondName(const char* psz) { m_secondName.SetName(psz); }
  void SetThirdName(const char* psz) { m_thirdName.SetName(psz); }
  void SetNumbers(uint32_t first, uint32_t second, uint32_t third)
  {
    m_firstNumber = first, m_secondNumber = second, m_thirdNumber = third;
  }
  // Interval times keep their one value; any other kind is a schedule of
  // four values. False, no time kept, when memory runs out.
  bool SetEscalationTime(const ZQEscalationTimeStruct* pTime);
  const ZQEscalationTimeStruct* GetEscalationTime() const { return m_pTime; }
  // Set: name searches pass over the item.
  void SetSearchSkipped(bool b) { m_bSkip = b; }
  bool IsSearchSkipped() const { return m_bSkip; }
  void SetSecondFlag(bool b) { m_bSecond = b; }
  bool GetSecondFlag() const { return m_bSecond; }

private:
  CZQNameType m_name;
  CZQNameType m_secondName;
  uint32_t m_firstNumber = 0;
  ZQEscalationTimeStruct* m_pTime = nullptr;
  uint32_t m_secondNumber = 0;
  CZQNameType m_thirdName;
  uint32_t m_thirdNumber = 0;
  bool m_bSkip = false;
  bool m_bSecond = false;
};

// The record lists; items are CZQEscalSummaryStruct copies. Names compare
// in the locale's collation, or byte for byte with the exact flag.
class CZQSummaryRecordList : public CZQCoreList {
public:
  CZQEscalSummaryStruct* GetSummary(int i)
  {
    return static_cast<CZQEscalSummaryStruct*>(GetItemAt(i));
  }
  // Byte-exact; flags are not consulted.
  bool ContainsName(const char* pszName);
  // The first item at or after nStart, not flagged, whose name equals.
  bool FindFrom(const char* pszName, int& nIndex, int nStart, bool bExact);
  // Before the first item whose name is not before the new one (so before
  // an equal name), else at the end.
  bool AddSorted(const CZQEscalSummaryStruct& item, bool bExact);
  // Stable: equal names keep their order.
  void SortByName();
};

class CZQSchemaSummaryList : public CZQSummaryRecordList {};
class CZQFilterSummaryList : public CZQSummaryRecordList {};
class CZQActLinkSummaryList : public CZQSummaryRecordList {};
class CZQEscalationSummaryList : public CZQSummaryRecordList {};
class CZQMenuSummaryList : public CZQSummaryRecordList {};

// A list of object pointers. Neither its end nor Free deletes the objects:
// the owner of a pair of lists calls DeleteAll on the owning one.
template <class T>
class CZQObjectSummaryList : public CGNList {
public:
  CZQObjectSummaryList() : CGNList(10, 10) {}
  CZQObjectSummaryList(const CZQObjectSummaryList&) = delete;
  CZQObjectSummaryList& operator=(const CZQObjectSummaryList&) = delete;

  T* GetItem(int i) const { return reinterpret_cast<T*>(CGNList::GetItem(i)); }
  bool AddCopy(const T& object)
  {
    T* p = MakeCopy(object);
    if (p && CGNList::AddItem(reinterpret_cast<intptr_t>(p)))
      return true;
    delete p;
    return false;
  }
  // The list takes the object.
  bool AddItem(T* p) { return CGNList::AddItem(reinterpret_cast<intptr_t>(p)); }
  // Deletes the object and closes the gap; any other index changes nothing.
  void RemoveAt(int i)
  {
    if (i < 0 || i >= GetCount())
      return;
    delete GetItem(i);
    DeleteItem(i);
  }
  void DeleteAll()
  {
    for (int i = 0; i < GetCount(); ++i)
      delete GetItem(i);
    CGNList::Free();
  }

protected:
  virtual T* MakeCopy(const T& object) const { return new (std::nothrow) T(object); }
};

// Object lists ordered and searched by the objects' names.
template <class T>
class CZQNamedSummaryList : public CZQObjectSummaryList<T> {
public:
  // A copy inserted before position i; false, the copy deleted, when that
  // fails.
  bool InsertAt(int i, const T& object)
  {
    T* p = this->MakeCopy(object);
    if (p && this->InsertItem(i, reinterpret_cast<intptr_t>(p)))
      return true;
    delete p;
    return false;
  }
  bool AddSorted(const T& object, bool bExact)
  {
    for (int i = 0; i < this->GetCount(); ++i)
      if (this->GetItem(i) && CompareNames(object.GetName(), this->GetItem(i)->GetName(), bExact) <= 0)
        return InsertAt(i, object);
    return this->AddCopy(object);
  }
  bool FindFrom(const char* pszName, int& nIndex, int nStart, bool bExact) const
  {
    if (!pszName)
      return false;
    for (int i = nStart < 0 ? 0 : nStart; i < this->GetCount(); ++i)
      if (this->GetItem(i) && !this->GetItem(i)->GetSecondFlag() &&
          CompareNames(pszName, this->GetItem(i)->GetName(), bExact) == 0) {
        nIndex = i;
        return true;
      }
    return false;
  }
};

class CZQGuideSummaryList : public CZQNamedSummaryList<CZQContainer> {};
class CZQAppSummaryList : public CZQNamedSummaryList<CZQApplication> {};

// Packing lists and web services are listed as summary copies.
class CZQPackSummaryList : public CZQNamedSummaryList<CZQPackingList> {
protected:
  CZQPackingList* MakeCopy(const CZQPackingList& object) const override;
};
class CZQWebServiceSummaryList : public CZQNamedSummaryList<CZQWebService> {
protected:
  CZQWebService* MakeCopy(const CZQWebService& object) const override;
};

class CZQDistMapSummaryList : public CZQObjectSummaryList<CZQDistMap> {};
class CZQDSOPoolSummaryList : public CZQObjectSummaryList<CZQDSOPool> {};

// The summary lists of one connection, two of each kind: the first of each
// pair owns its items, the second holds the same items without owning them.
// The guide pair holds active-link guides and filter guides.
struct CZQServerSummaries {
  CZQServerSummaries() = default;
  CZQServerSummaries(const CZQServerSummaries&) = delete;
  CZQServerSummaries& operator=(const CZQServerSummaries&) = delete;
  ~CZQServerSummaries();

  CZQSchemaSummaryList forms, formsView;
  CZQActLinkSummaryList activeLinks, activeLinksView;
  CZQEscalationSummaryList escalations, escalationsView;
  CZQFilterSummaryList filters, filtersView;
  CZQMenuSummaryList menus, menusView;
  CZQGuideSummaryList activeLinkGuides, activeLinkGuidesView;
  CZQAppSummaryList applications, applicationsView;
  CZQPackSummaryList packingLists, packingListsView;
  CZQGuideSummaryList filterGuides, filterGuidesView;
  CZQWebServiceSummaryList webServices, webServicesView;
};
