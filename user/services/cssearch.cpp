// Recent-search labels and the recent list's limit (see cssearch.h).
#include "cssearch.h"

#include "csmsg.h"
#include "zfcmsgcat.h"

namespace {

constexpr unsigned kLabelChars = 64;

}  // namespace

CGNString RecentSearchLabel(CRecentSearch& entry)
{
  CGNString label;
  if (!entry.GetQBEString().IsEmpty()) {
    entry.GetQBEString().LeftString(label, kLabelChars);
  } else {
    CFieldIdTextList& qbe = entry.GetQBEData();
    CGNString pairs;
    for (int i = 0; i < qbe.GetCount(); ++i) {
      CZQInternalId id;
      CGNString text;
      if (!qbe.GetAt(i, id, text))
        continue;
      char sz[16];
      snprintf(sz, sizeof sz, "%s%u=", i ? "," : "", unsigned(id.GetId()));
      pairs += sz;
      pairs += text;
    }
    pairs.LeftString(label, kLabelChars);
  }
  const CGNString& text = entry.GetSearchText();
  if (label.GetLength() < kLabelChars && !text.IsEmpty()) {
    const unsigned room = kLabelChars - (label.GetLength() + 1);
    if (!label.IsEmpty())
      label += ",";
    label.AppendNChars(text, room);
  }
  if (label.IsEmpty())
    GetMessageTextByNumber(GetMessageCatalog(), label, IDS_NO_SEARCH_CRITERIA);
  return label;
}

bool CRecentSearchList::Add(CRecentSearch* pEntry, int nLimit, bool bFront)
{
  if (!Insert(bFront ? 0 : GetCount(), pEntry, RecentSearchLabel(*pEntry)))
    return false;
  const int n = nLimit < 0 ? 0 : nLimit;
  while (GetCount() > n)
    Remove(n);
  return true;
}
