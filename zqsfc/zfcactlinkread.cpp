// Reads an active link from the "begin active link" section of a server's
// definition text. Each action gets the key number of the definition (its
// timestamp and name) for the values the server keeps enciphered, and the
// server's export version. The run-if qualification may continue over
// lines that repeat its key.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "zfcactlink.h"
#include "zfcactnkeys.h"
#include "zfcdeftext.h"

namespace zfcactlinkread {

const char kKeyName[] = "   name           : ";
const char kKeyTimestamp[] = "   timestamp      : ";
const char kKeyOrder[] = "   actlink-order  : ";
const char kKeyForm[] = "   schema-name    : ";
const char kKeyMask[] = "   actlink-mask   : ";
const char kKeyControl[] = "   actlink-control: ";
const char kKeyFocus[] = "   actlink-focus  : ";
const char kKeyEnable[] = "   enable         : ";
const char kKeyInterval[] = "   interval       : ";
const char kKeyQuery[] = "   actlink-query  : ";

// The number after the third "\" of the value; false when the value has
// fewer.
bool ReadInterval(const char* pszLine, uint32_t& interval)
{
  const char* p = pszLine + kDefinitionKeyLength;
  for (int n = 0; n < 3; ++n) {
    while (*p && *p != '\\' && *p != '\n')
      ++p;
    if (*p != '\\')
      return false;
    ++p;
  }
  interval = uint32_t(strtoul(p, nullptr, 10));
  return true;
}

}  // namespace zfcactlinkread

bool CZQActiveLink::ParseAction(const char** ppszCursor, CZQStatusList* pStatus, CZQActionList& list)
{
  std::unique_ptr<CZQActionStruct> pAction(new (std::nothrow) CZQActionStruct());
  if (!pAction)
    return false;
  pAction->SetKeyNumber(int32_t(ZQDefinitionKeyNumber(GetName(), m_timestamp)));
  pAction->SetExportVersion(m_exportVersion);
  if (!pAction->ParseActionDefinition(ppszCursor, pStatus) || !list.AddNoCopy(pAction.get()))
    return false;
  pAction.release();
  return true;
}

bool CZQActiveLink::ParseActiveLinkDefinition(const char** ppszCursor, CZQStatusList* pStatus)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p || strncmp(p, "begin active link", 17) != 0)
    return false;
  CGNString text;
  while (p && *p) {
    *ppszCursor = p;
    if (MatchDefinitionLine(p, "end", 3)) {
      NextDefinitionLine(&p);
      *ppszCursor = p;
      return true;
    }
    if (MatchDefinitionLine(p, "   action {", 11) || MatchDefinitionLine(p, "   else {", 9)) {
      bool bElse = MatchDefinitionLine(p, "   else {", 9);
      bool ok = ParseAction(&p, pStatus, bElse ? m_elseActions : m_ifActions);
      *ppszCursor = p;
      if (!ok)
        return false;
      continue;
    }
    if (MatchDefinitionKey(p, zfcactlinkread::kKeyQuery)) {
      const char* pRun = p;
      if (JoinRepeatedKeyLines(&pRun, text, zfcactlinkread::kKeyQuery)) {
        const char* pQuery = static_cast<const char*>(text) + kDefinitionKeyLength;
        if (!m_qualifier.ParseText(&pQuery, pStatus))
          return false;
        p = pRun;
        continue;
      }
      const char* pQuery = p + kDefinitionKeyLength;
      if (!m_qualifier.ParseText(&pQuery, pStatus))
        return false;
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyName)) {
      ReadDefinitionText(p, text);
      SetName(text);
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyTimestamp)) {
      m_timestamp = ReadDefinitionId(p);
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyOrder)) {
      m_order = uint32_t(ReadDefinitionNumber(p));
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyForm)) {
      ReadDefinitionText(p, text);
      SetFormName(text);
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyMask)) {
      m_executeMask = uint32_t(ReadDefinitionNumber(p));
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyControl)) {
      m_controlField = ReadDefinitionId(p);
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyFocus)) {
      m_focusField = ReadDefinitionId(p);
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyEnable)) {
      m_enable = ReadDefinitionNumber(p) != 0 ? 1 : 0;
    } else if (MatchDefinitionKey(p, zfcactlinkread::kKeyInterval)) {
      zfcactlinkread::ReadInterval(p, m_interval);
    }
    NextDefinitionLine(&p);
  }
  *ppszCursor = p;
  return true;
}
