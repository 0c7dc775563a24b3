// The character-menu factory of a session as the form definition files feed
// it: each "begin char menu" section a field or view file carries is added
// as an entry (CCSMenuDef) that the reading form uses. For now AddMenu
// appends; the look-up by name, the version check against entries already
// cached and the loading from the server come with the menu cache.
#pragma once

#include "csdeflist.h"
#include "csdefn.h"

class CCSSchema;

class CCSMenuDef : public CCSDefinition {
public:
  CCSMenuDef(CCSFactory* pFactory, const char* pszServer, const CGNString& text);

  const CZQServerNameType& GetServerName() const { return m_server; }
  // The section as the file holds it.
  const CGNString& GetDefinitionText() const { return m_text; }

private:
  CZQServerNameType m_server;
  CGNString m_text;
};

class CCSMenuDefList : public CCSDefList<CCSMenuDef> {};

class CCSMenuFactory : public CCSFactory {
public:
  // The menu section's name is its "name" line; the requester becomes a
  // user unless bDetach. The named lock of the name is held.
  void AddMenu(const char* pszServer, const CGNString& section, CCSSchema* pRequester, bool bForced,
               bool bDetach);
  void ReleaseMenus(CCSSchema* pForm);
  void Cleanup(long now, long memoryUse, bool bTakeLock);
  CCSMenuDefList& GetList() { return m_list; }

private:
  CCSMenuDefList m_list;
};
