// Sort lists (CZQSortStruct items of field id and order, 1 ascending, 2
// descending, wrapping the API's ZQSortList) and the named searches of a
// view (CZQNamedSearch: a name, a second text the client only keeps, and a
// qualification), with their text forms, kept as a text property of the
// view.
#pragma once

#include <cstdint>

#include "genlist.h"
#include "genstr.h"
#include "zfcclist.h"
#include "zfcqual.h"
#include "zqapi.h"

class CZQPropList;

class CZQSortStruct : public CZQListItemStruct {
public:
  CZQSortStruct(ZQInternalId fieldId = 0, uint32_t sortOrder = ZQSORT_ASCENDING)
    : CZQListItemStruct(int(sizeof(ZQSortStruct))), m_fieldId(fieldId), m_sortOrder(sortOrder) {}
  CZQSortStruct(const CZQSortStruct& src) = default;
  CZQSortStruct& operator=(const CZQSortStruct& src);

  // "<id>d/<order>d".
  void ToText(CGNString& text) const override;
  CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const override;
  bool Export(void* pRecord) const override;

  ZQInternalId GetFieldId() const { return m_fieldId; }
  void SetFieldId(ZQInternalId id) { m_fieldId = id; }
  uint32_t GetSortOrder() const { return m_sortOrder; }
  void SetSortOrder(uint32_t n) { m_sortOrder = n; }

private:
  ZQInternalId m_fieldId;
  uint32_t m_sortOrder;
};

class CZQSortList : public CZQCoreList {
public:
  CZQSortList() = default;
  CZQSortList(const CZQSortList& src) : CZQCoreList() { AssignList(src); }
  ~CZQSortList() override = default;
  CZQSortList& operator=(const CZQSortList& src)
  {
    AssignList(src);
    return *this;
  }

  // Any order but ascending reads as descending.
  void Assign(const ZQSortList& list);
  void AssignList(const CZQSortList& other);
  // A view valid until the list changes; false only when a non-empty list
  // gives no array.
  bool Export(ZQSortList* pList) { return ExportList(pList); }
  CZQSortStruct* GetSortAt(int i) { return static_cast<CZQSortStruct*>(GetItemAt(i)); }
};

class CZQNamedSearch {
public:
  CZQNamedSearch() = default;
  CZQNamedSearch(const char* pszName, const char* pszText, const CZQQualifier& qualifier)
    : m_name(pszName), m_text(pszText), m_qualifier(qualifier) {}
  CZQNamedSearch(const CZQNamedSearch& src) = default;
  CZQNamedSearch& operator=(const CZQNamedSearch& src) = default;

  const CGNString& GetName() const { return m_name; }
  const CGNString& GetText() const { return m_text; }
  CZQQualifier& GetQualifier() { return m_qualifier; }

  // "<length>\<name>\<length>\<text>\<qualification>\"; false when the
  // qualification has no encoded form.
  bool ToText(CGNString& text);
  // The cursor behind the search, or null when it is incomplete.
  const char* ParseText(const char* pszCursor);

private:
  CGNString m_name;
  CGNString m_text;
  CZQQualifier m_qualifier;
};

class CZQNamedSearchList : public CGNList {
public:
  CZQNamedSearchList() : CGNList(10, 10) {}
  CZQNamedSearchList(const CZQNamedSearchList&) = delete;
  ~CZQNamedSearchList() override { DestroyItems(); }

  void Free() override;
  bool AddCopy(const CZQNamedSearch& search);
  CZQNamedSearch* GetItem(int i) const { return reinterpret_cast<CZQNamedSearch*>(CGNList::GetItem(i)); }
  // "<count>\" and the searches; returns the count.
  int ToText(CGNString& text);
  // Replaces the list by the searches of a list text. A text cut inside a
  // search keeps the complete ones before it and gives false.
  bool ParseText(const char* pszText);
  // A list lacking the property reads as empty; only a search that cannot
  // be added gives false.
  bool ReadFromPropList(CZQPropList& props, uint32_t propId, CZQStatusList* pStatus);
  bool WriteToPropList(CZQPropList& props, uint32_t propId, CZQStatusList* pStatus);

private:
  void DestroyItems();
};
