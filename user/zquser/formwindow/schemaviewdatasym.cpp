// The symbols of data fields, chosen by the field's type and display
// properties: drop-down lists or radio buttons for selections, spin fields
// for integers shown so, the currency field, and the edit field for every
// other type with its limits, masking, editor buttons, date and time
// pop-ups and character menu.
//
// The library's selection, radio and spin symbols have no screen-reader
// texts of their own yet, and the edit field refreshes its menu on every
// opening, so neither flag is set here.
#include <algorithm>
#include <cstdlib>

#include "csadapter.h"
#include "csfldinst.h"
#include "fielddisplay.h"
#include "cspref.h"
#include "csschema.h"
#include "cswfkeyword.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "numfield.h"
#include "radiobutton.h"
#include "schemaview.h"
#include "selecteditor.h"
#include "symfonts.h"
#include "usreditfield.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace {

constexpr uint32_t kPropRadioColumns = 60, kPropSpinChars = 61, kPropSpin = 62, kPropEnumStyle = 64,
                   kPropCharStyle = 67, kPropPopupKind = 144, kPropEditorButton = 231, kPropFlat = 240;

// The label's font class by the field's option: required 1, system 2,
// optional and display-only 0.
int LabelStyleOf(const CZQDataField& field)
{
  switch (field.GetOption()) {
  case CZQDataField::kOptionRequired: return 1;
  case CZQDataField::kOptionSystem: return 2;
  default: return 0;
  }
}

// Properties 81 (data font) and 22 (label font) by font class name.
void ApplyFonts(CCSFieldInstance& field, SymbolBase& symbol)
{
  char name[256] = "";
  if (field.GetField()->GetDisplayPropString(field.GetVui(), ZQProp::kTextFont, name, sizeof name) == 0 && *name)
    symbol.SetDataFontClass(SymbolFontTable::FindFontClass(name));
  if (field.GetField()->GetDisplayPropString(field.GetVui(), ZQProp::kLabelFont, name, sizeof name) == 0 && *name)
    symbol.SetFontClass(SymbolFontTable::FindFontClass(name));
}

}  // namespace

SymbolBase* CMDISchemaView::CreateDataFieldSymbol(SymbolList* pContainer, const RECT& bounds, const RECT (&rects)[4],
                                                  CCSFieldInstance& field)
{
  CZQDataField* pData = field.GetField() ? field.GetField()->AsDataField() : nullptr;
  const ZQInternalId id = field.GetFieldId();
  if (!pData || id == 15)
    return nullptr;
  CGNString label;
  field.GetLabel(label);
  const bool bReader = IsScreenReaderMode();
  const bool bFlat = ReadDisplayNumber(field, kPropFlat, 0) != 0;
  const int type = pData->GetFieldType();
  const int labelStyle = LabelStyleOf(*pData);
  CZQNameList names;
  if (type == 3)
    field.GetFieldLimit().GetEnumNames(names);

  if (type == 3 && (ReadDisplayNumber(field, kPropEnumStyle, 0) == 0 || bReader)) {
    auto* pList = new SelectEditor(pContainer, label, bounds, rects[0], rects[1]);
    for (int i = 0; i < names.GetCount(); ++i)
      pList->AddItem(names.GetItem(i)->GetName());
    pList->SetLabelStyle(labelStyle);
    pList->SetText("");
    ApplyFonts(field, *pList);
    return pList;
  }
  if (type == 3) {
    const int32_t style = ReadDisplayNumber(field, kPropEnumStyle, 0);
    auto* pRadio = new RadioButton(pContainer, label, bounds, rects[0], rects[1], style == 2);
    // The property counts columns; the symbol lays its items out by rows.
    const int columns = std::max<int32_t>(1, ReadDisplayNumber(field, kPropRadioColumns, 1));
    pRadio->SetRows((names.GetCount() + columns - 1) / columns);
    pRadio->SetLabelStyle(labelStyle);
    for (int i = 0; i < names.GetCount(); ++i)
      pRadio->AddItem(names.GetItem(i)->GetName());
    pRadio->SetText("");
    ApplyFonts(field, *pRadio);
    return pRadio;
  }
  if (type == 4 && ReadDisplayNumber(field, kPropSpin, 0) != 0) {
    auto* pSpin = new NumField(pContainer, label, bounds, rects[0], rects[1]);
    pSpin->SetLabelStyle(labelStyle);
    pSpin->SetVisibleChars(ReadDisplayNumber(field, kPropSpinChars, NumField::kDefaultVisibleChars));
    ApplyFonts(field, *pSpin);
    return pSpin;
  }

  const int32_t n231 = ReadDisplayNumber(field, kPropEditorButton, 0);
  const bool bButton = WantsEditorButton(n231, pData);
  EditField* pEdit = nullptr;
  if (type == 19) {
    auto* pCurrency = new CUsrCurrencyField(this, pContainer, label, bounds, rects[0], rects[1], rects[2], rects[3]);
    pEdit = pCurrency;
    if (bReader)
      pCurrency->SetAccessibleLabel(TRUE);
    SetEditLimits(&field, pCurrency, true);
    pCurrency->SetLabelStyle(labelStyle);
    pCurrency->SetTextOnly(bFlat);
    ApplyFonts(field, *pCurrency);
    pCurrency->ShowCurrencyButton(bButton, FALSE);
    pCurrency->SetText("");
    pCurrency->ShowMenuButton(TRUE, FALSE);
  } else {
    const bool bDropDown = ReadDisplayNumber(field, kPropCharStyle, 0) == 1;
    pEdit = new CUsrEditField(this, m_pSymbolList.get(), label, bounds, rects[0], rects[1], rects[2], rects[3],
                              type == 15 ? 2 : 0, bDropDown);
    if (bReader && (type == 1 || type == 2 || type == 12))
      pEdit->SetAccessibleLabel(TRUE);
    SetEditLimits(&field, pEdit, true);
    pEdit->SetTextOnly(bFlat);
    pEdit->SetLabelStyle(labelStyle);
    ApplyFonts(field, *pEdit);
    const bool bPassword = id == 102 || id == 123;
    if (bPassword || ReadDisplayNumber(field, kPropCharStyle, 0) == 2)
      pEdit->SetPassword(TRUE);
    if (type == 2 && bButton)
      pEdit->SetDiaryButton(TRUE, FALSE);
    else if ((type == 1 || type == 12) && bButton && !bPassword)
      pEdit->SetExpandButton(TRUE, FALSE);
    if (!bReader && (type == 8 || type == 20 || type == 21)) {
      int mode = 1;
      CMDIFormDoc* pDoc = GetDocument();
      CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
      CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
      if (CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr)
        mode = int(pPrefs->DispDateMode.Number());
      int kind = -1, value = mode;
      if (type == 21)
        kind = 2, value = 1;
      else if (type == 20)
        kind = 3;
      else
        switch (ReadDisplayNumber(field, kPropPopupKind, 0)) {
        case 0: kind = 1; break;
        case 1: kind = 2; break;
        case 2: kind = 0; break;
        default: break;
        }
      if (kind >= 0)
        pEdit->SetPickerButton(kind, TRUE, value);
      if (bButton)
        pEdit->SetExpandButton(TRUE, FALSE);
    }
    pEdit->SetText("");
    // The arrow only where there is a menu to offer: group lists and fields
    // whose limit names one.
    if (pData->HasCharMenu()) {
      CGNString menu, nullMenu;
      field.GetMenuText(menu);
      if (!bDropDown)
        pEdit->SetMenuButton(TRUE, FALSE);
      pEdit->SetMenuName(menu);
      CGNString keyword;
      GetKeywordName(keyword, -1);
      nullMenu = "$";
      nullMenu += keyword;
      nullMenu += "$";
      if (menu == nullMenu)
        pEdit->SetMenuButton(FALSE, FALSE);
    }
  }
  return pEdit;
}

bool CMDISchemaView::WantsEditorButton(int32_t n231, CZQDataField* pField)
{
  if (!pField || n231 == 1)
    return false;
  if (n231 == 2)
    return true;
  switch (pField->GetFieldType()) {
  case 1:
  case 12: {
    const int length = pField->GetMaxLength();
    return length < 1 || length > 69;
  }
  case 2:
  case 8:
  case 19:
  case 20:
    return true;
  default:
    return false;
  }
}
