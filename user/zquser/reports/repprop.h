// CRepProp: the report window's property sheet, which edits the style the
// report document holds. This is a stand-in with the sheet's interface: it
// shows nothing and answers Cancel.
#pragma once

#include "qdkpropsheet.h"

class CMDIQueryReportDoc;
class CReportDefinition;

class CRepProp : public CQDKPropertySheet {
public:
  CRepProp();
  ~CRepProp() override;
  void SetDocument(CMDIQueryReportDoc* pDoc);
  void LoadDefaults(const CReportDefinition& def);
  INT_PTR DoModal() override;

private:
  CMDIQueryReportDoc* m_pDoc = nullptr;
};
