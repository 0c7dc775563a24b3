// The lexical rules every reader of definition text shares: lines and the
// cursor that walks them, key prefixes, values as text and as numbers,
// values continued over lines that repeat their key, and the text of
// "default" lines. A cursor points at the first character of a line; null,
// or a pointer at the closing NUL, is the end of the text. Readers move it
// forward only.
#pragma once

#include <cstdint>

class CGNString;

// Every key line starts with a prefix of exactly this many characters:
// blanks, the key, blanks, ": ".
constexpr int kDefinitionKeyLength = 20;

// True when the first n characters of the line equal the prefix (exact,
// case-sensitive). A null or ended line matches nothing.
bool MatchDefinitionLine(const char* pszLine, const char* pszPrefix, int n);
// A key line: the whole 20-character prefix.
inline bool MatchDefinitionKey(const char* pszLine, const char* pszPrefix)
{
  return MatchDefinitionLine(pszLine, pszPrefix, kDefinitionKeyLength);
}

// Moves the cursor behind the next line feed, or to null when there is
// none; true while the cursor is not null.
bool NextDefinitionLine(const char** ppszCursor);

// The value of a key line (everything after the prefix up to the line
// feed or the NUL, untrimmed).
void ReadDefinitionText(const char* pszLine, CGNString& text);
// The value as a decimal number: leading blanks and a sign are taken, the
// number ends where it cannot go on; no number reads as 0.
int32_t ReadDefinitionNumber(const char* pszLine);
uint32_t ReadDefinitionId(const char* pszLine);
// A "default" value: each character 1 stands for a line feed; the text is
// then in client form (CR LF).
void ReadDefinitionDefault(const char* pszLine, CGNString& text);

// A value that repeats its key prefix on the lines after it, every part but
// the last ending with "&": the parts joined without those "&". With at
// least one continuation the cursor moves to the line after the last one;
// with none the value of the single line comes back and the cursor stays
// at the line's start, for the caller to move on.
void ReadContinuedDefinitionValue(const char** ppszCursor, const char* pszPrefix, CGNString& text);
