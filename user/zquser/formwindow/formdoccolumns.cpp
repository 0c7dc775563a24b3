// The form document: the result list's columns, their stored order and
// widths. A stored value is "1|<count>|<item>|...|": the version, the
// count and the count items, each followed by '|'; a value with fewer
// items than its count says is ignored as a whole.
#include "formdoc.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "csadapter.h"
#include "csschema.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "zfcvuitext.h"
#include "zfcpropid.h"

namespace {

constexpr char kOrderSection[] = "ColumnOrder";
constexpr char kWidthSection[] = "ColumnWidth";
constexpr char kAlertWidths[] = "1|8|20|20|30|175|525|135|135|90|";

// The value's items; false unless it is version 1 with all its items.
bool ParseColumnValue(const CGNString& value, std::vector<unsigned long>& items)
{
  std::vector<std::string> parts;
  std::string part;
  for (const char* p = value; *p; ++p) {
    if (*p == '|') {
      parts.push_back(part);
      part.clear();
    } else {
      part += *p;
    }
  }
  if (!part.empty())
    parts.push_back(part);
  if (parts.size() < 2 || strtoul(parts[0].c_str(), nullptr, 10) != 1)
    return false;
  const unsigned long count = strtoul(parts[1].c_str(), nullptr, 10);
  if (parts.size() - 2 < count)
    return false;
  items.clear();
  for (unsigned long i = 0; i < count; ++i)
    items.push_back(strtoul(parts[i + 2].c_str(), nullptr, 10));
  return true;
}

// Built to its full length: a long column list is never cut.
CGNString FormatColumnValue(const std::vector<unsigned long>& items)
{
  std::string text = "1|" + std::to_string(items.size()) + "|";
  for (unsigned long item : items)
    text += std::to_string(item) + "|";
  return CGNString(text.c_str());
}

}  // namespace

CString CMDIFormDoc::GetColumnKey() const
{
  const std::string key =
      std::string(m_bMultiServer ? "MultiServer" : m_server.GetName()) + "<" + GetFormName() + ">";
  return CString(key.c_str());
}

namespace {

IZQPreferenceSet* PreferenceSet(CAppAdapter* pSession, CGNString& file)
{
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return nullptr;
  file = pWorkspace->GetUserIniPath();
  return pWorkspace->GetPreferenceSet();
}

}  // namespace

bool CMDIFormDoc::LoadColumnOrder(std::vector<unsigned long>& ids) const
{
  CGNString file, value;
  IZQPreferenceSet* pSet = PreferenceSet(m_pSession, file);
  if (!pSet)
    return false;
  pSet->GetPreferenceValue(GetColumnKey(), value, "", kOrderSection, file);
  return !value.IsEmpty() && ParseColumnValue(value, ids);
}

bool CMDIFormDoc::SaveColumnOrder(const std::vector<unsigned long>& ids) const
{
  CGNString file;
  IZQPreferenceSet* pSet = PreferenceSet(m_pSession, file);
  return pSet && pSet->SetPreferenceValue(GetColumnKey(), FormatColumnValue(ids), kOrderSection, file) != 0;
}

bool CMDIFormDoc::LoadColumnWidths(std::vector<unsigned long>& widths) const
{
  CGNString file, value;
  IZQPreferenceSet* pSet = PreferenceSet(m_pSession, file);
  if (!pSet)
    return false;
  pSet->GetPreferenceValue(GetColumnKey(), value, "", kWidthSection, file);
  if (value.IsEmpty() && m_bMultiServer)
    value = kAlertWidths;
  return !value.IsEmpty() && ParseColumnValue(value, widths);
}

bool CMDIFormDoc::SaveColumnWidths(const std::vector<unsigned long>& widths) const
{
  CGNString file;
  IZQPreferenceSet* pSet = PreferenceSet(m_pSession, file);
  // An empty list stores an empty value: the computed widths again. The
  // set answers non-zero for a value it kept.
  const CGNString value = widths.empty() ? CGNString("") : FormatColumnValue(widths);
  return pSet && pSet->SetPreferenceValue(GetColumnKey(), value, kWidthSection, file) != 0;
}

void CMDIFormDoc::ApplyColumnOrder()
{
  std::vector<unsigned long> ids;
  if (!LoadColumnOrder(ids))
    return;
  int nNext = 0;
  for (unsigned long id : ids) {
    for (int i = nNext; i < m_columns.GetCount(); ++i) {
      if (m_columns.GetItem(i)->GetFieldId() != id)
        continue;
      const CZQEntryListFieldStruct column = *m_columns.GetItem(i);
      m_columns.RemoveAt(i);
      m_columns.InsertAt(nNext++, column);
      break;
    }
  }
}

void CMDIFormDoc::MoveColumn(int nFrom, int nTo)
{
  const int n = m_columns.GetCount();
  if (nFrom < 0 || nTo < 0 || nFrom >= n || nTo >= n || nFrom == nTo)
    return;
  // The alert list's first column (its read mark) stays first.
  if (m_bMultiServer && (nFrom == 0 || nTo == 0))
    return;
  const CZQEntryListFieldStruct column = *m_columns.GetItem(nFrom);
  m_columns.RemoveAt(nFrom);
  m_columns.InsertAt(nTo, column);
  BuildResultRows(m_columns);
  std::vector<unsigned long> ids;
  for (int i = 0; i < m_columns.GetCount(); ++i)
    ids.push_back(m_columns.GetItem(i)->GetFieldId());
  SaveColumnOrder(ids);
  UpdateAllViews(nullptr, kHintColumnMoved, reinterpret_cast<CObject*>(intptr_t((nTo << 16) | nFrom)));
}

void CMDIFormDoc::ResetColumns()
{
  m_columns.Free();
  if (CZQEntryListFieldList* pFields = m_pSchema ? m_pSchema->GetResultListFields() : nullptr)
    m_columns = *pFields;
  SaveColumnWidths({});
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
