// URL encoding and number parsing.
#include <cctype>
#include <cstdlib>
#include <string>

#include "ztrace.h"
#include "zutils.h"

int ZEncodeURL(CString* text, int encode) {
  if (!text || text->IsEmpty()) return 0;
  // The output grows as needed: an encoded text is never cut short.
  std::string out;
  int changed = 0;
  for (unsigned char c : text->str()) {
    if (isascii(c) && (isalnum(c) || c == '/')) {
      out += char(c);
      continue;
    }
    changed = 1;
    if (encode) {
      char hex[4];
      snprintf(hex, sizeof hex, "%%%02X", unsigned(c));
      out += hex;
    } else {
      out += 'x';
    }
  }
  *text = CString(out);
  return changed;
}

int ZHexToInt(CString text) {
  ZMethodTrace trace("ZUtils", "ZHexToInt", kZMethodTraceMask);
  std::string s = text.str();
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  if (s.empty()) return 0;
  if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    unsigned value = 0;  // int arithmetic that wraps, without overflow faults
    for (size_t i = 2; i < s.size() && isxdigit(static_cast<unsigned char>(s[i])); ++i) {
      char c = s[i];
      int digit = isdigit(static_cast<unsigned char>(c)) ? c - '0' : (tolower(c) - 'a' + 10);
      value = value * 16 + unsigned(digit);
    }
    return int(value);
  }
  return atoi(s.c_str());
}
