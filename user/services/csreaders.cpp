// Readers of the definition cache files: values the export split over
// lines rejoined, the field file walked section by section into the entry
// (form, fields, character menus, containers), and a view file walked into
// the form's views and the fields' display parts, with the synthetic view
// of a file that holds none, and the active links of both kinds of file
// into the form's engine in run order. Every read failure adds message
// 1651.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "clclocale.h"
#include "cscachefile.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csschema.h"
#include "osfile.h"
#include "oskeepawake.h"
#include "zfcactlink.h"
#include "zfccontainer.h"
#include "zfcdeftext.h"
#include "zfcform.h"
#include "zfcmenu.h"
#include "zfcschma.h"
#include "zfcserver.h"

namespace {

constexpr std::string_view kSetFieldKey = "      set-field   : ";
constexpr std::string_view kDisplayInstanceKey = " display-instance : ";
constexpr std::string_view kJoinedKeys[] = {"   display-prop   : ", "   get-list-flds  : ", "   default        : ",
                                            "   help-text      : ", "      macro-text  : "};
const char kIdKey[] = "   id             : ";

// Compared in place: the C run time's comparison costs more than the loop
// on every line of a file.
template <size_t N>
bool Starts(const char* p, const char (&text)[N])
{
  if (!p)
    return false;
  for (size_t i = 0; i + 1 < N; ++i)
    if (p[i] != text[i])
      return false;
  return true;
}

// The next line at or after p that begins with the text; null for none.
template <size_t N>
const char* FindLine(const char* p, const char (&pszText)[N])
{
  while (p && *p) {
    if (Starts(p, pszText))
      return p;
    NextDefinitionLine(&p);
  }
  return nullptr;
}

bool Fail(CZQStatusList& status) { return AddBadDefinitionFile(status); }

// A form section without its type or permission items: the server gives
// both. It answers the permission only to administrators, but the type to
// every user, so others ask for the type alone.
void CompleteFromServer(CZQSchema& schema, CZQServer& server)
{
  schema.LoadSubAdminPermission(server);
  if (server.IsAdministrator() || server.IsSubAdministrator() || !*schema.m_name.GetName())
    return;
  OSKeepAwake awake(1);
  ZQCompoundSchema compound{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetSchema(server.GetControl(), schema.m_name.GetName(), &compound, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     &apiStatus);
  }
  if (rc < ZQRETURN_ERROR)
    schema.SetCompoundSchema(compound);
  FreeZQCompoundSchema(&compound, FALSE);
  FreeZQStatusList(&apiStatus, FALSE);
}

// The locale of a view file's first line "<n>\<view>\<n>\<locale>\" after
// its first blank; every length is checked against what the line holds.
CGNString FirstLineLocale(const char* pszText)
{
  const char* end = strchr(pszText, '\n');
  std::string line(pszText, end ? size_t(end - pszText) : strlen(pszText));
  size_t at = line.find(' ');
  CGNString locale;
  for (int part = 0; part < 2 && at != std::string::npos; ++part) {
    char* pAfter = nullptr;
    const unsigned long n = strtoul(line.c_str() + at + 1, &pAfter, 10);
    at = size_t(pAfter - line.c_str());
    if (at >= line.size() || line[at] != '\\' || n > line.size() - at - 1)
      return CGNString();
    if (part == 1) {
      std::string text = line.substr(at + 1, n);
      locale = text.substr(0, text.find('\\')).c_str();
    }
    at += 1 + n;
    if (at >= line.size() || line[at] != '\\')
      return CGNString();
  }
  CLCLocale::GetShortLocaleString(locale);
  return locale;
}

}  // namespace

bool AddBadDefinitionFile(CZQStatusList& status)
{
  CZQStatusStruct entry;
  entry.SetMessageType(ZQRETURN_ERROR);
  entry.SetMessageNum(kMsgBadDefinitionFile);
  entry.SetMessageText(kBadDefinitionFileText);
  status.Add(&entry);
  return false;
}

bool ReadDefinitionFile(const CGNString& path, CGNString& text)
{
  std::string bytes;
  return ReadWholeFile(path, bytes) && MakeDefinitionText(bytes, text);
}

namespace {

// The number after a line's key, read from the line alone (strtol would
// skip a line end and go on into the next line).
long KeyNumber(std::string_view line)
{
  char digits[32];
  const std::string_view value = line.substr(std::min(line.size(), size_t(kDefinitionKeyLength)));
  const size_t n = std::min(value.size(), sizeof digits - 1);
  memcpy(digits, value.data(), n);
  digits[n] = 0;
  return strtol(digits, nullptr, 10);
}

// The text of a file's bytes (to a NUL) with CR LF made LF and the
// continued values rejoined, in one pass; each line is taken in place
// without its line end, which is written as LF.
std::string JoinLines(const std::string& bytes)
{
  std::string out;
  out.reserve(bytes.size());
  // The key is the line's first 20 characters, its LF among them when it
  // is shorter.
  char key[kDefinitionKeyLength], previous[kDefinitionKeyLength];
  size_t previousLength = 0;
  long lastAssignment = 0;
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end && *p) {
    const char* q = p;
    while (q < end && *q && *q != '\n')
      ++q;
    const bool bLineFeed = q < end && *q == '\n';
    std::string_view body(p, size_t(q - p));
    p = q + bLineFeed;
    if (bLineFeed && !body.empty() && body.back() == '\r')
      body.remove_suffix(1);
    auto append = [&](std::string_view part) {
      out += part;
      if (bLineFeed)
        out += '\n';
    };
    size_t keyLength = std::min(body.size(), size_t(kDefinitionKeyLength));
    memcpy(key, body.data(), keyLength);
    if (keyLength < size_t(kDefinitionKeyLength) && bLineFeed)
      key[keyLength++] = '\n';
    const std::string_view keyText(key, keyLength);
    if (previousLength == 0 || keyText != std::string_view(previous, previousLength)) {
      memcpy(previous, key, keyLength);
      previousLength = keyLength;
      if (keyText == kSetFieldKey)
        lastAssignment = KeyNumber(body);
      append(body);
      continue;
    }
    bool bJoined = false;
    for (std::string_view joined : kJoinedKeys)
      bJoined = bJoined || keyText == joined;
    const bool bHasNewline = !out.empty() && out.back() == '\n';
    if (bJoined && bHasNewline) {
      out.pop_back();
      append(body.substr(kDefinitionKeyLength));
    } else if (keyText == kSetFieldKey) {
      const long n = KeyNumber(body);
      const size_t slash = body.find('\\', kDefinitionKeyLength);
      if (n == lastAssignment && slash != std::string_view::npos && bHasNewline) {
        out.pop_back();
        append(body.substr(slash + 1));
      } else {
        lastAssignment = n;
        append(body);
      }
    } else if (keyText == kDisplayInstanceKey && out.size() >= 2 && out.compare(out.size() - 2, 2, "&\n") == 0) {
      out.resize(out.size() - 2);
      append(body.substr(kDefinitionKeyLength));
    } else {
      append(body);
    }
  }
  return out;
}

}  // namespace

bool MakeDefinitionText(const std::string& bytes, CGNString& text)
{
  // An empty file holds no definition, as one that cannot be read.
  if (bytes.empty())
    return false;
  text = JoinLines(bytes).c_str();
  return true;
}

bool CCSSchemaDef::ReadMenuSection(const char** ppszCursor, CCSSchema* pRequester, bool bForced)
{
  CZQServer* pConn = GetServer();
  if (!pConn)
    return false;
  auto pMenu = std::make_unique<CZQMenu>();
  pMenu->SetExportVersion(uint32_t(pConn->GetExportVersion()));
  // The caller reports the file as unreadable; the parser's own reason
  // would only repeat it.
  CZQStatusList parseStatus;
  const char* q = *ppszCursor;
  if (!pMenu->ParseCharMenuDefinition(&q, parseStatus))
    return false;
  const char* end = FindLine(*ppszCursor, "end");
  CCSMenuFactory* pMenus = m_pSchemaFactory->GetMenuFactory();
  if (pMenus)
    pMenus->AddMenu(m_server.GetName(), std::move(pMenu), pRequester, bForced, bForced);
  *ppszCursor = end;
  return end != nullptr;
}

bool CCSSchemaDef::ReadFieldFile(const char* pszServer, const CGNString& path, CZQStatusList& status,
                                 CCSSchema* pRequester)
{
  std::string bytes;
  if (!ReadWholeFile(path, bytes))
    return Fail(status);
  return ReadFieldFile(pszServer, path, bytes, status, pRequester);
}

bool CCSSchemaDef::ReadFieldFile(const char* pszServer, const CGNString& path, const std::string& bytes,
                                 CZQStatusList& status, CCSSchema* pRequester)
{
  CZQServer* pConn = GetServer();
  if (!pConn)
    return Fail(status);
  m_pSchema.reset(new CZQSchema());
  m_pFields.reset(new CZQBaseFieldList());
  if (m_header.fileTime == 0) {
    struct _stat st;
    if (OSFileStat(path, st) != 0)
      return Fail(status);
    m_header.fileTime = long(st.st_mtime);
  }
  if (GetLoadTime() == 0)
    SetLoadTime(FactoryNow());
  CGNString text;
  if (!MakeDefinitionText(bytes, text))
    return Fail(status);
  const char* firstActiveLink = nullptr;
  const char* p = text;
  while (p && *p) {
    if (Starts(p, "begin active link")) {
      if (!firstActiveLink)
        firstActiveLink = p;
      // Without a menu after it the walk goes on at the next container,
      // never at one already read: a container between two active links
      // would otherwise be read again and again.
      const char* next = FindLine(p, "begin char menu");
      p = next ? next : FindLine(p, "begin container");
      continue;
    }
    if (Starts(p, "begin schema")) {
      const char* q = p;
      if (!m_pSchema->ParseSchemaDefinition(&q, &status))
        return Fail(status);
      if (!m_pSchema->HasTypeAndSubAdminKeys())
        CompleteFromServer(*m_pSchema, *pConn);
    } else if (Starts(p, "field {")) {
      std::unique_ptr<CZQBaseField> pField(ReadFieldDefinition(&p, pConn, &status));
      if (!pField)
        return Fail(status);
      pField->SetServerName(pszServer);
      pField->SetSchema(m_pSchema.get());
      if (!m_pFields->AddNoCopy(pField.get()))
        return Fail(status);
      pField.release();
    } else if (Starts(p, "begin char menu")) {
      if (!ReadMenuSection(&p, pRequester, false))
        return Fail(status);
    } else if (Starts(p, "begin container")) {
      auto pContainer = std::make_unique<CZQContainer>();
      const char* q = p;
      if (!pContainer->ParseContainerDefinition(&q))
        return Fail(status);
      m_containers.push_back(std::move(pContainer));
    }
    NextDefinitionLine(&p);
  }
  if (firstActiveLink && !ParseActiveLinks(firstActiveLink, status))
    return Fail(status);
  return m_pFields->ResolveFieldLinks(&status);
}

namespace {

// Each "begin active link" section from p on, read with the connection's
// export version and handed to take; false at the first that does not read.
template <class Take>
bool ReadActiveLinks(const char* p, CZQServer& server, CZQStatusList& status, Take take)
{
  while ((p = FindLine(p, "begin active link")) != nullptr) {
    auto pLink = std::make_unique<CZQActiveLink>();
    pLink->SetExportVersion(uint32_t(server.GetExportVersion()));
    if (!pLink->ParseActiveLinkDefinition(&p, &status))
      return false;
    take(std::move(pLink));
  }
  return true;
}

}  // namespace

bool CCSSchemaDef::ParseActiveLinks(const char* pszFirst, CZQStatusList& status)
{
  CZQServer* pConn = GetServer();
  if (!pConn)
    return false;
  CZQActiveLinkList& links = m_engine.GetActiveLinkList();
  const bool ok = ReadActiveLinks(pszFirst, *pConn, status, [&](std::unique_ptr<CZQActiveLink> p) {
    if (links.AddItem(p.get()))
      p.release();
  });
  links.Sort();
  return ok;
}

bool CCSSchemaDef::MergeViewActiveLinks(const char* pszFirst, CZQStatusList& status)
{
  CZQServer* pConn = GetServer();
  if (!pConn)
    return false;
  CZQActiveLinkList& links = m_engine.GetActiveLinkList();
  // A view's active link replaces the form's of the same name; one the form
  // lacks is not kept.
  const bool ok = ReadActiveLinks(pszFirst, *pConn, status, [&](std::unique_ptr<CZQActiveLink> p) {
    for (int i = 0; i < links.GetCount(); ++i) {
      if (strcmp(links.GetItem(i)->GetName(), p->GetName()) != 0)
        continue;
      links.RemoveAt(i);
      if (links.InsertItem(i, p.get()))
        p.release();
      return;
    }
  });
  links.Sort();
  return ok;
}

bool CCSSchemaDef::ParseView(const char** ppszCursor, const char* pszView, uint32_t* pId, int nPropMode, bool)
{
  const char* next = *ppszCursor;
  NextDefinitionLine(&next);
  const uint32_t id = Starts(next, kIdKey) ? ReadDefinitionId(next) : 0;
  if (pId)
    *pId = id;
  CZQVuiList& vuis = m_pSchema->GetVuiList();
  if (!vuis.ReadVui(ppszCursor))
    return false;
  CGNString name(pszView ? pszView : "");
  if (nPropMode == 0) {
    CGNString label;
    vuis.GetVuiLabel(id, label);
    name = label;
  }
  if (!name.IsEmpty()) {
    vuis.SetVuiCacheLabel(id, name);
    CZQServer* pConn = GetServer();
    if (!pConn)
      return false;
    name += "\\";
    name += pConn->GetControl()->locale;
    m_viewKeys.push_back(name);
  }
  return true;
}

bool CCSSchemaDef::AddSyntheticView(const char* pszLabel)
{
  if (!pszLabel || !*pszLabel)
    return false;
  char text[1024];
  snprintf(text, sizeof text,
           "vui  {\n%s%d\n   label          :  %s\n   display-prop   : 1\\20\\4\\%d\\%s\\\n}\n", kIdKey,
           int(m_pSchema->GetVuiList().GetDefaultVuiId()), pszLabel, int(strlen(pszLabel)), pszLabel);
  const char* p = text;
  return ParseView(&p, pszLabel, nullptr, 1, false);
}

bool CCSSchemaDef::ReadViewFile(const CGNString& path, const char* pszView, CZQStatusList& status,
                                CCSSchema* pRequester, int nPropMode, bool bViewExt)
{
  std::string bytes;
  if (!ReadWholeFile(path, bytes))
    return Fail(status);
  return ReadViewFile(bytes, pszView, status, pRequester, nPropMode, bViewExt);
}

bool CCSSchemaDef::ReadViewFile(const std::string& bytes, const char* pszView, CZQStatusList& status,
                                CCSSchema* pRequester, int nPropMode, bool bViewExt)
{
  CGNString text;
  if (!MakeDefinitionText(bytes, text))
    return Fail(status);
  m_propMode = nPropMode;
  const CGNString locale = FirstLineLocale(text);
  m_viewKeys.clear();
  bool bViewRead = false;
  const char* firstActiveLink = nullptr;
  const char* p = text;
  while (p && *p) {
    if (Starts(p, "end")) {
      // passed over
    } else if (Starts(p, "field {")) {
      const char* next = p;
      NextDefinitionLine(&next);
      CZQBaseField* pField = Starts(next, kIdKey) && m_pFields ? m_pFields->FindById(ReadDefinitionId(next)) : nullptr;
      if (pField) {
        if (!pField->ReadDisplayDefinition(&p, &status, true))
          return Fail(status);
      } else if (Starts(next, kIdKey)) {
        m_pSchema->SetDisplayChanged(true);
      }
    } else if (Starts(p, "vui  {")) {
      uint32_t id = 0;
      if (!ParseView(&p, pszView, &id, nPropMode, bViewExt))
        return Fail(status);
      m_pSchema->GetVuiList().SetVuiCacheLocale(id, locale);
      bViewRead = true;
      continue;
    } else if (Starts(p, "begin active link")) {
      if (!firstActiveLink)
        firstActiveLink = p;
      const char* menu = FindLine(p, "begin char menu");
      if (!menu)
        break;
      p = menu;
      continue;
    } else if (Starts(p, "begin char menu")) {
      if (!ReadMenuSection(&p, pRequester, true))
        return Fail(status);
    }
    NextDefinitionLine(&p);
  }
  if (firstActiveLink && !MergeViewActiveLinks(firstActiveLink, status))
    return Fail(status);
  if (!bViewRead && !AddSyntheticView(pszView))
    return Fail(status);
  return true;
}
