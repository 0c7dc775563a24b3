// Mutexes handed out by name inside one process: a caller waits on a name,
// the pool makes the mutex on first use and destroys it when its last user
// has released it. CGNGlobalNamedMutexPool is the process-wide pool.
#pragma once

#include "genlist.h"
#include "genstr.h"
#include "osthread.h"
#include "zcmnapi.h"

struct CGNNamedMutex {
  _osmutex* mutex;
  CGNString* name;
  unsigned char held;  // 1 while a caller holds the mutex after waiting
  int users;           // callers between wait and release, waiting ones included
};

class ZCMN_API CGNNamedMutexPool {
 public:
  CGNNamedMutexPool();
  virtual ~CGNNamedMutexPool();

  // Makes the pool lock; true when the pool has one. A pool without a lock
  // hands out nothing.
  bool Init();
  // Blocks while another thread holds the name; false when the named mutex
  // cannot be made. A thread may wait again on a name it holds.
  bool WaitNamedMutex(const CGNString& name);
  // Changes nothing unless the calling thread holds the named mutex.
  void ReleaseNamedMutex(const CGNString& name);
  // Releases the name when the calling thread holds it.
  void RelIfWaitNamedMutex(const CGNString& name);

 protected:
  CGNNamedMutexPool(const CGNNamedMutexPool&) = delete;
  CGNNamedMutexPool& operator=(const CGNNamedMutexPool&) = delete;

 private:
  // Under the pool lock.
  CGNNamedMutex* FindNamedMutex(const CGNString& name, int* index = nullptr);
  CGNNamedMutex* FindOrCreateNamedMutex(const CGNString& name);

  CGNList m_list;
  _osmutex* m_lock;
};

class ZCMN_API CGNGlobalNamedMutexPool : public CGNNamedMutexPool {
 public:
  // Made with its lock on the first call; null when the lock cannot be made.
  static CGNGlobalNamedMutexPool* GetInstance();

  static CGNGlobalNamedMutexPool* instance;

 private:
  CGNGlobalNamedMutexPool() = default;
  ~CGNGlobalNamedMutexPool() override = default;
};
