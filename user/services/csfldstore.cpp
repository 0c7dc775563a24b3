// The field instance list's storage: instances it owns one by one and
// instances made in blocks of a form's open (see csfldinst.h).
#include <new>

#include "csfldinst.h"
#include "oskeepawake.h"

void CCSFieldInstanceList::Free()
{
  if (m_items.empty()) {
    m_blocks.clear();
    return;
  }
  // Every value freed takes a keep-awake guard; under this one they only
  // count, instead of each a round trip to the system.
  OSKeepAwake awake(1);
  m_items.clear();
  m_blocks.clear();
}

void CCSFieldInstanceList::BlockDeleter::operator()(CCSFieldInstance* p) const
{
  if (bInBlock)
    p->~CCSFieldInstance();
  else
    delete p;
}

void CCSFieldInstanceList::BlockFree::operator()(CCSFieldInstance* p) const { ::operator delete(p); }

CCSFieldInstance* CCSFieldInstanceList::AppendBlock(int n)
{
  if (n <= 0)
    return nullptr;
  m_items.reserve(m_items.size() + size_t(n));
  m_blocks.reserve(m_blocks.size() + 1);
  auto* pBlock = static_cast<CCSFieldInstance*>(::operator new(sizeof(CCSFieldInstance) * size_t(n)));
  m_blocks.emplace_back(pBlock);
  // Nothing below throws: the room for the items was taken above.
  for (int i = 0; i < n; ++i)
    m_items.emplace_back(new (pBlock + i) CCSFieldInstance(), BlockDeleter{true});
  return pBlock;
}
