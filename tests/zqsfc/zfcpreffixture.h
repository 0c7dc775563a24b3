// What the preference-server tests share: the fixture text of the user
// preference form (field 30002 and the 180 fields of the table) and of the
// central-file form (30006 and fields 2, 6, 20010, 20020, 20030), and the
// calls of a procedure the server received.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "zfcpref.h"

// The preference form with its entries' lines appended by the caller.
inline std::string PreferenceForm(const char* pszName = "User Preferences")
{
  std::string f = std::string("form ") + pszName + "\nfield 2 char Login\nfield 30002 char Marker\n";
  for (int i = 0; i < kUserPreferenceDefCount; ++i)
    f += "field " + std::to_string(g_userPreferenceDefs[i].fieldId) + " " +
         std::to_string(g_userPreferenceDefs[i].dataType) + "\n";
  return f;
}

inline std::string CentralFileForm(const char* pszName = "Central Files")
{
  return std::string("form ") + pszName +
         "\nfield 2 char Login\nfield 6 time Modified Date\nfield 20010 selection File Type\n"
         "field 20020 attach File Content\nfield 20030 char Object Name\nfield 30006 char Marker\n";
}

// The argument bytes (hexadecimal) of each call of a procedure, in order.
inline std::vector<std::string> CallArguments(const TestServer& server, unsigned proc)
{
  std::vector<std::string> args;
  std::istringstream log(server.CallLog());
  std::string line;
  while (std::getline(log, line)) {
    std::istringstream in(line);
    unsigned prog = 0, vers = 0, p = 0;
    std::string hex;
    if (in >> prog >> vers >> p >> hex && p == proc)
      args.push_back(hex);
  }
  return args;
}

inline std::string Hex(const std::string& text)
{
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : text) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}
