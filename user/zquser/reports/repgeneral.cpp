// The General page (see repgeneral.h).
#include "repgeneral.h"

#include "csmsg.h"
#include "reppropres.h"
#include "zfcmsgcat.h"

CRepGeneral::CRepGeneral() : CRepPage(IDD_REP_GENERAL) {}

void CRepGeneral::DoDataExchange(CDataExchange* dx)
{
  DDX_Text(dx, IDC_GEN_NAME, m_name);
  DDV_MaxChars(dx, m_name, 254);
  DDX_Text(dx, IDC_GEN_COMMENT, m_comment);
  DDV_MaxChars(dx, m_comment, 1024);
}

BOOL CRepGeneral::OnInitDialog()
{
  CRepPage::OnInitDialog();
  const CReportDefinition& def = Definition();
  // The temporary style's name is no name to edit.
  m_name = def.m_name == GetMessageText(IDS_NEW_REPORT_STYLE) ? "" : static_cast<const char*>(def.m_name);
  m_comment = static_cast<const char*>(def.m_comment);
  UpdateData(FALSE);
  return TRUE;
}

BOOL CRepGeneral::OnKillActive()
{
  if (!UpdateData(TRUE))
    return FALSE;
  CReportDefinition& def = Definition();
  if (!m_name.IsEmpty())
    def.m_name = static_cast<const char*>(m_name);
  def.m_comment = static_cast<const char*>(m_comment);
  return TRUE;
}
