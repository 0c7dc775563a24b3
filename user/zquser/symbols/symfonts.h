// The font table: the sixteen font classes with which form symbols draw
// labels, values, buttons, menus and trim text, read from a section of the
// user's profile (or of the application's preference set) with built-in
// defaults that depend on the user's language. A table is replaced, never
// edited: fonts it hands out live as long as the table.
#pragma once

#include <windows.h>

#include "afxgdi.h"
#include "genstr.h"

class SymbolFontTable {
 public:
  enum { kClassCount = 16 };

  SymbolFontTable(const char* section, const char* file);
  ~SymbolFontTable();
  SymbolFontTable(const SymbolFontTable&) = delete;
  SymbolFontTable& operator=(const SymbolFontTable&) = delete;

  // Classes 0 to 15 answer their font (null when the class has none); any
  // other number the stock system font.
  HFONT GetFont(int fontClass) const;
  CFont* GetCFont(int fontClass) const;
  HFONT GetFontByName(const char* className) const { return GetFont(FindFontClass(className)); }
  HFONT GetFixedFont() const { return m_fixedFont; }

  // Look-ups in the table of the user's language; unknown names give class
  // 0, unknown numbers null or an empty text.
  static int FindFontClass(const char* className);
  static const char* GetFontClassName(int fontClass);
  static const char* GetDisplayName(int fontClass);
  static CGNString GetDefaultFace(int fontClass, CGNString* rest = nullptr);
  static int GetDefaultSize(int fontClass, CGNString* rest = nullptr);
  // A new font from the first (which 1) or second (which 2) default of the
  // class; null for any other `which` or class.
  static HFONT CreateDefaultFont(int fontClass, int which, int* size);

  // Writes "face,size,weight,italic" under the class's key.
  void SaveFont(int fontClass, HFONT font, int size);

  // The indent, in pixels, that number, edit and currency symbols leave
  // left of their value text for the edit font's face.
  int GetTextIndent(BOOL recompute);
  static int TextIndentFor(const char* face, int dpi);

 private:
  char* m_section;
  char* m_file;
  HFONT m_fonts[kClassCount] = {};
  CFont m_fixedFont;
  int m_textIndent = -1;
};

// The font a text "face,size,weight,italic" (fields may be left
// off from the right) describes; the stock system font when none can be
// made. `size` receives the size in points.
HFONT CreateFontFromSpec(const char* spec, int* size);
