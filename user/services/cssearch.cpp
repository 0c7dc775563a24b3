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
    CGNString pairs;
    entry.GetQBEData().FormatPairs(pairs);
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
