// The report window's template and the making of a new report window (see
// reportwindow.h).
#include "reportwindow.h"

#include "afxdoc.h"
#include "afxmdi.h"
#include "replist.h"
#include "reportdoc.h"
#include "reportframe.h"
#include "zquserres.h"

CMultiDocTemplate& GetReportWindowTemplate()
{
  static CMultiDocTemplate s_template(IDR_REPORT_WINDOW, RUNTIME_CLASS(CMDIQueryReportDoc),
                                      RUNTIME_CLASS(CMDIQueryReportWnd), RUNTIME_CLASS(CRepList));
  // The template is no application's: it loads its menu itself, which each
  // report window puts on the main window's bar while it is active.
  static const bool s_bLoaded = (s_template.LoadTemplate(), true);
  (void)s_bLoaded;
  return s_template;
}

CMDIQueryReportDoc* NewReportWindow()
{
  CMultiDocTemplate& tmpl = GetReportWindowTemplate();
  auto* pDoc = static_cast<CMDIQueryReportDoc*>(tmpl.CreateNewDocument());
  if (!pDoc)
    return nullptr;
  CFrameWnd* pFrame = tmpl.CreateNewFrame(pDoc, nullptr);
  if (!pFrame) {
    delete pDoc;
    return nullptr;
  }
  tmpl.InitialUpdateFrame(pFrame, pDoc, TRUE);
  return pDoc;
}
