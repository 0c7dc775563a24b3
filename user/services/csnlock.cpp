// Named locks of the factories: one system-wide mutex per home folder and
// slot base, so that two processes of one user (or two forms whose names
// share a slot base) never export into, or pick, the same slot at once.
// A lock whose holder died (abandoned) counts as taken.
#include <windows.h>

#include <zlib.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "csdefn.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "csslot.h"
#include "gnlclst.h"

namespace {

// "ZQ.FormCache.<CRC-32 of the folder, lower case>.<slot base>".
std::string MutexName(CAppAdapter* pOwner, const CZQNameType& name)
{
  std::string home = pOwner ? static_cast<const char*>(pOwner->GetWorkspace()->GetHomeDirectory()) : "";
  for (char& c : home)
    c = char(tolower(static_cast<unsigned char>(c)));
  char text[64];
  snprintf(text, sizeof text, "ZQ.FormCache.%08lx.",
           crc32(0, reinterpret_cast<const Bytef*>(home.data()), uInt(home.size())));
  return text + std::string(MakeSlotName(name.GetName()).base);
}

}  // namespace

bool CCSFactory::SetNamedLocking(bool bOn)
{
  if (!bOn) {
    for (auto& held : m_held)
      CloseHandle(held.second.first);
    m_held.clear();
  }
  m_bNamedLocking = bOn;
  return true;
}

void CCSFactory::NamedLock(const CZQNameType& name, bool bLock)
{
  if (!m_bNamedLocking)
    return;
  const std::string mutexName = MutexName(m_pOwner, name);
  const char kTag[] = "Factory:Nlock";
  if (bLock) {
    FactoryTrace(kTag, "Started waiting for lock: [%s]", mutexName.c_str());
    auto& held = m_held[mutexName];
    if (!held.first)
      held.first = CreateMutexA(nullptr, FALSE, mutexName.c_str());
    if (!held.first) {
      m_held.erase(mutexName);
      return;
    }
    const DWORD rc = WaitForSingleObject(held.first, INFINITE);
    if (rc != WAIT_OBJECT_0 && rc != WAIT_ABANDONED)
      return;
    ++held.second;
    CGNLclSt::Instance()->SetLocalVariable("curr_named_pool", this);
    CGNLclSt::Instance()->SetLocalVariable("curr_named_lock", const_cast<char*>(name.GetName()));
    FactoryTrace(kTag, "Obtained lock: [%s]", mutexName.c_str());
    return;
  }
  auto it = m_held.find(mutexName);
  if (it == m_held.end() || it->second.second == 0)
    return;
  FactoryTrace(kTag, "Released lock: [%s]", mutexName.c_str());
  CGNLclSt::Instance()->UnsetLocalVariable("curr_named_pool");
  CGNLclSt::Instance()->UnsetLocalVariable("curr_named_lock");
  ReleaseMutex(it->second.first);
  // The handle stays open until locking goes off: opening the named mutex
  // again at every look-up costs two more system calls than the hold.
  --it->second.second;
}
