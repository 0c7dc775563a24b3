// The MDI child frames of the two customize windows. The customize view's
// frame adds the layout toolbar along its top and the field property bar
// along its bottom; the customize defaults frame adds nothing. Both name
// their view's window once it exists.
#pragma once

#include "afxbars.h"
#include "custpropedit.h"
#include "schemawnd.h"

class CMDICustViewWnd : public CMDISchemaWnd {
  DECLARE_DYNCREATE(CMDICustViewWnd)

public:
  // Null while the bar could not be made.
  CCustViewPropEditor* GetPropertyBar() { return m_propBar.m_hWnd ? &m_propBar : nullptr; }
  CToolBar& GetLayoutToolBar() { return m_layoutBar; }

  // The base frame, the layout toolbar (-1 without it) and the property
  // bar (the frame stays without it).
  int OnCreateFrame(LPCREATESTRUCTA cs) override;

protected:
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* pContext) override;

  CToolBar m_layoutBar;
  CCustViewPropEditor m_propBar;
};

class CMDICustDefaultsWnd : public CMDISchemaWnd {
  DECLARE_DYNCREATE(CMDICustDefaultsWnd)

protected:
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* pContext) override;
};
