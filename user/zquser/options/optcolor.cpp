// The Color page (see optcolor.h).
#include "optcolor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "optionsres.h"
#include "optstore.h"
#include "optviews.h"
#include "schemaview.h"

namespace {

// The kinds the page lists, in list order; their defaults are the form
// windows' own (formcolors.h).
struct KindLabel {
  UINT label;
  const char* key;
};

const KindLabel kKinds[] = {
    {IDS_CLR_NEW, "Submit Window"},
    {IDS_CLR_SEARCH, "Query Window"},
    {IDS_CLR_DISPLAY, "Display Window"},
    {IDS_CLR_MODIFY, "Modify Individual Window"},
    {IDS_CLR_MODIFY_ALL, "Modify All Window"},
    {IDS_CLR_CUSTOMIZE_VIEW, "Customize View Window"},
    {IDS_CLR_CUSTOMIZE_DEFAULTS, "Customize Default Window"},
    {IDS_CLR_RESULTS_LIST, "Query List Window"},
};

}  // namespace

CString ColorValueToWrite(COLORREF color, COLORREF shown, const CString& stored, const char* defaultFurther) {
  char text[32];
  snprintf(text, sizeof text, "%d %d %d", GetRValue(color), GetGValue(color), GetBValue(color));
  if (stored.IsEmpty()) return CString(text) + defaultFurther;
  if (color == shown || ParseStoredColor(stored) == color) return CString();
  int comma = stored.Find(',', 1);
  return comma < 0 ? CString(text) : CString(text) + stored.Mid(comma);
}

BEGIN_MESSAGE_MAP(CDlgOptionsColor, CWPropertyPage)
  ON_CBN_SELCHANGE(IDC_CLR_WINDOW_TYPE, &CDlgOptionsColor::OnWindowTypeChange)  // void ()
  ON_BN_CLICKED(IDC_CLR_DEFAULT, &CDlgOptionsColor::OnDefaultColor)             // void ()
  ON_BN_CLICKED(IDC_CLR_CUSTOM, &CDlgOptionsColor::OnCustomColor)               // void ()
  ON_BN_CLICKED(IDC_CLR_SET_ALL_DEFAULT, &CDlgOptionsColor::OnSetAllDefault)    // void ()
  ON_MESSAGE(SECColorBtn::kColorPicked, &CDlgOptionsColor::OnColorPicked)       // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CDlgOptionsColor::CDlgOptionsColor() : CWPropertyPage(IDD_OPTIONS_COLOR) {}

BOOL CDlgOptionsColor::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  HWND list = GetDlgItem(IDC_CLR_WINDOW_TYPE);
  for (const KindLabel& k : kKinds) {
    const WindowColorDefault* d = FindWindowColorDefault(k.key);
    int item = int(::SendMessageA(list, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(k.label)))));
    if (item < 0) continue;
    auto kind = std::make_unique<Kind>(Kind{k.key, k.label, d->colour, true, d->further, d->colour});
    CGNString stored = ReadAppSetting("BackgroundColor", k.key, "");
    if (!stored.IsEmpty()) {
      kind->color = kind->shown = ParseStoredColor(stored);
      kind->isDefault = kind->color == d->colour;
    }
    ::SendMessageA(list, CB_SETITEMDATA, WPARAM(item), LPARAM(kind.get()));
    m_records.push_back(std::move(kind));
  }
  m_preview.SubclassDlgItem(IDC_CLR_PREVIEW, this);
  m_colorButton.AttachButton(IDC_CLR_BUTTON, this);
  m_colorButton.SetColor(GetSysColor(COLOR_BTNFACE));
  m_colorButton.EnableWindow(FALSE);
  ::SendMessageA(list, CB_SETCURSEL, 0, 0);
  OnWindowTypeChange();
  return TRUE;
}

CDlgOptionsColor::Kind* CDlgOptionsColor::Selected() const {
  int i = int(SendDlgItemMessageA(m_hWnd, IDC_CLR_WINDOW_TYPE, CB_GETCURSEL, 0, 0));
  if (i < 0) return nullptr;
  LRESULT data = SendDlgItemMessageA(m_hWnd, IDC_CLR_WINDOW_TYPE, CB_GETITEMDATA, WPARAM(i), 0);
  return data == CB_ERR ? nullptr : reinterpret_cast<Kind*>(data);
}

void CDlgOptionsColor::ResetToDefault(Kind& kind) const {
  if (const WindowColorDefault* d = FindWindowColorDefault(kind.key)) kind.color = d->colour;
  kind.isDefault = true;
}

void CDlgOptionsColor::UpdatePreview(const Kind& kind) {
  m_preview.SetColor(kind.color, kind.label != IDS_CLR_RESULTS_LIST, kind.label == IDS_CLR_DISPLAY);
}

void CDlgOptionsColor::OnWindowTypeChange() {
  Kind* kind = Selected();
  if (!kind) return;
  SetChecked(m_hWnd, IDC_CLR_DEFAULT, kind->isDefault);
  SetChecked(m_hWnd, IDC_CLR_CUSTOM, !kind->isDefault);
  m_colorButton.EnableWindow(!kind->isDefault);
  if (kind->isDefault) {
    ResetToDefault(*kind);
  } else {
    m_colorButton.SetColor(kind->color);
  }
  UpdatePreview(*kind);
}

void CDlgOptionsColor::OnDefaultColor() {
  m_colorButton.EnableWindow(IsChecked(m_hWnd, IDC_CLR_CUSTOM));
  Kind* kind = Selected();
  if (!kind) return;
  ResetToDefault(*kind);
  UpdatePreview(*kind);
}

void CDlgOptionsColor::OnCustomColor() {
  m_colorButton.EnableWindow(IsChecked(m_hWnd, IDC_CLR_CUSTOM));
  Kind* kind = Selected();
  if (!kind) return;
  // A default colour stays until a colour is picked.
  if (kind->isDefault) {
    m_colorButton.SetColor(GetSysColor(COLOR_BTNFACE));
    return;
  }
  m_colorButton.SetColor(kind->color);
  UpdatePreview(*kind);
}

LRESULT CDlgOptionsColor::OnColorPicked(WPARAM, LPARAM color) {
  if (Kind* kind = Selected()) {
    kind->color = COLORREF(color);
    kind->isDefault = false;
    UpdatePreview(*kind);
  }
  return 0;
}

void CDlgOptionsColor::OnSetAllDefault() {
  for (auto& kind : m_records) ResetToDefault(*kind);
  OnWindowTypeChange();
}

void CDlgOptionsColor::SaveColors() {
  for (auto& kind : m_records) {
    CGNString stored = ReadAppSetting("BackgroundColor", kind->key, "");
    CString value = ColorValueToWrite(kind->color, kind->shown, CString(static_cast<const char*>(stored)), kind->defaultFurther);
    if (!value.IsEmpty()) WriteAppSetting("BackgroundColor", kind->key, value);
  }
}

void CDlgOptionsColor::FreeRecords() {
  int count = int(SendDlgItemMessageA(m_hWnd, IDC_CLR_WINDOW_TYPE, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) SendDlgItemMessageA(m_hWnd, IDC_CLR_WINDOW_TYPE, CB_SETITEMDATA, WPARAM(i), 0);
  m_records.clear();
}

void CDlgOptionsColor::RepaintViews() {
  for (CMDISchemaView* view : OpenFormViews()) {
    if (SymbolMainList* list = view->GetSymbolList())
      list->SetBackgroundColor(view->GetBackgroundColor());
    view->RedrawForm(true);
  }
}

void CDlgOptionsColor::OnOK() {
  SaveColors();
  FreeRecords();
  RepaintViews();
  m_bSaved = true;
}

void CDlgOptionsColor::OnCancel() { FreeRecords(); }
