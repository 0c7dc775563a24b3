// The named mutex pool. The pool lock guards the list and the user counts; a
// caller waits on a named mutex only after letting go of the pool lock, so a
// waiter never blocks the pool. The order is always the pool lock first, then
// the named mutex's release.
#include "gnmutexpool.h"

#include <new>

namespace {

void Destroy(CGNNamedMutex* named) {
  if (named == nullptr) return;
  OSMutexDestroy(named->mutex);
  delete named->name;
  delete named;
}

}  // namespace

CGNNamedMutexPool::CGNNamedMutexPool() : m_list(10, 10), m_lock(nullptr) {}

CGNNamedMutexPool::~CGNNamedMutexPool() {
  for (int i = 0; i < m_list.GetCount(); ++i) Destroy(reinterpret_cast<CGNNamedMutex*>(m_list.GetItem(i)));
  OSMutexDestroy(m_lock);
}

bool CGNNamedMutexPool::Init() {
  if (m_lock == nullptr) m_lock = OSMutexCreate();
  return m_lock != nullptr;
}

CGNNamedMutex* CGNNamedMutexPool::FindNamedMutex(const CGNString& name, int* index) {
  for (int i = 0; i < m_list.GetCount(); ++i) {
    auto* named = reinterpret_cast<CGNNamedMutex*>(m_list.GetItem(i));
    if (*named->name == name) {
      if (index != nullptr) *index = i;
      return named;
    }
  }
  return nullptr;
}

CGNNamedMutex* CGNNamedMutexPool::FindOrCreateNamedMutex(const CGNString& name) {
  if (CGNNamedMutex* found = FindNamedMutex(name)) return found;
  auto* named = new (std::nothrow) CGNNamedMutex{OSMutexCreate(), nullptr, 0, 0};
  if (named == nullptr) return nullptr;
  named->name = new (std::nothrow) CGNString(name);
  if (named->mutex == nullptr || named->name == nullptr || *named->name != name ||
      !m_list.AddItem(reinterpret_cast<intptr_t>(named))) {
    Destroy(named);
    return nullptr;
  }
  return named;
}

bool CGNNamedMutexPool::WaitNamedMutex(const CGNString& name) {
  if (m_lock == nullptr) return false;
  CGNNamedMutex* named = nullptr;
  {
    OSMutexHold hold(m_lock);
    named = FindOrCreateNamedMutex(name);
    if (named == nullptr) return false;
    ++named->users;
  }
  OSMutexWait(named->mutex);
  named->held = 1;
  return true;
}

void CGNNamedMutexPool::ReleaseNamedMutex(const CGNString& name) {
  if (m_lock == nullptr) return;
  OSMutexHold hold(m_lock);
  int index = -1;
  CGNNamedMutex* named = FindNamedMutex(name, &index);
  // Only the holder may give it back: anyone else would release a system
  // mutex it does not own and miscount the users.
  if (named == nullptr || !OSMutexWaitIsPresentThisThread(named->mutex)) return;
  named->held = 0;
  OSMutexRelease(named->mutex);
  if (--named->users <= 0) {
    m_list.DeleteItem(index);
    Destroy(named);
  }
}

void CGNNamedMutexPool::RelIfWaitNamedMutex(const CGNString& name) {
  if (m_lock == nullptr) return;
  bool holding = false;
  {
    OSMutexHold hold(m_lock);
    CGNNamedMutex* named = FindNamedMutex(name);
    holding = named != nullptr && named->held && OSMutexWaitIsPresentThisThread(named->mutex);
  }
  if (holding) ReleaseNamedMutex(name);
}

CGNGlobalNamedMutexPool* CGNGlobalNamedMutexPool::instance = nullptr;

CGNGlobalNamedMutexPool* CGNGlobalNamedMutexPool::GetInstance() {
  // Made once, also when the first calls come from several threads at once.
  static const bool made = [] {
    auto* pool = new (std::nothrow) CGNGlobalNamedMutexPool;
    if (pool != nullptr && !pool->Init()) {
      delete pool;
      pool = nullptr;
    }
    instance = pool;
    return pool != nullptr;
  }();
  (void)made;
  return instance;
}
