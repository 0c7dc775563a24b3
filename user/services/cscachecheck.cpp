// Whether a form definition entry, its field file or a table source's field
// file may still be used (see csvalidate.h for the server side): the scan
// of a field file's header data, the check of a field file before it is
// read, the check of a memory entry before a look-up hands it out, and the
// quick check of a table source file.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csfactry.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "csvalidate.h"
#include "zfcserver.h"

namespace {

// Lines of the header data are read to this length, the rest of a longer
// line as lines of their own.
constexpr int kHeaderLine = 327;

const char kExportVersionKey[] = "   export-version : ";
const char kNameKey[] = "   name           : ";
const char kTimestampKey[] = "   timestamp      : ";

bool Starts(const char* pszLine, const char* pszKey) { return strncmp(pszLine, pszKey, strlen(pszKey)) == 0; }

// The line without its line end.
void CutLineEnd(char* pszLine) { pszLine[strcspn(pszLine, "\r\n")] = 0; }

// The open file's first line: "#&", then the server name up to the first
// blank. False when the line is not one of ours.
bool ReadServerOfFirstLine(FILE* f, CGNString& server)
{
  char line[kHeaderLine + 1];
  if (!fgets(line, sizeof line, f) || strncmp(line, "#&", 2) != 0)
    return false;
  CutLineEnd(line);
  line[2 + strcspn(line + 2, " ")] = 0;
  server = line + 2;
  return true;
}

class CFileCloser {
public:
  explicit CFileCloser(FILE* f) : m_f(f) {}
  ~CFileCloser()
  {
    if (m_f)
      fclose(m_f);
  }
  CFileCloser(const CFileCloser&) = delete;
  CFileCloser& operator=(const CFileCloser&) = delete;

private:
  FILE* m_f;
};

// The owner session's connection for a server name.
CZQServer* ConnectionFor(const CCSFactory& factory, const char* pszServer)
{
  CAppAdapter* pOwner = factory.GetOwnerSession();
  return pOwner ? pOwner->GetWorkspace()->GetServer(pszServer) : nullptr;
}

}  // namespace

void CCSSchemaDef::ResetFileHeader() { m_header = CCSFileHeader(); }

bool CCSSchemaDef::ReadFileHeader(const CGNString& path, CGNString& server, CGNString& form)
{
  if (m_header.bRead) {
    server = m_server.GetName();
    form = GetName().GetName();
    return true;
  }
  FILE* f = fopen(path, "r");
  if (!f)
    return false;
  CFileCloser closer(f);
  CZQServer* pConn = nullptr;
  if (!ReadServerOfFirstLine(f, server) || !(pConn = ConnectionFor(*GetFactory(), server)))
    return false;
  enum { kNone, kSchema, kActiveLink, kMenu, kContainer } state = kNone;
  CCSFileHeader header;
  header.fileTime = m_header.fileTime;
  char line[kHeaderLine + 1];
  while (fgets(line, sizeof line, f)) {
    CutLineEnd(line);
    if (Starts(line, kExportVersionKey)) {
      if (!IsExportVersionAccepted(atoi(line + strlen(kExportVersionKey)), pConn->GetExportVersion()))
        return false;
    } else if (Starts(line, "begin schema")) {
      state = kSchema;
    } else if (Starts(line, "begin active link")) {
      ++header.linkCount;
      state = kActiveLink;
    } else if (Starts(line, "begin char menu")) {
      state = kMenu;
    } else if (Starts(line, "begin container")) {
      state = kContainer;
    } else if (Starts(line, kNameKey)) {
      const char* pszName = line + strlen(kNameKey);
      if (state == kSchema)
        form = pszName;
      else if (state == kMenu)
        header.menus.AddNoCopy(new CZQNameType(pszName));
      else if (state == kContainer)
        header.containers.AddNoCopy(new CZQNameType(pszName));
    } else if (Starts(line, kTimestampKey)) {
      const long t = atol(line + strlen(kTimestampKey));
      long* pNewest = state == kActiveLink ? &header.linkTime
                      : state == kMenu     ? &header.menuTime
                      : state == kContainer ? &header.containerTime
                                            : nullptr;
      if (state == kSchema)
        header.formTime = t;
      else if (pNewest && t > *pNewest)
        *pNewest = t;
      state = kNone;
    }
  }
  header.bRead = true;
  m_header = header;
  return true;
}

bool CCSSchemaDef::IsFileUpToDate(const CGNString& path)
{
  CGNString server, form;
  CZQServer* pConn = nullptr;
  if (!ReadFileHeader(path, server, form) || !(pConn = ConnectionFor(*GetFactory(), server)))
    return false;
  CCSFileHeader& h = m_header;
  const int result =
      ValidateCacheWithServer(*pConn, path, false, form, h.formTime, h.linkTime, h.linkCount, h.menuTime, h.menus,
                              h.fileTime, h.structSeen, h.groupSeen, h.containerTime, h.containers);
  if (result == 1) {
    SetLoadTime(FactoryNow());
    return true;
  }
  if (result == 0) {
    ResetFileHeader();
    return false;
  }
  long structSeen = 0, groupSeen = 0;
  if (CheckServerChangeTimes(*pConn, path, h.fileTime, structSeen, groupSeen) &&
      !(CheckFormTimestamp(*pConn, form, h.formTime) && CheckActiveLinks(*pConn, form, h.linkTime, h.linkCount) &&
        CheckCharMenus(*pConn, h.menuTime, h.menus))) {
    ResetFileHeader();
    return false;
  }
  h.structSeen = structSeen;
  h.groupSeen = groupSeen;
  SetLoadTime(FactoryNow());
  return true;
}

bool CCSSchemaDef::IsUpToDate(bool& bStale)
{
  CZQServer* pConn = GetServer();
  if (!pConn) {
    bStale = true;
    return false;
  }
  CCSFileHeader& h = m_header;
  const CGNString noPath;
  const char* pszForm = GetName().GetName();
  if (h.fileTime != 0) {
    const int result =
        ValidateCacheWithServer(*pConn, noPath, false, pszForm, h.formTime, h.linkTime, h.linkCount, h.menuTime,
                                h.menus, h.fileTime, h.structSeen, h.groupSeen, h.containerTime, h.containers);
    if (result == 1)
      return true;
    if (result == 0) {
      bStale = true;
      return false;
    }
    if (!CheckServerChangeTimes(*pConn, noPath, h.fileTime, h.structSeen, h.groupSeen))
      return true;
  }
  const long structSaved = h.structSeen, groupSaved = h.groupSeen;
  h.structSeen = h.groupSeen = 0;
  if (!h.bRead)
    return false;
  if (CheckFormTimestamp(*pConn, pszForm, h.formTime) && CheckActiveLinks(*pConn, pszForm, h.linkTime, h.linkCount) &&
      CheckCharMenus(*pConn, h.menuTime, h.menus)) {
    h.structSeen = structSaved;
    h.groupSeen = groupSaved;
    return true;
  }
  bStale = true;
  return false;
}

bool CCSSchemaFactory::IsTableSourceFileUpToDate(const CGNString& path)
{
  FILE* f = fopen(path, "r");
  if (!f)
    return false;
  CGNString server, form;
  CZQServer* pConn = nullptr;
  bool bSchema = false;
  bool bHasTime = false;
  long formTime = 0;
  int nVersion = -1;
  {
    CFileCloser closer(f);
    if (!ReadServerOfFirstLine(f, server) || !(pConn = ConnectionFor(*this, server)))
      return false;
    char line[kHeaderLine + 1];
    while (nVersion < 0 && fgets(line, sizeof line, f)) {
      CutLineEnd(line);
      if (Starts(line, "begin schema")) {
        bSchema = true;
      } else if (Starts(line, kExportVersionKey)) {
        nVersion = atoi(line + strlen(kExportVersionKey));
      } else if (Starts(line, kTimestampKey)) {
        if (bSchema) {
          formTime = atol(line + strlen(kTimestampKey));
          bHasTime = true;
        }
        bSchema = false;
      } else if (bSchema && Starts(line, kNameKey)) {
        form = line + strlen(kNameKey);
      }
    }
  }
  if (nVersion < 0 || !IsExportVersionAccepted(nVersion, pConn->GetExportVersion()))
    return false;
  CZQNameList none;
  long fileTime = 0, structSeen = 0, groupSeen = 0;
  const int result = ValidateCacheWithServer(*pConn, path, true, form, bHasTime ? formTime : 0, 0, 0, 0, none,
                                             fileTime, structSeen, groupSeen, 0, none);
  if (result >= 0)
    return result == 1;
  if (!CheckServerChangeTimes(*pConn, path, fileTime, structSeen, groupSeen))
    return true;
  return formTime != 0 && CheckFormTimestamp(*pConn, form, formTime);
}
