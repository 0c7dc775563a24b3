// The received rows (see receivedrows.h).
#include "receivedrows.h"

#include "oskeepawake.h"
#include "zfcentlst.h"
#include "zqfree.h"

void CReceivedRows::Free()
{
  if (!m_list.items && !m_list.numItems)
    return;
  FreeZQEntryListFieldValueList(&m_list, FALSE);
  m_list = ZQEntryListFieldValueList{0, nullptr};
}

void CReceivedRows::MoveTo(CZQEntryListFieldValueList& values)
{
  // Every value made takes a keep-awake guard: theirs nest under this one.
  OSKeepAwake awake(1);
  values.Assign(m_list);
  Free();
}
