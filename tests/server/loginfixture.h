// The server information a client's login asks for, as lines of the
// stateful test server's fixture: for every test that logs in to it, from a
// connection of the foundation classes to a program driven on a road.
#pragma once

#include <ctime>
#include <string>

// Every item a login asks for, the first-contact items 23 and 41 among
// them (first contact takes its answers by position). The server's clock
// stands clockBehind seconds behind the client's.
inline std::string LoginFixture(long clockBehind = 90)
{
  std::string f =
      "info 23 char SRV1\ninfo 41 char UNIQUE1\n"
      "info 4 char 4.6.1\ninfo 12 char Linux\ninfo 1 char Oracle\ninfo 27 char 9i\n"
      "info 50 integer 2\ninfo 43 char Mapping Form\ninfo 44 char Pending Form\n"
      "info 48 char zqhost\ninfo 49 char zqhost.example.com\ninfo 55 char de_DE\n"
      "info 101 integer 6\ninfo 103 integer 1\ninfo 104 char Provider\ninfo 105 char /scc\n"
      "info 106 integer 1\ninfo 107 integer 1\ninfo 108 integer 2\ninfo 121 integer 1\n"
      "info 113 integer 77\ninfo 122 integer 1\ninfo 140 integer 1\ninfo 127 char My Pool\n"
      "info 58 integer 0\ninfo 139 char Alert Events\ninfo 149 char Action Source\n"
      "info 150 char Dashboard Source\ninfo 158 char /web\ninfo 62 integer 2020\n"
      "info 167 char Start Form\ninfo 174 char USD\ninfo 175 integer 30\n"
      "info 189 char Home Form\n";
  f += "info 116 integer " + std::to_string(long(time(nullptr)) - clockBehind) + "\n";
  return f;
}
