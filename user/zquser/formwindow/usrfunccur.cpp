// The currency field's value in its functional currencies: the currency
// dialog of the field, and what counts as a change of a currency value.
#include <cstdlib>
#include <cstring>

#include "csadapter.h"
#include "csfldinst.h"
#include "cspref.h"
#include "csschema.h"
#include "csvalfmt.h"
#include "csvalue.h"
#include "csworkspace.h"
#include "currencydlg.h"
#include "schemaview.h"
#include "usreditfield.h"
#include "zfcfunccur.h"
#include "zfclimit.h"
#include "zfcschma.h"
#include "zfcvalue.h"

namespace {

// "DispDateMode" of the form's workspace; 1 without preferences.
int DateDisplayMode(CCSFieldInstance& field)
{
  CCSSchema* pForm = field.GetOwnerForm();
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  return pPrefs ? atoi(pPrefs->DispDateMode) : 1;
}

}  // namespace

BOOL CUsrCurrencyField::TextDiffers(const char* text)
{
  CGNString current;
  GetValueText(current);
  const bool bDiffers = text ? strcmp(current, text) != 0 : !current.IsEmpty();
  CCSFieldInstance* pField = GetField();
  return bDiffers || (pField && pField->IsConversionDateChanged());
}

void CUsrCurrencyField::ShowFunctionalCurrencies(HWND window)
{
  CCSFieldInstance* pField = GetField();
  if (!pField)
    return;
  // The symbol shows the value the dialog describes; the defaults window
  // takes the default typed into the symbol instead.
  if (m_pView->GetWindowMode() != 7)
    m_pView->UpdateFieldSymbol(pField, true);
  else
    m_pView->CommitSymbolText(pField);
  CGNString amount, code;
  int32_t date = 0;
  CZQFuncCurrencyList functional;
  if (CCSValue* pValue = pField->GetValue()) {
    pValue->GetCurrencyParts(amount, code, date);
    pValue->GetFunctionalCurrencies(functional);
  }
  // The definition's limits: the instance keeps its own only for selections.
  CZQDataField* pData = pField->GetField() ? pField->GetField()->AsDataField() : nullptr;
  const CZQFieldLimit limit = pData ? pData->GetFieldLimit() : CZQFieldLimit();
  CGNStringList codes, amounts;
  for (int i = 0; i < functional.GetCount(); ++i) {
    const CZQFuncCurrencyStruct* pItem = functional.GetItem(i);
    CGNString text(pItem->GetValue() ? pItem->GetValue() : "");
    if (!text.IsEmpty()) {
      int precision = -1;
      limit.GetFunctionalCurrencyPrecision(pItem->GetCurrencyCode(), precision);
      CGNString shown = text;
      FormatDecimalForDisplay(text, precision, shown, true);
      text = shown;
    }
    codes.AddItem(pItem->GetCurrencyCode());
    amounts.AddItem(text);
  }
  if (functional.GetCount() == 0) {
    CZQCurrencyDetailList allowed;
    limit.GetFunctionalCurrencies(allowed);
    for (int i = 0; i < allowed.GetCount(); ++i) {
      codes.AddItem(allowed.GetItem(i)->GetCurrencyCode());
      amounts.AddItem("");
    }
  }
  CGNString dateText;
  if (date != 0)
    FormatDateTimeValue(date, DateDisplayMode(*pField), dateText, 0);
  CGNString label;
  if (!pField->ReadViewLabel(label) && pField->GetField())
    label = pField->GetField()->GetName();
  CWnd* pOwner = CWnd::FromHandlePermanent(window);
  CCurrencyDlg dlg(codes, amounts, dateText, label, pOwner ? pOwner : m_pView);
  dlg.DoModal();
}
