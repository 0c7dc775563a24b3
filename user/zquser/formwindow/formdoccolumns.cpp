// The form document's result columns: the user's stored column order and
// widths of a form on a server, moving a column (its rows re-cut to the
// new order), the default and colour columns of a search, and the
// selection the results list reports.
//
// A stored value is "1|count|item|...|": the version, the count and the
// items, each followed by "|". The text grows with the list, so long
// column lists round-trip whole.
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "csadapter.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "osconfig.h"
#include "zfcpref.h"
#include "zfcpropid.h"
#include "zfcvuitext.h"

namespace {

const char kOrderSection[] = "ColumnOrder";
const char kWidthSection[] = "ColumnWidth";
// The alert list's fixed columns, when the user has not resized them.
const char kAlertWidths[] = "1|8|20|20|30|175|525|135|135|90|";

bool IsTabSeparator(const char* pszSeparator) { return pszSeparator[0] == '\\' && pszSeparator[1] == 't'; }

}  // namespace

void CMDIFormDoc::SetSelectedIds(const CZQEntryIdList& ids)
{
  m_selectedIds = ids;
  m_bSelectionSet = true;
}

CString CMDIFormDoc::GetColumnKey() const
{
  const char* pszForm = m_pSchema ? m_pSchema->GetSchemaName().GetName() : "";
  CGNString key;
  key.sprintf("%s<%s>", m_bMultiServer ? "MultiServer" : static_cast<const char*>(m_server.GetName()), pszForm);
  return CString(static_cast<const char*>(key));
}

// Parses a stored value into items; false for an empty value, a version
// other than 1 or fewer items than the count promises.
bool ParseColumnPreference(const char* pszValue, std::vector<uint32_t>& items)
{
  items.clear();
  if (!pszValue || !*pszValue)
    return false;
  std::vector<unsigned long> parts;
  for (const char* p = pszValue; *p;) {
    char* end = nullptr;
    parts.push_back(strtoul(p, &end, 10));
    p = strchr(end, '|');
    if (!p)
      break;
    ++p;
  }
  if (parts.size() < 2 || parts[0] != 1 || parts.size() < parts[1] + 2)
    return false;
  items.assign(parts.begin() + 2, parts.begin() + 2 + long(parts[1]));
  return true;
}

CGNString FormatColumnPreference(const std::vector<uint32_t>& items)
{
  CGNString text;
  text.sprintf("%u|%d|", 1u, int(items.size()));
  for (uint32_t item : items) {
    CGNString one;
    one.sprintf("%lu|", static_cast<unsigned long>(item));
    text += one;
  }
  return text;
}

bool CMDIFormDoc::LoadColumnPreference(const char* pszSection, std::vector<uint32_t>& items)
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  CGNString value;
  if (pWorkspace && pWorkspace->GetPreferenceSet()) {
    pWorkspace->GetPreferenceSet()->GetPreferenceValue(GetColumnKey(), value, "", pszSection,
                                                       pWorkspace->GetUserIniPath());
  }
  if (value.IsEmpty() && m_bMultiServer && strcmp(pszSection, kWidthSection) == 0)
    value = kAlertWidths;
  return ParseColumnPreference(value, items);
}

bool CMDIFormDoc::SaveColumnPreference(const char* pszSection, const std::vector<uint32_t>& items)
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (!pWorkspace || !pWorkspace->GetPreferenceSet())
    return false;
  return pWorkspace->GetPreferenceSet()->SetPreferenceValue(GetColumnKey(), FormatColumnPreference(items),
                                                            pszSection, pWorkspace->GetUserIniPath()) != 0;
}

bool CMDIFormDoc::LoadColumnOrder(std::vector<uint32_t>& ids) { return LoadColumnPreference(kOrderSection, ids); }

bool CMDIFormDoc::SaveColumnOrder(const std::vector<uint32_t>& ids)
{
  return SaveColumnPreference(kOrderSection, ids);
}

bool CMDIFormDoc::LoadColumnWidths(std::vector<WORD>& widths)
{
  std::vector<uint32_t> items;
  if (!LoadColumnPreference(kWidthSection, items))
    return false;
  widths.assign(items.begin(), items.end());
  return true;
}

bool CMDIFormDoc::SaveColumnWidths(const std::vector<WORD>& widths)
{
  return SaveColumnPreference(kWidthSection, std::vector<uint32_t>(widths.begin(), widths.end()));
}

void CMDIFormDoc::ApplyColumnOrder()
{
  std::vector<uint32_t> ids;
  if (!LoadColumnOrder(ids))
    return;
  int nNext = 0;
  for (uint32_t id : ids)
    for (int i = nNext; i < m_columns.GetCount(); i++)
      if (m_columns.GetItem(i)->GetFieldId() == id) {
        const CZQEntryListFieldStruct column = *m_columns.GetItem(i);
        m_columns.RemoveAt(i);
        m_columns.InsertAt(nNext++, column);
        break;
      }
}

void CMDIFormDoc::MoveColumn(int nFrom, int nTo)
{
  const int n = m_columns.GetCount();
  // The alert list's first column (the read mark) stays first.
  const int nFirst = m_bMultiServer ? 1 : 0;
  if (nFrom == nTo || nFrom < nFirst || nTo < nFirst || nFrom >= n || nTo >= n)
    return;
  // Each row is cut into its column texts by the old order and joined
  // again in the new one, with each column's own separator.
  FormatAllRowTexts();
  for (int r = 0; r < m_entries.GetCount(); r++) {
    CZQEntryListItem& entry = *m_entries.GetItem(r);
    // Rows without widths of their own are cut by the declared widths.
    std::vector<int> widths;
    for (int i = 0; i < n; i++) {
      const int w = entry.GetColumnWidth(i);
      widths.push_back(w ? w : int(m_columns.GetItem(i)->GetWidth()));
    }
    entry.SetColumnWidths(n, widths.data());
    CGNStringList texts;
    entry.SplitColumns(m_columns, texts, false);
    std::vector<CGNString> parts;
    for (int i = 0; i < n; i++)
      parts.emplace_back(texts.GetItem(i) ? *texts.GetItem(i) : CGNString());
    const int w = widths[size_t(nFrom)];
    widths.erase(widths.begin() + nFrom);
    widths.insert(widths.begin() + nTo, w);
    const CGNString t = parts[size_t(nFrom)];
    parts.erase(parts.begin() + nFrom);
    parts.insert(parts.begin() + nTo, t);
    std::vector<int> order;
    order.resize(size_t(n));
    for (int i = 0; i < n; i++)
      order[size_t(i)] = i;
    order.erase(order.begin() + nFrom);
    order.insert(order.begin() + nTo, nFrom);
    CGNString line;
    for (int i = 0; i < n; i++) {
      line += parts[size_t(i)];
      const char* pszSeparator = m_columns.GetItem(order[size_t(i)])->GetSeparator();
      if (IsTabSeparator(pszSeparator))
        line += "\t";
      else
        line += pszSeparator;
    }
    entry.SetDescription(line);
    entry.SetColumnWidths(n, widths.data());
  }
  const CZQEntryListFieldStruct moved = *m_columns.GetItem(nFrom);
  m_columns.RemoveAt(nFrom);
  m_columns.InsertAt(nTo, moved);
  std::vector<uint32_t> ids;
  for (int i = 0; i < m_columns.GetCount(); i++)
    ids.push_back(m_columns.GetItem(i)->GetFieldId());
  SaveColumnOrder(ids);
  // The views learn which column moved where from the hint's object.
  UpdateAllViews(nullptr, kHintColumnMoved, reinterpret_cast<CObject*>(intptr_t((nTo << 16) | nFrom)));
}

void CMDIFormDoc::ResetColumns()
{
  m_columns.Free();
  if (CZQEntryListFieldList* pFields = m_pSchema ? m_pSchema->GetResultListFields() : nullptr)
    m_columns = *pFields;
  SaveColumnWidths(std::vector<WORD>());
  Refresh(true);
}

void CMDIFormDoc::EnsureDefaultColumns(CZQEntryListFieldList& columns)
{
  if (columns.GetCount() > 0 || !m_pSchema)
    return;
  CZQEntryListFieldStruct column;
  const bool bSummary = m_pSchema->FindFieldNameById(8) != nullptr;
  column.SetFieldId(bSummary ? 8 : 1);
  column.SetWidth(bSummary ? 254 : 30);
  const char* pszName = m_pSchema->FindFieldNameById(bSummary ? 8 : 1);
  column.SetLabel(pszName ? pszName : "");
  columns.Add(column);
}

void CMDIFormDoc::AddColorField(CZQEntryListFieldList& fields)
{
  CGNString map;
  if (!ReadViewText(ZQProp::kValueMap, map))
    return;
  CZQValueMapSpec values;
  values.Parse(map);
  const ZQInternalId id = values.GetFieldId();
  if (!id)
    return;
  for (int i = 0; i < fields.GetCount(); ++i)
    if (fields.GetItem(i)->GetFieldId() == id)
      return;
  CZQEntryListFieldStruct column;
  column.SetFieldId(id);
  column.SetWidth(1);
  column.SetSeparator("");
  fields.Add(column);
}
