// Slot names, the workspace's slot search and the cache files' first lines
// (see csslot.h and CUserWorkspace::FindCacheFile).
#include "csslot.h"

#include <cstdio>
#include <cstring>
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

// The form name of a field file: the first "name" line before its first
// "field {" line.
bool ReadFormName(const CGNString& path, CGNString& name)
{
  FILE* f = fopen(path, "rb");
  if (!f)
    return false;
  char line[1024];
  bool found = false;
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, kFieldStart, 7) == 0)
      break;
    if (strncmp(line, kNameKey, 20) == 0) {
      line[strcspn(line, "\r\n")] = 0;
      name.CopyNBytes(line + 20, unsigned(strnlen(line + 20, kMaxFormName)));
      found = true;
      break;
    }
  }
  fclose(f);
  return found;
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

bool ReadFirstLine(const CGNString& path, CGNString& line, int nMax)
{
  FILE* f = fopen(path, "rb");
  if (!f)
    return false;
  char buffer[1024];
  if (nMax >= int(sizeof buffer))
    nMax = sizeof buffer - 1;
  const size_t n = fread(buffer, 1, size_t(nMax), f);
  fclose(f);
  buffer[n] = 0;
  buffer[strcspn(buffer, "\r\n")] = 0;
  line = buffer;
  return true;
}

bool CUserWorkspace::FindCacheFile(CGNString& path, const char* pszForm, const char* pszServer, int nMode,
                                   const char* pszView, const char* pszFieldFile)
{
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
      if (!pszView || !*pszView)
        return true;
      CGNString line;
      const char* pszLocale = pConn ? pConn->GetControl()->locale : "";
      const CGNString key = ViewFileKey(pszView, pszLocale);
      if (ReadFirstLine(file, line, kMaxFirstLine) && strncmp(line, "#&", 2) == 0) {
        const int blank = line.StrChr(0, ' ');
        if (blank >= 0 && strncmp(static_cast<const char*>(line) + blank + 1, key, key.GetLength()) == 0)
          return true;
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
    CGNString line;
    if (!ReadFirstLine(file, line, kMaxFirstLine))
      continue;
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
    if (!IsCacheFileIntact(file))
      return false;
    CGNString formName;
    if (ReadFormName(file, formName) && formName == pszForm)
      return true;
  }
  path.Empty();
  return false;
}
