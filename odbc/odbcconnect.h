// Connection parameters: one slot per connection-string key, the parser of
// connection strings, the reading of the option flags, and the completed
// connection string the driver hands back. Completion from a named data
// source and its stored password are Windows-only (odbcdsn.cpp).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

// A key's slot: set once the connection string gave the key, then its text.
template <size_t N>
struct ConnectSlot {
  int32_t given;
  char text[N];
};

struct ConnectParams {
  ConnectSlot<256> driver;
  ConnectSlot<33> dsn;
  ConnectSlot<31> uid;
  ConnectSlot<121> pwd;
  ConnectSlot<255> authentication;
  ConnectSlot<65> server;
  ConnectSlot<16> serverPort;
  ConnectSlot<16> rpcSocket;
  ConnectSlot<1025> diaryDescend;
  ConnectSlot<1025> nameReplace;
  ConnectSlot<1025> useUnderscores;
  ConnectSlot<1025> allowGuestUsers;
  ConnectSlot<16> reportLocale;
  ConnectSlot<16> vuiType;
};

// One key of the connection string and the data-source section.
struct ConnectKey {
  const char *name;
  size_t slot;      // offset of its ConnectSlot in ConnectParams
  size_t size;      // its buffer, terminator included
  const char *fallback;  // what a data-source section without the key gives
};

// The keys in the order a data source completes them (DRIVER and DSN are not
// read from a section and stand apart).
extern const ConnectKey kSectionKeys[12];
int32_t *SlotGiven(ConnectParams &params, const ConnectKey &key);
char *SlotText(ConnectParams &params, const ConnectKey &key);

// Clears params and fills it from a connection string. False for a pair
// without "=", an empty key, or a value longer than its slot holds.
bool ParseConnectString(const char *text, ConnectParams *params);

// Diary order, name replacing and underscores: on when not empty and not "0".
bool ReadOptionFlag(const char *text);
// Guest logins are allowed unless the text is exactly "0".
bool ReadGuestFlag(const char *text);

// The connection string a successful connect answers with.
std::string BuildConnectString(const ConnectParams &params);
