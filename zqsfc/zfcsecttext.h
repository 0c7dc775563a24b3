// Section texts: a whole ini section kept as one text, one "key=value" line
// per key, each ended by LF (the preference sets keep such texts in a
// definition's field). Plain functions over the text, so that they are
// tried without a preference set.
#pragma once

#include "genstr.h"

namespace zfc {

// The value of the first line whose key matches `key` (blanks trimmed,
// without regard to letter case); false, value empty, when none does.
bool GetSectionTextValue(const CGNString& text, const CGNString& key, CGNString& value);
// Sets `key` to `value`: every line of the key goes and one new line ends
// the text. False, the text unchanged, when the text cannot hold them back
// (an empty key, LF in the key or the value).
bool SetSectionTextValue(CGNString& text, const CGNString& key, const CGNString& value);

}  // namespace zfc
