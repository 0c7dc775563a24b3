// The output file of a report run: opened for writing or appending, and for
// an XML append first rid of the closing line of its root element, so the
// new form block lands inside the same root. That rewrite goes through a
// copy beside the file which replaces it only when whole, so a failure
// leaves the earlier document as it was.
#include <string.h>

#include "csadapter.h"
#include "cscachefile.h"
#include "csmsg.h"
#include "csschema.h"
#include "csstaterr.h"
#include "reportengine.h"

namespace {

constexpr char kXmlRootEnd[] = "</zqsystem_xml_report>\n";

// The closing line of the root element, in any case, with either line end.
bool IsXmlRootEnd(const char* pszLine)
{
  const size_t n = sizeof kXmlRootEnd - 2;
  if (strncasecmp(pszLine, kXmlRootEnd, n) != 0)
    return false;
  return strcmp(pszLine + n, "\n") == 0 || strcmp(pszLine + n, "\r\n") == 0;
}

}  // namespace

bool CReportEngine::OpenReportFile(const CGNString& path, bool bAppend, CZQStatusList& status)
{
  m_bXmlAppend = bAppend;
  const bool bPrepared = !bAppend || m_work.m_nFormat != CReportDefinition::kXml || PrepareXmlAppend(path);
  if (bPrepared)
    m_pFile = fopen(path, bAppend ? "a+t" : "wt");
  if (m_pFile)
    return true;
  status.AddMessage(IDS_REPORT_TO_FILE_FAILED, ZQRETURN_ERROR);
  CCSStatusError(m_pForm->GetSession(), 0, status).Report();
  return false;
}

bool CReportEngine::PrepareXmlAppend(const CGNString& path)
{
  FILE* pIn = fopen(path, "rb");
  if (!pIn) {
    m_bXmlAppend = false;  // nothing to append to: a whole new document
    return true;
  }
  fseek(pIn, 0, SEEK_END);
  const long nSize = ftell(pIn);
  if (nSize < long(sizeof kXmlRootEnd - 1)) {
    fclose(pIn);
    m_bXmlAppend = false;
    return true;
  }
  rewind(pIn);
  CCSCacheFile copy(path);
  copy.OmitEndRecord();
  bool ok = copy.Open();
  char line[5000];
  while (ok && fgets(line, sizeof line, pIn))
    if (!IsXmlRootEnd(line))
      ok = copy.WriteText(line);
  if (ferror(pIn))
    ok = false;
  fclose(pIn);
  return ok && copy.Commit();
}
