// The resizable layout engine and its dialog host (see tsisizing.h).
#include "tsisizing.h"

#include <algorithm>

#include "afxapp.h"

BEGIN_MESSAGE_MAP(CTSISizingDialog, CZQUserWDialog)
  ON_WM_SIZE()                                                    // void (UINT, int, int)
  ON_MESSAGE(WM_GETMINMAXINFO, &CTSISizingDialog::OnGetMinMaxInfo)  // LRESULT (WPARAM, MINMAXINFO*)
END_MESSAGE_MAP()

namespace {

using ControlInfo = CTSISizingDialog::ControlInfo;
using Header = ControlInfo::Header;

// Percentages of the four edges per mode: keep, stretch, follow, centre.
const BYTE kModeNear[] = {0, 0, 100, 50};
const BYTE kModeFar[] = {0, 100, 100, 50};

// The gap between slotted buttons and at the client's edge.
constexpr int kSlotGap = 6;
constexpr int kSlotBottom = 4;
constexpr int kGripSize = 24;
constexpr int kGripId = 0xFFFF;

// The profile's check values around a saved placement.
constexpr int kSaving = -32640;
constexpr int kSaved = 32639;

RECT PlacementOf(HWND wnd) {
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(wnd, &wp);
  return wp.rcNormalPosition;
}

RECT ClientOf(HWND wnd) {
  RECT rc{};
  GetClientRect(wnd, &rc);
  return rc;
}

bool ValidMode(int mode) { return mode >= 0 && mode <= 3; }

}  // namespace

ControlInfo::ControlInfo(Header* header, CWnd* wnd, HWND hwnd) : m_pHeader(header) {
  m_ctrl.m_pWnd = wnd;
  m_ctrl.m_hWnd = hwnd;
}

void ControlInfo::AddEqual(CWnd* wnd) {
  auto* equal = new EqualCtrl;
  equal->m_pWnd = wnd;
  equal->m_pNext = m_ctrl.m_pNext;
  m_ctrl.m_pNext = equal;
}

void ControlInfo::SetSlot(Slot slot) {
  m_slotCancel = slot == kSlotCancel;
  m_slotOk = slot == kSlotOk;
  m_slotSearch = slot == kSlotSearch;
  m_slotNew = slot == kSlotNew;
}

void ControlInfo::Apply(int dx, int dy, const RECT& client) {
  int left = m_rect.left, top = m_rect.top, right = m_rect.right, bottom = m_rect.bottom;
  if (dx) {
    if (m_left) left += m_left * dx / 100;
    if (m_right) right += m_right * dx / 100;
  }
  if (dy) {
    if (m_top) top += m_top * dy / 100;
    if (m_bottom) bottom += m_bottom * dy / 100;
  }
  const int w = client.right - client.left;
  const int h = client.bottom - client.top;
  // Slots count from the right edge, each the control's width and a gap.
  const int g = (right - left) + kSlotGap;
  if (m_slotCancel) left = w - g, right = w - kSlotGap;
  if (m_slotOk) left = w - 2 * g, right = w - g - kSlotGap;
  if (m_slotNew) left = w - 4 * g, right = w - 3 * g - kSlotGap;
  if (m_slotSearch) left = w - 3 * g, right = w - 2 * g - kSlotGap;
  if (m_slotCancel || m_slotOk || m_slotNew || m_slotSearch) {
    const int height = bottom - top;
    top = h - height - kSlotBottom;
    bottom = h - kSlotBottom;
  }
  if (right - left > w) right = w - m_rect.left;
  if (bottom - top > h) bottom = h - m_rect.top - 30;
  for (EqualCtrl* c = &m_ctrl; c; c = c->m_pNext)
    if (::IsWindow(c->Window()))
      ::SetWindowPos(c->Window(), nullptr, left, top, right - left, bottom - top,
                     SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

int Header::Init(int percent) {
  if (!IsHostValid()) return 1;
  if (m_bFirstTime) {
    RECT client = ClientOf(m_pHost->m_hWnd);
    m_nRefWidth = client.right;
    m_nRefHeight = client.bottom;
    RECT window = PlacementOf(m_pHost->m_hWnd);
    m_nMinWidth = window.right - window.left;
    m_nMinHeight = window.bottom - window.top;
    m_bFirstTime = 0;
  }
  if (m_bGrip && !m_grip.m_hWnd && !CreateGrip()) m_bGrip = 0;
  if (percent) Grow(percent);
  return 1;
}

bool Header::CreateGrip() {
  HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, MAKEINTRESOURCEA(32766 /* OBM_SIZE */), IMAGE_BITMAP, 0,
                                                   0, LR_SHARED));
  if (!bitmap) return false;
  RECT client = ClientOf(m_pHost->m_hWnd);
  RECT rc{client.right - kGripSize, client.bottom - kGripSize, client.right, client.bottom};
  if (!m_grip.CreateEx(WS_EX_TRANSPARENT, "STATIC", "", WS_CHILD | SS_BITMAP, rc, m_pHost, kGripId)) return false;
  m_grip.SendMessage(STM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap));
  // The static takes the bitmap's size: its corner goes back to the client's.
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(m_grip.m_hWnd, &wp);
  OffsetRect(&wp.rcNormalPosition, client.right - wp.rcNormalPosition.right,
             client.bottom - wp.rcNormalPosition.bottom);
  if (!SetWindowPlacement(m_grip.m_hWnd, &wp) || !AddControl(m_grip.m_hWnd, 2, 2)) {
    m_grip.DestroyWindow();
    return false;
  }
  m_grip.ShowWindow(SW_SHOW);
  return true;
}

void Header::Grow(int percent) {
  if (!IsHostValid()) return;
  RECT rc = PlacementOf(m_pHost->m_hWnd);
  if (m_nDirections & kHorizontal) {
    int d = int(unsigned(rc.right - rc.left) * unsigned(percent) / 50);
    rc.left = std::max(0L, rc.left - d);
    rc.right += d;
  }
  if (m_nDirections & kVertical) {
    int d = int(unsigned(rc.bottom - rc.top) * unsigned(percent) / 50);
    rc.top = std::max(0L, rc.top - d);
    rc.bottom += d;
  }
  m_pHost->SetWindowPos(nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                        SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

ControlInfo* Header::AddControl(CWnd* wnd, int hMode, int vMode) {
  if (!wnd || !ValidMode(hMode) || !ValidMode(vMode)) return nullptr;
  return Add(wnd, nullptr, kModeNear[hMode], kModeFar[hMode], kModeNear[vMode], kModeFar[vMode]);
}

ControlInfo* Header::AddControl(HWND wnd, int hMode, int vMode) {
  if (!ValidMode(hMode) || !ValidMode(vMode)) return nullptr;
  return Add(nullptr, wnd, kModeNear[hMode], kModeFar[hMode], kModeNear[vMode], kModeFar[vMode]);
}

ControlInfo* Header::AddControlPercent(CWnd* wnd, int left, int right, int top, int bottom) {
  return wnd ? Add(wnd, nullptr, left, right, top, bottom) : nullptr;
}

ControlInfo* Header::AddControlPercent(HWND wnd, int left, int right, int top, int bottom) {
  return Add(nullptr, wnd, left, right, top, bottom);
}

ControlInfo* Header::Add(CWnd* wnd, HWND hwnd, int left, int right, int top, int bottom) {
  HWND h = wnd ? wnd->m_hWnd : hwnd;
  if (!IsHostValid() || !::IsWindow(h) || !IsInitialised() || (!left && !right && !top && !bottom)) return nullptr;
  auto* info = new ControlInfo(this, wnd, hwnd);
  info->m_left = BYTE(left);
  info->m_right = BYTE(right);
  info->m_top = BYTE(top);
  info->m_bottom = BYTE(bottom);
  info->m_rect = PlacementOf(h);
  info->m_pNext = m_pFirst;
  if (m_pFirst) m_pFirst->m_pPrev = info;
  m_pFirst = info;
  ApplyNow(info);
  return info;
}

void Header::ApplyNow(ControlInfo* info) {
  RECT client = ClientOf(m_pHost->m_hWnd);
  info->Apply(client.right - m_nRefWidth, client.bottom - m_nRefHeight, client);
}

void Header::OnSize(UINT type, int cx, int cy) {
  if (type != SIZE_MINIMIZED && IsInitialised()) Resize(cx, cy);
}

bool Header::Resize(int cx, int cy) {
  if (!IsHostValid() || !IsInitialised()) return false;
  bool full = true;
  int dx = cx - m_nRefWidth;
  int dy = cy - m_nRefHeight;
  if (dx < 0) dx = 0, full = false;
  if (dy < 0) dy = 0, full = false;
  RECT client = ClientOf(m_pHost->m_hWnd);
  for (ControlInfo* info = m_pFirst; info; info = info->m_pNext) info->Apply(dx, dy, client);
  return full;
}

bool Header::ResizeToClient() {
  if (!IsHostValid()) return false;
  RECT client = ClientOf(m_pHost->m_hWnd);
  return Resize(client.right, client.bottom);
}

void Header::OnGetMinMaxInfo(MINMAXINFO* info) {
  if (!m_pHost || !::IsWindow(m_pHost->m_hWnd) || !IsInitialised()) return;
  info->ptMinTrackSize = POINT{m_nMinWidth, m_nMinHeight};
  if (!(m_nDirections & kVertical)) info->ptMaxTrackSize.y = m_nMinHeight;
  if (!(m_nDirections & kHorizontal)) info->ptMaxTrackSize.x = m_nMinWidth;
}

bool Header::SavePlacement(const char* section) {
  CWinApp* app = AfxGetApp();
  if (!app || !IsHostValid()) return false;
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(m_pHost->m_hWnd, &wp);
  const struct {
    const char* key;
    int value;
  } kValues[] = {{"(check)", kSaving},
                 {"Left", int(wp.rcNormalPosition.left)},
                 {"Right", int(wp.rcNormalPosition.right)},
                 {"Top", int(wp.rcNormalPosition.top)},
                 {"Bottom", int(wp.rcNormalPosition.bottom)},
                 {"State", int(wp.showCmd)},
                 {"(check)", kSaved}};
  for (const auto& v : kValues)
    if (!app->WriteProfileInt(section, v.key, v.value)) return false;
  return true;
}

bool Header::RestorePlacement(const char* section, bool show) {
  CWinApp* app = AfxGetApp();
  if (!app || !IsHostValid() || int(app->GetProfileInt(section, "(check)", 0)) != kSaved) return false;
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(m_pHost->m_hWnd, &wp);
  wp.rcNormalPosition.left = LONG(int(app->GetProfileInt(section, "Left", 0)));
  wp.rcNormalPosition.right = LONG(int(app->GetProfileInt(section, "Right", 0)));
  wp.rcNormalPosition.top = LONG(int(app->GetProfileInt(section, "Top", 0)));
  wp.rcNormalPosition.bottom = LONG(int(app->GetProfileInt(section, "Bottom", 0)));
  wp.showCmd = show ? UINT(app->GetProfileInt(section, "State", SW_SHOWNORMAL)) : SW_HIDE;
  return SetWindowPlacement(m_pHost->m_hWnd, &wp) != FALSE;
}

void Header::Remove(ControlInfo* info) {
  if (info->m_pPrev) info->m_pPrev->m_pNext = info->m_pNext;
  else m_pFirst = info->m_pNext;
  if (info->m_pNext) info->m_pNext->m_pPrev = info->m_pPrev;
  delete info;
}

void Header::RemoveAll() {
  while (m_pFirst) Remove(m_pFirst);
}

CTSISizingDialog::CTSISizingDialog(UINT templateId, CWnd* parent, int directions, BOOL grip)
    : CZQUserWDialog(templateId, parent), m_header(directions, grip) {
  m_header.SetHost(this);
}

BOOL CTSISizingDialog::OnInitDialog() {
  CZQUserWDialog::OnInitDialog();
  m_header.Init(m_nGrowPercent);
  return TRUE;
}

void CTSISizingDialog::OnSize(UINT type, int cx, int cy) {
  CZQUserWDialog::OnSize(type, cx, cy);
  m_header.OnSize(type, cx, cy);
}

LRESULT CTSISizingDialog::OnGetMinMaxInfo(WPARAM, LPARAM lp) {
  Default();
  m_header.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lp));
  return 0;
}
