// The customize windows' frame base.
#include "schemawnd.h"

#include "afxframe.h"

IMPLEMENT_DYNCREATE(CMDISchemaWnd, CMDIChildWnd)

int CMDISchemaWnd::OnCreateFrame(LPCREATESTRUCTA cs)
{
  if (CMDIChildWnd::OnCreate(cs) == -1)
    return -1;
  if (m_toolBar.Create(this))
    AddControlBar(&m_toolBar);
  return 0;
}

BOOL CMDISchemaWnd::OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* pContext)
{
  // The window's view must exist: a frame without it fails its creation.
  return CFrameWnd::OnCreateClient(cs, pContext);
}
