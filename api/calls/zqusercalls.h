// zqusercalls.h: the rule of the group list's password, and the password
// copy the group and role lists send.
#pragma once

#include "zqprofile.h"
#include "zqstatus.h"

// Whether a server of the protocol and version takes the group list's
// password encrypted: from protocol 10 always; at 9 from version 5.1.0
// patch 1191; at 8 from 5.0.1 patch 1190; never at 7.
bool GroupPasswordTravelsEncrypted(int protocol, const ServerProfile &server);

// A list password as it is sent: at most its first 30 characters, encrypted
// under the library's key block when encrypt is set. *sent is a character
// value of the copy; 0, or the failure added to the status list.
int CopyListPassword(const char *password, bool encrypt, ZQValueStruct *sent, ZQStatusList *status);
// Wipes and releases the copy.
void ReleaseListPassword(ZQValueStruct *sent);
