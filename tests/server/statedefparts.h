// The pieces every definition kept by the state is answered with: a kept
// part or its empty form, fixed-width names, counted texts, and the stamp
// a change leaves (time, user, appended diary text).
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "statewire.h"
#include "zqxdrtext.h"

namespace testserver {

inline Bytes EmptyList() { return Word(0); }

// A kept part when wanted, else its empty form.
inline Bytes Part(bool wanted, const Bytes &kept, const Bytes &empty) {
  return wanted && !kept.empty() ? kept : empty;
}

inline Bytes Name(const std::string &text, size_t n) {
  std::vector<char> name(n, 0);
  snprintf(name.data(), n, "%s", text.c_str());
  return Code([&](XDR *x) { return xdr_BoundedString(x, name.data(), static_cast<u_int>(n)); });
}

inline Bytes Text(const std::string &text, bool wanted) {
  if (!wanted || text.empty()) return Word(0);
  return Counted(reinterpret_cast<const uint8_t *>(text.c_str()), text.size() + 1);
}

inline void Stamp(int32_t *timestamp, std::string *lastChanged, std::string *diary, const ZQControlPart &c,
                  const char *added) {
  *timestamp = static_cast<int32_t>(time(nullptr));
  *lastChanged = c.user;
  if (added && *added) *diary += (diary->empty() ? "" : "\n") + std::string(added);
}

}  // namespace testserver
