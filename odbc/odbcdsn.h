// Data-source sections of the ODBC settings ("ODBC.INI" through the ODBC
// installer): completing connection parameters from a named data source and
// turning its stored password into the clear one. Windows-only.
#pragma once

#include <stddef.h>

#include "odbcconnect.h"

// Completes every slot the connection string left unset from the section of
// the named data source; false (nothing changed) when no DSN was given.
bool GetDefaultableConnectParams(ConnectParams *params);

// Replaces a data source's stored password (in a buffer of size bytes, at
// least 121) by the clear password. A 30-character text is the older
// scrambled form: it is decoded and stored again encrypted. False when an
// encrypted text does not decrypt; the text is then left as it is.
bool DecodeDsnPassword(const char *dsn, char *password, size_t size);

// Encrypts a password in place (a buffer of size bytes, at least 121) under
// the DSN key, for storing as a data source's "PWD". False, the text left
// as it is, for a password longer than the encryption takes (30
// characters): the stored forms never have the 30 characters of the older
// scrambled form.
bool EncodeDsnPassword(char *password, size_t size);
