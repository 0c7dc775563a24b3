// Filling, clearing and collecting all fields of the form at once: the
// defaults (with the user's currency), Clear All, the query-by-example
// pairs of a search and the global fields shared between windows.
#include <cstring>

#include "csadapter.h"
#include "cspref.h"
#include "csfldinst.h"
#include "csvalue.h"
#include "csworkspace.h"
#include "cswfkeyword.h"
#include "formdoc.h"
#include "formhost.h"
#include "mbutil.h"
#include "schemaview.h"
#include "zfcopenwnd.h"
#include "zfcschma.h"
#include "zfcpropid.h"

namespace {

const ZQInternalId kApplicationList = 1575, kApplicationList2 = 1576, kStatusHistory = 15;

bool IsPagedOrTable(CCSFieldInstance& f, bool bSkipTables)
{
  CZQBaseField* p = f.GetField();
  return p && (p->AsPageHolderField() || (bSkipTables && (p->AsTableField() || p->AsColumnField())));
}

bool AllowsCurrency(CCSFieldInstance& f, const char* pszCode)
{
  CZQDataField* pData = f.GetDataFieldOrColumnData();
  if (!pData || !*pszCode)
    return false;
  const ZQCurrencyDetailList& allowed = pData->GetFieldLimit().GetLimitStruct().u.currencyLimits.allowableCurrencies;
  if (allowed.numItems == 0)
    return true;
  for (uint32_t i = 0; i < allowed.numItems; ++i)
    if (strcmp(allowed.items[i].currencyCode, pszCode) == 0)
      return true;
  return false;
}

// The number form of pattern keyword 101 ("DIGIT"), as patterns keep it.
bool IsDigitPattern(const char* pszPattern)
{
  return pszPattern && strcmp(pszPattern, "$-101$") == 0;
}

// Full-width digits of a DIGIT-patterned character field become ASCII.
void NarrowDigits(CCSFieldInstance& f, CGNString& text)
{
  CZQDataField* pData = f.GetDataFieldOrColumnData();
  if (!pData || f.GetDataKind() != 1)
    return;
  if (!IsDigitPattern(pData->GetFieldLimit().GetLimitStruct().u.charLimits.pattern))
    return;
  std::vector<char> out(text.GetLength() + 1);
  ConvertMBNumberToSBNumber(text, out.data());
  text = out.data();
}

}  // namespace

void CMDISchemaView::SetToDefaults(bool bClearFirst)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CGNString currency;
  CAppAdapter* pSession = pDoc->GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (pWorkspace && pWorkspace->GetPreferences())
    currency = pWorkspace->GetPreferences()->Currency;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& f = *fields.GetItem(i);
    CZQBaseField* pBase = f.GetField();
    if (!pBase || f.IsGlobalField())
      continue;
    if (pBase->AsViewField()) {
      f.SetValueFromText("", 0);
      continue;
    }
    CZQDataField* pData = pBase->AsDataField();
    if (bClearFirst && (pData || pBase->AsAttachField()))
      f.ClearValue();
    if (pData && pData->GetDefaultValue()) {
      f.ApplyDefaultValue();
    } else if (pBase->AsCurrencyField()) {
      CGNString code = currency;
      if (code.IsEmpty()) {
        char* pszText = nullptr;
        if (pBase->GetDisplayPropStringCopy(f.GetVui(), ZQProp::kDefaultCurrency, &pszText) == 0 && pszText)
          code = pszText;
        delete[] pszText;
      }
      if (GetWindowMode() == 1 && AllowsCurrency(f, code))
        f.SetValueFromText(code, 0);
    }
  }
  HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  RefreshFieldSymbols(true);
  ::SetCursor(hOld);
  CActiveLinkEngine* pEngine = pDoc->GetActiveLinkEngine();
  if (pEngine && GetFormEventRunner())
    GetFormEventRunner()->RunEvent(*pDoc, *pEngine, FormEvent::kSetDefault, nullptr);
}

void CMDISchemaView::OnClearAll()
{
  RefreshFieldSymbols(false);
  const int nMode = GetWindowMode();
  if (nMode == 3 || nMode == 4)
    return;
  ClearFields(true, false, false);
}

void CMDISchemaView::ClearAll() { OnClearAll(); }

void CMDISchemaView::ClearFields(bool bMarkModified, bool bSymbolsOnly, bool bSkipTables)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    if (!pField)
      break;
    if (IsPagedOrTable(*pField, bSkipTables))
      continue;
    const ZQInternalId id = pField->GetFieldId();
    if (id == kApplicationList || id == kApplicationList2 || pField->IsGlobalField())
      continue;
    if (!bSymbolsOnly) {
      pField->ClearValue();
      pField->SetModified(bMarkModified);
    }
    if (SymbolBase* pSymbol = GetFieldSymbol(pField)) {
      m_bClearingSymbols = true;
      pSymbol->ClearValue();
      m_bClearingSymbols = false;
      pSymbol->Invalidate();
    }
  }
  if (fields.GetCount() > 0 && bMarkModified) {
    pDoc->SetModifiedFlag(TRUE);
    m_bEdited = true;
  }
}

void CMDISchemaView::CollectQueryFields(CFieldIdTextList& pairs, bool bHiddenPass)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  if (!bHiddenPass) {
    RefreshFieldSymbols(false);
    pairs = CFieldIdTextList();
  }
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& f = *fields.GetItem(i);
    const ZQInternalId id = f.GetFieldId();
    if (!f.GetField() || !f.GetField()->AsDataField() || id == CCSFieldInstance::kSearchBarField)
      continue;
    if (f.IsHidden() != bHiddenPass)
      continue;
    CGNString text;
    if (SymbolBase* pSymbol = GetFieldSymbol(&f)) {
      pSymbol->GetValueText(text);
    } else {
      if (id == kStatusHistory)
        continue;
      f.GetValueText(text);
    }
    CCSValue* pValue = f.GetValue();
    if (!pValue || pValue->IsNull()) {
      CGNString trimmed;
      text.LeftRightTrim(trimmed);
      if (trimmed.IsEmpty())
        continue;
      const CGNString* pOperator = f.GetPendingOperator();
      if (pOperator && trimmed == *pOperator) {
        pairs.AddItem(CZQInternalId(id), trimmed);
        continue;
      }
      // A rest that stands for no value (such as "$NULL$") is a search
      // for null: the typed text goes to the server as it is.
      CGNString rest = trimmed;
      if (pOperator && strncmp(rest, *pOperator, pOperator->GetLength()) == 0)
        rest = static_cast<const char*>(rest) + pOperator->GetLength();
      CGNString restTrimmed;
      rest.LeftRightTrim(restTrimmed);
      ExpandKeywordText(restTrimmed, pSchema, nullptr, true);
      if (restTrimmed.IsEmpty())
        pairs.AddItem(CZQInternalId(id), trimmed);
      continue;
    }
    if (!f.IsSelection()) {
      CGNString trimmed;
      text.RightTrim(trimmed);
      text = trimmed;
    }
    NarrowDigits(f, text);
    ConvertKeywordReferences(text, true);
    pairs.AddItem(CZQInternalId(id), text);
  }
  if (!bHiddenPass)
    CollectQueryFields(pairs, true);
}

void CMDISchemaView::CollectSharedGlobalFields(CCSFieldInstanceList& list, CCSFieldInstance* pField)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& f = *fields.GetItem(i);
    if (f.IsFirstGlobalRange() && (!pField || pField->GetFieldId() == f.GetFieldId()))
      list.Append(std::make_unique<CCSFieldInstance>(f));
  }
}

void CMDISchemaView::TakeGlobalFieldValue(CCSFieldInstance& source)
{
  if (m_bGlobalsPending || !source.IsFirstGlobalRange())
    return;
  CZQValueStruct value;
  source.GetValueForServer(value);
  SetFieldValue(source.GetFieldId(), value);
}

void CMDISchemaView::TakeGlobalFieldValues(CCSFieldInstanceList& list, bool bForce)
{
  if (!m_bGlobalsPending && !bForce)
    return;
  for (int i = 0; i < list.GetCount(); ++i) {
    CCSFieldInstance& f = *list.GetItem(i);
    if (f.IsSecondGlobalRange())
      continue;
    CZQValueStruct value;
    f.GetValueForServer(value);
    SetFieldValue(f.GetFieldId(), value);
  }
  m_bGlobalsPending = false;
}
