// Table and column fields: a table field (CZQTableField, type code 9) shows
// rows of another form, fetched with its qualification; each column is a
// field of its own (CZQColumnField, type code 10) naming the source form's
// field it shows. CZQTableData holds the rows of one table, one value per
// column in the table's column order (then the value-mapped field of
// property 216 when no column shows it), and a changed flag per cell;
// GetTableCellValue and SetTableCellValue read and write one cell.
// Column display properties: 4, 20 (label), 220 to 223.
#pragma once

#include <cstdint>

#include "genlist.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcschma.h"
#include "zfcsort.h"
#include "zfcstrct.h"

class CZQServer;

// The columns of a table (not owned).
class CZQColumnFieldPtrList : public CGNList {
public:
  CZQColumnFieldPtrList() : CGNList(10, 10) {}
  CZQColumnField* GetItem(int i) const { return reinterpret_cast<CZQColumnField*>(CGNList::GetItem(i)); }
  bool Add(CZQColumnField* pColumn) { return AddItem(reinterpret_cast<intptr_t>(pColumn)); }
  // The position of the column of that own field id; -1 when none.
  int IndexOf(ZQInternalId id) const;
};

class CZQColumnField : public CZQBaseField {
public:
  CZQColumnField() : CZQBaseField(kFieldTypeColumn) {}
  ~CZQColumnField() override;

  CZQBaseField* Clone() const override;
  CZQColumnField* AsColumnField() override { return this; }
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus) override;

  void SetFromZQColumnLimits(const ZQColumnLimitsStruct& limits);
  void GetZQColumnLimits(ZQColumnLimitsStruct& limits) const;

  ZQInternalId GetParentFieldId() const { return m_parentId; }
  void SetParentFieldId(ZQInternalId id) { m_parentId = id; }
  ZQInternalId GetDataFieldId() const { return m_dataFieldId; }
  void SetDataFieldId(ZQInternalId id) { m_dataFieldId = id; }
  ZQInternalId GetOwnIdCopy() const { return m_ownId; }
  void SetOwnIdCopy(ZQInternalId id) { m_ownId = id; }
  bool IsResolved() const { return m_bResolved; }
  void SetResolved(bool b) { m_bResolved = b; }
  uint32_t GetColumnLength() const { return m_length; }
  void SetColumnLength(uint32_t n) { m_length = n; }
  // 0: the table's source form; 1: a field of the form showing the table.
  uint32_t GetDataSource() const { return m_dataSource; }
  void SetDataSource(uint32_t n) { m_dataSource = n; }
  // The definition of the shown field, owned by the column.
  CZQBaseField* GetDataField() const { return m_pDataField; }
  void SetDataField(CZQBaseField* pField);

private:
  ZQInternalId m_parentId = 0;
  ZQInternalId m_dataFieldId = 0;
  ZQInternalId m_ownId = 0;
  bool m_bResolved = false;
  uint32_t m_length = 0;
  CZQBaseField* m_pDataField = nullptr;
  uint32_t m_dataSource = 0;
};

class CZQTableData;

class CZQTableField : public CZQBaseField {
public:
  CZQTableField() : CZQBaseField(kFieldTypeTable) {}
  ~CZQTableField() override = default;

  CZQBaseField* Clone() const override;
  CZQTableField* AsTableField() override { return this; }
  bool ResolveFieldLinks(CZQBaseFieldList& fields, CZQStatusList* pStatus) override;
  bool ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus) override;

  bool SetFromZQTableLimits(const ZQTableLimitsStruct& limits);
  // "@" stands for the current form (exact) and server (any case).
  void GetZQTableLimits(ZQTableLimitsStruct& limits, const char* pszCurrentServer, const char* pszCurrentForm);

  CZQColumnFieldPtrList& GetColumnList() { return m_columns; }
  const char* GetSourceServerName() const { return m_server.GetName(); }
  const char* GetSourceFormName() const { return m_form.GetName(); }
  void SetSourceServerName(const char* psz) { m_server.SetName(psz); }
  void SetSourceFormName(const char* psz) { m_form.SetName(psz); }
  CZQQualifier& GetQualifier() { return m_qualifier; }
  uint32_t GetMaxRows() const { return m_maxRows; }
  void SetMaxRows(uint32_t n) { m_maxRows = n; }
  uint32_t GetNumColumns() const { return m_numColumns; }
  CZQBaseFieldList& GetSourceFields() { return m_sourceFields; }

  CZQColumnField* FindColumn(ZQInternalId id) const;
  ZQInternalId GetColumnDataFieldId(ZQInternalId columnId) const;
  // A new column field appended to the column list; null when none.
  CZQColumnField* AddColumn(ZQInternalId parentId, ZQInternalId id);
  bool AddColumnToList(CZQColumnField* pColumn) { return m_columns.Add(pColumn); }
  bool AddSourceField(const CZQBaseField& field) { return m_sourceFields.AddClone(field); }

  uint32_t GetColumnProp220(uint32_t vui, ZQInternalId columnId);
  bool SetColumnProp220(uint32_t vui, ZQInternalId columnId, uint32_t value);
  uint32_t GetColumnProp223(uint32_t vui, ZQInternalId columnId);
  // False when the column or its display is absent; a default reads as 1.
  bool GetColumnProp4(uint32_t vui, ZQInternalId columnId, uint32_t& value);
  bool GetColumnLabel(uint32_t vui, ZQInternalId columnId, CGNString& label);
  // Columns whose property is stored with a nonzero value, ascending.
  void GetColumnsOrderedBy(uint32_t propId, uint32_t vui, CZQColumnFieldPtrList& out);
  // The next column by a stored property; 0 when none.
  ZQInternalId GetNextColumnBy(uint32_t vui, ZQInternalId columnId, uint32_t propId);

  // Fetches the rows: with a chunk size below 1 all of them (up to the
  // maximum rows unless bNoLimit), else one chunk from first. False, the
  // data cleared, when the fetch fails.
  bool LoadRows(CZQServer& server, uint32_t vui, CZQQualifier& qualifier, CZQTableData& data, bool bNoLimit,
                int chunkSize, uint32_t first, uint32_t& matches, CZQSortList& sort, CZQStatusList& status);

private:
  // The column of that id that has a display instance for the view.
  CZQColumnField* DisplayedColumn(uint32_t vui, ZQInternalId columnId);

  CZQServerNameType m_server;
  CZQNameType m_form;
  CZQServerNameType m_refServer;
  CZQNameType m_refForm;
  CZQQualifier m_qualifier;
  ZQInternalId m_ownId = 0;
  uint32_t m_maxRows = 0;
  uint32_t m_numColumns = 0;
  CZQColumnFieldPtrList m_columns;
  CZQBaseFieldList m_sourceFields;
};

class CZQTableData : public CZQEntryListFieldValueList {
public:
  CZQTableData() = default;
  ~CZQTableData() override;

  void Clear();
  bool IsLoaded() const { return m_loaded != 0; }
  // Null out of range.
  CZQEntryListFieldValueItem* GetItemChecked(int i) const { return i >= 0 && i < GetCount() ? GetItem(i) : nullptr; }
  int IndexOfRow(const CZQEntryListFieldValueItem* pRow) const;
  bool GetRowEntryId(const CZQEntryListFieldValueItem* pRow, CZQEntryId& id) const;
  CZQEntryListFieldValueItem* FindRowByEntryId(const CZQEntryId& id) const;

  // Flags of cells of rows in the data and columns of the table; others
  // read 0 and are never written.
  uint8_t GetCellChanged(const CZQEntryListFieldValueItem* pRow, ZQInternalId columnId, CZQTableField* pTable) const;
  void SetCellChanged(const CZQEntryListFieldValueItem* pRow, ZQInternalId columnId, CZQTableField* pTable,
                      uint8_t flag);
  bool IsRowChanged(const CZQEntryListFieldValueItem* pRow, int nColumns) const;
  bool AllocateCellFlags(size_t nBytes);
  void ClearCellFlags();
  void SetLoaded(bool b) { m_loaded = b ? 1 : 0; }

private:
  // The flag byte of a cell; -1 outside the flags.
  long long CellIndex(const CZQEntryListFieldValueItem* pRow, ZQInternalId columnId, CZQTableField* pTable) const;

  uint32_t m_loaded = 0;
  uint8_t* m_pCellFlags = nullptr;
  size_t m_nCellFlags = 0;
};

// The cell of the row: by the value's own field id (bByCellId), else by the
// table's column of that id.
bool GetTableCellValue(CZQEntryListFieldValueItem* pRow, ZQInternalId id, CZQValueStruct& value,
                       CZQTableField* pTable, bool bByCellId);
bool SetTableCellValue(CZQEntryListFieldValueItem* pRow, ZQInternalId columnId, const CZQValueStruct& value,
                       CZQTableField* pTable);
