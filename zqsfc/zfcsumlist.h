// Summary lists: short descriptions of many server definitions of one kind,
// kept in name order so that a client can show and search them without
// loading each definition. Two families: lists of summary records (forms,
// filters, active links, escalations, menus), whose items wrap one record
// each, and lists of object copies (guides, applications, packing lists,
// web services, distributed mappings and pools).
//
// The records come in two layouts: the escalation lists' and that of the
// other four record lists. A name search passes over the records whose
// search flag is set, and over the containers whose second flag is set.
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

// The exported escalation summary record.
struct ZQSummaryRecord {
  ZQNameType name;
  ZQNameType secondName;
  uint32_t firstNumber;
  ZQEscalationTimeStruct* pTime;  // points into the item
  uint32_t secondNumber;
  ZQNameType thirdName;
  uint32_t thirdNumber;
};

// The exported summary record of forms, filters, active links and menus.
struct ZQDefinitionSummaryRecord {
  ZQNameType name;
  uint32_t firstNumber;
  uint32_t secondNumber;
  uint32_t thirdNumber;
  ZQNameType secondName;
  uint32_t fourthNumber;
};

// What the record lists order and search by, whatever the record's layout:
// its first name and the flag byte that hides it from name searches.
class CZQSummaryItemStruct : public CZQListItemStruct {
public:
  const char* GetName() const { return m_name.GetName(); }
  void SetName(const char* pszName) { m_name.SetName(pszName); }
  // Set: name searches pass over the item.
  void SetSearchSkipped(bool b) { m_bSkip = b; }
  bool IsSearchSkipped() const { return m_bSkip; }

protected:
  explicit CZQSummaryItemStruct(int nSize) : CZQListItemStruct(nSize) {}
  CZQSummaryItemStruct(const CZQSummaryItemStruct&) = default;
  CZQSummaryItemStruct& operator=(const CZQSummaryItemStruct&) = default;

  CZQNameType m_name;
  bool m_bSkip = false;
};

// The escalation layout; its first flag byte is the search flag.
class CZQEscalSummaryStruct : public CZQSummaryItemStruct {
public:
  CZQEscalSummaryStruct() : CZQSummaryItemStruct(sizeof(ZQSummaryRecord)) {}
  CZQEscalSummaryStruct(const CZQEscalSummaryStruct& src);
  CZQEscalSummaryStruct& operator=(const CZQEscalSummaryStruct& src);
  ~CZQEscalSummaryStruct() override;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override
  {
    return CloneListItem<CZQEscalSummaryStruct>(pSource);
  }
  bool Export(void* pRecord) const override;
  bool IsEqualTo(const CZQListItemStruct& other) const override;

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
  void SetSecondFlag(bool b) { m_bSecond = b; }
  bool GetSecondFlag() const { return m_bSecond; }

private:
  CZQNameType m_secondName;
  uint32_t m_firstNumber = 0;
  ZQEscalationTimeStruct* m_pTime = nullptr;
  uint32_t m_secondNumber = 0;
  CZQNameType m_thirdName;
  uint32_t m_thirdNumber = 0;
  bool m_bSecond = false;
};

// The layout of forms, filters, active links and menus; its second flag
// byte is the search flag. Without pointers, so the base compares the
// exported records.
class CZQDefinitionSummaryStruct : public CZQSummaryItemStruct {
public:
  CZQDefinitionSummaryStruct() : CZQSummaryItemStruct(sizeof(ZQDefinitionSummaryRecord)) {}
  CZQDefinitionSummaryStruct(const CZQDefinitionSummaryStruct&) = default;
  CZQDefinitionSummaryStruct& operator=(const CZQDefinitionSummaryStruct&) = default;

  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override
  {
    return CloneListItem<CZQDefinitionSummaryStruct>(pSource);
  }
  bool Export(void* pRecord) const override;

  void SetSecondName(const char* psz) { m_secondName.SetName(psz); }
  void SetNumbers(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth)
  {
    m_firstNumber = first, m_secondNumber = second, m_thirdNumber = third, m_fourthNumber = fourth;
  }
  void SetFirstFlag(bool b) { m_bFirst = b; }
  bool GetFirstFlag() const { return m_bFirst; }

private:
  uint32_t m_firstNumber = 0;
  uint32_t m_secondNumber = 0;
  uint32_t m_thirdNumber = 0;
  CZQNameType m_secondName;
  uint32_t m_fourthNumber = 0;
  bool m_bFirst = false;
};

// The operations of the record lists, over either layout. Names compare in
// the locale's collation, or byte for byte with the exact flag.
class CZQSummaryRecordList : public CZQCoreList {
public:
  CZQSummaryItemStruct* GetSummaryItem(int i)
  {
    return static_cast<CZQSummaryItemStruct*>(GetItemAt(i));
  }
  // Byte-exact; flags are not consulted.
  bool ContainsName(const char* pszName);
  // The first item at or after nStart, not flagged, whose name equals.
  bool FindFrom(const char* pszName, int& nIndex, int nStart, bool bExact);
  // Stable: equal names keep their order.
  void SortByName();

protected:
  // Before the first item whose name is not before the new one (so before
  // an equal name), else at the end.
  bool AddSortedItem(const CZQSummaryItemStruct& item, bool bExact);
};

// A record list whose items are of one layout.
template <class Item>
class CZQSummaryListOf : public CZQSummaryRecordList {
public:
  using ItemType = Item;
  Item* GetSummary(int i) { return static_cast<Item*>(GetItemAt(i)); }
  bool AddSorted(const Item& item, bool bExact) { return AddSortedItem(item, bExact); }
};

class CZQSchemaSummaryList : public CZQSummaryListOf<CZQDefinitionSummaryStruct> {};
class CZQFilterSummaryList : public CZQSummaryListOf<CZQDefinitionSummaryStruct> {};
class CZQActLinkSummaryList : public CZQSummaryListOf<CZQDefinitionSummaryStruct> {};
class CZQEscalationSummaryList : public CZQSummaryListOf<CZQEscalSummaryStruct> {};
class CZQMenuSummaryList : public CZQSummaryListOf<CZQDefinitionSummaryStruct> {};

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
