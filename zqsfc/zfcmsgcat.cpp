// Message texts by number (see zfcmsgcat.h).
#include "zfcmsgcat.h"

#include <cstdio>

#include "osres.h"
#include "zfcmsg.h"
#include "zfcserver.h"
#include "zfcvalue.h"

namespace {

// The message numbers a server words itself.
bool IsServerMessage(int n)
{
  return (n >= 1 && n <= 1999) || (n >= 3000 && n <= 3199) || (n >= 4500 && n <= 4899) ||
         (n >= 8000 && n <= 8999);
}

CZQServer* ChooseServer(const CZQMessageCatalog& catalog)
{
  if (catalog.GetServer())
    return catalog.GetServer();
  if (CZQServerList* pList = catalog.GetServerList())
    for (int i = 0; i < pList->GetCount(); ++i)
      if (pList->GetItem(i)->IsLocalizedServer())
        return pList->GetItem(i);
  return nullptr;
}

void ClientMessageSource(CGNString& text, int nMessageNum)
{
  GetMessageTextByNumber(GetMessageCatalog(), text, nMessageNum);
}

}  // namespace

CZQMessageCatalog::CZQMessageCatalog() { SetClientMessageSource(ClientMessageSource); }

CZQMessageCatalog& GetMessageCatalog()
{
  static CZQMessageCatalog catalog;
  return catalog;
}

void GetMessageTextByNumber(CZQMessageCatalog& catalog, CGNString& text, int nMessageNum)
{
  text.Empty();
  CZQServer* pServer = ChooseServer(catalog);
  if (pServer && IsServerMessage(nMessageNum)) {
    ZQLocalizedRequestStruct request{};
    snprintf(request.name, sizeof request.name, "%d", nMessageNum);
    CZQValueStruct value;
    ZQTimestamp timestamp = 0;
    CZQStatusList discarded;
    if (pServer->GetLocalizedValue(request, value, timestamp, discarded, true) &&
        value.GetDataType() == ZQDATA_TYPE_CHAR) {
      text = value.GetCharValue();
      return;
    }
  }
  OSLoadString(text, nMessageNum);
}

CGNString GetMessageText(int nMessageNum)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, nMessageNum);
  return text;
}
