// The alert client's server records: one per server the current login
// registered with, matched with alert messages by the server's address.
//
// The list is changed by the login threads and read by the user-interface
// thread (the transport, the timers); its own lock guards every look-up and
// change and is never held across a server call, so a message that arrives
// while a login thread waits on its server is still matched.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <vector>

#include "genlist.h"
#include "genstr.h"

class CZQServer;
struct ZQControlStruct;

class CNotifierServerInfo {
 public:
  CNotifierServerInfo(CZQServer* server, const char* serverName, const char* hostAddress, int listenPort)
      : m_pServer(server), m_serverName(serverName), m_hostAddress(hostAddress), m_nListenPort(listenPort) {}

  // Withdraws this client's registration with the server; failures are not
  // reported (the server drops the registration once it finds the client
  // gone).
  void Deregister() const;
  // A matched message: contacted from now on, heard from now.
  void MarkContact();
  // Nothing acts yet on a server silent for 1800 seconds or more: the
  // check answers 1 either way.
  int CheckContact(bool) const { return 1; }

  CZQServer* m_pServer;  // the session's; not owned
  CGNString m_serverName;
  CGNString m_hostAddress;
  int m_nListenPort;
  int32_t m_nLastContact = 0;  // seconds since 1970
  bool m_bContacted = false;
};

class CNotifierServerInfoList : public CGNList {
 public:
  CNotifierServerInfoList();
  // Deletes the records without deregistering them.
  ~CNotifierServerInfoList() override;
  CNotifierServerInfoList(const CNotifierServerInfoList&) = delete;
  CNotifierServerInfoList& operator=(const CNotifierServerInfoList&) = delete;

  // Appends a copy; false when it cannot be kept.
  bool Add(const CNotifierServerInfo& record);
  // The first record of that host address (compared byte for byte), or
  // null. Only the user-interface thread may use the pointer, and only
  // until it lets the login threads run again.
  CNotifierServerInfo* FindByAddress(const char* address);
  int FindByName(const char* serverName);
  // Deregisters the record at the index (unless told not to: a rollback
  // withdraws its registration itself), deletes it and removes its slot;
  // an index outside the list does nothing.
  void RemoveAt(int index, bool deregister = true);
  // Deregisters every record, in order; the number of records.
  int DeregisterAll();
  CNotifierServerInfo* GetAt(int index) const { return reinterpret_cast<CNotifierServerInfo*>(GetItem(index)); }

  // The control record of the first record's server connection (what a
  // message is decoded with); false when there is no record.
  bool GetFirstControl(ZQControlStruct* control);
  // Marks the first record of that address contacted and copies it out;
  // false when none matches.
  bool MarkContact(const char* address, CNotifierServerInfo* copy);
  // The server names of every record, or of the contacted ones.
  void GetServerNames(CGNStringList& names, bool contactedOnly);

 private:
  CNotifierServerInfo* Find(const char* address);
  // Copies of the records, taken under the lock (server calls run on
  // them without it).
  std::vector<CNotifierServerInfo> Snapshot();

  CRITICAL_SECTION m_lock;
};
