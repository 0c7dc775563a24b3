// Toolbar and status bar over the common controls, with their update-UI.
#include "afxbars.h"

#include <vector>

#include "afxframe.h"
#include "afxids.h"
#include "afxmod.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

namespace {

// The update runs at every idle, and each message to the control costs:
// only a state that changes is sent.
class CToolCmdUI : public CCmdUI {
 public:
  BYTE m_state = 0;  // the button's state as the update found it
  void Enable(BOOL on) override {
    m_bEnableChanged = TRUE;
    Set(TB_ENABLEBUTTON, TBSTATE_ENABLED, on);
  }
  void SetCheck(int check) override { Set(TB_CHECKBUTTON, TBSTATE_CHECKED, check); }
  void SetText(const char*) override {}

 private:
  void Set(UINT msg, BYTE flag, BOOL on) {
    if (!(m_state & flag) == !on) return;
    m_state = BYTE(on ? m_state | flag : m_state & ~flag);
    m_pOther->SendMessage(msg, m_nID, MAKELPARAM(on ? TRUE : FALSE, 0));
  }
};

class CStatusCmdUI : public CCmdUI {
 public:
  CStatusBar* bar() { return static_cast<CStatusBar*>(m_pOther); }
  void Enable(BOOL on) override {
    m_bEnableChanged = TRUE;
    CString text;
    if (on) text.LoadString(m_nID);
    bar()->SetPaneText(int(m_nIndex), text);
  }
  void SetCheck(int) override {}
  void SetText(const char* text) override { bar()->SetPaneText(int(m_nIndex), text); }
};

class CDlgBarCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    m_bEnableChanged = TRUE;
    HWND ctrl = ::GetDlgItem(m_pOther->m_hWnd, int(m_nID));
    // The focus leaves a control that is being disabled.
    if (!on && ::GetFocus() == ctrl) ::SetFocus(m_pOther->m_hWnd);
    ::EnableWindow(ctrl, on);
  }
  void SetCheck(int check) override { ::CheckDlgButton(m_pOther->m_hWnd, int(m_nID), UINT(check)); }
  void SetText(const char* text) override { ::SetDlgItemTextA(m_pOther->m_hWnd, int(m_nID), text); }
};

// A dialog bar's dialog procedure: the layer's window procedure does the work.
INT_PTR CALLBACK DialogBarProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

#pragma pack(push, 2)
struct ToolBarResource {
  WORD version;  // 1
  WORD width;
  WORD height;
  WORD count;
  WORD items[1];
};
#pragma pack(pop)

}  // namespace

int CControlBar::CalcHeight() const {
  if (!IsWindowVisible()) return 0;
  RECT rc;
  GetWindowRect(&rc);
  return rc.bottom - rc.top;
}

CSize CControlBar::CalcFixedLayout(BOOL horz) {
  (void)horz;  // a plain bar keeps its window's size on either side
  RECT rc;
  GetWindowRect(&rc);
  return CSize(rc.right - rc.left, rc.bottom - rc.top);
}

BOOL CControlBar::ApplyDelayedShow() {
  if (m_nPendingShow < 0 || !m_hWnd) return FALSE;
  BOOL show = m_nPendingShow;
  m_nPendingShow = -1;
  if (!IsVisible() == !show) return FALSE;
  ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  return TRUE;
}

void CControlBar::GetBarInfo(CControlBarInfo* info) {
  info->m_pBar = this;
  info->m_nBarID = UINT(GetDlgCtrlID());
  info->m_bVisible = (GetStyle() & WS_VISIBLE) != 0;
  info->m_bFloating = FALSE;
  info->m_bHorz = TRUE;
  info->m_bDockBar = FALSE;
  RECT rc;
  GetWindowRect(&rc);
  POINT pt{rc.left, rc.top};
  ::ScreenToClient(::GetParent(m_hWnd), &pt);
  info->m_pointPos = CPoint(pt);
}

void CControlBar::SetBarStyle(DWORD style) {
  m_dwStyle = style;
  // The control makes its tip window at the next mouse move once it has the
  // style, with a tool for each button.
  if ((style & CBRS_TOOLTIPS) && m_hWnd && IsKindOf(RUNTIME_CLASS(CToolBar))) {
    const LRESULT controlStyle = SendMessage(TB_GETSTYLE);
    if (!(controlStyle & TBSTYLE_TOOLTIPS)) SendMessage(TB_SETSTYLE, 0, controlStyle | TBSTYLE_TOOLTIPS);
  }
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrl_style, DWORD style, UINT id) {
  RECT rc{0, 0, 0, 0};
  if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEA, nullptr, style | ctrl_style | CCS_TOP | CCS_NODIVIDER, rc, parent, id))
    return FALSE;
  m_nLoadedId = 0;
  SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  return TRUE;
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
  DWORD bar_style = style & (CBRS_ALIGN_ANY | 0x0FFF);
  DWORD ctrl_style = TBSTYLE_FLAT | ((bar_style & CBRS_TOOLTIPS) ? TBSTYLE_TOOLTIPS : 0);
  if (!CreateEx(parent, ctrl_style, style & ~bar_style & ~DWORD(0xFFFF), id)) return FALSE;
  m_dwStyle = bar_style;
  return TRUE;
}

namespace {

// The strip's light grey background (the colour of its top left pixel)
// becomes the system's button face, which the toolbar masks out: disabled
// buttons are then drawn from their shapes, not as blank squares.
HBITMAP LoadStripOnButtonFace(HINSTANCE inst, LPCSTR name) {
  auto strip = static_cast<HBITMAP>(LoadImageA(inst, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  DIBSECTION dib{};
  if (!strip || GetObjectA(strip, sizeof dib, &dib) != sizeof dib || dib.dsBm.bmBitsPixel != 24 || !dib.dsBm.bmBits)
    return strip;
  auto* bits = static_cast<BYTE*>(dib.dsBm.bmBits);
  const int stride = dib.dsBm.bmWidthBytes, height = dib.dsBm.bmHeight, width = dib.dsBm.bmWidth;
  // Bottom-up rows: the top left pixel starts the last row.
  const BYTE* corner = bits + size_t(stride) * (height - 1);
  const BYTE key[3] = {corner[0], corner[1], corner[2]};
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (int y = 0; y < height; ++y)
    for (BYTE* p = bits + size_t(stride) * y; p < bits + size_t(stride) * y + 3 * width; p += 3)
      if (p[0] == key[0] && p[1] == key[1] && p[2] == key[2]) {
        p[0] = GetBValue(face);
        p[1] = GetGValue(face);
        p[2] = GetRValue(face);
      }
  GdiFlush();
  return strip;
}

}  // namespace

BOOL CToolBar::LoadToolBar(UINT id) {
  // The buttons are still the resource's: the states the program gave them
  // stay.
  if (id == m_nLoadedId) return TRUE;
  LPCSTR name = MAKEINTRESOURCEA(id);
  HINSTANCE inst = AfxFindResourceHandle(name, MAKEINTRESOURCEA(241));
  HRSRC res = inst ? FindResourceA(inst, name, MAKEINTRESOURCEA(241)) : nullptr;
  auto* tb = res ? static_cast<const ToolBarResource*>(LockResource(LoadResource(inst, res))) : nullptr;
  if (!tb || tb->version != 1) return FALSE;
  HINSTANCE bmp_inst = AfxFindResourceHandle(name, RT_BITMAP);
  if (!bmp_inst) return FALSE;
  int images = 0;
  for (WORD i = 0; i < tb->count; ++i) images += tb->items[i] != 0;
  auto known = m_imageBase.find(id);
  int image = known == m_imageBase.end() ? -1 : known->second;
  if (image < 0) {
    if (m_imageBase.empty()) SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(tb->width, tb->height));
    HBITMAP strip = LoadStripOnButtonFace(bmp_inst, name);
    if (!strip) return FALSE;
    TBADDBITMAP ab{nullptr, UINT_PTR(strip)};
    image = int(SendMessage(TB_ADDBITMAP, WPARAM(images), LPARAM(&ab)));
    DeleteObject(strip);
    if (image == -1) return FALSE;
    m_imageBase[id] = image;
  }
  std::vector<TBBUTTON> buttons(tb->count);
  for (WORD i = 0; i < tb->count; ++i) {
    TBBUTTON& b = buttons[i];
    b.idCommand = tb->items[i];
    if (b.idCommand) {
      b.iBitmap = image++;
      b.fsState = TBSTATE_ENABLED;
      b.fsStyle = BTNS_BUTTON;
    } else {
      b.fsStyle = BTNS_SEP;
    }
  }
  ReplaceButtons(buttons);
  // New buttons come in a row; on a side each takes a line of its own.
  if (m_nDockSide == AFX_IDW_DOCKBAR_LEFT || m_nDockSide == AFX_IDW_DOCKBAR_RIGHT) SetOrientation(FALSE);
  SendMessage(TB_AUTOSIZE);
  m_nLoadedId = id;
  m_loaded = std::move(buttons);
  return TRUE;
}

void CToolBar::ReplaceButtons(const std::vector<TBBUTTON>& buttons) {
  // Every message to the control costs, and it lays itself out again at
  // every delete and insert; a mode's toolbar mostly differs from the last
  // one in its images: the buttons that stay keep their place and state.
  std::vector<TBBUTTON> olds = m_loaded;
  if (!m_nLoadedId) {
    olds.assign(size_t(GetCount()), TBBUTTON{});
    for (size_t i = 0; i < olds.size(); ++i) GetButton(int(i), &olds[i]);
  }
  const int want = int(buttons.size());
  int have = int(olds.size());
  while (have > want) SendMessage(TB_DELETEBUTTON, WPARAM(--have));
  for (int i = 0; i < have; ++i) {
    const TBBUTTON& b = buttons[size_t(i)];
    const TBBUTTON& old = olds[size_t(i)];
    const bool sep = (b.fsStyle & BTNS_SEP) != 0;
    // The control's tip tool names the command, and a separator's image is
    // its width: either change needs the button made anew. (The control
    // keeps no text for a separator.)
    if (old.idCommand != b.idCommand || old.fsStyle != b.fsStyle || old.dwData != b.dwData ||
        (sep ? old.iBitmap != b.iBitmap : old.iString != b.iString)) {
      SendMessage(TB_DELETEBUTTON, WPARAM(i));
      SendMessage(TB_INSERTBUTTONA, WPARAM(i), LPARAM(&b));
      continue;
    }
    if (sep || old.iBitmap == b.iBitmap) continue;
    // A new image by command does not make the control lay itself out, as
    // a set by index does; it reaches the command's first button.
    bool first = true;
    for (int j = 0; j < i && first; ++j) first = buttons[j].idCommand != b.idCommand;
    if (first) {
      SendMessage(TB_CHANGEBITMAP, WPARAM(b.idCommand), MAKELPARAM(b.iBitmap, 0));
    } else {
      TBBUTTONINFOA info{};
      info.cbSize = sizeof info;
      info.dwMask = TBIF_BYINDEX | TBIF_IMAGE;
      info.iImage = b.iBitmap;
      SendMessage(TB_SETBUTTONINFOA, WPARAM(i), LPARAM(&info));
    }
  }
  // One message for the new buttons: the control lays itself out once, not
  // once a button.
  if (want > have) SendMessage(TB_ADDBUTTONSA, WPARAM(want - have), LPARAM(buttons.data() + have));
}

UINT CToolBar::GetItemID(int index) const {
  TBBUTTON b{};
  SendMessage(TB_GETBUTTON, WPARAM(index), LPARAM(&b));
  return UINT(b.idCommand);
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
  m_nLoadedId = 0;
  TBBUTTON b{};
  if (!SendMessage(TB_GETBUTTON, WPARAM(index), LPARAM(&b))) return;
  b.idCommand = int(id);
  b.fsStyle = BYTE(style);
  b.iBitmap = image;
  SendMessage(TB_DELETEBUTTON, WPARAM(index));
  SendMessage(TB_INSERTBUTTONA, WPARAM(index), LPARAM(&b));
  SendMessage(TB_AUTOSIZE);
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
  TBBUTTON b{};
  SendMessage(TB_GETBUTTON, WPARAM(index), LPARAM(&b));
  id = UINT(b.idCommand);
  style = b.fsStyle;
  image = b.iBitmap;
}

void CToolBar::SetOrientation(BOOL horz) {
  int n = GetCount();
  for (int i = 0; i < n; ++i) {
    TBBUTTONINFOA info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_STATE | TBIF_BYINDEX;
    SendMessage(TB_GETBUTTONINFOA, WPARAM(i), LPARAM(&info));
    const BYTE state = BYTE(horz ? info.fsState & ~TBSTATE_WRAP : info.fsState | TBSTATE_WRAP);
    // The control lays itself out again at every set, changed or not.
    if (state == info.fsState) continue;
    info.fsState = state;
    SendMessage(TB_SETBUTTONINFOA, WPARAM(i), LPARAM(&info));
  }
  SendMessage(TB_AUTOSIZE);
}

CSize CToolBar::CalcFixedLayout(BOOL horz) {
  // The extent of the buttons: the last button's far edge.
  RECT last{0, 0, 0, 0};
  int n = GetCount();
  if (n > 0) GetItemRect(n - 1, &last);
  RECT rc;
  GetWindowRect(&rc);
  int across = horz ? last.right : last.bottom;
  int height = horz ? last.bottom : last.right;
  if (height <= 0) height = horz ? rc.bottom - rc.top : rc.right - rc.left;
  return horz ? CSize(across + 2, height + 2) : CSize(height + 2, across + 2);
}

CToolBar::~CToolBar() {
  if (m_hImages) ImageList_Destroy(m_hImages);
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
  m_sizeImage = image;
  SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(image.cx, image.cy));
  SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(button.cx, button.cy));
}

BOOL CToolBar::SetBitmap(HBITMAP strip) {
  HIMAGELIST images = ImageList_Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR24, 4, 4);
  if (!images) return FALSE;
  if (strip && ImageList_Add(images, strip, nullptr) < 0) {
    ImageList_Destroy(images);
    return FALSE;
  }
  SendMessage(TB_SETIMAGELIST, 0, LPARAM(images));
  if (m_hImages) ImageList_Destroy(m_hImages);
  m_hImages = images;
  return TRUE;
}

BOOL CToolBar::SetButtons(const TBBUTTON* buttons, int count) {
  m_nLoadedId = 0;
  while (GetCount() > 0) SendMessage(TB_DELETEBUTTON, 0);
  if (count <= 0) return TRUE;
  return BOOL(SendMessage(TB_ADDBUTTONSA, WPARAM(count), LPARAM(buttons)));
}

INT_PTR CToolBar::OnToolHitTest(CPoint point, TOOLINFOA* info) const {
  POINT pt{point.x, point.y};
  int index = int(SendMessage(TB_HITTEST, 0, LPARAM(&pt)));
  TBBUTTON b{};
  if (index < 0 || !GetButton(index, &b) || (b.fsStyle & BTNS_SEP)) return -1;
  if (info) {
    info->hwnd = m_hWnd;
    info->uId = UINT_PTR(b.idCommand);
    GetItemRect(index, &info->rect);
  }
  return b.idCommand;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) {
  CToolCmdUI ui;
  ui.m_pOther = this;
  int n = GetCount();
  for (int i = 0; i < n; ++i) {
    TBBUTTON b{};
    SendMessage(TB_GETBUTTON, WPARAM(i), LPARAM(&b));
    if (b.fsStyle & BTNS_SEP) continue;
    ui.m_nID = UINT(b.idCommand);
    ui.m_nIndex = UINT(i);
    ui.m_state = b.fsState;
    ui.DoUpdate(target, disable_if_no_handler);
  }
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
  RECT rc{0, 0, 0, 0};
  return CWnd::CreateEx(0, STATUSCLASSNAMEA, nullptr, style | SBARS_SIZEGRIP, rc, parent, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  m_ids.assign(ids, ids + count);
  m_texts.assign(size_t(count), CString());
  for (int i = 0; i < count; ++i)
    if (ids[i] != ID_SEPARATOR) m_texts[size_t(i)].LoadString(ids[i]);
  Relayout();
  for (int i = 0; i < count; ++i) SetPaneText(i, m_texts[size_t(i)]);
  return TRUE;
}

void CStatusBar::Relayout() {
  if (m_ids.empty()) return;
  RECT rc;
  GetClientRect(&rc);
  HDC dc = GetDC(m_hWnd);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
  std::vector<int> edges(m_ids.size());
  int right = rc.right - GetSystemMetrics(SM_CXVSCROLL);
  for (size_t i = m_ids.size(); i-- > 1;) {
    edges[i] = right;
    CString text;
    text.LoadString(m_ids[i]);
    SIZE sz{};
    GetTextExtentPoint32A(dc, text, text.GetLength(), &sz);
    right -= i < m_widths.size() && m_widths[i] > 0 ? m_widths[i] : sz.cx + 12;
  }
  edges[0] = right;
  if (m_ids.size() > 1) edges.back() = -1;
  SelectObject(dc, old);
  ReleaseDC(m_hWnd, dc);
  SendMessage(SB_SETPARTS, WPARAM(edges.size()), LPARAM(edges.data()));
}

BOOL CStatusBar::SetPaneText(int index, const char* text) {
  if (index < 0 || size_t(index) >= m_texts.size()) return FALSE;
  if (m_texts[size_t(index)] == text && index) return TRUE;
  m_texts[size_t(index)] = text;
  return BOOL(SendMessage(SB_SETTEXTA, WPARAM(index), LPARAM(text)));
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
  if (index < 0 || size_t(index) >= m_ids.size()) return;
  m_ids[size_t(index)] = id;
  if (m_styles.size() <= size_t(index)) m_styles.resize(size_t(index) + 1);
  m_styles[size_t(index)] = style;
  SetPaneWidth(index, width);
  SendMessage(SB_SETTEXTA, WPARAM(index) | ((style & SBPS_NOBORDERS) ? SBT_NOBORDERS : 0),
              LPARAM(static_cast<const char*>(m_texts[size_t(index)])));
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
  id = 0;
  style = SBPS_NORMAL;
  width = 0;
  if (index < 0 || size_t(index) >= m_ids.size()) return;
  id = m_ids[size_t(index)];
  if (size_t(index) < m_styles.size()) style = m_styles[size_t(index)];
  if (size_t(index) < m_widths.size()) width = m_widths[size_t(index)];
}

void CStatusBar::SetPaneWidth(int index, int width) {
  if (index < 0) return;
  if (m_widths.size() <= size_t(index)) m_widths.resize(size_t(index) + 1);
  m_widths[size_t(index)] = width;
  Relayout();
}

CString CStatusBar::GetPaneText(int index) const {
  return index >= 0 && size_t(index) < m_texts.size() ? m_texts[size_t(index)] : CString();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) {
  CStatusCmdUI ui;
  ui.m_pOther = this;
  for (size_t i = 1; i < m_ids.size(); ++i) {
    // A plain text pane has no command to ask: its text is the program's.
    if (m_ids[i] == ID_SEPARATOR) continue;
    ui.m_nID = m_ids[i];
    ui.m_nIndex = UINT(i);
    ui.DoUpdate(target, disable_if_no_handler);
  }
}

BOOL CDialogBar::Create(CWnd* parent, UINT id, UINT style, UINT bar_id) {
  m_dwStyle = style;
  LPCSTR name = MAKEINTRESOURCEA(id);
  HINSTANCE inst = AfxFindResourceHandle(name, RT_DIALOG);
  if (!inst || !parent) return FALSE;
  afx_internal::HookWindowCreate(this);
  HWND hwnd = CreateDialogParamA(inst, name, parent->m_hWnd, DialogBarProc, 0);
  afx_internal::UnhookWindowCreate();
  if (!hwnd) return FALSE;
  ::SetWindowLongPtrA(hwnd, GWLP_ID, LONG_PTR(bar_id));
  RECT rc;
  GetWindowRect(&rc);
  m_sizeDefault = CSize(rc.right - rc.left, rc.bottom - rc.top);
  ShowWindow(SW_SHOWNA);
  if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(parent)) {
    frame->AddControlBar(this);
    frame->RecalcLayout();
  } else {
    Relayout();
  }
  return TRUE;
}

LRESULT CDialogBar::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  return CallWindowProcA(m_pfnSuper, m_hWnd, msg, wp, lp);
}

BOOL CDialogBar::UpdateData(BOOL save) {
  CDataExchange dx(this, save);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

void CDialogBar::Relayout() {
  RECT rc;
  ::GetClientRect(::GetParent(m_hWnd), &rc);
  PlaceIn(rc);
}

void CDialogBar::PlaceIn(const RECT& rc) {
  const int h = m_sizeDefault.cy;
  const int top = IsTop() ? rc.top : rc.bottom - h;
  ::SetWindowPos(m_hWnd, nullptr, rc.left, top, rc.right - rc.left, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) {
  CDlgBarCmdUI ui;
  ui.m_pOther = this;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const int id = ::GetDlgCtrlID(child);
    // Static texts and icons have no command.
    if (id <= 0 || id == 0xFFFF) continue;
    ui.m_nID = UINT(id);
    // Only buttons are disabled for want of a handler; edits and lists stay usable.
    const bool button = (::SendMessageA(child, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    ui.DoUpdate(target, disable_if_no_handler && button);
  }
}
