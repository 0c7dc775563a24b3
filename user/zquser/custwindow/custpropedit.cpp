// The customize view's field property bar.
#include "custpropedit.h"

#include <commctrl.h>

#include <cstdlib>

#include "csfldinst.h"
#include "csschema.h"
#include "custview.h"
#include "custwindowres.h"
#include "zquserres.h"
#include "editfield.h"
#include "formdoc.h"
#include "numfield.h"
#include "radiobutton.h"
#include "symbase.h"
#include "symlist.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

constexpr int kLabelLimit = 254;

// The numeric edits, in the order the bar keeps them.
const int kNumericIds[6] = {IDC_PROP_X, IDC_PROP_Y, IDC_PROP_WIDTH, IDC_PROP_HEIGHT, IDC_PROP_LENGTH, IDC_PROP_ROWS};

bool HasLength(int type) { return type == kFieldTypeChar || type == kFieldTypeDiary || type == kFieldTypeInteger; }

}  // namespace

BEGIN_MESSAGE_MAP(CCustViewPropEditor, CDialogBar)
  ON_EN_CHANGE(IDC_PROP_LABEL, &ThisClass::OnLabelChange)                        // void ()
  ON_CONTROL(EN_KILLFOCUS, IDC_PROP_X, &ThisClass::OnPositionKillFocus)
  ON_CONTROL(EN_KILLFOCUS, IDC_PROP_Y, &ThisClass::OnPositionKillFocus)
  ON_CONTROL(EN_KILLFOCUS, IDC_PROP_WIDTH, &ThisClass::OnPositionKillFocus)
  ON_CONTROL(EN_KILLFOCUS, IDC_PROP_HEIGHT, &ThisClass::OnPositionKillFocus)
  ON_CONTROL(EN_KILLFOCUS, IDC_PROP_ROWS, &ThisClass::OnRowsKillFocus)
  ON_BN_CLICKED(IDC_PROP_LABEL_LEFT, &ThisClass::OnLabelLocation)
  ON_BN_CLICKED(IDC_PROP_LABEL_TOP, &ThisClass::OnLabelLocation)
  ON_BN_CLICKED(IDC_PROP_HIDE, &ThisClass::OnHideField)
  ON_MESSAGE(WM_CTLCOLORDLG, &ThisClass::OnCtlColor)                            // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_CTLCOLORSTATIC, &ThisClass::OnCtlColor)
  ON_MESSAGE(WM_CTLCOLORBTN, &ThisClass::OnCtlColor)
END_MESSAGE_MAP()

LRESULT CCustViewPropEditor::OnCtlColor(WPARAM wp, LPARAM)
{
  // The bar keeps the system's dialog colours, whatever the form's are.
  HDC dc = reinterpret_cast<HDC>(wp);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

BOOL CCustViewPropEditor::Create(CWnd* pFrame)
{
  if (!CDialogBar::Create(pFrame, IDD_CUSTOMIZE_PROPERTIES, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP,
                          IDW_CUSTOMIZE_PROPERTIES))
    return FALSE;
  m_hToolTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, m_hWnd, nullptr,
                               nullptr, nullptr);
  if (m_hToolTip) {
    CString tip;
    tip.LoadString(IDS_CUSTOMIZE_LABEL_TIP);
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = GetDlgItem(IDC_PROP_LABEL);
    tool.uId = 1;
    tool.lpszText = const_cast<char*>(static_cast<const char*>(tip));
    ::GetClientRect(tool.hwnd, &tool.rect);
    ::SendMessageA(m_hToolTip, TTM_ADDTOOLA, 0, LPARAM(&tool));
    ::SendMessageA(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
  }
  ShowFieldProperties(nullptr);
  return TRUE;
}

BOOL CCustViewPropEditor::PreTranslateMessage(MSG* pMsg)
{
  if (m_hToolTip)
    ::SendMessageA(m_hToolTip, TTM_RELAYEVENT, 0, LPARAM(pMsg));
  return CDialogBar::PreTranslateMessage(pMsg);
}

CCSFieldInstance* CCustViewPropEditor::FieldInView() const
{
  auto* pField = m_pSymbol ? static_cast<CCSFieldInstance*>(m_pSymbol->GetUserData()) : nullptr;
  CCSSchema* pSchema = m_pDoc ? m_pDoc->GetSchema() : nullptr;
  if (!pField || !pField->GetField() || !pSchema)
    return nullptr;
  return pField->GetField()->HasDisplayInstance(pSchema->GetVuiId()) ? pField : nullptr;
}

int CCustViewPropEditor::GetNumber(int id) const
{
  char text[32] = "";
  ::GetDlgItemTextA(m_hWnd, id, text, sizeof text);
  // Text that is no number counts as 0; the symbol keeps itself inside.
  return atoi(text);
}

void CCustViewPropEditor::SetNumber(int id, int n, bool bSigned)
{
  ::SetDlgItemInt(m_hWnd, id, UINT(n), bSigned);
}

void CCustViewPropEditor::MarkModified()
{
  if (m_pDoc)
    m_pDoc->SetModifiedFlag(TRUE);
}

void CCustViewPropEditor::ShowDisplayLength(CCSFieldInstance& field)
{
  const RECT& data = m_pSymbol->GetDataRect();
  const int width = data.right - data.left;
  int length = 0;
  if (width == 0) {
    CCSSchema* pSchema = m_pDoc->GetSchema();
    int32_t n = 0;
    field.GetField()->GetDisplayPropNumber(pSchema->GetVuiId(), ZQProp::kDisplayLength, n);
    length = n;
  } else if (auto* pNum = dynamic_cast<NumField*>(m_pSymbol)) {
    length = pNum->CharsForWidth(width);
  } else if (auto* pEdit = dynamic_cast<EditField*>(m_pSymbol)) {
    length = pEdit->CharsForWidth(width);
  }
  SetNumber(IDC_PROP_LENGTH, length, false);
}

void CCustViewPropEditor::ShowFieldProperties(SymbolBase* pSymbol)
{
  m_pSymbol = pSymbol;
  if (!m_hWnd || !GetDlgItem(IDC_PROP_LABEL))
    return;
  if (!m_bAttached) {
    for (int i = 0; i < 6; ++i)
      m_edits[i].SubclassDlgItem(kNumericIds[i], this);
    m_bAttached = true;
  }
  m_bUpdating = true;
  CCSFieldInstance* pField = FieldInView();
  if (!pField) {
    static const int kEdits[] = {IDC_PROP_LABEL, IDC_PROP_X, IDC_PROP_Y, IDC_PROP_WIDTH,
                                 IDC_PROP_HEIGHT, IDC_PROP_LENGTH, IDC_PROP_ROWS};
    static const int kButtons[] = {IDC_PROP_LABEL_LEFT, IDC_PROP_LABEL_TOP, IDC_PROP_HIDE};
    for (int id : kEdits) {
      ::SetDlgItemTextA(m_hWnd, id, "");
      Enable(id, false);
    }
    for (int id : kButtons) {
      ::CheckDlgButton(m_hWnd, id, BST_UNCHECKED);
      Enable(id, false);
    }
    m_bUpdating = false;
    return;
  }
  const int type = pField->GetField()->GetFieldType();
  const uint32_t vui = m_pDoc->GetSchema()->GetVuiId();
  // Fields without a label of their own.
  const bool bNoLabel = type == kFieldTypeTrim || type == 11 || type == 16 || type == kFieldTypeTable || type == 17;
  ::SetDlgItemTextA(m_hWnd, IDC_PROP_LABEL, bNoLabel ? "" : m_pSymbol->GetNameBuffer());
  ::SendDlgItemMessageA(m_hWnd, IDC_PROP_LABEL, EM_LIMITTEXT, kLabelLimit, 0);
  Enable(IDC_PROP_LABEL, !bNoLabel);
  const RECT& r = m_pSymbol->GetBoundsRect();
  const struct {
    int id;
    int value;
    bool bReadOnly;
  } kPlace[] = {{IDC_PROP_X, int(r.left), false},
                {IDC_PROP_Y, int(r.top), false},
                {IDC_PROP_WIDTH, int(r.right - r.left), type != kFieldTypeTrim},
                {IDC_PROP_HEIGHT, int(r.bottom - r.top), type != kFieldTypeTrim}};
  for (const auto& place : kPlace) {
    SetNumber(place.id, place.value, true);
    ::SendDlgItemMessageA(m_hWnd, place.id, EM_LIMITTEXT, 3, 0);
    ::SendDlgItemMessageA(m_hWnd, place.id, EM_SETREADONLY, place.bReadOnly, 0);
    Enable(place.id, true);
  }
  Enable(IDC_PROP_HIDE, type != 11);
  ::CheckDlgButton(m_hWnd, IDC_PROP_HIDE,
                   type != 11 && (m_pSymbol->GetHideBits() & kHideShown) ? BST_CHECKED : BST_UNCHECKED);
  if (HasLength(type)) {
    ShowDisplayLength(*pField);
    ::SendDlgItemMessageA(m_hWnd, IDC_PROP_LENGTH, EM_SETREADONLY, TRUE, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_PROP_LENGTH, EM_LIMITTEXT, 3, 0);
    Enable(IDC_PROP_LENGTH, true);
  } else {
    ::SetDlgItemTextA(m_hWnd, IDC_PROP_LENGTH, "");
    Enable(IDC_PROP_LENGTH, false);
  }
  if (type == kFieldTypeChar || type == kFieldTypeDiary || ShowsRadioRows(*m_pDoc, *pField->GetField(), vui)) {
    const ZQInternalId id = pField->GetFieldId();
    int32_t rows = 0;
    pField->GetField()->GetDisplayPropNumber(vui, ZQProp::kRows, rows);
    SetNumber(IDC_PROP_ROWS, rows, false);
    ::SendDlgItemMessageA(m_hWnd, IDC_PROP_ROWS, EM_LIMITTEXT, 2, 0);
    // The password fields keep one row.
    Enable(IDC_PROP_ROWS, id != 102 && id != 123);
  } else {
    ::SetDlgItemTextA(m_hWnd, IDC_PROP_ROWS, "");
    Enable(IDC_PROP_ROWS, false);
  }
  int32_t position = 0;
  const bool bHasPosition = pField->GetField()->GetDisplayPropNumber(vui, ZQProp::kLabelPosition, position) == 0;
  ::CheckDlgButton(m_hWnd, IDC_PROP_LABEL_TOP, bHasPosition && position == 2 ? BST_CHECKED : BST_UNCHECKED);
  ::CheckDlgButton(m_hWnd, IDC_PROP_LABEL_LEFT, bHasPosition && position != 2 ? BST_CHECKED : BST_UNCHECKED);
  Enable(IDC_PROP_LABEL_TOP, bHasPosition);
  Enable(IDC_PROP_LABEL_LEFT, bHasPosition);
  m_bUpdating = false;
}

void CCustViewPropEditor::ShowTrackingRect(int x, int y, int cx, int cy)
{
  if (!m_pSymbol || !m_hWnd)
    return;
  SetNumber(IDC_PROP_X, x, true);
  SetNumber(IDC_PROP_Y, y, true);
  SetNumber(IDC_PROP_WIDTH, cx, true);
  SetNumber(IDC_PROP_HEIGHT, cy, true);
  if (CCSFieldInstance* pField = FieldInView())
    if (HasLength(pField->GetField()->GetFieldType()))
      ShowDisplayLength(*pField);
}

void CCustViewPropEditor::OnLabelChange()
{
  if (!m_pSymbol || !FieldInView())
    return;
  char text[kLabelLimit + 1] = "";
  ::GetDlgItemTextA(m_hWnd, IDC_PROP_LABEL, text, sizeof text);
  m_pSymbol->SetLabelText(CGNString(text));
  m_pSymbol->Repaint(TRUE);
  if (!m_bUpdating)
    MarkModified();
}

void CCustViewPropEditor::OnPositionKillFocus()
{
  CCSFieldInstance* pField = FieldInView();
  if (!pField || !m_pSymbol->GetParent())
    return;
  const int x = GetNumber(IDC_PROP_X), y = GetNumber(IDC_PROP_Y);
  HWND hForm = m_pSymbol->GetHostWindow();
  if (pField->GetField()->GetFieldType() == kFieldTypeTrim)
    m_pSymbol->SetBoundsRect(hForm, x, y, GetNumber(IDC_PROP_WIDTH), GetNumber(IDC_PROP_HEIGHT), TRUE, FALSE);
  else
    m_pSymbol->SetPosition(hForm, x, y, TRUE, FALSE);
  MarkModified();
}

void CCustViewPropEditor::OnRowsKillFocus()
{
  CCSFieldInstance* pField = FieldInView();
  const int rows = GetNumber(IDC_PROP_ROWS);
  if (!pField || rows == 0)
    return;
  RECT old = m_pSymbol->GetBoundsRect();
  auto* pEdit = dynamic_cast<EditField*>(m_pSymbol);
  auto* pRadio = dynamic_cast<RadioButton*>(m_pSymbol);
  const uint32_t vui = m_pDoc->GetSchema()->GetVuiId();
  if (pEdit)
    pEdit->SetRows(rows);
  else if (pRadio && ShowsRadioRows(*m_pDoc, *pField->GetField(), vui))
    pRadio->SetRows(rows);
  if (pEdit || pRadio) {
    RECT now = m_pSymbol->GetBoundsRect();
    UnionRect(&old, &old, &now);
    m_pSymbol->InvalidateRect(m_pSymbol->GetHostWindow(), &old);
  }
  MarkModified();
}

void CCustViewPropEditor::OnLabelLocation()
{
  if (!m_pSymbol || !FieldInView())
    return;
  const int wanted = ::IsDlgButtonChecked(m_hWnd, IDC_PROP_LABEL_TOP) == BST_CHECKED ? 0 : 1;
  if (m_pSymbol->GetLabelPosition() == wanted)
    return;
  RECT old = m_pSymbol->GetBoundsRect();
  if (SymbolList* pParent = m_pSymbol->GetParent()) {
    const POINT scroll = pParent->GetScrollPosition();
    OffsetRect(&old, -scroll.x, -scroll.y);
  }
  // A label above the data sits on its bottom edge; one on the left at the top.
  m_pSymbol->SetHorzAlign(0);
  m_pSymbol->SetVertAlign(wanted == 0 ? 2 : 0);
  m_pSymbol->SetLabelPosition(wanted, TRUE);
  RECT now = m_pSymbol->GetBoundsRect();
  UnionRect(&old, &old, &now);
  InflateRect(&old, 11, 11);
  m_pSymbol->InvalidateRect(m_pSymbol->GetHostWindow(), &old);
  MarkModified();
}

void CCustViewPropEditor::OnHideField()
{
  if (!m_pSymbol)
    return;
  const bool bChecked = ::IsDlgButtonChecked(m_hWnd, IDC_PROP_HIDE) == BST_CHECKED;
  const bool bHidden = (m_pSymbol->GetHideBits() & kHideShown) != 0;
  if (bChecked != bHidden) {
    m_pSymbol->ShowSymbol(!bChecked);
    m_pSymbol->Repaint(TRUE);
  }
  // Every click counts as a change, also one that leaves the symbol be.
  MarkModified();
}
