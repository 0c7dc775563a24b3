// The column list and the sort line of a report definition (see
// csrepdef.h): their texts, and the bounds reading puts on them.
#include "csrepdef.h"
#include "csrepitems.h"

#include <algorithm>
#include <cstdlib>

#include "genlist.h"
#include "oskeepawake.h"
#include "zfclist.h"
#include "zfcstrct.h"
#include "zqfree.h"

namespace {

using namespace ReportText;

constexpr int kMaxWidth = 4096;
constexpr int kMaxGroups = 5;

// The piece's words: trimmed and cut at blanks, empty words dropped.
void SplitWords(const CGNString& piece, CGNStringList& words)
{
  CGNString trimmed;
  piece.LeftRightTrim(trimmed);
  CGNStringList raw;
  trimmed.Split(raw, ' ');
  words.Free();
  for (int i = 0; i < raw.GetCount(); ++i)
    if (!raw.GetItem(i)->IsEmpty())
      words.AddItem(*raw.GetItem(i));
}

}  // namespace

void CutReportName(CGNString& name)
{
  CZQNameType cut(name);
  name = cut.GetName();
}

bool CReportColumn::Equals(const CReportColumn& o) const
{
  return m_fieldId == o.m_fieldId && m_title == o.m_title && m_nWidth == o.m_nWidth &&
         m_nReserved == o.m_nReserved && m_nStatusIndex == o.m_nStatusIndex && m_nStatusPart == o.m_nStatusPart &&
         m_nCurrencyPart == o.m_nCurrencyPart && m_currencyCode == o.m_currencyCode &&
         m_bPartGiven == o.m_bPartGiven;
}

CGNString CReportColumn::Format() const
{
  CGNString part;
  if (m_fieldId == kStatusHistoryId && m_nStatusIndex >= 0 && m_nStatusPart >= 0)
    part.sprintf("%3d %d", m_nStatusIndex, m_nStatusPart);
  else if (m_bPartGiven && m_nCurrencyPart == 4)
    part.sprintf(" %d %s", m_nCurrencyPart, static_cast<const char*>(m_currencyCode));
  else if (m_bPartGiven)
    part.sprintf(" %d", m_nCurrencyPart);
  CGNString text;
  text.sprintf("%lu%c%s%c%s%c0%c%d", static_cast<unsigned long>(m_fieldId), kColumnField,
               static_cast<const char*>(part), kColumnField, static_cast<const char*>(m_title), kColumnField,
               kColumnField, m_nWidth);
  return text;
}

void CReportColumn::Parse(const CGNString& text)
{
  CGNStringList pieces;
  text.Split(pieces, kColumnField);
  const CGNString* p;
  if ((p = pieces.GetItem(0)) != nullptr)
    m_fieldId = ZQInternalId(strtoul(*p, nullptr, 10));
  if ((p = pieces.GetItem(1)) != nullptr && !p->IsEmpty()) {
    CGNStringList words;
    SplitWords(*p, words);
    if (m_fieldId == kStatusHistoryId) {
      if (words.GetCount() == 2) {
        m_nStatusIndex = int(words.GetItem(0)->Number());
        m_nStatusPart = int(words.GetItem(1)->Number());
      } else {
        p->LeftRightTrim(m_fieldName);
      }
    } else if (words.GetCount() > 0) {
      m_nCurrencyPart = int(words.GetItem(0)->Number());
      if (words.GetCount() == 2)
        m_currencyCode = *words.GetItem(1);
      m_bPartGiven = true;
    }
  }
  if ((p = pieces.GetItem(2)) != nullptr) {
    m_title = *p;
    CutReportName(m_title);
  }
  if ((p = pieces.GetItem(3)) != nullptr)
    m_nReserved = int(p->Number());
  // A width outside the page would size output buffers from the file.
  if ((p = pieces.GetItem(4)) != nullptr)
    m_nWidth = std::clamp(int(p->Number()), 1, kMaxWidth);
}

bool CReportColumnList::Add(const CReportColumn& column)
{
  m_items.push_back(column);
  return true;
}

bool CReportColumnList::AddUnique(const CReportColumn& column)
{
  for (const CReportColumn& c : m_items)
    if (c.m_fieldId == column.m_fieldId)
      return true;
  return Add(column);
}

bool CReportColumnList::Insert(int nIndex, const CReportColumn& column) { return InsertReportItem(m_items, nIndex, column); }

void CReportColumnList::RemoveAt(int nIndex) { RemoveReportItem(m_items, nIndex); }

bool CReportColumnList::Equals(const CReportColumnList& other) const { return ReportItemsEqual(m_items, other.m_items); }

CGNString CReportColumnList::Format() const
{
  CGNString text;
  for (const CReportColumn& c : m_items) {
    text += c.Format();
    text += kColumnEnd;
  }
  return text;
}

void CReportColumnList::Parse(const CGNString& text)
{
  CGNStringList pieces;
  text.Split(pieces, kColumnEnd);
  for (int i = 0; i < pieces.GetCount(); ++i) {
    CReportColumn column;
    column.Parse(*pieces.GetItem(i));
    Add(column);
  }
}

void CReportColumnList::CollectFieldIds(CZQInternalIdList& ids) const
{
  ids.RemoveAll(true);
  for (const CReportColumn& c : m_items) {
    CZQInternalId id(c.m_fieldId);
    ids.Add(&id);
  }
}

bool CReportSort::Add(const CReportSortItem& item)
{
  m_items.push_back(item);
  return true;
}

bool CReportSort::Insert(int nIndex, const CReportSortItem& item) { return InsertReportItem(m_items, nIndex, item); }

void CReportSort::RemoveAt(int nIndex) { RemoveReportItem(m_items, nIndex); }

void CReportSort::SetGroupCount(int n)
{
  m_nGroupCount = std::clamp(n, 0, kMaxGroups);
  m_groupValues.Free();
  m_previousValues.Free();
  CZQValueStruct null;
  for (int i = 0; i < m_nGroupCount; ++i) {
    m_groupValues.Add(null);
    m_previousValues.Add(null);
  }
}

CGNString CReportSort::FormatSortLine() const
{
  CGNString text, item;
  text.sprintf("%s%d|%d|", kSortPrefix, m_nGroupCount, GetCount());
  for (const CReportSortItem& s : m_items) {
    item.sprintf("%lu\\%d|", static_cast<unsigned long>(s.m_fieldId), s.m_bDescending ? 2 : 1);
    text += item;
  }
  return text;
}

bool CReportSort::ParseSortLine(const CGNString& text)
{
  const size_t nPrefix = sizeof kSortPrefix - 1;
  if (strncmp(text, kSortPrefix, nPrefix) != 0)
    return false;
  CGNString rest(static_cast<const char*>(text) + nPrefix);
  CGNStringList pieces;
  rest.Split(pieces, '|');
  bool bResult = true;
  for (int i = 2; i < pieces.GetCount(); ++i) {
    CGNStringList parts;
    pieces.GetItem(i)->Split(parts, '\\');
    if (parts.GetCount() < 2) {
      bResult = false;
      break;
    }
    CReportSortItem item;
    item.m_fieldId = ZQInternalId(strtoul(*parts.GetItem(0), nullptr, 10));
    item.m_bDescending = parts.GetItem(1)->Number() == 2;
    Add(item);
  }
  // Only sort items can group: the count never exceeds them.
  SetGroupCount(std::min(int(atol(rest)), GetCount()));
  return bResult;
}

void CReportSortExport::Free()
{
  OSKeepAwake awake;
  FreeZQSortList(&list, 0);
  list = {0, nullptr};
}

ZQSortList* CReportSort::ExportSortList()
{
  m_export.Free();
  if (m_items.empty())
    return &m_export.list;
  auto* pItems = static_cast<ZQSortStruct*>(malloc(sizeof(ZQSortStruct) * m_items.size()));
  if (!pItems)
    return nullptr;
  for (size_t i = 0; i < m_items.size(); ++i)
    pItems[i] = {m_items[i].m_fieldId, m_items[i].m_bDescending ? uint32_t(ZQSORT_DESCENDING) : uint32_t(ZQSORT_ASCENDING)};
  m_export.list = {uint32_t(m_items.size()), pItems};
  return &m_export.list;
}
