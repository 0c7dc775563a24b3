// What a test through the exported calls adds to a stateful test server's
// state: the preparation's server-information calls and the logout,
// answered with empty lists, as the server's script.
#pragma once

#include <string>

// A protocol-11 control part of zeros, as the script's hex: 46 words.
inline std::string ZeroControl() {
  std::string hex;
  for (int i = 0; i < 46; i++) hex += "00000000";
  return hex;
}

inline std::string SessionScript() {
  return "97 reply " + ZeroControl() + "00000000 00000000\n" + "36 reply " + ZeroControl() +
         "00000000 00000000\n" + "47 reply " + ZeroControl() + "00000000\n";
}

// The same, with the server-information calls answered by the state from
// the fixture's info items.
inline std::string SessionScriptServingInfo() {
  return "97 reply " + ZeroControl() + "00000000 00000000\n" + "47 reply " + ZeroControl() + "00000000\n";
}

// The info items a session asks of a server at first contact.
inline std::string FirstContactInfo(bool localized) {
  return std::string("info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\ninfo 4 char 7.1\n") +
         "info 140 integer " + (localized ? "1" : "0") + "\n";
}
