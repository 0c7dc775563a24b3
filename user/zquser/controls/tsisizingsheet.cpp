// Resizable property sheets and pages (see tsisizingsheet.h).
#include "tsisizingsheet.h"

#include <algorithm>

#include "cwdialog.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CTSISizingPropSheet, CPropertySheet)
  ON_WM_CREATE()                                                     // int (LPCREATESTRUCTA)
  ON_WM_SIZE()                                                       // void (UINT, int, int)
  ON_MESSAGE(WM_GETMINMAXINFO, &CTSISizingPropSheet::OnGetMinMaxInfo)  // LRESULT (WPARAM, MINMAXINFO*)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTSISizingPropPage, CPropertyPage)
  ON_WM_SIZE()                                                     // void (UINT, int, int)
  ON_MESSAGE(WM_COMMANDHELP, &CTSISizingPropPage::OnCommandHelp)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

namespace {

using ControlInfo = CTSISizingDialog::ControlInfo;

// The client size every sheet counts its growth from, unless its first
// size is larger.
constexpr int kReferenceWidth = 410;
constexpr int kReferenceHeight = 368;

// The sheet's own controls, each registered when it exists.
const struct {
  int id;
  int hMode, vMode;
  int slot;  // 0: none
} kSheetControls[] = {
    {12324, 2, 2, 0},  // wizard Next
    {12325, 2, 2, 0},  // wizard Finish
    {12323, 2, 2, 0},  // wizard Back
    {IDOK, 2, 2, ControlInfo::kSlotOk},
    {IDCANCEL, 2, 2, ControlInfo::kSlotCancel},
    {IDC_OBJECT_LIST_NEW, 2, 2, ControlInfo::kSlotNew},
    {IDC_OBJECT_LIST_SEARCH, 2, 2, ControlInfo::kSlotSearch},
    {12321, 2, 2, 0},  // Apply
    {9, 2, 2, 0},      // Help
    {12320, 1, 1, 0},  // the tab control
    {12326, 1, 2, 0},  // the wizard's divider line
};

}  // namespace

CTSISizingPropSheet::CTSISizingPropSheet(UINT captionId, CWnd* parent, UINT selectPage, int directions, BOOL grip)
    : CPropertySheet(captionId, parent, selectPage), m_header(directions, grip) {
  m_header.SetHost(this);
}

CTSISizingPropSheet::CTSISizingPropSheet(const char* caption, CWnd* parent, UINT selectPage, int directions,
                                         BOOL grip)
    : CPropertySheet(caption, parent, selectPage), m_header(directions, grip) {
  m_header.SetHost(this);
}

CTSISizingPropSheet::~CTSISizingPropSheet() { CTSISizingPropSheet::DestroyWindow(); }

BOOL CTSISizingPropSheet::DestroyWindow() {
  m_header.RemoveAll();
  return m_hWnd ? CPropertySheet::DestroyWindow() : FALSE;
}

void CTSISizingPropSheet::AddPage(CPropertyPage* page) {
  CPropertySheet::AddPage(page);
  if (auto* sizing = dynamic_cast<CTSISizingPropPage*>(page)) sizing->SetSheet(this);
}

BOOL CTSISizingPropSheet::InitSizing(int growPercent) {
  BOOL result = CPropertySheet::OnInitDialog();
  // Counted from less than the real first size (a larger font's), the tab
  // control and the page would grow over the buttons' row and hide it.
  RECT first{};
  GetClientRect(&first);
  m_header.Init(growPercent);
  m_header.SetReferenceSize(std::max<int>(kReferenceWidth, first.right), std::max<int>(kReferenceHeight, first.bottom));
  CPropertyPage* active = GetActivePage();
  if (active && active->m_hWnd) {
    if (ControlInfo* info = m_header.AddControl(active, 1, 1))
      for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) != active) info->AddEqual(GetPage(i));
  }
  for (const auto& c : kSheetControls) {
    HWND ctrl = GetDlgItem(c.id);
    if (!ctrl) continue;
    ControlInfo* info = m_header.AddControl(ctrl, c.hMode, c.vMode);
    if (info && c.slot) {
      info->SetSlot(ControlInfo::Slot(c.slot));
      m_header.ApplyNow(info);
    }
  }
  HWND help = GetDlgItem(9);
  if (m_header.GetGrip() && help)
    ::SetWindowPos(m_header.GetGrip(), help, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return result;
}

void CTSISizingPropSheet::ResizeToClient() {
  if (m_header.ResizeToClient()) RedrawNow(m_hWnd);
}

int CTSISizingPropSheet::OnCreate(LPCREATESTRUCTA cs) {
  int result = CPropertySheet::OnCreate(cs);
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) | WS_THICKFRAME | WS_SYSMENU);
  return result;
}

void CTSISizingPropSheet::OnSize(UINT type, int cx, int cy) {
  CPropertySheet::OnSize(type, cx, cy);
  m_header.OnSize(type, cx, cy);
  RedrawNow(m_hWnd);
}

LRESULT CTSISizingPropSheet::OnGetMinMaxInfo(WPARAM, LPARAM lp) {
  Default();
  m_header.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lp));
  return 0;
}

CTSISizingPropPage::CTSISizingPropPage(UINT templateId, UINT captionId)
    : CPropertyPage(templateId, captionId), m_header(Header::kHorizontal | Header::kVertical, FALSE) {
  m_header.SetHost(this);
}

BOOL CTSISizingPropPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_header.Init(0);
  return TRUE;
}

BOOL CTSISizingPropPage::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  if (m_pSheet) m_pSheet->ResizeToClient();
  if (m_header.ResizeToClient()) RedrawNow(m_hWnd);
  return result;
}

BOOL CTSISizingPropPage::DestroyWindow() {
  m_header.RemoveAll();
  return CPropertyPage::DestroyWindow();
}

void CTSISizingPropPage::OnSize(UINT type, int cx, int cy) {
  m_header.OnSize(type, cx, cy);
  CPropertyPage::OnSize(type, cx, cy);
}
