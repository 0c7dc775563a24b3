// The histories the server keeps as text: a diary's entries (time 0x04
// user 0x04 text 0x03 each) and the status history (time 0x04 user 0x03
// per status value, 0x03 alone for a status never reached), shown with the
// value's date display mode (see csvalue.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "csfldinst.h"
#include "csschema.h"
#include "csvalfmt.h"
#include "csvalue.h"
#include "zfcschma.h"

namespace {

const char kFieldMark = '\x04';
const char kItemEnd = '\x03';
const ZQInternalId kStatusField = 7;

struct HistoryItem {
  bool bReached = false;
  int32_t time = 0;
  std::string user;
  std::string text;
};

// The items of a history text; false (items empty) when the text is not
// in that form: an item without its end mark, or a non-empty item without
// a time and user.
bool SplitHistory(const char* pszText, std::vector<HistoryItem>& items)
{
  items.clear();
  const char* p = pszText;
  while (*p) {
    const char* pEnd = strchr(p, kItemEnd);
    if (!pEnd) {
      items.clear();
      return false;
    }
    HistoryItem item;
    if (pEnd > p) {
      const char* pMark = static_cast<const char*>(memchr(p, kFieldMark, size_t(pEnd - p)));
      if (!pMark) {
        items.clear();
        return false;
      }
      item.bReached = true;
      item.time = int32_t(strtol(p, nullptr, 10));
      const char* pUser = pMark + 1;
      const char* pText = static_cast<const char*>(memchr(pUser, kFieldMark, size_t(pEnd - pUser)));
      item.user.assign(pUser, pText ? pText : pEnd);
      if (pText)
        item.text.assign(pText + 1, pEnd);
    }
    items.push_back(std::move(item));
    p = pEnd + 1;
  }
  return true;
}

// The selection names of the form's status field.
void StatusNames(CCSSchema* pForm, CZQNameList& names)
{
  CCSFieldInstance* pStatus = pForm ? pForm->GetFieldInstances().FindField(kStatusField) : nullptr;
  CZQDataField* pData = pStatus && pStatus->GetField() ? pStatus->GetField()->AsDataField() : nullptr;
  if (!pData)
    return;
  names.Assign(pData->GetEnumNames());
  if (!names.GetCount())
    pData->GetFieldLimit().GetEnumNames(names);
}

}  // namespace

// ---- diaries ----

void CCSDiaryValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  SetDiary(pszText);
}

void CCSDiaryValue::GetDisplayText(CGNString& text, int, int, unsigned flags)
{
  FormatHistory(text, false, false, int(flags & 0xFF));
}

void CCSDiaryValue::FormatHistory(CGNString& text, bool bCompact, bool, int nOrder) const
{
  const CGNString& source = GetDiaryHistory().IsEmpty() ? GetCharString() : GetDiaryHistory();
  std::vector<HistoryItem> entries;
  // Text not in the diary's form is a new entry as typed: shown as it is.
  if (!SplitHistory(source, entries)) {
    text = source;
    text.ClientFormat();
    return;
  }
  text.Clear();
  const size_t n = entries.size();
  CGNString line;
  for (size_t k = 0; k < n; ++k) {
    const HistoryItem& e = entries[nOrder == 0 ? n - 1 - k : k];
    if (k > 0 && !bCompact)
      text += "\r\n";
    FormatDateTimeValue(e.time, GetDateFormat(), line, 0);
    text += line;
    text += " ";
    text += e.user.c_str();
    text += "\r\n";
    line = e.text.c_str();
    line.ClientFormat();
    text += line;
    text += "\r\n";
  }
}

// ---- the status history ----

void CCSStatusHistoryValue::GetHistoryTexts(std::vector<HistoryRow>& rows, CCSSchema* pForm) const
{
  rows.clear();
  std::vector<HistoryItem> items;
  SplitHistory(GetCharString(), items);
  CZQNameList names;
  StatusNames(pForm, names);
  const size_t count = names.GetCount() ? size_t(names.GetCount()) : items.size();
  for (size_t i = 0; i < count; ++i) {
    HistoryRow row;
    if (i < size_t(names.GetCount())) {
      row.name = names.GetItem(int(i))->GetName();
    } else {
      char sz[16];
      snprintf(sz, sizeof sz, "%d", int(i));
      row.name = sz;
    }
    if (i < items.size() && items[i].bReached) {
      FormatDateTimeValue(items[i].time, GetDateFormat(), row.time, 0);
      row.user = items[i].user.c_str();
    }
    rows.push_back(row);
  }
}

void CCSStatusHistoryValue::ToText(CGNString& text, CCSSchema* pForm)
{
  std::vector<HistoryRow> rows;
  GetHistoryTexts(rows, pForm);
  text.Empty();
  for (size_t i = 0; i < rows.size(); ++i) {
    char sz[16];
    snprintf(sz, sizeof sz, "%d", int(i));
    text += sz;
    text += '\x02';
    text += rows[i].time;
    text += '\x02';
    text += rows[i].user;
    text += '\x01';
  }
}
