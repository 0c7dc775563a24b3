// The owning list of active links and its sort into the order they run
// (see zfcactlink.h). The sort uses the strict run order of zfcaction, so
// that links of one order never trade places by a wrapped difference.
#include <algorithm>

#include "zfcaction.h"
#include "zfcactlink.h"

CZQActiveLinkList::~CZQActiveLinkList() { Free(); }

void CZQActiveLinkList::Free()
{
  for (int i = 0; i < GetCount(); ++i)
    delete GetItem(i);
  CGNList::Free();
}

void CZQActiveLinkList::RemoveAt(int nIndex)
{
  if (nIndex < 0 || nIndex >= GetCount())
    return;
  delete GetItem(nIndex);
  DeleteItem(nIndex);
}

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
