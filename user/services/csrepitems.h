// The steps the report definition's item lists (columns, sort items,
// statistics) share over their vectors: an insert clamped to the list, a
// removal that ignores an index outside it, and an item-wise comparison.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
bool InsertReportItem(std::vector<T>& items, int nIndex, const T& item)
{
  items.insert(items.begin() + std::clamp(nIndex, 0, int(items.size())), item);
  return true;
}

template <class T>
void RemoveReportItem(std::vector<T>& items, int nIndex)
{
  if (nIndex >= 0 && nIndex < int(items.size()))
    items.erase(items.begin() + nIndex);
}

template <class T>
bool ReportItemsEqual(const std::vector<T>& a, const std::vector<T>& b)
{
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const T& x, const T& y) { return x.Equals(y); });
}
