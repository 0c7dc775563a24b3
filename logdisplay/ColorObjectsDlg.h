// The colour options dialog: lists the kinds of log record, shows the
// selected kind's colour, lets the user choose another one, and on OK writes
// the colours to section "LogObjectColor" of the settings file, keeping any
// text after a comma of a stored value.
#pragma once

#include <memory>
#include <vector>

#include "ObjectKinds.h"
#include "afxwin.h"

// A static control painted in one colour with a sunken edge.
class CColorPreview : public CStatic {
 public:
  CColorPreview() : m_color(GetSysColor(COLOR_MENU)) {}
  void SetColor(COLORREF color);
  COLORREF GetColor() const { return m_color; }

 protected:
  void OnPaint() override;
  COLORREF m_color;
  DECLARE_MESSAGE_MAP()
};

// A stored value as the dialog reads it: red is the number at its start,
// green the number after the first blank, blue the number after the second;
// a missing number is 0.
void ReadDialogColor(const char* text, int& red, int& green, int& blue);
// The value written for a colour: "red green blue", followed by the old
// value's text from its first comma on when that comma is not its first
// character.
CString ObjectColorValue(int red, int green, int blue, const char* old_value);

class CColorObjectsDlg : public CDialog {
 public:
  CColorObjectsDlg(CWnd* parent = nullptr);

  // The colours chosen, one per kind in table order (valid after IDOK).
  COLORREF m_colors[kObjectKindCount] = {};

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  struct Entry {
    int kind;
    ObjectKind row;  // the entry's own copy of the table row
    int red, green, blue;
  };
  void DoDataExchange(CDataExchange* dx) override;
  Entry* Selected();
  void OnSelChangeObjects();
  void OnChooseColor();

  CComboBox m_list;
  CColorPreview m_preview;
  std::vector<std::unique_ptr<Entry>> m_entries;
  DECLARE_MESSAGE_MAP()
};
