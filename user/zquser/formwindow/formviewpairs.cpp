// The field texts the form view's flows carry as (field id, text) pairs:
// collected from the window and applied to it again (a new search or
// submit window that takes the last one's values), and the pairs a macro
// step records.
#include "formview.h"

#include "csfldinst.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "formdoc.h"
#include "symbase.h"
#include "zfcopenwnd.h"
#include "zfcschma.h"

void GetRecordedText(CCSFieldInstance& field, const CGNString& text, CGNString& recorded)
{
  int nKeyword = 0;
  if (ParseKeywordReference(text, nKeyword, true)) {
    recorded.sprintf("$-%d$", nKeyword);
    return;
  }
  if (field.IsSelection()) {
    if (CCSValue* pValue = field.GetValue()) {
      pValue->FormatForDisplay(recorded);
      return;
    }
  }
  recorded = text;
}

void CMDIFormView::CollectFieldTexts(CFieldIdTextList& pairs, bool bSystem, bool bGlobal, bool bValueText)
{
  pairs = CFieldIdTextList();
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& f = *fields.GetItem(i);
    if (!f.GetField() || !f.GetField()->AsDataField() || (f.IsGlobalField() && !bGlobal))
      continue;
    if (!bSystem && IsFieldOfOption(f, CZQDataField::kOptionSystem))
      continue;
    SymbolBase* pSymbol = GetFieldSymbol(&f);
    if (!pSymbol && !bValueText)
      continue;
    CGNString text;
    if (pSymbol)
      pSymbol->GetValueText(text);
    else
      f.GetValueText(text);
    pairs.AddItem(CZQInternalId(f.GetFieldId()), text);
  }
}

void CMDIFormView::ApplyFieldTexts(CFieldIdTextList& pairs, bool bDefault)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& f = *fields.GetItem(i);
    if (!f.GetField() || !f.GetField()->AsDataField())
      continue;
    for (int n = 0; n < pairs.GetCount(); ++n) {
      CZQInternalId id;
      CGNString text;
      if (!pairs.GetAt(n, id, text) || id.GetId() != f.GetFieldId())
        continue;
      if (SymbolBase* pSymbol = GetFieldSymbol(&f))
        pSymbol->SetValueText(text);
      else if (bDefault)
        f.SetValueFromText(text, 0);
      break;
    }
  }
  RefreshFieldSymbols(false);
  UpdateBanner();
  if (m_hWnd)
    Invalidate();
}

void CMDIFormView::CollectRecordedPairs(CFieldIdTextList& pairs, bool bValueText)
{
  CFieldIdTextList all;
  CollectFieldTexts(all, false, true, bValueText);
  pairs = CFieldIdTextList();
  for (int i = 0; i < all.GetCount(); ++i) {
    CZQInternalId id;
    CGNString text, recorded;
    CCSFieldInstance* pField = all.GetAt(i, id, text) ? FindField(id.GetId()) : nullptr;
    if (!pField || text.IsEmpty())
      continue;
    GetRecordedText(*pField, text, recorded);
    pairs.AddItem(id, recorded);
  }
}

void CMDIFormView::ClearModifyAllFlags()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr)
    pSchema->SetAllModified(false);
}

void CMDIFormView::ClearSystemFields()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& f = *fields.GetItem(i);
    if (!IsFieldOfOption(f, CZQDataField::kOptionSystem) || !GetFieldSymbol(&f))
      continue;
    f.ClearValue();
    f.SetModified(false);
    UpdateFieldSymbol(&f, false);
  }
}
