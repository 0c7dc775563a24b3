// The API's environment variables, read once per session at its start: a
// later change of the environment affects only later sessions. Each name
// may be replaced through the message catalog (set 255). The logging
// flags of ZQAPILOGGING are kept in the session, which starts its
// recording from them (../support/zqreslog.h).
#include "zqenviron.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zqprograms.h"
#include "zqsessn.h"
#include "zqstatus.h"

namespace zqenviron {

constexpr int kNameSet = 255;
constexpr int32_t kDefaultResponseSize = 500000;

struct Variable {
  int number;
  const char *name;
};
constexpr Variable kLogging{88, "ZQAPILOGGING"};
constexpr Variable kResponseSize{86, "ZQRPC_RESPONSE_SIZE"};
constexpr Variable kProgram{84, "ZQRPC"};
constexpr Variable kPort{87, "ZQTCPPORT"};
constexpr Variable kProtocol{85, "ZQPROTOCOL"};

// The variable's value, or false when it is not set.
bool Lookup(const Variable &v, std::string *value) {
  const char *name = GetCatalogString(kNameSet, v.number);
  if (!name || !*name) name = v.name;
  char buffer[256];
  DWORD n = GetEnvironmentVariableA(name, buffer, sizeof buffer);
  if (n == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return false;
  if (n >= sizeof buffer) {
    std::string big(n, '\0');
    n = GetEnvironmentVariableA(name, big.data(), n);
    big.resize(n);
    *value = big;
  } else {
    value->assign(buffer, n);
  }
  return true;
}

// Optional blanks, an optional sign and decimal digits; false when there
// are no digits.
bool ParseNumber(const std::string &text, long long *number) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !isdigit(static_cast<unsigned char>(text[i]))) {
    *number = 0;
    return false;
  }
  long long n = 0;
  for (; i < text.size() && isdigit(static_cast<unsigned char>(text[i])); i++)
    if (n < 100000000000LL) n = n * 10 + (text[i] - '0');
  *number = negative ? -n : n;
  return true;
}

long long NumberOf(const Variable &v, bool *set) {
  std::string text;
  long long n = 0;
  *set = Lookup(v, &text);
  if (*set) ParseNumber(text, &n);
  return n;
}

}  // namespace zqenviron

void ReadApiEnvironment(ApiSession &session, ZQStatusList *status) {
  bool set = false;
  long long n = zqenviron::NumberOf(zqenviron::kLogging, &set);
  session.recordingFlags = static_cast<int32_t>(n);

  n = NumberOf(zqenviron::kResponseSize, &set);
  session.responseSize = set && n >= 4096 && n <= 10000000 ? static_cast<int32_t>(n) : zqenviron::kDefaultResponseSize;

  // A value without digits counts as unset: it would otherwise pin every
  // fast and list call to program 0.
  std::string text;
  if (zqenviron::Lookup(zqenviron::kProgram, &text) && zqenviron::ParseNumber(text, &n)) {
    if (IsEnvironmentProgram(n)) {
      session.fixedProgram = static_cast<uint32_t>(n);
      session.fixedProgramFlag = 1;
    } else {
      AddStatus(status, ZQRETURN_WARNING, ZQWARN_BAD_RPC_PROGRAM, text.c_str());
    }
  }

  n = NumberOf(zqenviron::kPort, &set);
  session.fixedPort = static_cast<int32_t>(n);

  strcpy(session.transport,
         zqenviron::Lookup(zqenviron::kProtocol, &text) && text.compare(0, 3, "udp") == 0 ? "udp" : "tcp");
}
