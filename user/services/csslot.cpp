// Slot names, the workspace's slot search and the cache files' first lines
// (see csslot.h and CUserWorkspace::FindCacheFile).
#include "csslot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "cscachefile.h"
#include "csworkspace.h"
#include "osfile.h"
#include "zfcserver.h"

namespace {

// The longest first line and form name a slot search reads.
constexpr int kMaxFirstLine = 327;
constexpr int kMaxFormName = 254;
const char kNameKey[] = "   name           : ";
const char kFieldStart[] = "field {";

bool Exists(const CGNString& path)
{
  struct _stat st;
  return OSFileStat(path, st) == 0;
}

// The line at p (n bytes there) without its line end, to a NUL.
CGNString LineAt(const char* p, size_t n)
{
  size_t length = 0;
  while (length < n && p[length] && p[length] != '\r' && p[length] != '\n')
    ++length;
  CGNString line;
  line.CopyNBytes(p, unsigned(length));
  return line;
}

// The form name of a field file's bytes: the first "name" line before its
// first "field {" line. Lines are read in pieces of at most 1023 bytes.
bool ReadFormName(const std::string& bytes, CGNString& name)
{
  constexpr size_t kPiece = 1023;
  for (size_t at = 0; at < bytes.size();) {
    const size_t lineEnd = bytes.find('\n', at);
    const size_t n = std::min(lineEnd == std::string::npos ? bytes.size() - at : lineEnd + 1 - at, kPiece);
    const char* line = bytes.data() + at;
    at += n;
    if (n >= 7 && memcmp(line, kFieldStart, 7) == 0)
      return false;
    if (n >= 20 && memcmp(line, kNameKey, 20) == 0) {
      name = LineAt(line + 20, std::min(n - 20, size_t(kMaxFormName)));
      return true;
    }
  }
  return false;
}

}  // namespace

CCSSlotName MakeSlotName(const char* pszName)
{
  CGNString name(pszName && *pszName ? pszName : "x");
  CCSSlotName slot;
  const int n = int(name.GetNumChars());
  for (int i = 0; i < n; ++i) {
    char ch[16] = {};
    name.GetCodePageCharAt(i, ch);
    const bool keep = i == 0 ? name.IsAlphaAt(i) : name.IsAlphaNumAt(i);
    const char* piece = keep ? ch : "x";
    if (slot.base.GetLength() + strlen(piece) > 8)
      break;
    slot.base += piece;
    if (slot.base.GetLength() <= 5)
      slot.prefix = slot.base;
  }
  if (slot.base.GetLength() > 5)
    slot.digits = 3 + (5 - int(slot.prefix.GetLength()));
  else
    slot.prefix = slot.base;
  return slot;
}

bool SlotCandidate(const CCSSlotName& slot, int j, CGNString& out)
{
  if (j == 0) {
    out = slot.base;
    return true;
  }
  long last = 1;
  for (int i = 0; i < slot.digits; ++i)
    last *= 10;
  if (j >= last)
    return false;
  char number[16];
  snprintf(number, sizeof number, "%0*d", slot.digits, j);
  out = slot.prefix;
  out += number;
  return true;
}

CGNString FieldFileFirstLine(const char* pszServer, const char* pszUser)
{
  CGNString line("#&");
  line += pszServer;
  line += " ";
  line += pszUser;
  line += "\n";
  return line;
}

CGNString ViewFileKey(const char* pszView, const char* pszLocale)
{
  char text[512];
  snprintf(text, sizeof text, "%i\\%s\\%i\\%s\\", int(strlen(pszView)), pszView, int(strlen(pszLocale)),
           pszLocale);
  return CGNString(text);
}

CGNString ViewFileFirstLine(const char* pszView, const char* pszLocale)
{
  CGNString line("#&ADMIN ");
  line += ViewFileKey(pszView, pszLocale);
  line += "\n";
  return line;
}

CGNString FirstLineOf(const std::string& bytes, size_t nMax)
{
  return LineAt(bytes.data(), std::min(bytes.size(), nMax));
}

bool CUserWorkspace::FindCacheFile(CGNString& path, const char* pszForm, const char* pszServer, int nMode,
                                   const char* pszView, const char* pszFieldFile, std::string* pBytes)
{
  if (pBytes)
    pBytes->clear();
  CGNString folder;
  CGNString name = nMode == 0 ? CGNString(pszForm) : CGNString(pszView);
  if (nMode == 1) {
    CGNString file;
    CGNString(pszFieldFile).SplitFilePath(folder, file);
    // Without a view name the view takes the field file's slot, not its
    // file name.
    const int dot = file.ReverseFind(".");
    if (dot >= 0)
      file.Truncate(unsigned(dot));
    if (name.IsEmpty())
      name = file;
  }
  const CCSSlotName slot = MakeSlotName(name);
  CZQServer* pConn = GetServer(pszServer);
  CGNString candidate;
  for (int j = 0; SlotCandidate(slot, j, candidate); ++j) {
    if (nMode == 1) {
      path.MakeFilePath(folder, candidate);
      CGNString file = path;
      file += ".zqv";
      if (!Exists(file))
        return false;
      if (!pszView || !*pszView) {
        if (pBytes)
          ReadWholeFile(file, *pBytes);
        return true;
      }
      std::string bytes;
      const bool bRead = ReadWholeFile(file, bytes);
      const char* pszLocale = pConn ? pConn->GetControl()->locale : "";
      const CGNString key = ViewFileKey(pszView, pszLocale);
      const CGNString line = FirstLineOf(bytes, kMaxFirstLine);
      if (bRead && strncmp(line, "#&", 2) == 0) {
        const int blank = line.StrChr(0, ' ');
        if (blank >= 0 && strncmp(static_cast<const char*>(line) + blank + 1, key, key.GetLength()) == 0) {
          if (pBytes)
            *pBytes = std::move(bytes);
          return true;
        }
      }
      continue;
    }
    CGNString dir;
    dir.MakeFilePath(m_home, candidate);
    path.MakeFilePath(dir, candidate);
    if (!Exists(dir)) {
      OSCreateDirectory(dir);
      return false;
    }
    CGNString file = path;
    file += ".zqf";
    if (!Exists(file))
      return false;
    // Read once: the first line, the end record and the form name are
    // checked on the same bytes the caller then reads.
    std::string bytes;
    if (!ReadWholeFile(file, bytes))
      continue;
    const CGNString line = FirstLineOf(bytes, kMaxFirstLine);
    if (strncmp(line, "#&", 2) != 0)
      return false;
    const int blank = line.StrChr(0, ' ');
    CGNString server, user;
    if (blank < 0) {
      server.CopyNBytes(static_cast<const char*>(line) + 2, line.GetLength() - 2);
    } else {
      server.CopyNBytes(static_cast<const char*>(line) + 2, unsigned(blank - 2));
      user = static_cast<const char*>(line) + blank + 1;
    }
    bool serverMatch = server.IsEqualNoCase(CGNString(pszServer)) ||
                       (pConn && server.IsEqualNoCase(CGNString(pConn->GetServerName())));
    if (!serverMatch && server.Find(".") < 0) {
      CZQServer* pOther = GetServer(server);
      serverMatch = pConn && pOther && CGNString(pConn->GetServerName()).IsEqualNoCase(pOther->GetServerName());
    }
    if (!serverMatch || user != GetUserName())
      continue;
    // Ours but not trusted (cut or changed): the slot is exported again.
    if (!IsCacheTextIntact(bytes))
      return false;
    CGNString formName;
    if (ReadFormName(bytes, formName) && formName == pszForm) {
      if (pBytes)
        *pBytes = std::move(bytes);
      return true;
    }
  }
  path.Empty();
  return false;
}
