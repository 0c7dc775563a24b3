// Network names: the universal name of a path on a mapped drive, and the
// host name without its domain.
#pragma once

#include "genstr.h"
#include "zcmnapi.h"

ZCMN_API unsigned char OSGetUniversalName(CGNString& universalName, const CGNString& path);
// buffer holds at least 64 bytes.
ZCMN_API void OSGetHostnameNoDomain(char* buffer);
