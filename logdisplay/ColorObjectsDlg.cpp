// The colour options dialog and its preview control.
#include "ColorObjectsDlg.h"

#include <cstdlib>
#include <cstring>

#include "mbutil.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CColorPreview, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CColorObjectsDlg, CDialog)
  ON_CBN_SELCHANGE(IDC_OBJECTS, &CColorObjectsDlg::OnSelChangeObjects)
  ON_BN_CLICKED(IDC_CHOOSE_COLOR, &CColorObjectsDlg::OnChooseColor)
END_MESSAGE_MAP()

void CColorPreview::SetColor(COLORREF color) {
  m_color = color;
  Invalidate();
}

void CColorPreview::OnPaint() {
  CPaintDC dc(this);
  RECT rc;
  GetClientRect(&rc);
  HBRUSH brush = CreateSolidBrush(GetNearestColor(dc.m_hDC, m_color));
  FillRect(dc.m_hDC, &rc, brush);
  DeleteObject(brush);
  DrawEdge(dc.m_hDC, &rc, EDGE_SUNKEN, BF_RECT);
}

void ReadDialogColor(const char* text, int& red, int& green, int& blue) {
  const char* b1 = mbstrchr(text, ' ');
  const char* b2 = b1 ? mbstrchr(b1 + 1, ' ') : nullptr;
  red = int(strtol(text, nullptr, 10));
  green = b1 ? int(strtol(b1 + 1, nullptr, 10)) : 0;
  blue = b2 ? int(strtol(b2 + 1, nullptr, 10)) : 0;
}

CString ObjectColorValue(int red, int green, int blue, const char* old_value) {
  CString value;
  value.Format("%d %d %d", red, green, blue);
  const char* comma = old_value ? mbstrchr(old_value, ',') : nullptr;
  if (comma && comma != old_value) value += comma;
  return value;
}

CColorObjectsDlg::CColorObjectsDlg(CWnd* parent) : CDialog(IDD_COLOR_OBJECTS, parent) {}

void CColorObjectsDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_OBJECTS, m_list); }

BOOL CColorObjectsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CWinApp* app = AfxGetApp();
  for (int k = 0; k < kObjectKindCount; ++k) {
    const ObjectKind& row = ObjectKindTable[k];
    CString text;
    text.LoadString(row.display_id);
    int index = m_list.AddString(text);
    if (index < 0) continue;
    auto entry = std::make_unique<Entry>(Entry{k, row, 0, 0, 0});
    CString stored = app->GetProfileString(kLogObjectColorSection, row.key, "");
    if (!stored.IsEmpty()) ReadDialogColor(stored, entry->red, entry->green, entry->blue);
    m_list.SetItemDataPtr(index, entry.get());
    m_entries.push_back(std::move(entry));
  }
  m_preview.SubclassDlgItem(IDC_PREVIEW, this);
  m_list.SetCurSel(0);
  OnSelChangeObjects();
  return TRUE;
}

CColorObjectsDlg::Entry* CColorObjectsDlg::Selected() {
  int sel = m_list.GetCurSel();
  return sel < 0 ? nullptr : static_cast<Entry*>(m_list.GetItemDataPtr(sel));
}

void CColorObjectsDlg::OnSelChangeObjects() {
  if (Entry* e = Selected()) m_preview.SetColor(RGB(e->red, e->green, e->blue));
}

void CColorObjectsDlg::OnChooseColor() {
  CColorDialog dlg(0, 0, this);
  if (dlg.DoModal() != IDOK) return;
  Entry* e = Selected();
  if (!e) return;
  COLORREF c = dlg.GetColor();
  e->red = GetRValue(c);
  e->green = GetGValue(c);
  e->blue = GetBValue(c);
  m_preview.SetColor(c);
}

void CColorObjectsDlg::OnOK() {
  CWinApp* app = AfxGetApp();
  for (int i = 0, n = m_list.GetCount(); i < n; ++i) {
    auto* e = static_cast<Entry*>(m_list.GetItemDataPtr(i));
    m_colors[e->kind] = RGB(e->red, e->green, e->blue);
    CString stored = app->GetProfileString(kLogObjectColorSection, e->row.key, "");
    if (!stored.IsEmpty()) {
      int r, g, b;
      ReadDialogColor(stored, r, g, b);
      if (r == e->red && g == e->green && b == e->blue) continue;
    }
    app->WriteProfileString(kLogObjectColorSection, e->row.key,
                            ObjectColorValue(e->red, e->green, e->blue, stored));
  }
  CDialog::OnOK();
}
