// Whether a form definition entry, its field file or a table source's field
// file may still be used (see csvalidate.h for the server side): the scan
// of a field file's header data, the check of a field file before it is
// read, the check of a memory entry before a look-up hands it out, and the
// quick check of a table source file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "csfactry.h"
#include "cscachefile.h"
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

// The lines of a file's bytes as fgets gives them from the file opened in
// text mode: CR LF as LF, at most kHeaderLine characters (the rest of a
// longer line comes as the next line), Ctrl+Z as the end. Each is taken
// without its line end (cut at its first CR or LF).
class CHeaderLines {
public:
  explicit CHeaderLines(const std::string& bytes) : m_bytes(bytes) {}

  // False at the end.
  bool Next();
  template <size_t N>
  bool Starts(const char (&key)[N]) const
  {
    return m_length >= N - 1 && memcmp(m_line, key, N - 1) == 0;
  }
  // What follows the key.
  template <size_t N>
  const char* After(const char (&)[N]) const
  {
    return m_line + N - 1;
  }

private:
  const std::string& m_bytes;
  size_t m_at = 0;
  char m_line[kHeaderLine + 1];
  size_t m_length = 0;
};

bool CHeaderLines::Next()
{
  // One pass over the bytes: the C run time's search functions would cost
  // more than the loop. The line ends at its first CR, LF or NUL.
  size_t used = 0;
  m_length = std::string::npos;
  while (used < kHeaderLine && m_at < m_bytes.size() && m_bytes[m_at] != '\x1a') {
    char c = m_bytes[m_at++];
    if (c == '\r' && m_at < m_bytes.size() && m_bytes[m_at] == '\n')
      c = m_bytes[m_at++];
    if (m_length == std::string::npos && (c == '\r' || c == '\n' || c == 0))
      m_length = used;
    m_line[used++] = c;
    if (c == '\n')
      break;
  }
  if (m_length == std::string::npos)
    m_length = used;
  m_line[m_length] = 0;
  return used > 0;
}

// The first line: "#&", then the server name up to the first blank. False
// when the line is not one of ours.
bool ReadServerOfFirstLine(CHeaderLines& lines, CGNString& server)
{
  if (!lines.Next() || !lines.Starts("#&"))
    return false;
  const char* pszServer = lines.After("#&");
  server.CopyNBytes(pszServer, unsigned(strcspn(pszServer, " ")));
  return true;
}

// The owner session's connection for a server name.
CZQServer* ConnectionFor(const CCSFactory& factory, const char* pszServer)
{
  CAppAdapter* pOwner = factory.GetOwnerSession();
  return pOwner ? pOwner->GetWorkspace()->GetServer(pszServer) : nullptr;
}

}  // namespace

void CCSSchemaDef::ResetFileHeader() { m_header = CCSFileHeader(); }

bool CCSSchemaDef::ReadFileHeader(const std::string& bytes, CGNString& server, CGNString& form)
{
  if (m_header.bRead) {
    server = m_server.GetName();
    form = GetName().GetName();
    return true;
  }
  CHeaderLines lines(bytes);
  CZQServer* pConn = nullptr;
  if (!ReadServerOfFirstLine(lines, server) || !(pConn = ConnectionFor(*GetFactory(), server)))
    return false;
  enum { kNone, kSchema, kActiveLink, kMenu, kContainer } state = kNone;
  CCSFileHeader header;
  header.fileTime = m_header.fileTime;
  while (lines.Next()) {
    if (lines.Starts(kExportVersionKey)) {
      if (!IsExportVersionAccepted(atoi(lines.After(kExportVersionKey)), pConn->GetExportVersion()))
        return false;
    } else if (lines.Starts("begin schema")) {
      state = kSchema;
    } else if (lines.Starts("begin active link")) {
      ++header.linkCount;
      state = kActiveLink;
    } else if (lines.Starts("begin char menu")) {
      state = kMenu;
    } else if (lines.Starts("begin container")) {
      state = kContainer;
    } else if (lines.Starts(kNameKey)) {
      const char* pszName = lines.After(kNameKey);
      if (state == kSchema)
        form = pszName;
      else if (state == kMenu)
        header.menus.AddNoCopy(new CZQNameType(pszName));
      else if (state == kContainer)
        header.containers.AddNoCopy(new CZQNameType(pszName));
    } else if (lines.Starts(kTimestampKey)) {
      const long t = atol(lines.After(kTimestampKey));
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

bool CCSSchemaDef::IsFileUpToDate(const CGNString& path, const std::string& bytes)
{
  CGNString server, form;
  CZQServer* pConn = nullptr;
  if (!ReadFileHeader(bytes, server, form) || !(pConn = ConnectionFor(*GetFactory(), server)))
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
  std::string bytes;
  if (!ReadWholeFile(path, bytes))
    return false;
  CGNString server, form;
  CZQServer* pConn = nullptr;
  bool bSchema = false;
  bool bHasTime = false;
  long formTime = 0;
  int nVersion = -1;
  {
    CHeaderLines lines(bytes);
    if (!ReadServerOfFirstLine(lines, server) || !(pConn = ConnectionFor(*this, server)))
      return false;
    while (nVersion < 0 && lines.Next()) {
      if (lines.Starts("begin schema")) {
        bSchema = true;
      } else if (lines.Starts(kExportVersionKey)) {
        nVersion = atoi(lines.After(kExportVersionKey));
      } else if (lines.Starts(kTimestampKey)) {
        if (bSchema) {
          formTime = atol(lines.After(kTimestampKey));
          bHasTime = true;
        }
        bSchema = false;
      } else if (bSchema && lines.Starts(kNameKey)) {
        form = lines.After(kNameKey);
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
