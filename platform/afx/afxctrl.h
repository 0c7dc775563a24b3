// Control wrappers: each holds its control's handle (a CWnd) and adds one
// short method per control message that a program uses.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <string>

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
  // A button of style BS_BITMAP (push, check or radio) shows the bitmap in
  // place of its text; the caller keeps and frees it.
  HBITMAP SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap)));
  }
  HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP)); }
};

class AFX_API CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rc, CWnd* parent, UINT id) {
    return CreateEx(0, "EDIT", "", style, rc, parent, id);
  }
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
  int InsertString(int i, const char* s) { return int(SendMessage(CB_INSERTSTRING, WPARAM(i), LPARAM(s))); }
  // Case-insensitive, whole text; CB_ERR when no item after `start` has it.
  int FindStringExact(int start, const char* s) const {
    return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(start), LPARAM(s)));
  }
  CString GetLBText(int i) const {
    const int n = int(SendMessage(CB_GETLBTEXTLEN, WPARAM(i)));
    if (n < 0) return CString();
    std::string buf(size_t(n) + 1, '\0');
    SendMessage(CB_GETLBTEXT, WPARAM(i), LPARAM(buf.data()));
    return CString(buf.c_str());
  }
};

class AFX_API CListBox : public CWnd {
 public:
  int AddString(const char* s) { return int(SendMessage(LB_ADDSTRING, 0, LPARAM(s))); }
  int InsertString(int i, const char* s) { return int(SendMessage(LB_INSERTSTRING, WPARAM(i), LPARAM(s))); }
  int DeleteString(int i) { return int(SendMessage(LB_DELETESTRING, WPARAM(i))); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return int(SendMessage(LB_GETCOUNT)); }
  int GetCurSel() const { return int(SendMessage(LB_GETCURSEL)); }
  int SetCurSel(int i) { return int(SendMessage(LB_SETCURSEL, WPARAM(i))); }
  int GetTextLen(int i) const { return int(SendMessage(LB_GETTEXTLEN, WPARAM(i))); }
  // Empty for an index outside the list.
  CString GetText(int i) const {
    int n = GetTextLen(i);
    if (n < 0) return CString();
    std::string buf(size_t(n) + 1, '\0');
    SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(buf.data()));
    return CString(buf.c_str());
  }
  void SetHorizontalExtent(int cx) { SendMessage(LB_SETHORIZONTALEXTENT, WPARAM(cx)); }
  int GetHorizontalExtent() const { return int(SendMessage(LB_GETHORIZONTALEXTENT)); }
  BOOL SetTabStops(int count, const int* stops) { return BOOL(SendMessage(LB_SETTABSTOPS, WPARAM(count), LPARAM(stops))); }
  void SetFont(HFONT font) { SendMessage(WM_SETFONT, WPARAM(font), TRUE); }
};

// The progress bar (comctl32 "msctls_progress32"); ranges are 16-bit.
class AFX_API CProgressCtrl : public CWnd {
 public:
  void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
  int SetPos(int pos) { return int(SendMessage(PBM_SETPOS, WPARAM(pos))); }
  int GetPos() const { return int(SendMessage(PBM_GETPOS)); }
  int OffsetPos(int delta) { return int(SendMessage(PBM_DELTAPOS, WPARAM(delta))); }
  int SetStep(int step) { return int(SendMessage(PBM_SETSTEP, WPARAM(step))); }
  int StepIt() { return int(SendMessage(PBM_STEPIT)); }
};

// The tab control (comctl32 "SysTabControl32"). An owner-drawn one draws
// its items in DrawItem: the parent's WM_DRAWITEM is offered back to it.
class AFX_API CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rc, CWnd* parent, UINT id) {
    return CreateEx(0, WC_TABCONTROLA, "", style, rc, parent, id);
  }
  int GetItemCount() const { return int(SendMessage(TCM_GETITEMCOUNT)); }
  int GetCurSel() const { return int(SendMessage(TCM_GETCURSEL)); }
  int SetCurSel(int i) { return int(SendMessage(TCM_SETCURSEL, WPARAM(i))); }
  BOOL GetItem(int i, TCITEMA* item) const { return BOOL(SendMessage(TCM_GETITEMA, WPARAM(i), LPARAM(item))); }
  BOOL SetItem(int i, TCITEMA* item) { return BOOL(SendMessage(TCM_SETITEMA, WPARAM(i), LPARAM(item))); }
  int InsertItem(int i, TCITEMA* item) { return int(SendMessage(TCM_INSERTITEMA, WPARAM(i), LPARAM(item))); }
  BOOL DeleteItem(int i) { return BOOL(SendMessage(TCM_DELETEITEM, WPARAM(i))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(TCM_DELETEALLITEMS)); }
  BOOL GetItemRect(int i, RECT* r) const { return BOOL(SendMessage(TCM_GETITEMRECT, WPARAM(i), LPARAM(r))); }
  void AdjustRect(BOOL larger, RECT* r) { SendMessage(TCM_ADJUSTRECT, WPARAM(larger), LPARAM(r)); }
  void SetItemSize(SIZE s) { SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(s.cx, s.cy)); }
  int SetMinTabWidth(int cx) { return int(SendMessage(TCM_SETMINTABWIDTH, 0, LPARAM(cx))); }
  int GetRowCount() const { return int(SendMessage(TCM_GETROWCOUNT)); }
  void SetFont(HFONT font) { SendMessage(WM_SETFONT, WPARAM(font), TRUE); }
  virtual void DrawItem(DRAWITEMSTRUCT*) {}

 protected:
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override {
    if (msg != WM_DRAWITEM) return CWnd::OnChildNotify(msg, wp, lp, result);
    DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    *result = TRUE;
    return TRUE;
  }
};

// The tooltip control: tools by rectangle of a window, text given or asked
// for (LPSTR_TEXTCALLBACKA), mouse messages relayed by the owner.
class AFX_API CToolTipCtrl : public CWnd {
 public:
  BOOL Create(CWnd* owner, DWORD style) {
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, RECT{}, owner, 0);
  }
  BOOL AddTool(HWND wnd, const char* text, const RECT& rect, UINT id) {
    TOOLINFOA ti = Info(wnd, id);
    ti.lpszText = const_cast<char*>(text);
    ti.rect = rect;
    return BOOL(SendMessage(TTM_ADDTOOLA, 0, LPARAM(&ti)));
  }
  void DelTool(HWND wnd, UINT id) {
    TOOLINFOA ti = Info(wnd, id);
    SendMessage(TTM_DELTOOLA, 0, LPARAM(&ti));
  }
  int GetToolCount() const { return int(SendMessage(TTM_GETTOOLCOUNT)); }
  int SetMaxTipWidth(int cx) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, LPARAM(cx))); }
  void SetDelayTime(DWORD which, int ms) { SendMessage(TTM_SETDELAYTIME, WPARAM(which), LPARAM(ms)); }
  void Activate(BOOL on) { SendMessage(TTM_ACTIVATE, WPARAM(on)); }
  void RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, LPARAM(msg)); }

 private:
  static TOOLINFOA Info(HWND wnd, UINT id) {
    TOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = wnd;
    ti.uId = id;
    return ti;
  }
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
  // Notifications (ENM_*) the control sends its parent, EN_LINK among them.
  DWORD GetEventMask() const { return DWORD(SendMessage(EM_GETEVENTMASK)); }
  DWORD SetEventMask(DWORD mask) { return DWORD(SendMessage(EM_SETEVENTMASK, 0, LPARAM(mask))); }
  // Marks web addresses as links (EN_LINK reports the mouse over them).
  BOOL SetAutoURLDetect(BOOL on = TRUE) { return SendMessage(EM_AUTOURLDETECT, WPARAM(on)) == 0; }
  long FormatRange(FORMATRANGE* fr, BOOL display = TRUE) {
    return long(SendMessage(EM_FORMATRANGE, WPARAM(display), LPARAM(fr)));
  }
};
