// CObjectOpener: opens what an object list item or an entry of a recent
// list names, in the default session. A form opened for a new request or a
// search has its titles recorded in the alias file and joins the recent
// forms. The application owns the one instance; a test stands in for the
// windows by overriding OpenObjectWindow in an instance of its own, made
// after the application's.
#pragma once

#include <vector>

#include "afxstr.h"
#include "appservice.h"

class CObjectListItem;
class CWnd;

class CObjectOpener : public CAppService<CObjectOpener> {
public:
  virtual ~CObjectOpener() = default;

  // Opens what an object list item names, by its kind: 0 a new-request
  // window, 1 a search window, 2 by the join flag, 3 a guide, 10 and 11 a
  // new-request or search window of an entry point, 12 the entry point as
  // a guide. The window, or null; nothing happens for an invalid item.
  CWnd* OpenObject(CObjectListItem& item, const void* qbe, const void* extra, const char* text);
  // Opens entry `index` of the recent list (CRecentLists' kinds): a form
  // as its list's mode, a request ready to modify, an entry point as it
  // ran; false when there is none.
  bool OpenRecentItem(int index, int listKind);
  // The window of an item, with the titles of a form's two modes; null when
  // none opened.
  virtual CWnd* OpenObjectWindow(CObjectListItem& item, const void* qbe, const void* extra, const char* text,
                                 CString& newTitle, CString& searchTitle);

private:
  bool OpenRecentRequest(const std::vector<CString>& fields);
};

// The application's opener, or a test's stand-in made after it (null when
// the process has none, and once the newest is gone).
inline CObjectOpener* GetObjectOpener() { return CObjectOpener::GetInstance(); }
