// CUsrCharMenu: a field's character menu as the edit symbols walk it. The
// menu is expanded from the form's menu table when the symbol asks for its
// root; the item handles point into the expansion, which lives until the
// next expansion or the symbol goes.
#pragma once

#include <map>
#include <utility>

#include "genstr.h"
#include "zfcmenu.h"

class CCSFieldInstance;
class CMDISchemaView;
class CZQServer;

// The connection to the server of the field's form; null without one.
CZQServer* FormServer(CCSFieldInstance& field);

class CUsrCharMenu {
public:
  // The first item of the field's expanded menu; null when it has none,
  // after the reasons were shown once through the window's session.
  void* Expand(CMDISchemaView& view, CCSFieldInstance& field);
  static BOOL GetLabel(void* item, CGNString& text);
  void* GetChild(void* item);
  void* GetNext(void* item);
  static BOOL GetValue(void* item, CGNString& text);

private:
  // The first item of a list, each of its items recorded with its place.
  void* Index(const ZQCharMenuList& list);

  CZQExpandedMenu m_expanded;
  std::map<const void*, std::pair<const ZQCharMenuList*, uint32_t>> m_places;
};
