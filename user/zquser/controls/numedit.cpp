// The digits-only edit control.
#include "numedit.h"

#include <cstring>
#include <string>

BEGIN_MESSAGE_MAP(CNumericEdit, CEdit)
  ON_MESSAGE(WM_CHAR, &CNumericEdit::OnChar)    // LRESULT (WPARAM character, LPARAM)
  ON_MESSAGE(WM_PASTE, &CNumericEdit::OnPaste)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

bool IsDigitsOnly(const char* text) {
  for (; *text; ++text)
    if (*text < '0' || *text > '9') return false;
  return true;
}

LRESULT CNumericEdit::OnChar(WPARAM ch, LPARAM) {
  if ((ch >= '0' && ch <= '9') || ch == VK_BACK) return Default();
  MessageBeep(MB_ICONEXCLAMATION);
  return 0;
}

LRESULT CNumericEdit::OnPaste(WPARAM, LPARAM) {
  std::string text;
  if (OpenClipboard(m_hWnd)) {
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
      if (const char* p = static_cast<const char*>(GlobalLock(data))) {
        text.assign(p, strnlen(p, GlobalSize(data)));
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
  }
  if (IsDigitsOnly(text.c_str())) return Default();
  MessageBeep(MB_ICONEXCLAMATION);
  return 0;
}
