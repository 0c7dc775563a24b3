// The background colours of the kinds of form windows as the user's
// settings keep them: section "BackgroundColor", the window name as key,
// and a value of nine colours, "r g b" then eight ",r g b". Only the first
// one, the background, is read; the Color page of the options writes the
// rest and keeps it as it is. The built-in defaults of each window name
// live here for both.
#pragma once

#include <windows.h>

struct WindowColorDefault {
  const char* name;     // the window name, the key of its stored value
  COLORREF colour;      // the background
  const char* further;  // the eight further colours, each ",r g b"
};

// Null for a name without a default ("Dialog Window" has none).
const WindowColorDefault* FindWindowColorDefault(const char* pszName);

// The first colour of a stored value: red at its start, green after its
// first blank and blue after its second, each a decimal prefix.
COLORREF ParseStoredColor(const char* value);

// A colour written as a number, decimal, "0x" hexadecimal or octal with a
// leading zero: 1 with the value when the text starts with a non-zero
// number, else 0 (the colour untouched).
int ParseColorNumber(const char* pszText, COLORREF& colour);
