// CurrencyField: the currency field's differences from the character
// field, and its live editor.
#include "currencyfield.h"

#include <string>

#include "afxwnd.h"
#include "gncurncy.h"
#include "symlist.h"

CurrencyField::CurrencyField(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect,
                             const RECT& dataRect, const RECT& thirdRect, const RECT& fourthRect)
    : EditField(parent, name, bounds, labelRect, dataRect, thirdRect, fourthRect, 2, FALSE) {
  m_menuShown = TRUE;
}

CEditEx* CurrencyField::NewPlainEditor() { return new CCurrencyEdit; }

UINT CurrencyField::AccessibleLabelId(BOOL menu, BOOL expand) const {
  if (!expand) return EditField::AccessibleLabelId(menu, expand);
  return menu ? kLabelWithMenuAndCurrency : kLabelWithCurrency;
}

void CurrencyField::InsertPickBlank(HWND editor) {
  DWORD start = 0, end = 0;
  SendMessageA(editor, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  int length = GetWindowTextLengthA(editor);
  if (start == end && length > 0) {
    std::string text(size_t(length) + 1, '\0');
    GetWindowTextA(editor, text.data(), length + 1);
    CGNCurrency value{CGNString(text.c_str())};
    if (!value.GetCodePortion().IsEmpty()) {
      SetWindowTextA(editor, value.GetDecimalPortion());
      int n = GetWindowTextLengthA(editor);
      SendMessageA(editor, EM_SETSEL, WPARAM(n), LPARAM(n));
    }
  }
  EditField::InsertPickBlank(editor);
}

BOOL CurrencyField::OnLButtonUp(HWND window, UINT flags, int x, int y) {
  if (!m_expandCaptured || !InArea(GetFourthArea(), x, y)) return EditField::OnLButtonUp(window, flags, x, y);
  m_expandUp = TRUE;
  m_expandCaptured = FALSE;
  OnCurrencyButton(window);
  RepaintField(window);
  SetCaptureSymbol(nullptr);
  return TRUE;
}

// --- CCurrencyEdit ---

BEGIN_MESSAGE_MAP(CCurrencyEdit, CEditEx)
  ON_MESSAGE(WM_SYSKEYDOWN, &CCurrencyEdit::OnSysKeyDown)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CCurrencyEdit::~CCurrencyEdit() = default;

LRESULT CCurrencyEdit::OnSysKeyDown(WPARAM wp, LPARAM lp) {
  if (wp != VK_F7 || GetKeyState(VK_SHIFT) >= 0 || !m_pField) return CEditEx::OnSysKeyDown(wp, lp);
  auto* field = static_cast<CurrencyField*>(m_pField->AsCurrencyField());
  if (field && field->HasCurrencyButton()) field->OnCurrencyButton(field->GetNotifyWindow());
  return 0;
}
