// The window commands a view switches off: display property 213 of the
// form's current view (see csschema.h).
#include <cstdlib>

#include "csschema.h"
#include "zfcform.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfcvuilist.h"

namespace {

// The slot of a command id in the flag table; -1 for an id the window does
// not have.
int CommandSlot(long id)
{
  if (id >= 401 && id <= 403)
    return int(id - 401);
  if (id >= 406 && id <= 418)
    return int(id - 406 + 3);
  return -1;
}

// Reads one decimal number at p; false when there is none.
bool ReadNumber(const char*& p, long& n)
{
  char* pEnd = nullptr;
  n = strtol(p, &pEnd, 10);
  if (pEnd == p)
    return false;
  p = pEnd;
  return true;
}

}  // namespace

bool CCSSchema::IsViewCommandEnabled(long commandId) const
{
  const int slot = CommandSlot(commandId);
  return slot < 0 || m_viewCommands[slot] != 0;
}

void CCSSchema::ReadViewCommandFlags()
{
  for (int& flag : m_viewCommands)
    flag = 1;
  CZQVui* pVui = GetCurrentVui();
  char* pszText = nullptr;
  if (!pVui || !pVui->m_pProps || pVui->m_pProps->GetPropTextPtr(ZQProp::kViewCommands, &pszText) != 0 || !pszText) {
    delete[] pszText;
    return;
  }
  // "<count>\<id>\<flags>\<id>\<flags>...": the count is the writer's
  // word, so the text's own end bounds the walk.
  const char* p = pszText;
  long count = 0;
  if (ReadNumber(p, count)) {
    for (long i = 0; i < count; ++i) {
      long id = 0, flags = 0;
      if (*p != '\\' || !ReadNumber(++p, id) || *p != '\\' || !ReadNumber(++p, flags))
        break;
      const int slot = CommandSlot(id);
      if (slot >= 0)
        m_viewCommands[slot] = flags & 2 ? int(flags & 1) : 1;
    }
  }
  delete[] pszText;
}
