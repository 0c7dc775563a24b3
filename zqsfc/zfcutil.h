// Small helpers shared by the foundation classes: the assertion report with
// the reporting source's name, owned text copies and the step over a field
// separator of definition text.
#pragma once

#include <cstddef>

class CGNString;

#include "gnassert.h"

// Reports an impossible state or a failed copy and lets the caller go on.
#define ZFC_REPORT(source) CGNAssert::Instance()->cgnassert(false, source, __LINE__)

namespace zfc {

// A copy of pszText with new[]; null for a null text or when memory runs out.
char* DupText(const char* pszText);

// The position behind the next "\\" at or after p (multibyte-aware); null
// when there is none.
const char* PastSeparator(const char* p);

// The bytes at p of the whole characters that a stored count covers: the
// writers count each text as the larger of its local and its server byte
// length (MaxStringLengthOnWinAndUnix), so the reader measures the same way,
// whatever the code set. Never past the end of the text.
size_t ClientBytesForCount(const char* p, size_t count);

// The value of a lower-case hexadecimal digit; -1 for any other character.
int HexDigit(char c);

// The decimal count at p, sign included, saturated rather than wrapped, so
// that a huge count fails a bounds check instead of turning small.
long long ReadCount(const char* p);

// Reads a counted text at the cursor: the byte count (in the server's
// coding), "\\" and the bytes, and leaves the cursor behind the bytes. The
// count never reaches past the end of the text; false, the cursor null,
// without a "\\" after the count.
bool ReadCountedText(const char*& p, CGNString& text);

// The text to read for the definition line at p that starts with a key of
// nKeyLength characters: the line itself, or, when it ends in "&", the key
// and then each continued line's content behind its key without the "&",
// joined into joined; p then moves past the group.
const char* JoinContinuedLines(const char*& p, const char* pszKey, size_t nKeyLength,
                               CGNString& joined);

}  // namespace zfc
