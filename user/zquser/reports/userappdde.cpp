// The application's report transfer to another program, which the
// sessions' macro and workflow reports reach.
#include "ddetransfer.h"
#include "userapp.h"

bool CUserApp::TransferToApplication(const CReportOutput& output, CAppAdapter* pSession,
                                     const CGNString& application)
{
  return ::TransferToApplication(output, pSession, application);
}
