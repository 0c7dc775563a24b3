// The view base's side of its frame: the form toolbar, whose buttons'
// commands (56254-56319) and enabling the frame routes here, and the
// advanced search bar.
#include "childframe.h"
#include "csfldinst.h"
#include "csschema.h"
#include "formdoc.h"
#include "schemaview.h"
#include "schematoolbar.h"

CSchemaToolBar* CMDISchemaView::GetFormToolBar()
{
  auto* pFrame = dynamic_cast<CUserChildFrame*>(GetParentFrame());
  return pFrame ? &pFrame->GetToolBar() : nullptr;
}

void CMDISchemaView::OnToolBarButton(UINT nId)
{
  CSchemaToolBar* pBar = GetFormToolBar();
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  const ZQInternalId fieldId = pBar ? pBar->GetCommandFieldId(nId) : 0;
  if (!fieldId || !pSchema)
    return;
  HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i)
    CommitSymbolText(fields.GetItem(i));
  CActiveLinkEngine* pEngine = pDoc->GetActiveLinkEngine();
  if (pEngine && GetFormEventRunner())
    GetFormEventRunner()->RunEvent(*pDoc, *pEngine, FormEvent::kControl, FindField(fieldId));
  ::SetCursor(hOld);
}

bool CMDISchemaView::IsToolBarButtonEnabled(UINT nId)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (pDoc && pDoc->IsHold())
    return false;
  CSchemaToolBar* pBar = GetFormToolBar();
  return pBar && pBar->IsCommandEnabled(nId);
}

void CMDISchemaView::ShowQueryBar(bool bShow)
{
  if (auto* pFrame = dynamic_cast<CUserChildFrame*>(GetParentFrame()))
    pFrame->ShowQueryBar(bShow);
}
