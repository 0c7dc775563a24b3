// The record a central user file keeps of its local copy in the local
// state file: "<seconds>,<state word>", read back into its parts. The
// reader takes what a user or an older client may have written there.
#pragma once

#include <cstdint>

#include "genstr.h"

namespace zfc {

// A state record: the time before the first comma and the state word
// after it (the whole record when it has no comma). A trailing empty part
// does not count, so "1000," has one part.
struct PrefLocalState {
  explicit PrefLocalState(const CGNString& record);
  int nParts = 0;
  CGNString word;
  bool bTime = false;
  uint32_t time = 0;
};

// The record of a copy in a state, as the reader above reads it.
CGNString PrefStateRecord(uint32_t seconds, const char* pszWord);

}  // namespace zfc
