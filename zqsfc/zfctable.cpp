// Table and column fields and the rows of a table (see zfctable.h).
#include "zfctable.h"

#include <cstring>
#include <new>

#include "mbutil.h"
#include "oskeepawake.h"
#include "zfcactnkeys.h"
#include "zfcdeftext.h"
#include "zfcpropid.h"
#include "zfcserver.h"
#include "zfcutil.h"
#include "zfcvuitext.h"

namespace zfctable {

const char kSource[] = "zfctable";

const char kKeyServer[] = "tablefield-server : ";
const char kKeyForm[] = "tablefield-schema : ";
const char kKeyQuery[] = "tablefield-query  : ";
const char kKeyMaxRows[] = "tablefield-maxret : ";
const char kKeyNumColumns[] = "tablefield-numcols: ";
const char kKeyParent[] = "colfield-parent   : ";
const char kKeyDataField[] = "colfield-datafield: ";
const char kKeyColLength[] = "colfield-collength: ";
const char kKeyDataSource[] = "colfield-datasrc  : ";

// Display properties of columns.
// Stored order values above this are not column positions.
const uint32_t kMaxColumnOrder = 268435455;
const int kMaxLabel = 255;

// The value of a key line cut to nMax bytes, not splitting a character.
void ReadName(const char* p, int nMax, CGNString& name)
{
  CGNString text;
  ReadDefinitionText(p, text);
  text.LeftStringInBytes(name, unsigned(nMax));
}

}  // namespace zfctable

// ---- CZQColumnFieldPtrList ----

int CZQColumnFieldPtrList::IndexOf(ZQInternalId id) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i) && GetItem(i)->GetFieldId() == id)
      return i;
  return -1;
}

// ---- CZQColumnField ----

CZQColumnField::~CZQColumnField()
{
  delete m_pDataField;
}

void CZQColumnField::SetDataField(CZQBaseField* pField)
{
  if (pField != m_pDataField)
    delete m_pDataField;
  m_pDataField = pField;
}

CZQBaseField* CZQColumnField::Clone() const
{
  CZQColumnField* p = CloneBaseAs(&CZQBaseField::AsColumnField, zfctable::kSource);
  if (!p)
    return nullptr;
  p->m_parentId = m_parentId;
  p->m_dataFieldId = m_dataFieldId;
  p->m_ownId = m_ownId;
  p->m_length = m_length;
  p->m_dataSource = m_dataSource;
  p->m_bResolved = m_bResolved;
  return p;
}

bool CZQColumnField::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* line = *ppszCursor;
  if (MatchDefinitionKey(line, zfctable::kKeyParent))
    m_parentId = ReadDefinitionId(line);
  else if (MatchDefinitionKey(line, zfctable::kKeyDataField))
    m_dataFieldId = ReadDefinitionId(line);
  else if (MatchDefinitionKey(line, zfctable::kKeyDataSource))
    m_dataSource = ReadDefinitionId(line);
  else if (!MatchDefinitionKey(line, zfctable::kKeyColLength))  // the length comes from the server only
    return CZQBaseField::ParseDefinition(ppszCursor, pStatus);
  NextDefinitionLine(ppszCursor);
  return true;
}

void CZQColumnField::SetFromZQColumnLimits(const ZQColumnLimitsStruct& limits)
{
  m_parentId = limits.parent;
  m_dataFieldId = limits.dataField;
  m_dataSource = limits.dataSource;
  m_length = limits.colLength;
  SetDataField(nullptr);
}

void CZQColumnField::GetZQColumnLimits(ZQColumnLimitsStruct& limits) const
{
  limits.parent = m_parentId;
  limits.dataField = m_dataFieldId;
  limits.dataSource = m_dataSource;
  limits.colLength = m_length;
}

// ---- CZQTableField ----

CZQBaseField* CZQTableField::Clone() const
{
  CZQTableField* p = CloneBaseAs(&CZQBaseField::AsTableField, zfctable::kSource);
  if (!p)
    return nullptr;
  p->m_server = m_server;
  p->m_form = m_form;
  p->m_qualifier = m_qualifier;
  p->m_maxRows = m_maxRows;
  p->m_numColumns = m_numColumns;
  p->m_refForm = m_refForm;
  p->m_refServer = m_refServer;
  p->m_ownId = m_ownId;
  return p;
}

bool CZQTableField::ResolveFieldLinks(CZQBaseFieldList& fields, CZQStatusList* pStatus)
{
  CZQBaseField::ResolveFieldLinks(fields, pStatus);
  m_columns.Free();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CZQColumnField* pColumn = fields.GetItem(i) ? fields.GetItem(i)->AsColumnField() : nullptr;
    if (pColumn && pColumn->GetParentFieldId() == GetFieldId())
      m_columns.Add(pColumn);
  }
  return true;
}

bool CZQTableField::ParseDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* line = *ppszCursor;
  CGNString text;
  if (MatchDefinitionKey(line, zfctable::kKeyServer)) {
    zfctable::ReadName(line, sizeof(ZQServerNameType) - 1, text);
    m_server.SetName(text);
  } else if (MatchDefinitionKey(line, zfctable::kKeyForm)) {
    zfctable::ReadName(line, sizeof(ZQNameType) - 1, text);
    m_form.SetName(text);
  } else if (MatchDefinitionKey(line, zfctable::kKeyQuery)) {
    CGNString query;
    ReadKeyRun(ppszCursor, zfctable::kKeyQuery, query);
    const char* q = query;
    m_qualifier.Clear();
    return m_qualifier.ParseText(&q, pStatus);
  } else if (MatchDefinitionKey(line, zfctable::kKeyMaxRows)) {
    m_maxRows = ReadDefinitionId(line);
  } else if (!MatchDefinitionKey(line, zfctable::kKeyNumColumns)) {  // the count comes from the server only
    return CZQBaseField::ParseDefinition(ppszCursor, pStatus);
  }
  NextDefinitionLine(ppszCursor);
  return true;
}

bool CZQTableField::SetFromZQTableLimits(const ZQTableLimitsStruct& limits)
{
  m_numColumns = limits.numColumns;
  m_qualifier.Assign(limits.qualifier);
  m_maxRows = limits.maxRetrieve;
  m_form.SetName(CGNString().CopyNBytes(limits.schema, unsigned(strnlen(limits.schema, sizeof limits.schema))));
  m_server.SetName(CGNString().CopyNBytes(limits.server, unsigned(strnlen(limits.server, sizeof limits.server))));
  m_refForm.SetName(
      CGNString().CopyNBytes(limits.sampleSchema, unsigned(strnlen(limits.sampleSchema, sizeof limits.sampleSchema))));
  m_refServer.SetName(
      CGNString().CopyNBytes(limits.sampleServer, unsigned(strnlen(limits.sampleServer, sizeof limits.sampleServer))));
  m_ownId = GetFieldId();
  return true;
}

void CZQTableField::GetZQTableLimits(ZQTableLimitsStruct& limits, const char* pszCurrentServer,
                                     const char* pszCurrentForm)
{
  memset(&limits, 0, sizeof limits);
  limits.numColumns = m_numColumns;
  if (!m_qualifier.ExportTo(&limits.qualifier))
    limits.qualifier.operation = 0;
  limits.maxRetrieve = m_maxRows;
  m_form.Export(limits.schema);
  m_server.Export(limits.server);
  if (pszCurrentForm && strcmp(m_refForm.GetName(), pszCurrentForm) == 0)
    strcpy(limits.sampleSchema, "@");
  else
    m_refForm.Export(limits.sampleSchema);
  if (pszCurrentServer && mbstricmp(m_refServer.GetName(), pszCurrentServer) == 0)
    strcpy(limits.sampleServer, "@");
  else
    m_refServer.Export(limits.sampleServer);
}

CZQColumnField* CZQTableField::FindColumn(ZQInternalId id) const
{
  int i = id ? m_columns.IndexOf(id) : -1;
  return i >= 0 ? m_columns.GetItem(i) : nullptr;
}

ZQInternalId CZQTableField::GetColumnDataFieldId(ZQInternalId columnId) const
{
  CZQColumnField* p = FindColumn(columnId);
  return p ? p->GetDataFieldId() : 0;
}

CZQColumnField* CZQTableField::AddColumn(ZQInternalId parentId, ZQInternalId id)
{
  CZQBaseField* p = CreateFieldByDataType(kFieldTypeColumn);
  CZQColumnField* pColumn = p ? p->AsColumnField() : nullptr;
  if (!pColumn) {
    delete p;
    return nullptr;
  }
  pColumn->SetParentFieldId(parentId);
  pColumn->SetFieldId(id);
  pColumn->SetOwnIdCopy(id);
  if (!m_columns.Add(pColumn)) {
    delete pColumn;
    return nullptr;
  }
  return pColumn;
}

CZQColumnField* CZQTableField::DisplayedColumn(uint32_t vui, ZQInternalId columnId)
{
  CZQColumnField* p = FindColumn(columnId);
  return p && p->HasDisplayInstance(vui) ? p : nullptr;
}

uint32_t CZQTableField::GetColumnProp220(uint32_t vui, ZQInternalId columnId)
{
  CZQColumnField* p = DisplayedColumn(vui, columnId);
  uint32_t n = 0;
  return p && p->GetDisplayPropInt(vui, ZQProp::kColumnOrder, n) >= 0 ? n : 0;
}

bool CZQTableField::SetColumnProp220(uint32_t vui, ZQInternalId columnId, uint32_t value)
{
  CZQColumnField* p = DisplayedColumn(vui, columnId);
  // The order is the column's own setting, kept in its own list.
  return p && p->GetDispInstList().SetPropUnsigned(vui, ZQProp::kColumnOrder, value) >= 0;
}

uint32_t CZQTableField::GetColumnProp223(uint32_t vui, ZQInternalId columnId)
{
  CZQColumnField* p = DisplayedColumn(vui, columnId);
  uint32_t n = 0;
  return p && p->GetDisplayPropInt(vui, ZQProp::kColumnFlag, n) >= 0 && n == 1 ? 2 : 1;
}

bool CZQTableField::GetColumnProp4(uint32_t vui, ZQInternalId columnId, uint32_t& value)
{
  CZQColumnField* p = DisplayedColumn(vui, columnId);
  if (!p)
    return false;
  int result = p->GetDisplayPropInt(vui, ZQProp::kColumnWidth, value);
  if (result == 1)
    value = 1;
  return result >= 0;
}

bool CZQTableField::GetColumnLabel(uint32_t vui, ZQInternalId columnId, CGNString& label)
{
  label.Empty();
  CZQColumnField* p = DisplayedColumn(vui, columnId);
  if (!p)
    return false;
  char buffer[zfctable::kMaxLabel] = {};
  if (p->GetDisplayPropString(vui, ZQProp::kLabel, buffer, sizeof buffer) == 0)
    label = buffer;
  return true;
}

void CZQTableField::GetColumnsOrderedBy(uint32_t propId, uint32_t vui, CZQColumnFieldPtrList& out)
{
  out.Free();
  CGNList values(10, 10);
  for (int i = 0; i < m_columns.GetCount(); ++i) {
    CZQColumnField* p = m_columns.GetItem(i);
    uint32_t n = 0;
    if (!p || !p->HasDisplayInstance(vui) || p->GetDisplayPropInt(vui, propId, n) != 0 || n == 0)
      continue;
    int at = 0;
    while (at < values.GetCount() && uint32_t(values.GetItem(at)) <= n)
      ++at;
    if (values.InsertItem(at, intptr_t(n)) && !out.InsertItem(at, reinterpret_cast<intptr_t>(p)))
      values.DeleteItem(at);
  }
}

ZQInternalId CZQTableField::GetNextColumnBy(uint32_t vui, ZQInternalId columnId, uint32_t propId)
{
  CZQColumnField* pGiven = DisplayedColumn(vui, columnId);
  long long from = -1;
  uint32_t n = 0;
  if (pGiven && pGiven->GetDisplayPropInt(vui, propId, n) == 0)
    from = n;
  ZQInternalId best = 0;
  long long bestValue = -1;
  for (int i = 0; i < m_columns.GetCount(); ++i) {
    CZQColumnField* p = m_columns.GetItem(i);
    if (!p || p == pGiven || !p->HasDisplayInstance(vui) || p->GetDisplayPropInt(vui, propId, n) != 0)
      continue;
    if (n < from || n > zfctable::kMaxColumnOrder)
      continue;
    // Among equal values the last in list order.
    if (bestValue < 0 || n <= bestValue) {
      best = p->GetFieldId();
      bestValue = n;
    }
  }
  return best;
}

bool CZQTableField::LoadRows(CZQServer& server, uint32_t vui, CZQQualifier& qualifier, CZQTableData& data,
                             bool bNoLimit, int chunkSize, uint32_t first, uint32_t& matches, CZQSortList& sort,
                             CZQStatusList& status)
{
  ZQInternalId mapped = 0;
  char* pszMap = nullptr;
  if (GetDisplayPropStringCopy(vui, ZQProp::kValueMap, &pszMap) == 0 && pszMap) {
    CZQValueMapSpec map;
    map.Parse(pszMap);
    mapped = map.GetFieldId();
  }
  delete[] pszMap;

  CZQEntryListFieldList fields;
  bool bMappedShown = false;
  for (int j = 0; j < m_columns.GetCount(); ++j) {
    CZQColumnField* p = m_columns.GetItem(j);
    if (!p || p->GetDataSource() != 0 || !p->IsResolved())
      continue;
    CZQEntryListFieldStruct column;
    column.SetFieldId(p->GetDataFieldId());
    column.SetWidth(1);
    column.SetSeparator(nullptr);
    fields.Add(column);
    bMappedShown = bMappedShown || p->GetDataFieldId() == mapped;
  }
  if (mapped && !bMappedShown) {
    CZQEntryListFieldStruct column;
    column.SetFieldId(mapped);
    column.SetWidth(1);
    column.SetSeparator(nullptr);
    fields.Add(column);
  }

  data.Clear();
  ZQEntryListFieldValueList rows = {0, nullptr};
  bool bFetched = chunkSize < 1
                      ? server.GetListEntryWithFields(m_form, qualifier, matches, rows, sort, status, &fields,
                                                      bNoLimit ? 0 : m_maxRows, 0)
                      : server.GetListEntryChunk(m_form, qualifier, matches, rows, sort, status, first, &fields,
                                                 uint32_t(chunkSize));
  if (!bFetched) {
    FreeZQEntryListFieldValueList(&rows, false);
    return false;
  }
  data.Assign(rows);
  FreeZQEntryListFieldValueList(&rows, false);
  for (int r = 0; r < data.GetCount(); ++r) {
    CZQFieldValueList& values = data.GetItem(r)->GetValues();
    for (int j = 0; j < m_columns.GetCount(); ++j) {
      CZQColumnField* p = m_columns.GetItem(j);
      if (!p)
        continue;
      bool bEmpty = p->GetDataSource() == 1 || !p->IsResolved();
      if (p->GetDataSource() == 1)
        p->SetResolved(true);
      if (!bEmpty)
        continue;
      CZQFieldValueStruct cell;
      cell.SetFieldId(p->GetDataFieldId());
      values.InsertAt(j <= values.GetCount() ? j : values.GetCount(), cell);
    }
  }
  size_t nFlags = size_t(data.GetCount()) * size_t(m_columns.GetCount());
  data.AllocateCellFlags(nFlags);
  data.SetLoaded(true);
  return true;
}

// ---- CZQTableData ----

CZQTableData::~CZQTableData()
{
  delete[] m_pCellFlags;
}

void CZQTableData::Clear()
{
  OSKeepAwake awake;
  m_loaded = 0;
  delete[] m_pCellFlags;
  m_pCellFlags = nullptr;
  m_nCellFlags = 0;
  Free();
}

int CZQTableData::IndexOfRow(const CZQEntryListFieldValueItem* pRow) const
{
  for (int i = 0; pRow && i < GetCount(); ++i)
    if (GetItem(i) == pRow)
      return i;
  return -1;
}

bool CZQTableData::GetRowEntryId(const CZQEntryListFieldValueItem* pRow, CZQEntryId& id) const
{
  if (!pRow)
    return false;
  id = pRow->GetEntryId();
  return true;
}

CZQEntryListFieldValueItem* CZQTableData::FindRowByEntryId(const CZQEntryId& id) const
{
  for (int i = 0; i < GetCount(); ++i) {
    CZQEntryListFieldValueItem* p = GetItem(i);
    CGNString a, b;
    if (!p)
      continue;
    p->GetEntryId().ToText(a);
    id.ToText(b);
    if (a == b)
      return p;
  }
  return nullptr;
}

bool CZQTableData::AllocateCellFlags(size_t nBytes)
{
  delete[] m_pCellFlags;
  m_pCellFlags = nBytes ? new (std::nothrow) uint8_t[nBytes]() : nullptr;
  m_nCellFlags = m_pCellFlags ? nBytes : 0;
  return m_pCellFlags || nBytes == 0;
}

void CZQTableData::ClearCellFlags()
{
  if (m_pCellFlags)
    memset(m_pCellFlags, 0, m_nCellFlags);
}

long long CZQTableData::CellIndex(const CZQEntryListFieldValueItem* pRow, ZQInternalId columnId,
                                  CZQTableField* pTable) const
{
  if (!pRow || !pTable)
    return -1;
  int row = IndexOfRow(pRow);
  int column = pTable->GetColumnList().IndexOf(columnId);
  if (row < 0 || column < 0)
    return -1;
  long long at = (long long)row * pTable->GetColumnList().GetCount() + column;
  return at < (long long)m_nCellFlags ? at : -1;
}

uint8_t CZQTableData::GetCellChanged(const CZQEntryListFieldValueItem* pRow, ZQInternalId columnId,
                                     CZQTableField* pTable) const
{
  long long at = CellIndex(pRow, columnId, pTable);
  return at >= 0 ? m_pCellFlags[at] : 0;
}

void CZQTableData::SetCellChanged(const CZQEntryListFieldValueItem* pRow, ZQInternalId columnId,
                                  CZQTableField* pTable, uint8_t flag)
{
  long long at = CellIndex(pRow, columnId, pTable);
  if (at >= 0)
    m_pCellFlags[at] = flag;
}

bool CZQTableData::IsRowChanged(const CZQEntryListFieldValueItem* pRow, int nColumns) const
{
  int row = IndexOfRow(pRow);
  if (row < 0 || nColumns <= 0)
    return false;
  for (size_t at = size_t(row) * size_t(nColumns), end = at + size_t(nColumns); at < end && at < m_nCellFlags; ++at)
    if (m_pCellFlags[at] == 1)
      return true;
  return false;
}

// ---- cells ----

bool GetTableCellValue(CZQEntryListFieldValueItem* pRow, ZQInternalId id, CZQValueStruct& value,
                       CZQTableField* pTable, bool bByCellId)
{
  if (!pRow)
    return false;
  CZQFieldValueList& values = pRow->GetValues();
  if (bByCellId) {
    for (int i = 0; i < values.GetCount(); ++i)
      if (values.GetItem(i) && values.GetItem(i)->GetFieldId() == id) {
        value = values.GetItem(i)->GetValue();
        return true;
      }
    return false;
  }
  if (!pTable)
    return false;
  int at = pTable->GetColumnList().IndexOf(id);
  if (at < 0 || at >= values.GetCount() || !values.GetItem(at))
    return false;
  value = values.GetItem(at)->GetValue();
  return true;
}

bool SetTableCellValue(CZQEntryListFieldValueItem* pRow, ZQInternalId columnId, const CZQValueStruct& value,
                       CZQTableField* pTable)
{
  if (!pRow || !pTable)
    return false;
  CZQFieldValueList& values = pRow->GetValues();
  int at = pTable->GetColumnList().IndexOf(columnId);
  if (at < 0 || at >= values.GetCount() || !values.GetItem(at))
    return false;
  values.GetItem(at)->GetValue() = value;
  return true;
}
