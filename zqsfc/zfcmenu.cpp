// Character menus: construction and copies (the API's deep copy of the
// structure), the load from a server, the kind-checked accessors and the
// owning list. The definition-text reader is in zfcmenuread.cpp, the
// expansions in zfcmenuexpand.cpp.
#include "zfcmenu.h"

#include <cstdio>
#include <cstring>

#include "oskeepawake.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zqcopy.h"
#include "zfcsrvimpl.h"

CZQMenu::CZQMenu(const CGNString& name) : CZQNamedObject(name) {}

CZQMenu::CZQMenu(const CZQMenu& src) : CZQNamedObject(src.GetName())
{
  CopyFrom(src);
}

CZQMenu& CZQMenu::operator=(const CZQMenu& src)
{
  if (this != &src) {
    SetName(src.GetName());
    CopyFrom(src);
  }
  return *this;
}

CZQMenu::~CZQMenu()
{
  OSKeepAwake awake(1);
  ReleaseMenu();
}

void CZQMenu::ReleaseMenu()
{
  if (m_bLoaded || m_menu.menuType != ZQCHAR_MENU_NONE)
    FreeZQCharMenuStruct(&m_menu, false);
  m_menu = ZQCharMenuStruct{};
  m_bLoaded = 0;
}

// A structure that cannot be copied whole leaves the copy empty.
void CZQMenu::CopyFrom(const CZQMenu& src)
{
  ReleaseMenu();
  if (CopyZQCharMenuStruct(&m_menu, &src.m_menu) != 0)
    m_menu = ZQCharMenuStruct{};
  m_bLoaded = src.m_bLoaded;
  m_timestamp = src.m_timestamp;
  m_refreshCode = src.m_refreshCode;
  m_menuType = src.m_menuType;
  m_exportVersion = src.m_exportVersion;
}

bool CZQMenu::LoadFromServer(CZQServer& server, CZQStatusList& status)
{
  OSKeepAwake awake(1);
  if (!*GetName())
    return false;
  ReleaseMenu();
  uint32_t refreshCode = 0;
  char* pszHelp = nullptr;
  char* pszDiary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner{}, lastChanged{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetCharMenu(server.GetControl(), GetName(), &refreshCode, &m_menu, &pszHelp, &timestamp, owner,
                       lastChanged, &pszDiary, nullptr, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);
  if (rc >= ZQRETURN_ERROR) {
    ReleaseMenu();
    ZQFree(pszHelp);
    ZQFree(pszDiary);
    return false;
  }
  m_bLoaded = 1;
  m_changeRecord.SetOwner(owner);
  m_changeRecord.SetLastUpdateTime(uint32_t(timestamp));
  m_changeRecord.SetLastChangedBy(lastChanged);
  SetHelpText(pszHelp);
  SetStoredName(GetName());
  m_timestamp = uint32_t(timestamp);
  m_refreshCode = refreshCode;
  m_menuType = m_menu.menuType;
  ZQFree(pszHelp);
  ZQFree(pszDiary);
  return true;
}

bool CZQMenu::GetQueryQualifier(CZQQualifier& qualifier) const
{
  if (!Loaded(ZQCHAR_MENU_QUERY))
    return false;
  qualifier.Assign(m_menu.u.menuQuery.qualifier);
  return true;
}

bool CZQMenu::GetQueryInfo(CZQNameType& form, ZQInternalId& labelField, ZQInternalId& valueField,
                           bool& bSortOnLabel) const
{
  if (!Loaded(ZQCHAR_MENU_QUERY))
    return false;
  const ZQCharMenuQueryStruct& q = m_menu.u.menuQuery;
  form.SetName(q.schema);
  labelField = q.labelField[0];
  valueField = q.valueField;
  bSortOnLabel = q.sortOnLabel != 0;
  return true;
}

bool CZQMenu::GetQueryFormName(CZQNameType& form) const
{
  if (!Loaded(ZQCHAR_MENU_QUERY))
    return false;
  form.SetName(m_menu.u.menuQuery.schema);
  return true;
}

bool CZQMenu::SetQueryFormName(const char* pszForm)
{
  if (!Loaded(ZQCHAR_MENU_QUERY))
    return false;
  CZQNameType form(pszForm);
  snprintf(m_menu.u.menuQuery.schema, sizeof m_menu.u.menuQuery.schema, "%s", form.GetName());
  return true;
}

bool CZQMenu::GetQueryServerName(CZQServerNameType& server) const
{
  if (!Loaded(ZQCHAR_MENU_QUERY))
    return false;
  server.SetName(m_menu.u.menuQuery.server);
  return true;
}

bool CZQMenu::SetQueryServerName(const char* pszServer)
{
  if (!Loaded(ZQCHAR_MENU_QUERY))
    return false;
  CZQServerNameType server(pszServer);
  snprintf(m_menu.u.menuQuery.server, sizeof m_menu.u.menuQuery.server, "%s", server.GetName());
  return true;
}

bool CZQMenu::GetSqlCommand(CGNString& command) const
{
  if (!Loaded(ZQCHAR_MENU_SQL))
    return false;
  command = m_menu.u.menuSQL.sqlCommand ? m_menu.u.menuSQL.sqlCommand : "";
  return true;
}

bool CZQMenu::GetServerSideFormName(CZQNameType& form) const
{
  if (!Loaded(ZQCHAR_MENU_SS))
    return false;
  form.SetName(m_menu.u.menuSS.schema ? m_menu.u.menuSS.schema : "");
  return true;
}

bool CZQMenuList::Add(CZQMenu* pMenu)
{
  if (pMenu && AddItem(reinterpret_cast<intptr_t>(pMenu)))
    return true;
  delete pMenu;
  return false;
}

bool CZQMenuList::Insert(int i, CZQMenu* pMenu)
{
  if (pMenu && i >= 0 && i <= GetCount() && InsertItem(i, reinterpret_cast<intptr_t>(pMenu)))
    return true;
  delete pMenu;
  return false;
}
