// CurrencyField: a currency value typed as one line, the amount and then a
// blank and the code ("100.25 USD"). The field is drawn and edited as a
// right-aligned one-line character field: its menu button offers the
// field's character menu, whose chosen value (a currency code) goes behind
// the amount in place of a code already there, and its "..." button
// (OnCurrencyButton) shows the value in the field's functional currencies.
// The live editor is a CCurrencyEdit. The symbol itself has no menu and
// does nothing on "..."; the user client's subclass supplies both.
#pragma once

#include "editfield.h"
#include "fieldeditors.h"

class CurrencyField : public EditField {
 public:
  // The accessible labels that name the buttons ("$1" is the label).
  enum : UINT { kLabelWithMenuAndCurrency = 40099, kLabelWithCurrency = 40100 };

  CurrencyField(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect, const RECT& dataRect,
                const RECT& thirdRect, const RECT& fourthRect);

  void ShowMenuButton(BOOL show, BOOL relayout) { SetMenuButton(show, relayout); }
  void ShowCurrencyButton(BOOL show, BOOL relayout) { SetExpandButton(show, relayout); }
  BOOL HasCurrencyButton() const { return HasEditorButton(); }

  // The "..." button was released over itself (or Alt+Shift+F7).
  virtual void OnCurrencyButton(HWND) {}

  // Before a menu value goes in with nothing selected: a code behind the
  // amount goes, so that a second pick replaces the code; then the blank.
  void InsertPickBlank(HWND editor) override;
  UINT AccessibleLabelId(BOOL menu, BOOL expand) const override;

  SymbolBase* AsCurrencyField() override { return this; }
  BOOL OnLButtonUp(HWND window, UINT flags, int x, int y) override;

 protected:
  CEditEx* NewPlainEditor() override;
  BOOL IsMultiLine() const override { return FALSE; }
};

// The currency field's live editor: the character field's plain editor
// with Alt+Shift+F7 for the "..." button.
class CCurrencyEdit : public CEditEx {
 public:
  ~CCurrencyEdit() override;

 protected:
  LRESULT OnSysKeyDown(WPARAM wp, LPARAM lp);
  DECLARE_MESSAGE_MAP()
};
