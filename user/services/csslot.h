// Cache-file slot names: a form or view name made into an 8.3-style name
// and the numbered candidates tried after it, and the first lines that tell
// whose a cache file is.
#pragma once

#include <string>

#include "genstr.h"

class CZQServer;

struct CCSSlotName {
  CGNString base;    // candidate 0: at most 8 bytes
  CGNString prefix;  // at most 5 bytes, before the number
  int digits = 3;    // 3 to 5
};

// The first character is "x" unless it is a letter, every later one "x"
// unless it is a letter or a digit (as the current code set counts them).
CCSSlotName MakeSlotName(const char* pszName);
// Candidate j (0 the base); false past the last number the digits hold.
bool SlotCandidate(const CCSSlotName& slot, int j, CGNString& out);

// "#&<server> <user>" and a line feed.
CGNString FieldFileFirstLine(const char* pszServer, const char* pszUser);
// "#&ADMIN <n>\<view>\<n>\<locale>\" and a line feed, the lengths in bytes.
CGNString ViewFileFirstLine(const char* pszView, const char* pszLocale);
// What follows "#&ADMIN " in that line, without the line feed.
CGNString ViewFileKey(const char* pszView, const char* pszLocale);

// The first line of a file's bytes without its line end (to a NUL), of at
// most nMax bytes.
CGNString FirstLineOf(const std::string& bytes, size_t nMax);
