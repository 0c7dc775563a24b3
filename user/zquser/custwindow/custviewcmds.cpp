// The customize view's layout commands over the design selection: align,
// align to grid, z-order, show grid, grid size, expand, select all, the
// view size and the labels of a selection field.
#include "csfldinst.h"
#include "csschema.h"
#include "custlayoutdlg.h"
#include "custview.h"
#include "formdoc.h"
#include "selfdenum.h"
#include "symsession.h"
#include "zfcpropid.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zquserres.h"
#include "zfcvuilist.h"

namespace {

// The align kinds of the symbol main list, by command.
int AlignKind(UINT id)
{
  switch (id) {
  case ID_ALIGN_LEFT: return 1;
  case ID_ALIGN_VALUE_LEFT: return 2;
  case ID_ALIGN_RIGHT: return 3;
  case ID_ALIGN_VALUE_RIGHT: return 4;
  case ID_ALIGN_CENTER: return 5;
  case ID_ALIGN_TOP: return 6;
  case ID_ALIGN_BOTTOM: return 7;
  default: return 0;
  }
}

// One walk of the z-order commands.
struct ZOrderWalk {
  bool bFront;
  uint32_t vui;
  HWND window;
  int handled = 0;
};

BOOL MoveOneInZOrder(SymbolBase* pSymbol, void* data)
{
  auto& walk = *static_cast<ZOrderWalk*>(data);
  auto* pField = static_cast<CCSFieldInstance*>(pSymbol->GetUserData());
  if (!pField || !pField->GetField() || !pField->GetField()->HasDisplayInstance(walk.vui))
    return FALSE;
  SymbolList* pParent = pSymbol->GetParent();
  if (!pParent)
    return FALSE;
  UINT lowest = 0, highest = 0;
  pParent->GetZOrderRange(&lowest, &highest);
  const int z = walk.bFront ? int(highest) + 1 : int(lowest) - 1;
  pSymbol->SetZOrder(z);
  pParent->ApplyZOrder(FALSE);
  SetDisplayNumber(*pField->GetField(), walk.vui, ZQProp::kInstanceOwn, z);
  RECT r = pSymbol->GetBoundsRect();
  const POINT scroll = pParent->GetScrollPosition();
  OffsetRect(&r, -scroll.x, -scroll.y);
  InflateRect(&r, 10, 10);
  ::InvalidateRect(walk.window, &r, TRUE);
  ++walk.handled;
  return TRUE;
}

}  // namespace

void CMDICustomizeView::OnAlign(UINT id)
{
  if (!m_pSymbolList || m_pSymbolList->GetDesignSelectionCount() < 2)
    return;
  m_pSymbolList->AlignSelected(m_hWnd, AlignKind(id));
  Invalidate();
  MarkModified();
}

void CMDICustomizeView::OnUpdateAlign(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(m_pSymbolList && m_pSymbolList->GetDesignSelectionCount() > 1);
}

void CMDICustomizeView::OnGridAlign(UINT id)
{
  if (!m_pSymbolSession)
    return;
  SymbolOptions& options = m_pSymbolSession->GetOptions();
  options.alignEdge = int(id - ID_GRID_ALIGN_NONE);
  options.alignOn = id != ID_GRID_ALIGN_NONE;
}

void CMDICustomizeView::OnUpdateGridAlign(CCmdUI* pCmdUI)
{
  if (!m_pSymbolSession)
    return pCmdUI->Enable(FALSE);
  const SymbolOptions& options = m_pSymbolSession->GetOptions();
  const int edge = int(pCmdUI->m_nID - ID_GRID_ALIGN_NONE);
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(edge == 0 ? (!options.alignOn || options.alignEdge == 0) : (options.alignOn && options.alignEdge == edge));
}

bool CMDICustomizeView::CanChangeZOrder(bool bFront)
{
  if (!m_pSymbolList)
    return false;
  const int count = m_pSymbolList->GetDesignSelectionCount();
  if (count > 1)
    return !m_pSymbolList->AnyMarkedHasWindow();
  SymbolBase* pSymbol = count == 1 ? m_pSymbolList->GetFirstMarked() : nullptr;
  SymbolList* pParent = pSymbol ? pSymbol->GetParent() : nullptr;
  if (!pParent || pSymbol->GetKind() == 3 || pParent->CountOverlappingChildren(pSymbol) == 0)
    return false;
  UINT lowest = 0, highest = 0;
  pParent->GetZOrderRange(&lowest, &highest);
  return bFront ? UINT(pSymbol->GetZOrder()) < highest : UINT(pSymbol->GetZOrder()) > lowest;
}

void CMDICustomizeView::ChangeZOrder(bool bFront)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  SymbolBase* pFirst = m_pSymbolList ? m_pSymbolList->GetFirstMarked() : nullptr;
  if (!pFirst || !pSchema || !pFirst->GetParent())
    return;
  // Front walks up and back walks down, so the selection keeps its order.
  ZOrderWalk walk{bFront, pSchema->GetVuiId(), pFirst->GetParent()->GetHostWindow()};
  m_pSymbolList->ForEachSelected(&MoveOneInZOrder, &walk, bFront ? TRUE : FALSE);
  if (walk.handled)
    MarkModified();
}

void CMDICustomizeView::OnShowGrid()
{
  if (!m_pSymbolSession)
    return;
  SymbolOptions& options = m_pSymbolSession->GetOptions();
  options.showGrid = !options.showGrid;
  Invalidate();
}

void CMDICustomizeView::OnUpdateShowGridCustom(CCmdUI* pCmdUI)
{
  pCmdUI->Enable(m_pSymbolSession != nullptr);
  pCmdUI->SetCheck(m_pSymbolSession && m_pSymbolSession->GetOptions().showGrid);
}

void CMDICustomizeView::OnSelectAll()
{
  if (!m_pSymbolList)
    return;
  m_pSymbolList->SelectAll();
  Invalidate();
}

void CMDICustomizeView::OnViewSize()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CZQVui* pVui = pSchema ? pSchema->GetCurrentVui() : nullptr;
  CWnd* pFrame = GetParentFrame();
  if (!pVui || !pFrame || !m_pSymbolSession)
    return;
  RECT client;
  pFrame->GetClientRect(&client);
  int width = 0, height = 0;
  m_pSymbolSession->UnscalePoint(client.right - client.left, client.bottom - client.top - m_pBanner->GetHeight(),
                                 width, height, 9, 13);
  if (!pVui->m_pProps)
    pVui->m_pProps = std::make_unique<CZQPropList>();
  SetPropNumber(*pVui->m_pProps, ZQProp::kFormWidth, width);
  SetPropNumber(*pVui->m_pProps, ZQProp::kFormHeight, height);
  MarkModified();
}

void CMDICustomizeView::OnExpand()
{
  int horizontal = 100, vertical = 100;
  CSchemaExpand dlg(this, horizontal, vertical);
  if (dlg.DoModal() != IDOK || !m_pSymbolList)
    return;
  CClientDC dc(m_hWnd);
  m_pSymbolList->ScaleLayout(m_hWnd, dc.m_hDC, horizontal, vertical);
  MarkModified();
  RecomputeScrollSizes();
}

void CMDICustomizeView::OnGridSize()
{
  if (!m_pSymbolSession)
    return;
  CSchemaGrid dlg(this, *m_pSymbolSession);
  if (dlg.DoModal() == IDOK)
    Invalidate();
}

CCSFieldInstance* CMDICustomizeView::GetSelectionFieldToEdit() const
{
  if (!m_pSymbolList || m_pSymbolList->GetDesignSelectionCount() != 1)
    return nullptr;
  auto* pField = static_cast<CCSFieldInstance*>(m_pSymbolList->GetFirstMarked()->GetUserData());
  CZQBaseField* pBase = pField ? pField->GetField() : nullptr;
  return pBase && pBase->GetFieldType() == kFieldTypeEnum && pBase->AsDataField() ? pField : nullptr;
}

void CMDICustomizeView::OnEditSelectionField()
{
  CCSFieldInstance* pField = GetSelectionFieldToEdit();
  if (!pField)
    return;
  CZQNameList values, labels;
  pField->GetField()->AsDataField()->GetFieldLimit().GetEnumNames(values);
  CZQFieldLimit limit(pField->GetFieldLimit());
  limit.GetEnumNames(labels);
  CSelectFdEnumDialog dlg(this);
  dlg.SetValues(values);
  dlg.SetLabels(labels);
  if (dlg.DoModal() != IDOK)
    return;
  limit.SetEnumNames(dlg.GetLabels());
  pField->SetLocalizedSelectionNames(limit);
  UpdateFieldSymbol(pField, false);
  MarkModified();
}
