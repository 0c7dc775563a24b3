// Message texts by number for the client's status messages. Numbers of the
// server's ranges are asked of a localized server in the user's language,
// so that client and server word them alike; every other number, and every
// number without a localized server, comes from the program's string
// resources. The catalog remembers which connections may be asked; it owns
// none of them. Building the catalog makes GetMessageTextByNumber the
// status lists' client message source.
#pragma once

#include "genstr.h"

class CZQServer;
class CZQServerList;

class CZQMessageCatalog {
public:
  CZQMessageCatalog();
  CZQMessageCatalog(const CZQMessageCatalog&) = delete;
  CZQMessageCatalog& operator=(const CZQMessageCatalog&) = delete;

  // The server asked first, localized or not; null clears it.
  void SetServer(CZQServer* pServer) { m_pServer = pServer; }
  // Searched for its first localized connection when no server is set.
  void SetServerList(CZQServerList* pList) { m_pList = pList; }
  CZQServer* GetServer() const { return m_pServer; }
  CZQServerList* GetServerList() const { return m_pList; }

private:
  CZQServer* m_pServer = nullptr;
  CZQServerList* m_pList = nullptr;
};

// The process's catalog.
CZQMessageCatalog& GetMessageCatalog();

// Empties text and fills it with the text of the number (empty when there
// is none anywhere).
void GetMessageTextByNumber(CZQMessageCatalog& catalog, CGNString& text, int nMessageNum);
// The same from the process's catalog, as a value.
CGNString GetMessageText(int nMessageNum);
