// The program's form windows (see formwindowtemplate.h).
#include "formwindowtemplate.h"

#include "afxmod.h"
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"

CFormWindowTemplate::CFormWindowTemplate(UINT nMenuId, UINT nAccelId)
    : m_template(nMenuId, RUNTIME_CLASS(CMDIFormDoc), RUNTIME_CLASS(CUserChildFrame), RUNTIME_CLASS(CMDIFormView))
{
  if (nAccelId)
    m_hAccel = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nAccelId));
}

CFormWindowTemplate::~CFormWindowTemplate()
{
  if (m_hAccel)
    ::DestroyAcceleratorTable(m_hAccel);
}

CMDIFormDoc* CFormWindowTemplate::NewFormWindow(int nMode)
{
  auto* pDoc = static_cast<CMDIFormDoc*>(m_template.CreateNewDocument());
  if (!pDoc)
    return nullptr;
  CFrameWnd* pFrame = m_template.CreateNewFrame(pDoc, nullptr);
  if (!pFrame) {
    delete pDoc;
    return nullptr;
  }
  // The form keys (Ctrl+Enter saves, F2 a new request...) reach the frame
  // while it is the active child.
  if (m_hAccel)
    pFrame->m_hAccelTable = m_hAccel;
  pDoc->GetFormView()->SetWindowMode(nMode);
  m_template.InitialUpdateFrame(pFrame, pDoc, TRUE);
  return pDoc;
}

void CFormWindowTemplate::CloseFormWindow(CMDIFormDoc& doc)
{
  if (CMDISchemaView* pView = doc.GetView())
    pView->GetParentFrame()->DestroyWindow();
}
