// Entry lists: the result-list columns (CZQEntryListFieldStruct and
// CZQEntryListFieldList, with their "get-list-flds" definition line), the
// entries of an entry list with the cutting of their short descriptions
// into columns (CZQEntryListItem, CZQEntryListList), field/value pairs
// (CZQFieldValueStruct, CZQFieldValueList) and entries with field values
// (CZQEntryListFieldValueItem, CZQEntryListFieldValueList). Every list owns
// its items; an export is a view valid until the list changes.
#pragma once

#include <vector>

#include "zfcentry.h"
#include "zfclist.h"
#include "zfcvalue.h"

class CZQEntryListFieldStruct {
public:
  enum { kMaxSeparator = 10 };

  CZQEntryListFieldStruct();
  CZQEntryListFieldStruct(const CZQEntryListFieldStruct& src) = default;
  explicit CZQEntryListFieldStruct(const ZQEntryListFieldStruct& src);
  CZQEntryListFieldStruct& operator=(const CZQEntryListFieldStruct& src) = default;
  CZQEntryListFieldStruct& operator=(const ZQEntryListFieldStruct& src);

  ZQInternalId GetFieldId() const { return m_fieldId.GetId(); }
  void SetFieldId(ZQInternalId id) { m_fieldId = id; }
  uint32_t GetWidth() const { return m_nWidth; }
  void SetWidth(uint32_t nWidth) { m_nWidth = nWidth; }
  const char* GetSeparator() const { return m_szSeparator; }
  // At most 10 bytes, never cutting a multibyte character; null empties it.
  void SetSeparator(const char* pszSeparator);
  const char* GetLabel() const { return m_label.GetName(); }
  void SetLabel(const char* pszLabel) { m_label.SetName(pszLabel); }

  // "id\width\separator length\separator"; kept until the next call.
  const char* ToText();
  // Reads that form at the cursor and moves past it (and one "\").
  bool ParseText(const char** ppszCursor);

private:
  CZQInternalId m_fieldId;
  CZQNameType m_label;
  uint32_t m_nWidth = 10;
  char m_szSeparator[kMaxSeparator + 1] = {};
  CGNString m_text;
};

class CZQEntryListFieldList : public CZQOwningList<CZQEntryListFieldStruct> {
public:
  CZQEntryListFieldList() = default;
  CZQEntryListFieldList(const CZQEntryListFieldList& src) : CZQOwningList() { *this = src; }
  ~CZQEntryListFieldList() override;
  CZQEntryListFieldList& operator=(const CZQEntryListFieldList& src);

  bool Add(const CZQEntryListFieldStruct& column) { return AddCopy(column); }
  void Assign(const ZQEntryListFieldList& list);
  // The columns as the API list; empty for an empty list or no memory.
  ZQEntryListFieldList* GetZQEntryListFieldList();
  // The "get-list-flds" line of a form's definition; kept until the next call.
  const char* ToDefinitionText();
  bool ParseDefinitionText(const char** ppszCursor);

private:
  void FreeExport();

  CGNString m_text;
  ZQEntryListFieldList m_export{0, nullptr};
};

class CZQEntryListItem {
public:
  enum { kMaxWidths = 500 };

  CZQEntryListItem() = default;
  explicit CZQEntryListItem(const ZQEntryListStruct& src) { Assign(src); }
  CZQEntryListItem(const CZQEntryListItem& src) = default;
  CZQEntryListItem& operator=(const CZQEntryListItem& src) = default;

  void Assign(const ZQEntryListStruct& src);
  bool IsEqual(const CZQEntryListItem& other) const;
  const CZQEntryId& GetEntryId() const { return m_id; }
  void SetEntryId(const ZQEntryIdList& ids) { m_id.Assign(ids); }
  const CGNString& GetDescription() const { return m_description; }
  void SetDescription(const char* pszText) { m_description = pszText; }

  int GetColumnWidth(int nColumn) const;
  void SetColumnWidths(int nCount, const int* pWidths);
  void GetColumnText(int nColumn, const CZQEntryListFieldList& columns, CGNString& text,
                     bool bEntryWidths) const;
  void SetColumnText(int nColumn, const CZQEntryListFieldList& columns, CGNString& text,
                     bool bEntryWidths, bool bPad);
  void SplitColumns(const CZQEntryListFieldList& columns, CGNStringList& texts,
                    bool bKeepSeparators) const;

private:
  int ColumnOffset(int nColumn, const CZQEntryListFieldList& columns, bool bEntryWidths) const;
  int ColumnWidthOf(int nColumn, const CZQEntryListFieldList& columns, bool bEntryWidths) const;

  CZQEntryId m_id;
  CGNString m_description;
  // As many as were set (at most kMaxWidths): a list of many rows keeps
  // only the widths its columns have.
  std::vector<int> m_widths;
};

class CZQEntryListList : public CZQOwningList<CZQEntryListItem> {
public:
  CZQEntryListList() = default;
  CZQEntryListList(const CZQEntryListList& src) : CZQOwningList() { *this = src; }
  CZQEntryListList& operator=(const CZQEntryListList& src);

  bool Add(const CZQEntryListItem& item) { return AddCopy(item); }
  // Takes the item over.
  bool AddItem(CZQEntryListItem* pItem);
  void Exchange(CZQEntryListList& other) { ExchangeItemsWith(other); }
  void Assign(const ZQEntryListList& list);
  bool IsEqual(const CZQEntryListList& other) const;
};

class CZQFieldValueStruct {
public:
  CZQFieldValueStruct() = default;
  explicit CZQFieldValueStruct(const ZQFieldValueStruct& src) { Assign(src); }
  CZQFieldValueStruct(const CZQFieldValueStruct& src) = default;
  CZQFieldValueStruct& operator=(const CZQFieldValueStruct& src) = default;

  void Assign(const ZQFieldValueStruct& src);
  ZQInternalId GetFieldId() const { return m_fieldId.GetId(); }
  void SetFieldId(ZQInternalId id) { m_fieldId = id; }
  CZQValueStruct& GetValue() { return m_value; }
  const CZQValueStruct& GetValue() const { return m_value; }

private:
  CZQInternalId m_fieldId;
  CZQValueStruct m_value;
};

class CZQFieldValueList : public CZQOwningList<CZQFieldValueStruct> {
public:
  CZQFieldValueList() = default;
  CZQFieldValueList(const CZQFieldValueList& src) : CZQOwningList() { *this = src; }
  ~CZQFieldValueList() override;
  CZQFieldValueList& operator=(const CZQFieldValueList& src);

  bool Add(const CZQFieldValueStruct& item) { return AddCopy(item); }
  // Takes the item over.
  bool AddItem(CZQFieldValueStruct* pItem);
  void Exchange(CZQFieldValueList& other) { ExchangeItemsWith(other); }
  // The value of the first pair of the field; null when there is none.
  const CZQValueStruct* FindValue(ZQInternalId id) const;
  // Stops at the first pair that cannot be added.
  void Assign(const ZQFieldValueList& list);
  // A view of the pairs; count 0 for an empty list or no memory.
  ZQFieldValueList* GetZQFieldValueList();
  // Line ends of character and diary values.
  void ToClientFormat();
  void ToServerFormat();

private:
  ZQFieldValueList m_export{0, nullptr};
};

class CZQEntryListFieldValueItem {
public:
  CZQEntryListFieldValueItem() = default;
  explicit CZQEntryListFieldValueItem(const ZQEntryListFieldValueStruct& src) { Assign(src); }
  CZQEntryListFieldValueItem(const CZQEntryListFieldValueItem& src) = default;

  // A null value list gives an entry without values.
  void Assign(const ZQEntryListFieldValueStruct& src);
  const CZQEntryId& GetEntryId() const { return m_id; }
  CZQFieldValueList& GetValues() { return m_values; }

private:
  CZQEntryId m_id;
  CZQFieldValueList m_values;
};

class CZQEntryListFieldValueList : public CZQOwningList<CZQEntryListFieldValueItem> {
public:
  CZQEntryListFieldValueList() = default;
  CZQEntryListFieldValueList(const CZQEntryListFieldValueList& src) : CZQOwningList()
  {
    *this = src;
  }
  CZQEntryListFieldValueList& operator=(const CZQEntryListFieldValueList& src);

  bool Add(const CZQEntryListFieldValueItem& item) { return AddCopy(item); }
  bool AddItem(CZQEntryListFieldValueItem* pItem);
  void Exchange(CZQEntryListFieldValueList& other) { ExchangeItemsWith(other); }
  void Assign(const ZQEntryListFieldValueList& list);
};
