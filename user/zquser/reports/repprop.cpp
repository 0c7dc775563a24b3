// The report property sheet's stand-in (see repprop.h).
#include "repprop.h"

CRepProp::CRepProp() : CQDKPropertySheet("") {}

CRepProp::~CRepProp() = default;

void CRepProp::SetDocument(CMDIQueryReportDoc* pDoc)
{
  m_pDoc = pDoc;
}

void CRepProp::LoadDefaults(const CReportDefinition&) {}

INT_PTR CRepProp::DoModal()
{
  return IDCANCEL;
}
