// CNumericEdit: an edit control that takes digits only. Typed characters
// other than 0 to 9 and the backspace beep and change nothing; pasted text
// with anything but digits beeps and is not pasted.
#pragma once

#include "afxctrl.h"

class CNumericEdit : public CEdit {
 protected:
  LRESULT OnChar(WPARAM ch, LPARAM lp);
  LRESULT OnPaste(WPARAM wp, LPARAM lp);
  DECLARE_MESSAGE_MAP()
};

// Whether `text` holds only the digits 0 to 9.
bool IsDigitsOnly(const char* text);
