// Character menus: CZQMenu holds the API menu structure of one menu
// definition, loaded from a server, read from a "begin char menu" section
// of definition text, and expanded by the server into a plain list;
// CZQExpandedMenu holds an expansion (owned, or the menu's own structure
// when it is a plain list already); CZQMenuList owns its menus.
// Saving menus to a server is not here: no caller needs it yet.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zfclist.h"
#include "zfcobject.h"
#include "zfcstrct.h"
#include "zqapi.h"

class CZQQualifier;
class CZQServer;

class CZQExpandedMenu {
public:
  CZQExpandedMenu() = default;
  CZQExpandedMenu(const CZQExpandedMenu&) = delete;
  CZQExpandedMenu& operator=(const CZQExpandedMenu&) = delete;
  ~CZQExpandedMenu() { Release(); }

  // Releases what is held, then holds a new zeroed structure of its own;
  // null when memory runs out.
  ZQCharMenuStruct* Allocate();
  // Releases what is held, then points at pMenu without owning it.
  void Borrow(ZQCharMenuStruct* pMenu);
  ZQCharMenuStruct* GetMenu() const { return m_pMenu; }
  // The items when the held structure is a list; null otherwise.
  ZQCharMenuList* GetList() const;
  bool IsOwned() const { return m_bOwned != 0; }
  // Frees an owned structure; a borrowed one is only forgotten.
  void Release();

private:
  uint32_t m_bOwned = 0;
  ZQCharMenuStruct* m_pMenu = nullptr;
};

class CZQMenu : public CZQNamedObject {
public:
  explicit CZQMenu(const CGNString& name = CGNString());
  // Copies name, loaded flag, timestamp, refresh code, menu type, export
  // version and a deep copy of the structure; not the server name, help
  // text or change record.
  CZQMenu(const CZQMenu& src);
  CZQMenu& operator=(const CZQMenu& src);
  ~CZQMenu() override;

  // A menu has nothing to reload.
  bool Refresh() override { return true; }

  // The status list holds exactly the call's status afterwards.
  bool LoadFromServer(CZQServer& server, CZQStatusList& status);
  // Reads a "begin char menu" section. Keys after the menu lines are not
  // read. A failed read leaves the menu empty and not loaded.
  bool ParseCharMenuDefinition(const char** ppszCursor, CZQStatusList& status);

  // A list of lists is lent to out without a server call; list and file
  // menus are expanded by the server; the other kinds are left to their own
  // expansions below (true, nothing done).
  bool Expand(CZQServer& server, CZQExpandedMenu& out, CZQStatusList& status);
  // Each is false at once for a menu of another kind. A query server "@"
  // stands for the menu's own server.
  bool ExpandQuery(CZQServer& server, CZQExpandedMenu& out, CZQQualifier& qualifier,
                   CZQStatusList& status);
  bool ExpandSql(CZQServer& server, CZQExpandedMenu& out, const char* pszCommand, CZQStatusList& status);
  bool ExpandDataDictionary(CZQServer& server, CZQExpandedMenu& out, const char* pszServer,
                            const char* pszForm, CZQStatusList& status);
  // Sends the structure that request holds.
  bool ExpandServerSide(CZQServer& server, CZQExpandedMenu& out, const CZQMenu& request,
                        CZQStatusList& status);

  // False unless the menu is loaded and of the kind the name gives.
  bool GetQueryQualifier(CZQQualifier& qualifier) const;
  bool GetQueryInfo(CZQNameType& form, ZQInternalId& labelField, ZQInternalId& valueField,
                    bool& bSortOnLabel) const;
  bool GetQueryFormName(CZQNameType& form) const;
  bool SetQueryFormName(const char* pszForm);
  bool GetQueryServerName(CZQServerNameType& server) const;
  bool SetQueryServerName(const char* pszServer);
  bool GetSqlCommand(CGNString& command) const;
  bool GetServerSideFormName(CZQNameType& form) const;

  ZQCharMenuStruct* GetMenu() { return &m_menu; }
  ZQFieldValueList* GetKeywordList() { return &m_menu.u.menuSS.keywordList; }
  ZQFieldValueList* GetParameterList() { return &m_menu.u.menuSS.parameterList; }
  ZQQualifierList* GetFromFieldList() { return &m_menu.u.menuSS.externList; }
  uint32_t GetMenuType() const { return m_menuType; }
  bool IsLoaded() const { return m_bLoaded != 0; }
  uint32_t GetTimestamp() const { return m_timestamp; }
  void SetTimestamp(uint32_t t) { m_timestamp = t; }
  uint32_t GetRefreshCode() const { return m_refreshCode; }
  bool IsRefreshCode1() const { return m_refreshCode == 1; }
  bool IsRefreshCode3() const { return m_refreshCode == 3; }
  const char* GetServerName() const { return m_serverName.GetName(); }
  void SetServerName(const char* pszServer) { m_serverName.SetName(pszServer); }
  uint32_t GetExportVersion() const { return m_exportVersion; }
  void SetExportVersion(uint32_t version) { m_exportVersion = version; }

private:
  // Frees the structure's contents and clears the loaded flag.
  void ReleaseMenu();
  void CopyFrom(const CZQMenu& src);
  bool Loaded(uint32_t type) const { return m_bLoaded && m_menu.menuType == type; }
  bool ReadChunks(const char** ppszCursor, bool bEnciphered, CZQStatusList& status);
  // Lets the server expand request into a structure out allocates.
  static bool CallExpand(CZQServer& server, ZQCharMenuStruct* pRequest, CZQExpandedMenu& out,
                         CZQStatusList& status);

  unsigned char m_bLoaded = 0;
  ZQCharMenuStruct m_menu{};
  uint32_t m_timestamp = 0;
  uint32_t m_refreshCode = 1;
  uint32_t m_menuType = 0;
  CZQServerNameType m_serverName;
  uint32_t m_exportVersion = 0;
};

// Decodes one chunk of menu text into the tree whose levels the decoder
// keeps (level 0 is the root). Fifteen levels at most; a chunk that would
// go deeper is malformed. Answers 0 or an API message number.
class CZQMenuChunkDecoder {
public:
  enum { kMaxLevels = 15 };
  // With bLimitSql, SQL menus are refused above export version 4 (the
  // server enciphers them from 5 on).
  CZQMenuChunkDecoder(ZQCharMenuStruct* pRoot, uint32_t exportVersion, bool bLimitSql);
  int Decode(const char* pszChunk);

private:
  ZQCharMenuStruct* m_levels[kMaxLevels] = {};
  int m_nLevel = 0;
  uint32_t m_exportVersion;
  bool m_bLimitSql;
};

class CZQMenuList : public CZQOwningList<CZQMenu> {
public:
  CZQMenuList() = default;
  // Takes the menu; false, the menu deleted, when the list cannot grow.
  bool Add(CZQMenu* pMenu);
  bool Insert(int i, CZQMenu* pMenu);
};
