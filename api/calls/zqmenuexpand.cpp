// The expansion of character menus: ZQExpandCharMenu works on a copy of the
// caller's menu, which ExpandCharMenuInPlace expands level by level; a
// query menu is run on the server (procedure 55) and becomes the list of
// the items it finds; a file menu becomes the list its file gives;
// an SQL menu becomes the tree its rows give; server-side and
// data-dictionary menus are expanded by the server.
#include <winsock2.h>
#include <windows.h>

#include <string.h>

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqcopy.h"
#include "zqfree.h"
#include "zqmenu.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqmenucall.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubmenu.h"

namespace zqmenuexpand {

constexpr ServerCall kExpandQueryMenu{CallExpandQueryMenuV11, kListClass, kLongTimeout, ZQERR_TIMEOUT_READ,
                                      kFastClass};
constexpr ServerCall kExpandSSMenu{CallExpandSSMenuV11, kListClass, kLongTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kExpandDDMenu{CallExpandDataDictionaryMenuV11, kListClass, kLongTimeout, ZQERR_TIMEOUT_READ,
                                   kFastClass};

// The control record a menu's own server is asked with: the caller's, or
// a copy naming that server without the caller's cache id. "@" stands for
// the caller's server.
const ZQControlStruct *ControlFor(const char *server, const ZQControlStruct *control, ZQControlStruct *copy) {
  if (!server[0] || strcmp(server, "@") == 0 || strcmp(server, control->server) == 0) return control;
  *copy = *control;
  snprintf(copy->server, sizeof copy->server, "%s", server);
  copy->cacheId = 0;
  return copy;
}

// Asks the server to expand a server-side (108) or data-dictionary (118)
// menu: the menu is sent as a copy and replaced by the server's answer.
int ExpandOnServer(ApiSession &session, ZQControlStruct *control, ZQCharMenuStruct *menu, ZQStatusList *status) {
  const bool serverSide = menu->menuType == ZQCHAR_MENU_SS;
  ZQCharMenuStruct sent{};
  if (int32_t copied = CopyZQCharMenuStruct(&sent, menu)) return AddStatus(status, ZQRETURN_ERROR, copied, nullptr);
  FreeZQCharMenuStruct(menu, FALSE);
  *menu = {};
  const char *server = serverSide ? (sent.u.menuSS.server ? sent.u.menuSS.server : "") : sent.u.menuDD.server;
  ZQControlStruct copy{};
  auto *asked = const_cast<ZQControlStruct *>(ControlFor(server, control, &copy));
  auto take = [&](void *reply, ReplyWords *) {
    *menu = static_cast<ZQMenuResult *>(reply)->menu;
    static_cast<ZQMenuResult *>(reply)->menu = {};
    return true;
  };
  int result;
  if (serverSide) {
    ZQExpandSSMenuRequest request{};
    if ((result = PrepareCall(session, asked, kListClass, &request.control, status)) <= ZQRETURN_WARNING) {
      request.menu = sent.u.menuSS;
      result = CallServer(session, asked, kExpandSSMenu, &request, take, status);
    }
  } else {
    ZQExpandDataDictionaryMenuRequest request{};
    if ((result = PrepareCall(session, asked, kListClass, &request.control, status)) <= ZQRETURN_WARNING) {
      request.menu = sent;
      result = CallServer(session, asked, kExpandDDMenu, &request, take, status);
    }
  }
  FreeZQCharMenuStruct(&sent, FALSE);
  SecureZeroMemory(&copy, sizeof copy);
  return result;
}

}  // namespace zqmenuexpand

int ExpandQueryMenu(ApiSession &session, ZQControlStruct *control, const ZQCharMenuQueryStruct *query,
                    ZQCharMenuList *items, ZQStatusList *status) {
  *items = {};
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!query) return AddStatus(status, ZQRETURN_ERROR, ZQERR_MISSING_MENU, nullptr);
  ZQCharMenuStruct wrapped{};
  wrapped.menuType = ZQCHAR_MENU_QUERY;
  wrapped.u.menuQuery = *query;
  if ((result = CheckCharMenu(&wrapped, false, 0, status)) >= ZQRETURN_ERROR) return result;
  ZQExpandQueryMenuRequest request{};
  if ((result = PrepareCall(session, control, kListClass, &request.control, status)) > ZQRETURN_WARNING)
    return result;
  request.query = wrapped.u.menuQuery;
  return CallServer(
      session, control, zqmenuexpand::kExpandQueryMenu, &request,
      [&](void *reply, ReplyWords *) {
        *items = static_cast<ZQExpandQueryMenuResult *>(reply)->items;
        static_cast<ZQExpandQueryMenuResult *>(reply)->items = {};
        return true;
      },
      status);
}

int ExpandCharMenuInPlace(ApiSession &session, ZQControlStruct *control, ZQCharMenuStruct *menu,
                          ZQStatusList *status) {
  switch (menu->menuType) {
    case ZQCHAR_MENU_LIST: {
      ZQCharMenuList &list = menu->u.menuList;
      for (uint32_t i = 0; i < list.numItems; i++) {
        ZQCharMenuItemStruct &item = list.items[i];
        if (item.menuType != ZQMENU_TYPE_MENU || !item.u.childMenu) continue;
        int result = ExpandCharMenuInPlace(session, control, item.u.childMenu, status);
        if (result >= ZQRETURN_ERROR) return result;
      }
      return 0;
    }
    case ZQCHAR_MENU_QUERY: {
      ZQControlStruct copy{};
      auto *asked = const_cast<ZQControlStruct *>(zqmenuexpand::ControlFor(menu->u.menuQuery.server, control, &copy));
      ZQCharMenuList items{};
      int result = ExpandQueryMenu(session, asked, &menu->u.menuQuery, &items, status);
      if (result >= ZQRETURN_ERROR) {
        FreeZQCharMenuList(&items, FALSE);
        return result;
      }
      FreeZQCharMenuStruct(menu, FALSE);
      menu->menuType = ZQCHAR_MENU_LIST;
      menu->u.menuList = items;
      return 0;
    }
    case ZQCHAR_MENU_FILE: {
      int result = ExpandFileMenu(session, control, menu, status);
      return result > ZQRETURN_WARNING ? result : 0;
    }
    case ZQCHAR_MENU_SQL: {
      ZQControlStruct copy{};
      auto *asked = const_cast<ZQControlStruct *>(zqmenuexpand::ControlFor(menu->u.menuSQL.server, control, &copy));
      int result = ExpandSqlMenu(asked, menu, status);
      SecureZeroMemory(&copy, sizeof copy);
      return result > ZQRETURN_WARNING ? result : 0;
    }
    case ZQCHAR_MENU_SS:
    case ZQCHAR_MENU_DATA_DICTIONARY: {
      const bool serverSide = menu->menuType == ZQCHAR_MENU_SS;
      int result = zqmenuexpand::ExpandOnServer(session, control, menu, status);
      if (result >= ZQRETURN_ERROR) return result;
      // A server-side menu may come back as a query or SQL menu to run
      // here; how that goes does not change the result.
      if (serverSide && (menu->menuType == ZQCHAR_MENU_QUERY || menu->menuType == ZQCHAR_MENU_SQL))
        ExpandCharMenuInPlace(session, control, menu, status);
      return 0;
    }
    case ZQCHAR_MENU_NONE:
      return 0;
    default:
      menu->menuType = ZQCHAR_MENU_NONE;
      return AddStatus(status, ZQRETURN_ERROR, ZQCOPY_BAD_MENU, nullptr);
  }
}

extern "C" int ZQExpandCharMenu(ZQControlStruct *control, ZQCharMenuStruct *menu, ZQCharMenuStruct *expanded,
                                ZQStatusList *status) {
  if (expanded) *expanded = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckCharMenu(menu, false, 0, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordExpandCharMenuCall(menu); }, [&] { if (expanded) PrintZQCharMenuStruct("", expanded); });
  if (!expanded) return 0;
  // The preparation finds the login the expansion's calls use.
  ZQControlPart unused{};
  if ((result = call.Prepare(kFastClass, &unused)) > ZQRETURN_WARNING) return result;
  if (int32_t copied = CopyZQCharMenuStruct(expanded, menu)) {
    *expanded = {};
    return AddStatus(status, ZQRETURN_ERROR, copied, nullptr);
  }
  result = ExpandCharMenuInPlace(call.session(), control, expanded, status);
  if (result > ZQRETURN_WARNING) {
    // No half-expanded menu is left behind, whatever kind the failure left.
    FreeZQCharMenuStruct(expanded, FALSE);
    *expanded = {};
  }
  return result;
}
