// CFieldHelpText: the description of a field that the field help and a
// guide's prompt pane show when the field has no help text of its own:
// what the field holds, what the window's mode lets the user do with it,
// its menu or choices, its range and its pattern. Modes: 0 new request, 1
// display, 2 search, 3 modify, 4 modify all. The prompt pane adds the
// second text after it.
#pragma once

#include "genstr.h"

class CCSSchema;
class CZQBaseField;

// The pattern keywords of character fields, 101 "DIGIT" to 107 "MENU";
// null for any other number.
const char* GetPatternKeywordName(int nKeyword);

class CFieldHelpText {
public:
  explicit CFieldHelpText(CCSSchema* pForm) : m_pForm(pForm) {}
  CFieldHelpText(const CFieldHelpText&) = delete;
  CFieldHelpText& operator=(const CFieldHelpText&) = delete;

  // One line per item, each ending in a line end; empty for a mode
  // outside 0-4 or without a field. The text is also kept as the first
  // text.
  void Build(int nMode, CZQBaseField* pField, CGNString& text);
  const CGNString& GetFirstText() const { return m_first; }
  // "Press tab to continue."
  void GetSecondText(CGNString& text) const;
  CCSSchema* GetForm() const { return m_pForm; }

private:
  CCSSchema* m_pForm;
  CGNString m_first;
};
