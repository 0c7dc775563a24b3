// Entry lists (see zfcentlst.h). Lengths read from text are bounded by the
// text before they are used.
#include "zfcentlst.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "mbutil.h"
#include "osfile.h"
#include "oskeepawake.h"
#include "zfcutil.h"

namespace zfcentlst {

const char kSource[] = "zfcentlst";
const char kListFieldsKey[] = "   get-list-flds  : ";

// A separator of the two characters "\t" stands for one tab.
bool IsTabSeparator(const char* pszSeparator)
{
  return strcmp(pszSeparator, "\\t") == 0;
}

int SeparatorBytes(const char* pszSeparator)
{
  return IsTabSeparator(pszSeparator) ? 1 : int(strlen(pszSeparator));
}

}  // namespace zfcentlst

// ---- CZQEntryListFieldStruct ----

CZQEntryListFieldStruct::CZQEntryListFieldStruct() = default;

CZQEntryListFieldStruct::CZQEntryListFieldStruct(const ZQEntryListFieldStruct& src)
{
  *this = src;
}

CZQEntryListFieldStruct& CZQEntryListFieldStruct::operator=(const ZQEntryListFieldStruct& src)
{
  m_fieldId = src.fieldId;
  m_nWidth = src.columnWidth;
  char sz[sizeof src.separator + 1] = {};
  memcpy(sz, src.separator, sizeof src.separator);
  SetSeparator(sz);
  m_label.SetName("");
  return *this;
}

void CZQEntryListFieldStruct::SetSeparator(const char* pszSeparator)
{
  memset(m_szSeparator, 0, sizeof m_szSeparator);
  if (pszSeparator)
    mbstrncpy(m_szSeparator, pszSeparator, kMaxSeparator);
}

const char* CZQEntryListFieldStruct::ToText()
{
  char sz[48];
  // Counted as every stored text is (see zfc::ClientBytesForCount).
  snprintf(sz, sizeof sz, "%ld\\%u\\%u\\", long(int32_t(GetFieldId())), unsigned(m_nWidth),
           unsigned(MaxStringLengthOnWinAndUnix(m_szSeparator)));
  m_text = sz;
  m_text += m_szSeparator;
  return m_text;
}

bool CZQEntryListFieldStruct::ParseText(const char** ppszCursor)
{
  if (!ppszCursor || !*ppszCursor)
    return false;
  const char* p = *ppszCursor;
  m_fieldId = ZQInternalId(strtoul(p, nullptr, 10));
  p = *ppszCursor = zfc::PastSeparator(p);
  if (!p)
    return false;
  m_nWidth = uint32_t(atoi(p));
  p = *ppszCursor = zfc::PastSeparator(p);
  if (!p)
    return false;
  long nLength = atol(p);
  p = *ppszCursor = zfc::PastSeparator(p);
  if (!p || nLength < 0)
    return false;
  // The count is in the server's coding and covers the whole separator;
  // what does not fit the field is cut at a character.
  size_t n = zfc::ClientBytesForCount(p, size_t(nLength));
  memset(m_szSeparator, 0, sizeof m_szSeparator);
  // A separator that fits is taken whole: cutting at a character would
  // join a lone lead byte at its end with the "\" after it and drop it.
  if (n <= size_t(kMaxSeparator))
    memcpy(m_szSeparator, p, n);
  else
    mbstrncpy(m_szSeparator, p, size_t(kMaxSeparator));
  p += n;
  if (*p == '\\')
    ++p;
  *ppszCursor = p;
  return true;
}

// ---- CZQEntryListFieldList ----

CZQEntryListFieldList::~CZQEntryListFieldList()
{
  FreeExport();
}

CZQEntryListFieldList& CZQEntryListFieldList::operator=(const CZQEntryListFieldList& src)
{
  if (!CopyItemsOf(src))
    ZFC_REPORT(zfcentlst::kSource);
  return *this;
}

void CZQEntryListFieldList::Assign(const ZQEntryListFieldList& list)
{
  Free();
  AllocateItemList(list.numItems);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    if (!Add(CZQEntryListFieldStruct(list.items[i])))
      ZFC_REPORT(zfcentlst::kSource);
  }
}

void CZQEntryListFieldList::FreeExport()
{
  OSKeepAwake awake(1);
  FreeZQEntryListFieldList(&m_export, 0);
  m_export = ZQEntryListFieldList{0, nullptr};
}

ZQEntryListFieldList* CZQEntryListFieldList::GetZQEntryListFieldList()
{
  FreeExport();
  if (GetCount() == 0)
    return &m_export;
  m_export.items = static_cast<ZQEntryListFieldStruct*>(
      ZQCalloc(size_t(GetCount()), sizeof(ZQEntryListFieldStruct)));
  if (!m_export.items)
    return &m_export;
  m_export.numItems = uint32_t(GetCount());
  for (int i = 0; i < GetCount(); ++i) {
    const CZQEntryListFieldStruct* p = GetItem(i);
    ZQEntryListFieldStruct& out = m_export.items[i];
    out.fieldId = p->GetFieldId();
    out.columnWidth = p->GetWidth();
    mbstrncpy(out.separator, p->GetSeparator(), sizeof out.separator - 1);
  }
  return &m_export;
}

const char* CZQEntryListFieldList::ToDefinitionText()
{
  char sz[24];
  snprintf(sz, sizeof sz, "%u\\", unsigned(GetCount()));
  m_text = zfcentlst::kListFieldsKey;
  m_text += sz;
  for (int i = 0; i < GetCount(); ++i) {
    if (i)
      m_text += "\\";
    m_text += GetItem(i)->ToText();
  }
  return m_text;
}

bool CZQEntryListFieldList::ParseDefinitionText(const char** ppszCursor)
{
  const size_t nKey = sizeof zfcentlst::kListFieldsKey - 1;
  if (!ppszCursor || !*ppszCursor || strncmp(*ppszCursor, zfcentlst::kListFieldsKey, nKey) != 0)
    return false;
  *ppszCursor += nKey;
  Free();
  long nCount = atol(*ppszCursor);
  *ppszCursor = zfc::PastSeparator(*ppszCursor);
  if (!*ppszCursor || nCount < 0)
    return false;
  for (long i = 0; i < nCount; ++i) {
    CZQEntryListFieldStruct column;
    if (!column.ParseText(ppszCursor))
      return false;
    if (!Add(column))
      return false;
  }
  return true;
}

// ---- CZQEntryListItem ----

void CZQEntryListItem::Assign(const ZQEntryListStruct& src)
{
  m_id.Assign(src.entryId);
  m_description = src.shortDesc;
  m_widths.clear();
}

bool CZQEntryListItem::IsEqual(const CZQEntryListItem& other) const
{
  return m_id.IsEqual(other.m_id.GetIds()) && m_description == other.m_description;
}

int CZQEntryListItem::GetColumnWidth(int nColumn) const
{
  return nColumn >= 0 && size_t(nColumn) < m_widths.size() ? m_widths[size_t(nColumn)] : 0;
}

void CZQEntryListItem::SetColumnWidths(int nCount, const int* pWidths)
{
  const int n = nCount < 0 ? 0 : (nCount < kMaxWidths ? nCount : kMaxWidths);
  m_widths.assign(size_t(n), 0);
  for (int i = 0; i < n && pWidths; ++i)
    m_widths[size_t(i)] = pWidths[i];
}

int CZQEntryListItem::ColumnWidthOf(int nColumn, const CZQEntryListFieldList& columns,
                                    bool bEntryWidths) const
{
  int nEntry = bEntryWidths ? GetColumnWidth(nColumn) : 0;
  return nEntry ? nEntry : int(columns.GetItem(nColumn)->GetWidth());
}

int CZQEntryListItem::ColumnOffset(int nColumn, const CZQEntryListFieldList& columns,
                                   bool bEntryWidths) const
{
  int nOffset = 0;
  for (int j = 0; j < nColumn; ++j)
    nOffset += ColumnWidthOf(j, columns, bEntryWidths) +
               zfcentlst::SeparatorBytes(columns.GetItem(j)->GetSeparator());
  return nOffset;
}

void CZQEntryListItem::GetColumnText(int nColumn, const CZQEntryListFieldList& columns,
                                     CGNString& text, bool bEntryWidths) const
{
  text.Empty();
  if (nColumn < 0 || nColumn >= columns.GetCount())
    return;
  int nOffset = ColumnOffset(nColumn, columns, bEntryWidths);
  int nLength = ColumnWidthOf(nColumn, columns, bEntryWidths);
  if (nOffset >= int(m_description.GetLength()) || nLength <= 0)
    return;
  text.CopyNBytes(static_cast<const char*>(m_description) + nOffset, unsigned(nLength));
}

void CZQEntryListItem::SetColumnText(int nColumn, const CZQEntryListFieldList& columns,
                                     CGNString& text, bool bEntryWidths, bool bPad)
{
  if (nColumn < 0 || nColumn >= columns.GetCount()) {
    text.Empty();
    return;
  }
  int nWidth = bEntryWidths ? GetColumnWidth(nColumn) : int(columns.GetItem(nColumn)->GetWidth());
  int nLength = bPad ? nWidth : int(text.GetLength());
  if (nLength < 1)
    return;
  CGNString cut;
  text.LeftStringInBytes(cut, unsigned(nLength));
  while (int(cut.GetLength()) < nLength)
    cut += ' ';
  text = cut;
  int nOffset = ColumnOffset(nColumn, columns, bEntryWidths);
  int nTotal = int(m_description.GetLength());
  const char* pDesc = m_description;
  CGNString desc;
  desc.CopyNBytes(pDesc, unsigned(nOffset < nTotal ? nOffset : nTotal));
  desc += cut;
  if (nOffset + nLength < nTotal)
    desc += pDesc + nOffset + nLength;
  m_description = desc;
}

void CZQEntryListItem::SplitColumns(const CZQEntryListFieldList& columns, CGNStringList& texts,
                                    bool bKeepSeparators) const
{
  texts.Free();
  const char* pDesc = m_description;
  int nTotal = int(m_description.GetLength());
  int nUsed = 0;
  for (int i = 0; i < columns.GetCount(); ++i) {
    int nTake = GetColumnWidth(i);
    if (nTake > nTotal - nUsed)
      nTake = nTotal - nUsed;
    CGNString column;
    column.CopyNBytes(pDesc + nUsed, unsigned(nTake));
    nUsed += nTake;
    const char* pSep = columns.GetItem(i)->GetSeparator();
    while (*pSep && nUsed < nTotal) {
      if (pSep[0] == '\\' && pSep[1] == 't' && pDesc[nUsed] == '\t') {
        pSep += 2;
        if (bKeepSeparators)
          column += '\t';
      } else {
        if (bKeepSeparators)
          column += *pSep;
        ++pSep;
      }
      ++nUsed;
    }
    texts.AddItem(column);
  }
}

// ---- CZQEntryListList ----

CZQEntryListList& CZQEntryListList::operator=(const CZQEntryListList& src)
{
  if (!CopyItemsOf(src))
    ZFC_REPORT(zfcentlst::kSource);
  return *this;
}

void CZQEntryListList::Assign(const ZQEntryListList& list)
{
  Free();
  AllocateItemList(list.numItems);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    if (!Add(CZQEntryListItem(list.items[i])))
      ZFC_REPORT(zfcentlst::kSource);
  }
}

bool CZQEntryListList::AddItem(CZQEntryListItem* pItem)
{
  return pItem && CGNList::AddItem(reinterpret_cast<intptr_t>(pItem));
}

bool CZQEntryListList::IsEqual(const CZQEntryListList& other) const
{
  if (GetCount() != other.GetCount())
    return false;
  for (int i = 0; i < GetCount(); ++i) {
    if (!GetItem(i)->IsEqual(*other.GetItem(i)))
      return false;
  }
  return true;
}

// ---- field values ----

void CZQFieldValueStruct::Assign(const ZQFieldValueStruct& src)
{
  m_fieldId = src.fieldId;
  m_value.Assign(&src.value);
}

CZQFieldValueList::~CZQFieldValueList()
{
  free(m_export.items);
}

CZQFieldValueList& CZQFieldValueList::operator=(const CZQFieldValueList& src)
{
  if (this == &src)
    return *this;
  // The pairs this list has take the other's in place, with their values'
  // storage: a list given entry after entry allocates nothing once it has
  // the pairs.
  bool bComplete = true;
  int n = 0;
  for (int i = 0; i < src.GetCount(); ++i) {
    const CZQFieldValueStruct* pFrom = src.GetItem(i);
    if (!pFrom) {
      bComplete = false;
    } else if (n < GetCount()) {
      CZQFieldValueStruct* pTo = GetItem(n++);
      pTo->SetFieldId(pFrom->GetFieldId());
      pTo->GetValue().AssignCopy(pFrom->GetValue());
    } else if (Add(*pFrom)) {
      ++n;
    } else {
      bComplete = false;
    }
  }
  while (GetCount() > n)
    RemoveAt(GetCount() - 1);
  if (!bComplete)
    ZFC_REPORT(zfcentlst::kSource);
  return *this;
}

bool CZQFieldValueList::AddItem(CZQFieldValueStruct* pItem)
{
  return pItem && CGNList::AddItem(reinterpret_cast<intptr_t>(pItem));
}

const CZQValueStruct* CZQFieldValueList::FindValue(ZQInternalId id) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i)->GetFieldId() == id)
      return &GetItem(i)->GetValue();
  return nullptr;
}

void CZQFieldValueList::Assign(const ZQFieldValueList& list)
{
  Free();
  AllocateItemList(list.numItems);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQFieldValueStruct* p = new (std::nothrow) CZQFieldValueStruct(list.items[i]);
    if (!AddItem(p)) {
      delete p;
      break;
    }
  }
}

ZQFieldValueList* CZQFieldValueList::GetZQFieldValueList()
{
  free(m_export.items);
  m_export = ZQFieldValueList{0, nullptr};
  if (GetCount() == 0)
    return &m_export;
  m_export.items =
      static_cast<ZQFieldValueStruct*>(calloc(size_t(GetCount()), sizeof(ZQFieldValueStruct)));
  if (!m_export.items)
    return &m_export;
  m_export.numItems = uint32_t(GetCount());
  for (int i = 0; i < GetCount(); ++i) {
    CZQFieldValueStruct* p = GetItem(i);
    m_export.items[i].fieldId = p->GetFieldId();
    m_export.items[i].value = *p->GetValue().GetZQValueStruct();
  }
  return &m_export;
}

void CZQFieldValueList::ToClientFormat()
{
  for (int i = 0; i < GetCount(); ++i) {
    CZQValueStruct& v = GetItem(i)->GetValue();
    if (v.IsCharOrDiary()) {
      CGNString text(v.GetCharValue());
      OSClientFormatString(text);
      v.SetTextKeepingType(text);
    }
  }
}

void CZQFieldValueList::ToServerFormat()
{
  for (int i = 0; i < GetCount(); ++i) {
    CZQValueStruct& v = GetItem(i)->GetValue();
    if (v.IsCharOrDiary()) {
      CGNString text(v.GetCharValue());
      OSServerFormatString(text);
      v.SetTextKeepingType(text);
    }
  }
}

// ---- entries with field values ----

void CZQEntryListFieldValueItem::Assign(const ZQEntryListFieldValueStruct& src)
{
  m_id.Assign(src.entryId);
  if (src.entryValues)
    m_values.Assign(*src.entryValues);
  else
    m_values.Free();
}

CZQEntryListFieldValueList& CZQEntryListFieldValueList::operator=(
    const CZQEntryListFieldValueList& src)
{
  if (!CopyItemsOf(src))
    ZFC_REPORT(zfcentlst::kSource);
  return *this;
}

bool CZQEntryListFieldValueList::AddItem(CZQEntryListFieldValueItem* pItem)
{
  return pItem && CGNList::AddItem(reinterpret_cast<intptr_t>(pItem));
}

void CZQEntryListFieldValueList::Assign(const ZQEntryListFieldValueList& list)
{
  Free();
  AllocateItemList(list.numItems);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQEntryListFieldValueItem* p = new (std::nothrow) CZQEntryListFieldValueItem(list.items[i]);
    if (!AddItem(p)) {
      delete p;
      break;
    }
  }
}
