// CNumEdit: the live editor of a number field, a plain edit control that
// takes digits and signs only (ten digits, eleven with a sign), steps the
// value with the arrow keys and hands Tab, Enter and the scroll keys to the
// form like the character field's editors.
#pragma once

#include "afxctrl.h"

class SymbolBase;

// What the number editor needs of its field beyond the symbol.
class NumEditField {
 public:
  virtual ~NumEditField() = default;
  virtual SymbolBase* AsFieldSymbol() = 0;
  // Steps the value by delta (the arrow keys).
  virtual void Step(int delta) = 0;
};

class CNumEdit : public CEdit {
 public:
  enum : UINT { kControlId = 0x4000 };
  enum { kDigits = 10 };

  ~CNumEdit() override;
  void SetField(NumEditField* field) { m_pField = field; }

 protected:
  LRESULT OnChar(WPARAM wp, LPARAM lp);
  LRESULT OnKeyDown(WPARAM wp, LPARAM lp);
  void OnChange();

  NumEditField* m_pField = nullptr;
  DECLARE_MESSAGE_MAP()
};
