// Character tests the API's text readers share: blanks are spaces and tabs
// only, digits the ASCII ones, whatever the locale says.
#pragma once

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline const char *SkipBlanks(const char *p) {
  while (IsBlank(*p)) ++p;
  return p;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
