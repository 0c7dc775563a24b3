// Expanding character menus into plain lists: a list whose submenus are
// all lists is lent as it is; list and file menus are sent to the server;
// query, SQL, data-dictionary and server-side menus go through their own
// expansions, which send a changed copy of the menu. Also the holder of an
// expansion.
#include <cstdio>
#include <cstring>

#include "oskeepawake.h"
#include "zfcdecode.h"
#include "zfcmenu.h"
#include "zfcmsg.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"
#include "zqcopy.h"

namespace {

// The walk follows the structure's nesting, which the wire decoder and
// the definition reader bound.
bool IsListOfLists(const ZQCharMenuStruct& menu)
{
  if (menu.menuType != ZQCHAR_MENU_LIST)
    return false;
  for (uint32_t i = 0; i < menu.u.menuList.numItems; ++i) {
    const ZQCharMenuItemStruct& item = menu.u.menuList.items[i];
    if (item.menuType == ZQMENU_TYPE_MENU && item.u.childMenu && !IsListOfLists(*item.u.childMenu))
      return false;
  }
  return true;
}

// A request built from a copy of a menu; freed once, whatever the outcome.
struct MenuRequest {
  ZQCharMenuStruct menu{};
  bool bCopied = false;
  explicit MenuRequest(const ZQCharMenuStruct& src) : bCopied(CopyZQCharMenuStruct(&menu, &src) == 0) {}
  ~MenuRequest()
  {
    if (bCopied)
      FreeZQCharMenuStruct(&menu, false);
  }
};

}  // namespace

ZQCharMenuStruct* CZQExpandedMenu::Allocate()
{
  Release();
  m_pMenu = static_cast<ZQCharMenuStruct*>(ZQCalloc(1, sizeof(ZQCharMenuStruct)));
  m_bOwned = m_pMenu ? 1 : 0;
  return m_pMenu;
}

void CZQExpandedMenu::Borrow(ZQCharMenuStruct* pMenu)
{
  Release();
  m_pMenu = pMenu;
}

ZQCharMenuList* CZQExpandedMenu::GetList() const
{
  return m_pMenu && m_pMenu->menuType == ZQCHAR_MENU_LIST ? &m_pMenu->u.menuList : nullptr;
}

void CZQExpandedMenu::Release()
{
  if (m_bOwned && m_pMenu) {
    OSKeepAwake awake(1);
    FreeZQCharMenuStruct(m_pMenu, true);
  }
  m_pMenu = nullptr;
  m_bOwned = 0;
}

bool CZQMenu::CallExpand(CZQServer& server, ZQCharMenuStruct* pRequest, CZQExpandedMenu& out,
                         CZQStatusList& status)
{
  OSKeepAwake awake(1);
  ZQCharMenuStruct* pOut = out.Allocate();
  if (!pOut) {
    status.RemoveAll(true);
    status.AddMessage(kMsgNoMemory, ZQRETURN_ERROR);
    return false;
  }
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQExpandCharMenu(server.GetControl(), pRequest, pOut, &apiStatus);
  }
  zfcserver::HandOver(apiStatus, status);
  return rc < ZQRETURN_ERROR;
}

bool CZQMenu::Expand(CZQServer& server, CZQExpandedMenu& out, CZQStatusList& status)
{
  if (IsListOfLists(m_menu)) {
    out.Borrow(&m_menu);
    return true;
  }
  if (m_menu.menuType != ZQCHAR_MENU_LIST && m_menu.menuType != ZQCHAR_MENU_FILE)
    return true;
  return CallExpand(server, &m_menu, out, status);
}

bool CZQMenu::ExpandQuery(CZQServer& server, CZQExpandedMenu& out, CZQQualifier& qualifier,
                          CZQStatusList& status)
{
  if (m_menu.menuType != ZQCHAR_MENU_QUERY)
    return false;
  MenuRequest request(m_menu);
  if (!request.bCopied)
    return false;
  ZQCharMenuQueryStruct& q = request.menu.u.menuQuery;
  if (strcmp(q.server, "@") == 0)
    snprintf(q.server, sizeof q.server, "%s", m_serverName.GetName());
  FreeZQQualifierStruct(&q.qualifier, false);
  q.qualifier = ZQQualifierStruct{};
  const ZQQualifierStruct* pTree = qualifier.GetZQQualifierStruct();
  if (pTree && CloneZQQualifierStruct(&q.qualifier, pTree) != 0)
    return false;
  return CallExpand(server, &request.menu, out, status);
}

bool CZQMenu::ExpandSql(CZQServer& server, CZQExpandedMenu& out, const char* pszCommand,
                        CZQStatusList& status)
{
  if (m_menu.menuType != ZQCHAR_MENU_SQL)
    return false;
  MenuRequest request(m_menu);
  if (!request.bCopied)
    return false;
  ZQCharMenuSQLStruct& s = request.menu.u.menuSQL;
  ZQFree(s.sqlCommand);
  size_t n = pszCommand ? strlen(pszCommand) : 0;
  s.sqlCommand = static_cast<char*>(ZQMalloc(n + 1));
  if (!s.sqlCommand)
    return false;
  memcpy(s.sqlCommand, pszCommand ? pszCommand : "", n + 1);
  return CallExpand(server, &request.menu, out, status);
}

bool CZQMenu::ExpandDataDictionary(CZQServer& server, CZQExpandedMenu& out, const char* pszServer,
                                   const char* pszForm, CZQStatusList& status)
{
  if (m_menu.menuType != ZQCHAR_MENU_DATA_DICTIONARY)
    return false;
  MenuRequest request(m_menu);
  if (!request.bCopied)
    return false;
  ZQCharMenuDDStruct& d = request.menu.u.menuDD;
  snprintf(d.server, sizeof d.server, "%s", CZQServerNameType(pszServer).GetName());
  if (d.structType == ZQCHAR_MENU_DD_FIELD)
    snprintf(d.u.fieldDefn.schema, sizeof d.u.fieldDefn.schema, "%s", CZQNameType(pszForm).GetName());
  return CallExpand(server, &request.menu, out, status);
}

bool CZQMenu::ExpandServerSide(CZQServer& server, CZQExpandedMenu& out, const CZQMenu& request,
                               CZQStatusList& status)
{
  if (m_menu.menuType != ZQCHAR_MENU_SS)
    return false;
  MenuRequest copy(request.m_menu);
  if (!copy.bCopied)
    return false;
  return CallExpand(server, &copy.menu, out, status);
}
