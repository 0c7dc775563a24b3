// zqusercalls.h: the rule of the group list's password.
#pragma once

#include "zqprofile.h"

// Whether a server of the protocol and version takes the group list's
// password encrypted: from protocol 10 always; at 9 from version 5.1.0
// patch 1191; at 8 from 5.0.1 patch 1190; never at 7.
bool GroupPasswordTravelsEncrypted(int protocol, const ServerProfile &server);
