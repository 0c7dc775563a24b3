// The Display page (see optdisplay.h).
#include "optdisplay.h"

#include <cstdlib>
#include <string>

#include "afxctrl.h"
#include "appsessions.h"
#include "mbos.h"
#include "optionsres.h"
#include "optstore.h"
#include "optviews.h"
#include "schemaview.h"
#include "symfonts.h"
#include "symsession.h"
#include "winhandle.h"

const char kDisplayAttributesKey[] = "Software\\Zorvic\\Display Attributes";
const char kLastFieldTypeValue[] = "Last Field Type Selected";

namespace {

const int kStandardSizes[] = {7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 30, 36, 48, 72};
const UINT kStyles[] = {IDS_STYLE_REGULAR, IDS_STYLE_ITALIC, IDS_STYLE_BOLD, IDS_STYLE_BOLD_ITALIC};

CString ListText(HWND list, int i) {
  int n = int(SendMessageA(list, LB_GETTEXTLEN, WPARAM(i), 0));
  if (n < 0) return CString();
  std::string text(size_t(n) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, WPARAM(i), LPARAM(text.data()));
  return CString(text.c_str());
}

int FindExact(HWND list, const char* text) {
  return int(SendMessageA(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text)));
}

int CALLBACK AddFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM lp) {
  HWND list = reinterpret_cast<HWND>(lp);
  if (FindExact(list, font->lfFaceName) < 0) SendMessageA(list, LB_ADDSTRING, 0, LPARAM(font->lfFaceName));
  return 1;
}

struct SizeScan {
  HWND list;
  bool scalable;
};

// Raster sizes of a face, each once and in ascending order; a scalable face
// (TrueType, OpenType or Type 1: anything but a raster font) ends the scan.
int CALLBACK AddSize(const LOGFONTA*, const TEXTMETRICA* tm, DWORD type, LPARAM lp) {
  auto* scan = reinterpret_cast<SizeScan*>(lp);
  if (!(type & RASTER_FONTTYPE)) {
    scan->scalable = true;
    return 0;
  }
  int points = MulDiv(tm->tmHeight - tm->tmInternalLeading, 72, tm->tmDigitizedAspectY);
  int count = int(SendMessageA(scan->list, LB_GETCOUNT, 0, 0)), at = count;
  for (int i = 0; i < count; ++i) {
    int existing = atoi(ListText(scan->list, i));
    if (existing == points) return 1;
    if (existing > points) {
      at = i;
      break;
    }
  }
  SendMessageA(scan->list, LB_INSERTSTRING, WPARAM(at), LPARAM(std::to_string(points).c_str()));
  return 1;
}

}  // namespace

RECT CDlgOptionsDisplayEx::ControlRect(int id) const {
  RECT rc{};
  ::GetWindowRect(GetDlgItem(id), &rc);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

UINT StyleTextId(int weight, bool italic) {
  if (weight == 400) return italic ? IDS_STYLE_ITALIC : IDS_STYLE_REGULAR;
  return italic ? IDS_STYLE_BOLD_ITALIC : IDS_STYLE_BOLD;
}

void StyleFromText(const CString& text, int& weight, bool& italic) {
  weight = 400;
  italic = false;
  for (UINT id : kStyles)
    if (LoadText(id).CompareNoCase(text) == 0) {
      weight = id == IDS_STYLE_BOLD || id == IDS_STYLE_BOLD_ITALIC ? 700 : 400;
      italic = id == IDS_STYLE_ITALIC || id == IDS_STYLE_BOLD_ITALIC;
    }
}

BEGIN_MESSAGE_MAP(CDlgOptionsDisplayEx, CWPropertyPage)
  ON_CBN_SELCHANGE(IDC_DSP_FIELD_TYPE, &CDlgOptionsDisplayEx::OnFieldTypeChange)        // void ()
  ON_CONTROL(LBN_SELCHANGE, IDC_DSP_FACE_LIST, &CDlgOptionsDisplayEx::OnFaceChange)    // void ()
  ON_CONTROL(LBN_SELCHANGE, IDC_DSP_STYLE_LIST, &CDlgOptionsDisplayEx::OnStyleChange)  // void ()
  ON_CONTROL(LBN_SELCHANGE, IDC_DSP_SIZE_LIST, &CDlgOptionsDisplayEx::OnSizeChange)    // void ()
  ON_EN_CHANGE(IDC_DSP_SIZE, &CDlgOptionsDisplayEx::OnSizeEdit)                        // void ()
  ON_BN_CLICKED(IDC_DSP_SET_DEFAULT, &CDlgOptionsDisplayEx::OnSetDefault)              // void ()
  ON_BN_CLICKED(IDC_DSP_SET_ALL_DEFAULT, &CDlgOptionsDisplayEx::OnSetAllDefault)       // void ()
  ON_WM_PAINT()                                                                        // void OnPaint()
END_MESSAGE_MAP()

CDlgOptionsDisplayEx::CDlgOptionsDisplayEx() : CWPropertyPage(IDD_OPTIONS_DISPLAY) {}

CFontAttributes* CDlgOptionsDisplayEx::Selected() const {
  int i = int(SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_GETCURSEL, 0, 0));
  if (i < 0) return nullptr;
  return static_cast<CFontAttributes*>(reinterpret_cast<void*>(SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_GETITEMDATA, WPARAM(i), 0)));
}

void CDlgOptionsDisplayEx::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_DSP_FACE, m_face);
  // Without a field type there is no size to check.
  if (!dx->m_bSaveAndValidate || Selected()) {
    DDX_Text(dx, IDC_DSP_SIZE, m_nSize);
    DDV_MinMaxInt(dx, m_nSize, 1, 99);
  }
  HWND styles = GetDlgItem(IDC_DSP_STYLE_LIST);
  if (dx->m_bSaveAndValidate) {
    StyleFromText(GetDlgItemText(IDC_DSP_STYLE), m_nWeight, m_bItalic);
    return;
  }
  CString style = LoadText(StyleTextId(m_nWeight, m_bItalic));
  ::SendMessageA(styles, LB_SETCURSEL, WPARAM(::SendMessageA(styles, LB_FINDSTRING, WPARAM(-1), LPARAM(static_cast<const char*>(style)))), 0);
  SetDlgItemText(IDC_DSP_STYLE, style);
  for (int id : {IDC_DSP_FACE, IDC_DSP_SIZE}) {
    HWND list = GetDlgItem(id + 1);
    ::SendMessageA(list, LB_SETCURSEL, WPARAM(FindExact(list, GetDlgItemText(id))), 0);
  }
}

BOOL CDlgOptionsDisplayEx::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  m_faceEdit.SubclassDlgItem(IDC_DSP_FACE, this);
  m_styleEdit.SubclassDlgItem(IDC_DSP_STYLE, this);
  m_sizeEdit.SubclassDlgItem(IDC_DSP_SIZE, this);
  m_faceEdit.SetBuddy(GetDlgItem(IDC_DSP_FACE_LIST), 3);
  m_styleEdit.SetBuddy(GetDlgItem(IDC_DSP_STYLE_LIST), 3);
  m_sizeEdit.SetBuddy(GetDlgItem(IDC_DSP_SIZE_LIST), 3);
  HWND types = GetDlgItem(IDC_DSP_FIELD_TYPE);
  for (const FontClassEntry& e : kFontClasses) {
    int item = int(::SendMessageA(types, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(e.label)))));
    if (item < 0) continue;
    auto record = std::make_unique<CFontAttributes>();
    record->Load(e.fontClass);
    ::SendMessageA(types, CB_SETITEMDATA, WPARAM(item), LPARAM(record.get()));
    m_records.push_back(std::move(record));
  }
  HDC dc = ::GetDC(m_hWnd);
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(dc, &all, AddFamily, LPARAM(GetDlgItem(IDC_DSP_FACE_LIST)), 0);
  ::ReleaseDC(m_hWnd, dc);
  for (UINT id : kStyles) SendDlgItemMessageA(m_hWnd, IDC_DSP_STYLE_LIST, LB_ADDSTRING, 0, LPARAM(static_cast<const char*>(LoadText(id))));
  RECT group = ControlRect(IDC_DSP_ATTRIBUTES), faces = ControlRect(IDC_DSP_FACE_LIST),
       button = ControlRect(IDC_DSP_SET_DEFAULT);
  m_sampleRect = {group.left + 2, faces.bottom + 2, button.left - 2, group.bottom - 2};
  char last[128] = "";
  DWORD size = sizeof last - 1;
  zq::UniqueHKey key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kDisplayAttributesKey, 0, KEY_READ, key.put()) == ERROR_SUCCESS &&
      RegQueryValueExA(key.get(), kLastFieldTypeValue, nullptr, nullptr, reinterpret_cast<BYTE*>(last), &size) !=
          ERROR_SUCCESS)
    last[0] = 0;
  CString wanted = *last ? CString(last) : LoadText(IDS_FIELD_TYPE_CHARACTER);
  int count = int(::SendMessageA(types, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char label[128] = "";
    ::SendMessageA(types, CB_GETLBTEXT, WPARAM(i), LPARAM(label));
    if (wanted.CompareNoCase(label) == 0) {
      ::SendMessageA(types, CB_SETCURSEL, WPARAM(i), 0);
      OnFieldTypeChange();
      break;
    }
  }
  return TRUE;
}

void CDlgOptionsDisplayEx::OnFieldTypeChange() {
  CFontAttributes* record = Selected();
  if (!record) return;
  HWND faces = GetDlgItem(IDC_DSP_FACE_LIST), styles = GetDlgItem(IDC_DSP_STYLE_LIST), sizes = GetDlgItem(IDC_DSP_SIZE_LIST);
  int face = FindExact(faces, record->m_face);
  if (face >= 0) {
    ::SendMessageA(faces, LB_SETCURSEL, WPARAM(face), 0);
    OnFaceChange();
  }
  CString style = LoadText(StyleTextId(record->m_nWeight, record->m_bItalic));
  int before = int(::SendMessageA(styles, LB_GETCURSEL, 0, 0));
  int after = int(::SendMessageA(styles, LB_FINDSTRING, WPARAM(-1), LPARAM(static_cast<const char*>(style))));
  ::SendMessageA(styles, LB_SETCURSEL, WPARAM(after), 0);
  if (after != before) OnStyleChange();
  std::string size = std::to_string(record->m_nSize);
  int item = FindExact(sizes, size.c_str());
  if (item >= 0) {
    ::SendMessageA(sizes, LB_SETCURSEL, WPARAM(item), 0);
    OnSizeChange();
  } else {
    SetDlgItemText(IDC_DSP_SIZE, size.c_str());
  }
  m_nSize = record->m_nSize;
  MakeSampleFont();
  DrawSample();
}

void CDlgOptionsDisplayEx::OnFaceChange() {
  HWND faces = GetDlgItem(IDC_DSP_FACE_LIST);
  int i = int(::SendMessageA(faces, LB_GETCURSEL, 0, 0));
  if (i < 0) return;
  CString face = ListText(faces, i);
  SetDlgItemText(IDC_DSP_FACE, face);
  SendDlgItemMessageA(m_hWnd, IDC_DSP_FACE, EM_SETSEL, 0, -1);
  if (CFontAttributes* record = Selected()) record->SetFace(face);
  RefillSizes();
  MakeSampleFont();
  DrawSample();
}

void CDlgOptionsDisplayEx::RefillSizes() {
  HWND sizes = GetDlgItem(IDC_DSP_SIZE_LIST);
  ::SendMessageA(sizes, LB_RESETCONTENT, 0, 0);
  CString face = GetDlgItemText(IDC_DSP_FACE);
  SizeScan scan{sizes, false};
  if (!face.IsEmpty()) {
    LOGFONTA lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    HDC dc = ::GetDC(m_hWnd);
    EnumFontFamiliesExA(dc, &lf, AddSize, LPARAM(&scan), 0);
    ::ReleaseDC(m_hWnd, dc);
  }
  if (face.IsEmpty() || scan.scalable) {
    ::SendMessageA(sizes, LB_RESETCONTENT, 0, 0);
    for (int size : kStandardSizes) ::SendMessageA(sizes, LB_ADDSTRING, 0, LPARAM(std::to_string(size).c_str()));
  }
  SendDlgItemMessageA(m_hWnd, IDC_DSP_SIZE, EM_LIMITTEXT, 2, 0);
  ::SendMessageA(sizes, LB_SETCURSEL, WPARAM(FindExact(sizes, GetDlgItemText(IDC_DSP_SIZE))), 0);
}

void CDlgOptionsDisplayEx::OnStyleChange() {
  HWND styles = GetDlgItem(IDC_DSP_STYLE_LIST);
  int i = int(::SendMessageA(styles, LB_GETCURSEL, 0, 0));
  if (i < 0) {
    SetDlgItemText(IDC_DSP_STYLE, "");
    return;
  }
  CString style = ListText(styles, i);
  SetDlgItemText(IDC_DSP_STYLE, style);
  StyleFromText(style, m_nWeight, m_bItalic);
  if (CFontAttributes* record = Selected()) {
    record->SetWeight(m_nWeight);
    record->SetItalic(m_bItalic);
  }
  MakeSampleFont();
  DrawSample();
}

void CDlgOptionsDisplayEx::TakeSizeFromEdit() {
  int size = atoi(GetDlgItemText(IDC_DSP_SIZE));
  if (CFontAttributes* record = Selected()) record->SetSize(size);
  MakeSampleFont();
  DrawSample();
}

void CDlgOptionsDisplayEx::OnSizeChange() {
  HWND sizes = GetDlgItem(IDC_DSP_SIZE_LIST);
  int i = int(::SendMessageA(sizes, LB_GETCURSEL, 0, 0));
  if (i >= 0) SetDlgItemText(IDC_DSP_SIZE, ListText(sizes, i));
  TakeSizeFromEdit();
}

void CDlgOptionsDisplayEx::OnSizeEdit() {
  HWND sizes = GetDlgItem(IDC_DSP_SIZE_LIST);
  ::SendMessageA(sizes, LB_SETCURSEL, WPARAM(FindExact(sizes, GetDlgItemText(IDC_DSP_SIZE))), 0);
  TakeSizeFromEdit();
}

void CDlgOptionsDisplayEx::SetDefault(int item) {
  auto* record = static_cast<CFontAttributes*>(
      reinterpret_cast<void*>(SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_GETITEMDATA, WPARAM(item), 0)));
  if (!record || reinterpret_cast<LRESULT>(record) == CB_ERR) return;
  record->ParseDescription(record->GetDefaultDescription());
  if (record != Selected()) return;
  UpdateData(TRUE);
  m_face = record->m_face;
  m_nWeight = record->m_nWeight;
  m_bItalic = record->m_bItalic;
  m_nSize = record->m_nSize;
  UpdateData(FALSE);
  RefillSizes();
  MakeSampleFont();
  DrawSample();
}

void CDlgOptionsDisplayEx::OnSetDefault() {
  int i = int(SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_GETCURSEL, 0, 0));
  if (i >= 0) SetDefault(i);
}

void CDlgOptionsDisplayEx::OnSetAllDefault() {
  int count = int(SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) SetDefault(i);
}

void CDlgOptionsDisplayEx::MakeSampleFont() {
  m_sampleFont.DeleteObject();
  int size = atoi(GetDlgItemText(IDC_DSP_SIZE));
  if (size == 0) return;
  LOGFONTA lf{};
  HDC dc = ::GetDC(m_hWnd);
  lf.lfHeight = -(size * GetDeviceCaps(dc, LOGPIXELSY) / 72);
  ::ReleaseDC(m_hWnd, dc);
  lf.lfWeight = m_nWeight;
  lf.lfItalic = BYTE(m_bItalic);
  int charset = LangIDToFontCharSet(GetUserDefaultLangID());
  lf.lfCharSet = BYTE(charset ? charset : DEFAULT_CHARSET);
  lstrcpynA(lf.lfFaceName, GetDlgItemText(IDC_DSP_FACE), LF_FACESIZE);
  m_sampleFont.CreateFontIndirect(&lf);
}

void CDlgOptionsDisplayEx::DrawSample() {
  if (!m_hWnd) return;
  HDC dc = ::GetDC(m_hWnd);
  FillRect(dc, &m_sampleRect, GetSysColorBrush(COLOR_MENU));
  if (!GetDlgItemText(IDC_DSP_FACE).IsEmpty() && m_sampleFont.m_hObject) {
    HGDIOBJ old = SelectObject(dc, m_sampleFont.m_hObject);
    SetBkMode(dc, TRANSPARENT);
    CString text = LoadText(IDS_FONT_SAMPLE);
    RECT rc = m_sampleRect;
    DrawTextA(dc, text, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
  }
  ::ReleaseDC(m_hWnd, dc);
}

void CDlgOptionsDisplayEx::OnPaint() {
  CWPropertyPage::OnPaint();
  DrawSample();
}

void CDlgOptionsDisplayEx::SaveLastFieldType() {
  int i = int(SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_GETCURSEL, 0, 0));
  if (i < 0) return;
  char label[128] = "";
  SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_GETLBTEXT, WPARAM(i), LPARAM(label));
  zq::UniqueHKey key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kDisplayAttributesKey, 0, nullptr, 0, KEY_WRITE, nullptr, key.put(),
                      nullptr) == ERROR_SUCCESS)
    RegSetValueExA(key.get(), kLastFieldTypeValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(label), DWORD(strlen(label) + 1));
}

void CDlgOptionsDisplayEx::FreeRecords() {
  int count = int(SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) SendDlgItemMessageA(m_hWnd, IDC_DSP_FIELD_TYPE, CB_SETITEMDATA, WPARAM(i), 0);
  m_records.clear();
}

void CDlgOptionsDisplayEx::RefreshViews() {
  CAppSessions* app = GetAppSessions();
  if (SymbolSession* symbols = app ? app->GetSymbolSession() : nullptr) symbols->LoadFonts(OptionsIniPath());
  for (CMDISchemaView* view : OpenFormViews()) {
    view->RefreshFieldSymbols(false);
    view->BuildForm(true, false);
    view->RefreshFieldSymbols(true);
  }
  if (SymbolSession* symbols = app ? app->GetSymbolSession() : nullptr)
    if (SymbolFontTable* fonts = symbols->GetFontTable()) fonts->GetTextIndent(TRUE);
}

void CDlgOptionsDisplayEx::OnOK() {
  SaveLastFieldType();
  for (auto& record : m_records)
    if (record->IsModified()) record->Save();
  SaveLastFieldType();
  FreeRecords();
  RefreshViews();
  m_bSaved = true;
}

void CDlgOptionsDisplayEx::OnCancel() {
  SaveLastFieldType();
  FreeRecords();
}
