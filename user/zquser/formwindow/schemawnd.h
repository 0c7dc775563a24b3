// CMDISchemaWnd: the MDI child frame the customize windows' frames derive
// from. It holds the frame's form toolbar and creates itself through a
// virtual hook that the derived frames extend with their own bars.
#pragma once

#include "afxmdi.h"
#include "schematoolbar.h"

class CMDISchemaWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CMDISchemaWnd)

public:
  CSchemaToolBar& GetSchemaToolBar() { return m_toolBar; }

  // WM_CREATE: the MDI child frame with its view, then the form toolbar
  // along its top; 0, or -1 when the frame or its view cannot be made.
  virtual int OnCreateFrame(LPCREATESTRUCTA cs);

protected:
  int OnCreate(LPCREATESTRUCTA cs) override { return OnCreateFrame(cs); }
  // The view from the creation context; false when it cannot be made.
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* pContext) override;

  CSchemaToolBar m_toolBar;
};
