// What the form's entry operations (csentryops.cpp) need beside the form
// object: the receiver of table refreshes after a load, and the attachment
// fetch that needs no form object.
#pragma once

#include "zqapi.h"

class CZQEntryId;
class CZQServer;
class CZQStatusList;

// The form window's side of a table refresh.
class CCSTableRefresh {
public:
  virtual ~CCSTableRefresh() = default;
  // bKeepRows is false only for a table whose view refreshes it on its
  // own (display property 226) while the caller asked for a refresh.
  virtual void RefreshTable(ZQInternalId tableId, bool bKeepRows) = 0;
};

// The attachment held in a field of an entry, into the location (a file or
// a buffer); false with the server's messages in the status list.
bool GetAttachmentBlob(const char* pszForm, CZQServer& server, const CZQEntryId& id, CZQStatusList& status,
                       const ZQLocStruct& location, ZQInternalId fieldId);
