// The local state record of a central user file (see zfcprefstate.h).
#include "zfcprefstate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "genlist.h"

namespace zfc {

PrefLocalState::PrefLocalState(const CGNString& record)
{
  CGNStringList parts;
  if (!record.IsEmpty())
    record.Split(parts, ',');
  nParts = parts.GetCount();
  if (nParts > 0)
    word = *parts.GetItem(nParts > 1 ? 1 : 0);
  // At most ten digits that fit 32 bits; anything else is no time.
  if (nParts > 1) {
    const char* psz = *parts.GetItem(0);
    size_t n = strlen(psz);
    bool bDigits = n > 0 && n <= 10 && strspn(psz, "0123456789") == n;
    unsigned long long t = bDigits ? strtoull(psz, nullptr, 10) : 0;
    bTime = bDigits && t <= 0xFFFFFFFFull;
    time = uint32_t(t);
  }
}

CGNString PrefStateRecord(uint32_t seconds, const char* pszWord)
{
  char number[16];
  snprintf(number, sizeof number, "%lu,", static_cast<unsigned long>(seconds));
  CGNString record(number);
  record += pszWord;
  return record;
}

}  // namespace zfc
