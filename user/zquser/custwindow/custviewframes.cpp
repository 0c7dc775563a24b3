// The customize windows' frames.
#include "custviewframes.h"

#include "afxframe.h"
#include "custdefaults.h"
#include "custview.h"
#include "custwindowres.h"
#include "formdoc.h"

IMPLEMENT_DYNCREATE(CMDICustViewWnd, CMDISchemaWnd)
IMPLEMENT_DYNCREATE(CMDICustDefaultsWnd, CMDISchemaWnd)

namespace {

// The view the frame was made for, whose window takes its name.
template <class View>
View* NameFirstView(CFrameWnd& frame, UINT nameId)
{
  HWND hChild = ::GetWindow(frame.m_hWnd, GW_CHILD);
  for (; hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    if (auto* pView = dynamic_cast<View*>(CWnd::FromHandlePermanent(hChild))) {
      CString name;
      name.LoadString(nameId);
      pView->SetWindowText(name);
      return pView;
    }
  return nullptr;
}

}  // namespace

int CMDICustViewWnd::OnCreateFrame(LPCREATESTRUCTA cs)
{
  if (CMDISchemaWnd::OnCreateFrame(cs) == -1)
    return -1;
  // A button the mouse rests on shows its tip and its prompt.
  if (!m_layoutBar.Create(this,
                          WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY,
                          IDR_CUSTOMIZE_VIEW) ||
      !m_layoutBar.LoadToolBar(IDR_CUSTOMIZE_VIEW))
    return -1;
  AddControlBar(&m_layoutBar);
  // The bar joins the frame's bars itself; the frame stays without it.
  m_propBar.Create(this);
  RecalcLayout();
  return 0;
}

BOOL CMDICustViewWnd::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* pContext)
{
  CMDISchemaWnd::OnCreateClient(cs, pContext);
  if (auto* pView = NameFirstView<CMDICustomizeView>(*this, IDS_CUSTOMIZE_VIEW_WINDOW))
    m_propBar.SetDocument(pView->GetDocument());
  return TRUE;
}

BOOL CMDICustDefaultsWnd::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* pContext)
{
  CMDISchemaWnd::OnCreateClient(cs, pContext);
  NameFirstView<CMDICustDefaultsView>(*this, IDS_CUSTOMIZE_DEFAULTS_WINDOW);
  return TRUE;
}
