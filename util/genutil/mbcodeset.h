// Code sets of the multibyte library: their numbers and names, the charset
// and Windows locale tables, and the per-code-set rules for lead bytes and
// character lengths. Everything here is stateless and shared by every build
// of the library; the current code set lives in mbstate.h.
#pragma once

#include <cstddef>
#include <span>

namespace mb {

enum CodeSet {
  kWestern = 0, kJis = 3, kEucJp = 4, kSjis = 5, kJpUndecided = 6, kGb2312 = 7, kEucCn = 8,
  kBig5 = 9, kEucTw = 10, kKsc5601 = 11, kJohab = 12, kEucKr = 13, kIso8859_2 = 14,
  kIso8859_5 = 17, kIso8859_10 = 22, kWin1250 = 23, kWin1251 = 24, kWin1258 = 30,
  kThai = 40, kIso2022Cn = 41, kIso2022Kr = 42, kUtf16 = 64, kUtf8 = 65,
};

struct CharsetRow {
  const char* alias;
  const char* charset;
  int codeSet;
};

struct WindowsLocaleRow {
  unsigned short langId;
  const char* name;
  int codeSet;
};

std::span<const CharsetRow> CharsetTable();
// Searched first to last; the first two rows are the neutral identifiers.
std::span<const WindowsLocaleRow> WindowsLocaleTable();

// The name SetCodePage writes; "" for a number that names no set.
const char* CodeSetName(int codeSet);
// The charset of the first charset-table row with this code set, or "".
const char* CharsetForCodeSet(int codeSet);
int CodeSetForLangId(unsigned langId);
// The code set of the system's ANSI code page.
int AnsiCodeSet();

bool IsMultiByteSet(int codeSet);
bool IsJapaneseSet(int codeSet);
int MaxCharLen(int codeSet);
bool IsLeadByte(unsigned byte, int codeSet);
// Length of the character at text looking at no more than maxBytes bytes:
// 0 at the end, -1 for an invalid character (never reads past a NUL).
int CharLen(const char* text, int maxBytes, int codeSet);
// CharLen with the longest character as maximum, never below 1.
int BytesInChar(const char* text, int codeSet);

// How a name is parsed: the common library folds case and '-' and knows code
// page numbers, ISO 2022 and UTF names; the API library matches the name as
// given against its shorter rule list.
enum class NameRules { Folded, Literal };
int CodeSetFromName(const char* name, NameRules rules);

}  // namespace mb
