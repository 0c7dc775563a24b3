// The dialog form's document and view.
#include "dlgschema.h"

#include "zfclist.h"

IMPLEMENT_DYNCREATE(CDlgSchemaView, CMDIFormView)
IMPLEMENT_DYNCREATE(CDlgSchemaDoc, CMDIFormDoc)

void CDlgSchemaView::SetupDialog(CAppAdapter* pSession, CMDISchemaView*, const char* pszForm,
                                 const CZQFieldAssignList&, const CZQFieldAssignList& output)
{
  m_pSession = pSession;
  m_form = pszForm;
  m_output = output;
}

BOOL CDlgSchemaDoc::OpenDialogForm(const char* pszForm, const char* pszServer, CZQNameType& name, BOOL,
                                   const char* pszView)
{
  CZQStatusList status;
  const bool bHeld = IsHold();
  SetHold(true);
  // The cached definition, checked against the server, as a form window's.
  const bool bOpened = OpenForm(pszForm, pszServer, status, 1, pszView, false, true, false, false, false, 1, false,
                                false, false, false, nullptr, true, "");
  SetHold(bHeld);
  if (!bOpened)
    return FALSE;
  CGNString title;
  GetViewLabel(206, title);
  name.SetName(title);
  return TRUE;
}

void CDlgSchemaDoc::SetMode(CAppAdapter* pSession, BOOL)
{
  AttachSession(pSession, 1, GetView());
}
