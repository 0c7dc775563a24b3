// The DDE source of a Set Fields assignment: a transaction with another
// program (usually a REQUEST of one item) whose reply text becomes the
// value. The consent gate decides first; a DDE source the client may not
// use (capability off, refused) gives a null value and the action goes on.
// A failed transaction stops the action: every user gets a short error in
// the status list, administrators of the window's server also the details.
#pragma once

#include "cswfconsent.h"
#include "zfcstrct.h"

class CSchemaAdapter;
class CZQDDEStruct;
class CZQStatusList;
class CZQValueStruct;

bool EvaluateDDESource(CSchemaAdapter& window, ZQInternalId targetId, CZQValueStruct& value, const CZQDDEStruct& dde,
                       CZQStatusList& status);

// What the DDE source and the DDE action share: the seconds to wait for a
// started program ("AppResponseTimeout") and for the transaction
// ("TransactionTimeout") from the user's "DDE" preferences, 20 and 30 when
// not above 0; and the consent request naming the transaction.
void GetDDETimeouts(CSchemaAdapter& window, unsigned long& wait, unsigned long& timeout);
WorkflowConsentRequest MakeDDEConsentRequest(CSchemaAdapter& window, const CGNString& service,
                                             const CGNString& topic, uint32_t action, const CGNString& item,
                                             const CGNString& path, const CGNString& command);
