// Server objects named to the export calls (see zfcstructitem.h).
#include "zfcstructitem.h"

#include <cstring>
#include <new>

namespace {

const char* TypeWord(uint32_t type)
{
  switch (type) {
  case 1: return "Form";
  case 5: return "Filter";
  case 6: return "Active Link";
  case 8: return "Menu";
  case 9: return "Escalation";
  case 10: return "Distributed Map";
  case 12: return "Container";
  default: return "Unknown";
  }
}

}  // namespace

CZQListItemStruct* CZQStructItemStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQStructItemStruct>(pSource);
}

bool CZQStructItemStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQStructItemStruct*>(pRecord);
  memset(p, 0, sizeof *p);
  p->type = m_type;
  m_name.Export(p->name);
  return m_selected.Export(&p->selectedElements);
}

void CZQStructItemStruct::GetText(CGNString& text) const
{
  text.sprintf("%s  Type: %s\n", GetName(), TypeWord(m_type));
}
