// What the form view's mode changes in the window itself: the access
// states of the fields after the symbol build, the scroll sizes of a new
// view, and the advanced search bar emptied with the fields.
#include "formview.h"

#include "csfldinst.h"
#include "formdoc.h"
#include "querybar.h"
#include "zfcschma.h"

namespace {

constexpr int kReadOnly = 0, kReadWrite = 1;

}  // namespace

bool IsFieldOfOption(CCSFieldInstance& field, int nOption)
{
  CZQDataField* pData = field.GetField() ? field.GetField()->AsDataField() : nullptr;
  return pData && pData->GetOption() == nOption;
}

bool CMDIFormView::CreateFieldSymbols(bool bRebuild, bool)
{
  if (m_nMode < 1 || m_nMode > 5)
    return CMDISchemaView::CreateFieldSymbols(bRebuild, false);
  const bool bBuilt = CMDISchemaView::CreateFieldSymbols(bRebuild, false);
  if (bBuilt)
    ApplyModeAccess();
  if (m_nMode == 5 && m_hWnd)
    Invalidate();
  return bBuilt;
}

void CMDIFormView::ApplyModeAccess()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& field = *fields.GetItem(i);
    CZQBaseField* pDef = field.GetField();
    if (!pDef)
      continue;
    if (m_nMode == 3) {
      // A page field's symbol is a page, whose tab stays usable.
      if (!pDef->AsTrimField() && !pDef->AsControlField() && pDef->GetFieldType() != kFieldTypePage)
        SetFieldAccessState(field, kReadOnly);
    } else if (IsFieldOfOption(field, CZQDataField::kOptionSystem)) {
      SetFieldAccessState(field, m_nMode == 2 ? kReadWrite : kReadOnly);
    }
  }
}

void CMDIFormView::SetToDefaults(bool bClearFirst)
{
  CMDISchemaView::SetToDefaults(bClearFirst);
  if (CQueryLineBar* pBar = m_nMode == 2 ? GetQueryBar() : nullptr)
    pBar->Clear();
}

void CMDIFormView::ClearAll()
{
  CMDISchemaView::ClearAll();
  if (CQueryLineBar* pBar = GetQueryBar())
    pBar->Clear();
}

void CMDIFormView::OnInitialUpdate()
{
  CMDISchemaView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(100, 100));
  if (CMDIFormDoc* pDoc = m_nMode == 1 ? GetDocument() : nullptr)
    pDoc->SetModifiedFlag(FALSE);
}
