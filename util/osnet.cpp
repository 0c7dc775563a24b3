// Network names through the network provider and the sockets layer.
#include "osnet.h"

#include <winsock2.h>
#include <windows.h>
#include <winnetwk.h>

#include <cctype>
#include <cstring>
#include <vector>

unsigned char OSGetUniversalName(CGNString& universalName, const CGNString& path) {
  const char* p = path;
  if (!isalpha(static_cast<unsigned char>(p[0])) || (p[1] != ':' && (p[1] == '\0' || p[2] != '\\')))
    return 0;
  HANDLE enumHandle = nullptr;
  if (WNetOpenEnumA(RESOURCE_CONNECTED, RESOURCETYPE_DISK, 0, nullptr, &enumHandle) != NO_ERROR)
    return 0;
  std::vector<char> buffer(1600);
  const char drive = static_cast<char>(toupper(static_cast<unsigned char>(p[0])));
  for (;;) {
    DWORD count = static_cast<DWORD>(-1);
    DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD status = WNetEnumResourceA(enumHandle, &count, buffer.data(), &size);
    if (status == ERROR_MORE_DATA) {
      buffer.resize(size);
      continue;
    }
    if (status != NO_ERROR) break;
    const NETRESOURCEA* resources = reinterpret_cast<const NETRESOURCEA*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
      const char* local = resources[i].lpLocalName;
      // Drive letters match whatever their case.
      if (local != nullptr && toupper(static_cast<unsigned char>(local[0])) == drive &&
          resources[i].lpRemoteName != nullptr) {
        universalName = resources[i].lpRemoteName;
        universalName += p + 2;
        WNetCloseEnum(enumHandle);
        return 1;
      }
    }
  }
  WNetCloseEnum(enumHandle);
  universalName = path;
  return 1;
}

void OSGetHostnameNoDomain(char* buffer) {
  buffer[0] = '\0';
  // Sockets may not be started by the program yet; the start is counted.
  WSADATA wsa;
  if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) return;
  char name[256] = {};
  if (gethostname(name, sizeof name) == 0) {
    name[63] = '\0';
    strcpy(buffer, name);
  }
  WSACleanup();
}
