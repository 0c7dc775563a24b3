// How a field looks while its window is open: the label text and label
// font that workflow and the customize windows change, the entry limit of
// edit and currency fields, the choices of a selection field given again,
// and the pass at the end of a build that grows the fields whose text
// does not fit (the customize view also writes the new geometry back).
#include <cstring>

#include "csfldinst.h"
#include "fielddisplay.h"
#include "csschema.h"
#include "currencyfield.h"
#include "zfctable.h"
#include "formdoc.h"
#include "numfield.h"
#include "radiobutton.h"
#include "schemaview.h"
#include "selecteditor.h"
#include "staticsym.h"
#include "statictext.h"
#include "symbolmakers.h"
#include "symfonts.h"
#include "sympage.h"
#include "zfccoord.h"
#include "zfcprop.h"
#include "zfcpropid.h"
#include "zfcvuilist.h"
#include "zfcschma.h"

namespace {

constexpr uint32_t kPropNoScaling = 251;
constexpr int kSearchKind = 2;

// A control field shown as a text trim acts as its button; trims of
// other kinds have no text.
bool IsTextTrim(CCSFieldInstance& field) { return ReadDisplayNumber(field, ZQProp::kDisplayType, 0) == 3; }
bool IsLinkControl(CCSFieldInstance& field)
{
  return field.GetField()->GetFieldType() == 7 && (ReadDisplayNumber(field, ZQProp::kDisplayFlags, 1) & 0x10);
}

}  // namespace

void WrapLinkLabel(const char* pszText, CGNString& text)
{
  text = pszText ? pszText : "";
  if (strstr(text, "<a") && strstr(text, "</a>"))
    return;
  CGNString wrapped;
  wrapped.sprintf("<a href=\"\">%s</a>", static_cast<const char*>(text));
  text = wrapped;
}

int GetEntryLimit(int nMaxLength, int nWindowKind, ZQInternalId fieldId, int nType, int nVisibleChars)
{
  int limit = nMaxLength;
  if (limit == 0)
    limit = 2000000;
  else if (nWindowKind == kSearchKind && limit < 512)
    limit = 512;
  else if (fieldId == 1 && limit < 15)
    limit = 15;
  else if (limit == -1)
    limit = 512;
  if (nType != 1 && limit < nVisibleChars)
    limit = nVisibleChars;
  return limit;
}

void CMDISchemaView::SetFieldLabel(CCSFieldInstance* pField, const char* pszText)
{
  if (!pField || !pField->GetField())
    return;
  pField->SetLabel(pszText ? pszText : "");
  CZQBaseField& def = *pField->GetField();
  if (CZQColumnField* pColumn = def.AsColumnField()) {
    CCSFieldInstance* pTable = FindField(pColumn->GetParentFieldId());
    SymbolBase* pTableSymbol = GetFieldSymbol(pTable);
    const FieldSymbolMakers& makers = GetFieldSymbolMakers();
    if (pTableSymbol && makers.columnHeader)
      makers.columnHeader(*pTableSymbol, long(pField->GetFieldId()), pszText ? pszText : "", IsScreenReaderMode());
    return;
  }
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  if (!pSymbol)
    return;
  const int type = def.GetFieldType();
  if (type == 6 || IsLinkControl(*pField)) {
    auto* pText = dynamic_cast<StaticText*>(pSymbol);
    if (!pText || (type == 6 && !IsTextTrim(*pField)))
      return;
    CGNString text = pszText ? pszText : "";
    if (type == 7)
      WrapLinkLabel(pszText, text);
    pText->SetTrimText(text);
    pText->Invalidate();
    return;
  }
  pSymbol->SetLabelTextStr(pszText ? pszText : "");
  pSymbol->Invalidate();
}

void CMDISchemaView::SetFieldLabelFont(CCSFieldInstance* pField, const char* pszFont)
{
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  if (!pSymbol || !pField->GetField())
    return;
  CGNString name = pszFont ? pszFont : "";
  const int fontClass = name.IsEmpty() ? 0 : SymbolFontTable::FindFontClass(name);
  if (fontClass == 0 && name != "Default")
    name = "Default";
  pField->SetFont(name);
  const int type = pField->GetField()->GetFieldType();
  if (type == 13) {
    pSymbol->SetFontClass(fontClass);
    if (auto* pPage = dynamic_cast<SymPage*>(pSymbol))
      if (SymPageHolder* pHolder = pPage->GetHolder(); pHolder && pHolder->m_hWnd) {
        ::InvalidateRect(pHolder->m_hWnd, nullptr, TRUE);
        ::UpdateWindow(pHolder->m_hWnd);
      }
    return;
  }
  if (type == 6 || type == 7) {
    if (type == 7 && !IsLinkControl(*pField))
      pSymbol->SetFontClass(fontClass);
    else if (auto* pText = dynamic_cast<StaticText*>(pSymbol))
      pText->SetFontName(name);
    pSymbol->Invalidate();
    return;
  }
  pSymbol->SetFontClass(fontClass);
  pSymbol->Invalidate();
}

void CMDISchemaView::GetFieldLabel(CCSFieldInstance* pField, CGNString& text)
{
  text = pField ? pField->GetCurrentLabel() : CGNString();
}

void CMDISchemaView::GetFieldLabelFont(CCSFieldInstance* pField, CGNString& text)
{
  text = pField ? pField->GetFont() : CGNString();
}

void CMDISchemaView::GetFieldLabelColor(CCSFieldInstance* pField, CGNString& text)
{
  text.Empty();
  if (pField)
    text.sprintf("%d", int(pField->GetColour()));
}

void CMDISchemaView::SetEditLimits(CCSFieldInstance* pField, SymbolBase* pSymbol, bool bSetSize)
{
  CZQDataField* pData = pField && pField->GetField() ? pField->GetField()->AsDataField() : nullptr;
  auto* pEdit = dynamic_cast<EditField*>(pSymbol);
  if (!pData || !pEdit || pField->GetFieldId() == 15)
    return;
  const int type = pData->GetFieldType();
  const int32_t visible = ReadDisplayNumber(*pField, ZQProp::kDisplayLength, 0);
  if (bSetSize) {
    if (type != 19) {
      const int32_t rows = ReadDisplayNumber(*pField, ZQProp::kRows, 1);
      pEdit->SetRows(rows < 1 ? 1 : rows);
    }
    if (visible > 0)
      pEdit->SetVisibleChars(visible);
  }
  pEdit->SetMaxLength(GetEntryLimit(pData->GetMaxLength(), GetWindowKind(), pField->GetFieldId(), type, visible));
}

void CMDISchemaView::RefreshEditFieldDisplays()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i)
    if (SymbolBase* pSymbol = GetFieldSymbol(fields.GetItem(i)))
      SetEditLimits(fields.GetItem(i), pSymbol, false);
}

void CMDISchemaView::RefillSelection(CCSFieldInstance* pField)
{
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  if (!pSymbol || !pField->GetField() || pField->GetField()->GetFieldType() != 3 || pField->GetFieldId() == 15)
    return;
  CZQNameList names;
  pField->GetFieldLimit().GetEnumNames(names);
  if (auto* pList = dynamic_cast<SelectEditor*>(pSymbol)) {
    int choice = -1;
    pList->GetSelection(choice);
    pList->RemoveAllItems();
    for (int i = 0; i < names.GetCount(); ++i)
      pList->AddItem(names.GetItem(i)->GetName());
    pList->SetSelection(choice);
  } else if (auto* pRadio = dynamic_cast<RadioButton*>(pSymbol)) {
    int choice = -1;
    pRadio->GetSelection(choice);
    pRadio->RemoveAllItems();
    for (int i = 0; i < names.GetCount(); ++i)
      pRadio->AddItem(names.GetItem(i)->GetName());
    pRadio->SetSelection(choice);
  }
  if (!m_hWnd)
    return;
  RECT bounds = pSymbol->GetBoundsRect();
  if (SymbolList* pParent = pSymbol->GetParent()) {
    const POINT origin = pParent->GetScrollPosition();
    OffsetRect(&bounds, -origin.x, -origin.y);
  }
  RECT label = pSymbol->GetLabelRect();
  OffsetRect(&label, bounds.left, bounds.top);
  InflateRect(&bounds, 11, 11);
  InflateRect(&label, 11, 11);
  RECT area{};
  UnionRect(&area, &bounds, &label);
  ::InvalidateRect(m_hWnd, &area, TRUE);
}

void CMDISchemaView::ScaleFieldsToText()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!m_pSymbolList || !pSchema)
    return;
  CZQVui* pVui = pSchema->GetCurrentVui();
  CZQPropList* pProps = pVui ? pVui->m_pProps.get() : nullptr;
  int32_t n251 = 0;
  if (!pProps || (pProps->HasProp(kPropNoScaling) && pProps->GetPropLong(kPropNoScaling, n251) == 0 && n251 != 0))
    return;
  const bool bReader = IsScreenReaderMode();
  for (SymbolBase* p = m_pSymbolList->GetFirstChild(); p; p = m_pSymbolList->GetNextChild(p)) {
    if (bReader && p->GetKind() == 8)
      continue;
    const double factor = p->GetScaleFactor();
    if (factor <= 1.0)
      continue;
    // Only the parts that are too small grow, and only as far as their
    // text needs: multiplying the whole symbol by one part's shortfall
    // made a narrow data box pull its label and bounds out many times over.
    p->FitToContent();
    p->Invalidate();
    // The definition is shared by every window of the form; only the
    // customize view, whose layout is saved from it, keeps what grew.
    if (IsCustomizeView())
      StoreSymbolGeometry(FindFieldBySymbol(p));
  }
}

bool CMDISchemaView::StoreSymbolGeometry(CCSFieldInstance* pField)
{
  SymbolBase* pSymbol = GetFieldSymbol(pField);
  if (!pSymbol || !m_pSymbolSession || !pField->GetField())
    return false;
  CZQBaseField& def = *pField->GetField();
  const uint32_t vui = pField->GetVui();
  auto store = [&](uint32_t prop, const RECT& r, bool bAlways) {
    int left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    if (!bAlways && IsRectEmpty(&r))
      return;
    m_pSymbolSession->UnscaleRect(left, top, right, bottom, kFormRefX, kFormRefY);
    CZQCoordList coords;
    if (r.right - r.left < 1 || r.bottom - r.top < 1)
      coords.SetPositionAndSize(left, top, -1, -1);
    else
      coords.SetPositionAndSize(left, top, right - left, bottom - top);
    def.SetDisplayPropCoords(vui, prop, coords);
  };
  store(ZQProp::kCoords, pSymbol->GetBoundsRect(), true);
  store(ZQProp::kLabelRect, pSymbol->GetLabelRect(), false);
  store(ZQProp::kDataRect, pSymbol->GetDataRect(), false);
  store(ZQProp::kThirdRect, pSymbol->GetThirdRect(), false);
  store(ZQProp::kFourthRect, pSymbol->GetFourthRect(), false);
  const RECT& data = pSymbol->GetDataRect();
  const int width = data.right - data.left;
  if (width > 0) {
    int chars = 0;
    if (auto* pEdit = dynamic_cast<EditField*>(pSymbol); pEdit && pSymbol->GetKind() == 12)
      chars = pEdit->CharsForWidth(width);
    else if (auto* pNum = dynamic_cast<NumField*>(pSymbol))
      chars = pNum->CharsForWidth(width);
    if (chars > 0)
      WriteDisplayNumber(def, vui, ZQProp::kDisplayLength, chars);
  }
  return true;
}
