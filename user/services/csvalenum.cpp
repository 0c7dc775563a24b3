// Values that name things by number: selections by their names, group
// lists by the groups of the form's server (see csvalue.h).
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csschema.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "csvalue.h"
#include "zfcserver.h"

bool FindSelectionIndex(CZQNameList& names, const char* pszText, uint32_t& index)
{
  int n = names.Find(pszText, true);
  if (n >= 0) {
    index = uint32_t(n);
    return true;
  }
  const char* p = pszText;
  while (*p == ' ')
    ++p;
  if (!isdigit(static_cast<unsigned char>(*p)))
    return false;
  char* pEnd = nullptr;
  errno = 0;
  unsigned long number = strtoul(p, &pEnd, 10);
  if (errno == ERANGE || number > 0xFFFFFFFFul)
    return false;
  while (*pEnd == ' ')
    ++pEnd;
  if (*pEnd)
    return false;
  index = uint32_t(number);
  return true;
}

// ---- selections ----

void CCSEnumValue::ParseText(const char* pszText, const CCSFieldInstance*, int)
{
  CZQNameList names;
  names.Assign(GetEnumNames());
  uint32_t index = 0;
  if (FindSelectionIndex(names, pszText, index))
    SetEnum(index);
  else
    SetError(kMsgUnknownSelection, pszText, 0);
}

void CCSEnumValue::FormatForDisplay(CGNString& text)
{
  // The base's display text of any other type comes back here.
  if (GetDataType() == ZQDATA_TYPE_ENUM) {
    GetDisplayText(text);
    if (!text.IsEmpty())
      return;
  }
  CCSValue::FormatForDisplay(text);
}

void CCSEnumValue::ToText(CGNString& text, CCSSchema*)
{
  FormatForDisplay(text);
}

// ---- group lists ----

CCSGroupValue::CCSGroupValue(const char* pszServer, CAppAdapter* pSession, bool bRead, bool bDynamic)
    : CCSGroupValue()
{
  m_server = pszServer ? pszServer : "";
  m_pSession = pSession;
  m_bRead = bRead;
  m_bDynamic = bDynamic;
}

namespace {

// The first name of the group with the id, or null.
const char* GroupName(const ZQGroupInfoList& groups, ZQInternalId id)
{
  for (uint32_t i = 0; i < groups.numItems; ++i) {
    const ZQGroupInfoStruct& g = groups.items[i];
    if (g.groupId == id && g.groupName.numItems && g.groupName.items)
      return g.groupName.items[0];
  }
  return nullptr;
}

}  // namespace

// Without the read flag the ids stay as they are.
void CCSGroupValue::ToText(CGNString& text, CCSSchema* pForm)
{
  CCSValue::ToText(text, pForm);
  if (!pForm || !m_bRead || text.IsEmpty())
    return;
  CAppAdapter* pSession = m_pSession ? m_pSession : pForm->GetSession();
  const char* pszServer = m_server.IsEmpty() ? pForm->GetServerName().GetName() : static_cast<const char*>(m_server);
  CZQServer* pServer = pSession ? pSession->GetWorkspace()->GetServer(pszServer) : nullptr;
  ZQGroupInfoList* pGroups = nullptr;
  if (!pServer || !pServer->LoadGroups(pGroups, false) || !pGroups)
    return;
  CGNString named;
  const char* p = text;
  while (*p) {
    const char* pEnd = strchr(p, ';');
    size_t n = pEnd ? size_t(pEnd - p) : strlen(p);
    CGNString item;
    item.CopyNBytes(p, unsigned(n));
    char* pDigitsEnd = nullptr;
    unsigned long id = strtoul(item, &pDigitsEnd, 10);
    const char* pszName =
        !item.IsEmpty() && !*pDigitsEnd ? GroupName(*pGroups, ZQInternalId(id)) : nullptr;
    named += pszName ? CGNString(pszName) : item;
    if (!pEnd)
      break;
    named += ";";
    p = pEnd + 1;
  }
  text = named;
}
