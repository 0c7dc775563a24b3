// Workflow rules: the action lists with their API form, and the members
// every rule shares (see zfcrule.h).
#include "zfcrule.h"

#include <cstring>
#include <new>

#include "zfcutil.h"

namespace zfcrule {

const char kSource[] = "zfcrule";

}  // namespace zfcrule

// ---- CZQActionList ----

CZQActionList& CZQActionList::operator=(const CZQActionList& src)
{
  if (this != &src) {
    Free();
    if (!CopyElementsOf(src))
      ZFC_REPORT(zfcrule::kSource);
  }
  return *this;
}

CZQActionList::~CZQActionList() { Free(); }

void CZQActionList::Free()
{
  RemoveAll(true);
  m_pActiveLinkExport.reset();
}

bool CZQActionList::Assign(const ZQActiveLinkActionList& list)
{
  Free();
  for (uint32_t i = 0; list.items && i < list.numItems; ++i) {
    CZQActionStruct* p = new (std::nothrow) CZQActionStruct(&list.items[i]);
    if (!p || !AddNoCopy(p)) {
      delete p;
      return false;
    }
  }
  return true;
}

bool CZQActionList::ExportActiveLinkActions(ZQActiveLinkActionList* pList)
{
  if (!pList)
    return false;
  pList->numItems = 0;
  pList->items = nullptr;
  m_pActiveLinkExport.reset();
  int n = GetCount();
  if (n == 0)
    return true;
  m_pActiveLinkExport.reset(new (std::nothrow) ZQActiveLinkActionStruct[size_t(n)]());
  if (!m_pActiveLinkExport)
    return false;
  for (int i = 0; i < n; ++i) {
    CZQActionStruct* pAction = GetActionAt(i);
    if (!pAction || !pAction->ExportToActiveLinkAction(&m_pActiveLinkExport[size_t(i)])) {
      m_pActiveLinkExport.reset();
      return false;
    }
  }
  pList->numItems = uint32_t(n);
  pList->items = m_pActiveLinkExport.get();
  return true;
}

// ---- CZQRuleBasedObject ----

CZQRuleBasedObject::CZQRuleBasedObject(const CZQRuleBasedObject& src)
    : CZQNamedObject(src.GetName(), src.GetStoredName()), m_order(src.m_order),
      m_executeMask(src.m_executeMask), m_enable(src.m_enable), m_qualifier(src.m_qualifier),
      m_ifActions(src.m_ifActions), m_elseActions(src.m_elseActions), m_formName(src.m_formName)
{
}

CZQRuleBasedObject& CZQRuleBasedObject::operator=(const CZQRuleBasedObject& src)
{
  if (this != &src) {
    SetName(src.GetName());
    SetStoredName(src.GetStoredName());
    m_order = src.m_order;
    m_executeMask = src.m_executeMask;
    m_enable = src.m_enable;
    m_qualifier = src.m_qualifier;
    m_ifActions = src.m_ifActions;
    m_elseActions = src.m_elseActions;
    m_formName = src.m_formName;
  }
  return *this;
}

bool CZQRuleBasedObject::SetOrder(uint32_t order)
{
  if (order > kMaxOrder) {
    ZFC_REPORT(zfcrule::kSource);
    return false;
  }
  m_order = order;
  return true;
}

bool CZQRuleBasedObject::SetExecuteOn(uint32_t bits, bool bOn)
{
  if (bOn)
    m_executeMask |= bits;
  else
    m_executeMask &= ~bits;
  return true;
}
