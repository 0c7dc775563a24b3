// UsrAppListSymbol: the application-list field (the form field 1575, a
// view field): given the keyword "APPLICATION_LIST_FIELD" once, it shows a
// page of the applications and entry points of the logged-in servers,
// each entry point a link that opens its form or runs its guide. The page
// is the XML document of the list (applistxml.cpp) transformed with the
// built-in style sheet, and refers to the user's "appfield.css", which
// creation writes from the built-in copy when the home folder lacks it.
//
// Which servers and applications are asked (field 1576, the command
// line's application) and how their entry points become the list is in
// applistbuild.cpp. A build that fails shows message 1900 and no page.
#pragma once

#include <string>

#include "appitems.h"
#include "viewsym.h"

class CAppAdapter;
class CGNStringList;
class CMDISchemaView;
class CZQContainerList;
class CZQServer;

// The value that asks the field for its list.
constexpr char kAppListKeyword[] = "APPLICATION_LIST_FIELD";
// The field naming the servers and applications the list shows.
constexpr ZQInternalId kAppListFilterFieldId = 1576;

class UsrAppListSymbol : public ViewSymbol {
  DECLARE_DYNAMIC(UsrAppListSymbol)
public:
  // border and scroll: the field's display properties 5025 and 5024.
  UsrAppListSymbol(CMDISchemaView* view, SymbolList* list, const RECT& bounds, int border, int scroll);
  ~UsrAppListSymbol() override;

  // The browser side: the status bar stays empty, and the list counts as
  // the first page whatever was followed from it.
  void OnStatusTextChange(const char*) override;
  void OnDocumentComplete(const char* url) override;

  // The symbol side. Only the keyword, and only while no list is shown,
  // builds the page; anything else answers 1 and changes nothing.
  BOOL SetValueText(const char* text) override;
  // The general rule: the list needs no page address to take the focus.
  BOOL CanActivate(HWND window) override { return SymbolBase::CanActivate(window); }
  // Builds and shows the list again.
  void Refresh() override;

  // The content (applistbuild.cpp, applistxml.cpp); each answers whether
  // it succeeded.
  bool TransformToHtml(CGNString& page);
  bool BuildXmlDocument(std::wstring& xml);
  bool BuildApplicationList();
  bool ReadServerFilter(CGNStringList& servers, CGNStringList& pairs);
  void CacheEntryPointGuides(CZQContainerList& containers, CZQServer& server);
  CGNString FormatAccessibleLabel(const CGNString& appLabel, const char* server, const CGNString& entryLabel,
                                  const char* entryName);

  CMDISchemaView* GetView() const { return m_pView; }
  const CApplicationList& GetApplicationList() const { return m_applications; }
  bool IsLoaded() const { return m_bLoaded; }
  // The XML text of the last build; empty before the first.
  const std::wstring& GetXmlText() const { return m_xmlText; }

private:
  // The session of the view's window, or null.
  CAppAdapter* GetViewSession() const;

  CMDISchemaView* m_pView;
  CApplicationList m_applications;
  bool m_bLoaded = false;
  std::wstring m_xmlText;
};

// "<home>\appfield.css" of the session's workspace ("" without one).
CGNString AppFieldStyleSheetPath(CAppAdapter* session);
// The text of a resource of type "TEXT" up to its terminating zero (empty
// when the program has none of that id).
CGNString LoadTextResource(UINT id);
