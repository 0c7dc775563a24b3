// The kinds of log record with their settings keys, display strings and
// default colours, the tags that mark them in a log, and the reading of a
// stored colour value.
#pragma once

#include <windows.h>

struct ObjectKind {
  const char* key;     // the value name in section "LogObjectColor"
  UINT display_id;     // string resource shown in the colour dialog
  BYTE red, green, blue;  // the default colour: a kind left at it is not coloured
};

constexpr int kObjectKindCount = 5;
extern const ObjectKind ObjectKindTable[kObjectKindCount];

// The settings section of the colours.
constexpr char kLogObjectColorSection[] = "LogObjectColor";

// Index in the kind table of the kind a log tag names (case-insensitive:
// "ACTL", "MACR", "FLTR", "API", "SQL"), or -1.
int KindOfTag(const char* tag, int length);
// Index of a kind by its key, or -1.
int KindOfKey(const char* key);

// A stored value as the colouring reads it: without a blank it is black;
// otherwise red before the first blank, green between the first and second,
// blue after the second, each the decimal number at its start, cut to 8 bits.
COLORREF ParseObjectColor(const char* text);
