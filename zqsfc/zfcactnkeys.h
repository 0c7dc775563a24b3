// Routines that the readers of action blocks and character menus share:
// a value written over consecutive lines that repeat one key, and an
// enciphered value turned back into plain text with the key number of the
// definition it belongs to.
#pragma once

#include <cstdint>

class CGNString;

// At a key line (key of 20 characters) whose next line repeats the key: the
// out text becomes the key followed by the values of every line of the run,
// joined without separator, and the cursor moves past the run; true. When
// the next line does not repeat it: false, cursor and text unchanged. A
// null key copies the rest of the text into the out text and gives false.
bool JoinRepeatedKeyLines(const char** ppszCursor, CGNString& text, const char* pszKey);

// The value of the key line at the cursor, joined over the lines that
// repeat the key; the cursor moves past the line or the run.
void ReadKeyRun(const char** ppszCursor, const char* pszKey, CGNString& value);

// Results of DecipherDefinitionValue.
enum { kDecipherDone = 0, kDecipherMalformed = 1, kDecipherNoMemory = 2 };

// Reads an enciphered value: with a key, that of the key line at the cursor
// (joined over repeated lines; the cursor moves past them), without one the
// whole text at the cursor (not moved). The value is the envelope
// "L\P\F\body": the body length L (a multiple of 30), the count P of
// characters to drop at the end, flags whose second character "1" marks a
// body of hexadecimal pairs, and the body, unscrambled with the key number
// block by block. A malformed envelope, or one whose counts do not fit the
// text, leaves the out text empty. Code 1 comes back as a line feed.
int DecipherDefinitionValue(const char** ppszCursor, int32_t keyNumber, const char* pszKey,
                            CGNString& text);
