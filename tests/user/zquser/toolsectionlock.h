// A test tool's shared section has one name for every program of the Wine
// prefix: test programs running side by side that each create it share
// one block, and one reads the text the other's grid wrote there. A test
// holds this lock from creating the section until it has read its answer.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "winhandle.h"

class ToolSectionLock {
 public:
  explicit ToolSectionLock(const char* section)
      : m_mutex(CreateMutexA(nullptr, FALSE, (std::string(section) + " of the tests").c_str())) {
    const DWORD waited = m_mutex ? WaitForSingleObject(m_mutex.get(), 60000) : WAIT_FAILED;
    // Abandoned: a test program ended while it held the lock; the section
    // it asked through is gone with it.
    m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    EXPECT_TRUE(m_held) << "the lock of " << section << " was not had (" << waited << ")";
  }
  ~ToolSectionLock() {
    if (m_held) ReleaseMutex(m_mutex.get());
  }
  ToolSectionLock(const ToolSectionLock&) = delete;
  ToolSectionLock& operator=(const ToolSectionLock&) = delete;

 private:
  zq::UniqueKernelHandle m_mutex;
  bool m_held = false;
};
