// Control wrappers: each holds its control's handle (a CWnd) and adds one
// short method per control message that a program uses.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include "afxwnd.h"

class AFX_API CStatic : public CWnd {
 public:
  BOOL Create(const char* text, DWORD style, const RECT& rc, CWnd* parent, UINT id = 0xffff) {
    return CreateEx(0, "STATIC", text, style | WS_CHILD, rc, parent, id);
  }
  HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, WPARAM(icon))); }
  HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
};

class AFX_API CButton : public CWnd {
 public:
  int GetCheck() const { return int(SendMessage(BM_GETCHECK)); }
  void SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
};

class AFX_API CEdit : public CWnd {
 public:
  void SetSel(int start, int end) { SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end)); }
  void LimitText(int n) { SendMessage(EM_LIMITTEXT, WPARAM(n)); }
};

class AFX_API CComboBox : public CWnd {
 public:
  int AddString(const char* s) { return int(SendMessage(CB_ADDSTRING, 0, LPARAM(s))); }
  int GetCount() const { return int(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() const { return int(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int i) { return int(SendMessage(CB_SETCURSEL, WPARAM(i))); }
  void* GetItemDataPtr(int i) const { return reinterpret_cast<void*>(SendMessage(CB_GETITEMDATA, WPARAM(i))); }
  int SetItemDataPtr(int i, void* p) { return int(SendMessage(CB_SETITEMDATA, WPARAM(i), LPARAM(p))); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
};

// The extended combo box (comctl32 "ComboBoxEx32"): items with images and
// its own edit control; the plain combo-box messages reach its list.
class AFX_API CComboBoxEx : public CComboBox {
 public:
  int InsertItem(const COMBOBOXEXITEMA* item) { return int(SendMessage(CBEM_INSERTITEMA, 0, LPARAM(item))); }
  DWORD SetExtendedStyle(DWORD mask, DWORD style) {
    return DWORD(SendMessage(CBEM_SETEXTENDEDSTYLE, WPARAM(mask), LPARAM(style)));
  }
  HWND GetEditCtrl() const { return reinterpret_cast<HWND>(SendMessage(CBEM_GETEDITCONTROL)); }
  HWND GetComboBoxCtrl() const { return reinterpret_cast<HWND>(SendMessage(CBEM_GETCOMBOCONTROL)); }
  int FindStringExact(int start, const char* s) const {
    return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(start), LPARAM(s)));
  }
};

// The animation control (comctl32 "SysAnimate32"): plays an AVI clip from
// a module's resources.
class AFX_API CAnimateCtrl : public CWnd {
 public:
  BOOL Open(HINSTANCE module, UINT id) {
    return BOOL(SendMessage(ACM_OPENA, WPARAM(module), LPARAM(MAKEINTRESOURCEA(id))));
  }
  // `repeat` -1 plays without end.
  BOOL Play(UINT from, UINT to, UINT repeat) {
    return BOOL(SendMessage(ACM_PLAY, WPARAM(repeat), MAKELPARAM(from, to)));
  }
  BOOL Stop() { return BOOL(SendMessage(ACM_STOP)); }
  BOOL Close() { return BOOL(SendMessage(ACM_OPENA)); }
  BOOL IsPlaying() const { return BOOL(SendMessage(ACM_ISPLAYING)); }
};

// The rich-edit control (RichEdit 2.0, class "RichEdit20A").
class AFX_API CRichEditCtrl : public CWnd {
 public:
  // Loads the control's library once; false when it is missing.
  static BOOL InitLibrary();
  BOOL Create(DWORD style, const RECT& rc, CWnd* parent, UINT id);

  long GetTextLength() const { return long(SendMessage(WM_GETTEXTLENGTH)); }
  void SetSel(long start, long end) {
    CHARRANGE cr{start, end};
    SendMessage(EM_EXSETSEL, 0, LPARAM(&cr));
  }
  void GetSel(long& start, long& end) const {
    CHARRANGE cr{};
    SendMessage(EM_EXGETSEL, 0, LPARAM(&cr));
    start = cr.cpMin;
    end = cr.cpMax;
  }
  // Copies the selection into `buf` (room for the selection and a zero);
  // returns the number of characters copied.
  long GetSelText(char* buf) const { return long(SendMessage(EM_GETSELTEXT, 0, LPARAM(buf))); }
  BOOL SetSelectionCharFormat(CHARFORMAT2A& cf) {
    cf.cbSize = sizeof cf;
    return BOOL(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, LPARAM(&cf)));
  }
  DWORD GetSelectionCharFormat(CHARFORMAT2A& cf) const {
    cf.cbSize = sizeof cf;
    return DWORD(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, LPARAM(&cf)));
  }
  void LimitText(long n) { SendMessage(EM_EXLIMITTEXT, 0, LPARAM(n)); }
  long StreamIn(int format, EDITSTREAM& es) { return long(SendMessage(EM_STREAMIN, WPARAM(format), LPARAM(&es))); }
  long StreamOut(int format, EDITSTREAM& es) { return long(SendMessage(EM_STREAMOUT, WPARAM(format), LPARAM(&es))); }
  BOOL SetReadOnly(BOOL on = TRUE) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(on))); }
  long FormatRange(FORMATRANGE* fr, BOOL display = TRUE) {
    return long(SendMessage(EM_FORMATRANGE, WPARAM(display), LPARAM(fr)));
  }
};
