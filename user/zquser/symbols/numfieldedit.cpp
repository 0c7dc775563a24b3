// The number field's live editor (see numfieldedit.h).
#include "numfieldedit.h"

#include <string.h>

#include "editfield.h"
#include "fieldeditors.h"

BEGIN_MESSAGE_MAP(CNumEdit, CEdit)
  ON_MESSAGE(WM_CHAR, &CNumEdit::OnChar)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KEYDOWN, &CNumEdit::OnKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_CONTROL_REFLECT(EN_CHANGE, &CNumEdit::OnChange)  // void ()
END_MESSAGE_MAP()

CNumEdit::~CNumEdit() = default;

LRESULT CNumEdit::OnChar(WPARAM wp, LPARAM lp) {
  SymbolBase* field = m_pField ? m_pField->AsFieldSymbol() : nullptr;
  char ch = char(wp);
  if (ch == '\b' || ch == '+' || ch == '-' || (ch >= '0' && ch <= '9')) return DefWindowProc(WM_CHAR, wp, lp);
  if (ch == '\t' && field)
    TabFromEditor(field);
  else if (ch == '\r' && field && field->GetFormWindow())
    ::SendMessageA(field->GetFormWindow(), WM_FIELD_RETURN, 0, LPARAM(field));
  return 0;
}

LRESULT CNumEdit::OnKeyDown(WPARAM wp, LPARAM lp) {
  SymbolBase* field = m_pField ? m_pField->AsFieldSymbol() : nullptr;
  UINT key = UINT(wp);
  if ((key == VK_UP || key == VK_DOWN) && field) {
    if (field->IsReadOnly()) return 0;
    m_pField->Step(key == VK_UP ? 1 : -1);
    if (HWND notify = field->GetFormWindow()) {
      ::SendMessageA(notify, WM_FIELD_TEXT_CHANGED, 0, LPARAM(field));
      ::SendMessageA(notify, WM_FIELD_RETURN, 0, LPARAM(field));
    }
    return 0;
  }
  ForwardScrollKey(field, key, lp);
  return DefWindowProc(WM_KEYDOWN, wp, lp);
}

void CNumEdit::OnChange() {
  char text[64] = "";
  ::GetWindowTextA(m_hWnd, text, sizeof text);
  BOOL signed_ = strchr(text, '-') || strchr(text, '+');
  LimitText(signed_ ? kDigits + 1 : kDigits);
  SymbolBase* field = m_pField ? m_pField->AsFieldSymbol() : nullptr;
  if (field && field->GetFormWindow()) ::SendMessageA(field->GetFormWindow(), WM_FIELD_TEXT_CHANGED, 0, LPARAM(field));
}
