// The sort of the owning list of active links into the order they run
// (see zfcactlink.h). The sort uses the strict run order of zfcaction, so
// that links of one order never trade places by a wrapped difference.
#include <algorithm>

#include "zfcaction.h"
#include "zfcactlink.h"

void CZQActiveLinkList::Sort()
{
  if (GetCount() < 2)
    return;
  std::stable_sort(m_pItems, m_pItems + m_nCount, [](intptr_t a, intptr_t b) {
    auto* pA = reinterpret_cast<const CZQActiveLink*>(a);
    auto* pB = reinterpret_cast<const CZQActiveLink*>(b);
    return ActiveLinkRunsBefore(pA != nullptr, pA ? pA->GetOrder() : 0, pA ? pA->GetName() : nullptr,
                                pB != nullptr, pB ? pB->GetOrder() : 0, pB ? pB->GetName() : nullptr);
  });
}
