// CFormWindows: the application's services over its form windows. It opens
// a window for a form in submit or search mode, keeps the values of the
// global fields that all windows share and hands them to every other
// window, and runs the save-all step that closes every window before the
// program ends. The windows themselves (document, view and frame) come
// from the maker the program gives it; the program keeps one instance,
// which the application reaches as its form windows (registered while the
// instance lives).
#pragma once

#include <vector>

#include "appformwindows.h"
#include "appservice.h"
#include "csfldinst.h"
#include "genstr.h"

class CAppAdapter;
class CMDIFormDoc;
class CMDISchemaView;
class COpenWindowInfo;
class CQDKSchemaAdapter;
class CZQEntryIdList;
class CZQEntryListFieldValueList;
class CZQEntryListList;
class CZQStatusList;
struct ViewInvokeFormRecord;

class CFormWindowMaker {
public:
  // A new window: its document with its form view in the mode; null when
  // none could be made.
  virtual CMDIFormDoc* NewFormWindow(int nMode) = 0;
  // Closes the window of the document (frame, view and document).
  virtual void CloseFormWindow(CMDIFormDoc& doc) = 0;

protected:
  ~CFormWindowMaker() = default;
};

class CFormWindows : public CAppFormWindows, public CAppService<CFormWindows> {
public:
  // pSession: the session of windows whose opening record names none;
  // null: the application's default session when the window opens.
  CFormWindows(CFormWindowMaker& maker, CAppAdapter* pSession);

  using CAppService<CFormWindows>::GetInstance;

  // Sets the record's mode (1, 2) and opens a new window for the form
  // through the document's OpenForm; the opened window's document or null.
  // The messages go to pStatus when given. A window that failed to open is
  // closed; one whose workflow refused the open closes itself.
  CMDIFormDoc* OpenSubmitWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                CZQStatusList* pStatus) override;
  CMDIFormDoc* OpenSearchWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                CZQStatusList* pStatus) override;
  const std::vector<CMDIFormDoc*>& GetWindows() const { return m_windows; }
  // A document that goes away leaves the list.
  void Forget(CMDIFormDoc* pDoc);

  // The save-all step: each window, once, has its app-exit flag set and is
  // asked whether it may close; those that may are closed, a refusal is
  // marked (SetCloseErrorsIgnored) and the window stays. True when every
  // window closed.
  bool CloseAllWindows() override;
  void SetCloseErrorsIgnored() override { m_bCloseErrorsIgnored = true; }
  bool AreCloseErrorsIgnored() const { return m_bCloseErrorsIgnored; }

  // A shared global field (1000000-1999999) changed in the view's window:
  // every other window takes its value; with bKeep the value is also kept
  // for the windows opened later. Fields of other ranges are not shared.
  void ShareGlobalFieldValue(CCSFieldInstance& field, CMDISchemaView* pOrigin, bool bKeep) override;
  CCSFieldInstanceList& GetGlobalValues() { return m_globals; }

  // A view field page's request (formwindowspages.cpp): the form window in
  // search or new-request mode, opened from the window of the key; true
  // when one opened.
  bool OpenPageRequestWindow(const ViewInvokeFormRecord& request, const CGNString& key);
  // A modify window of the form on the server showing the record's first
  // entry id, the window an alert on a request opens (formwindowsmodify.cpp);
  // the record's hide-results flag hides its results pane. Its document, or
  // null when none opened or the request was not found.
  CMDIFormDoc* OpenModifyWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                CZQStatusList* pStatus);
  // A search of the form from outside a form window (formwindowssearch.cpp):
  // a search window of the record's session takes the record's query
  // values, runs the form's "On Query" links and the search (the record's
  // qualifier, when it has one, in place of the values) and shows its
  // matches in its results pane. While the session records a macro, the
  // window becomes the recorder's and a "Set-schema: " and a "Query: " step
  // are recorded. The window's adapter, null when none opened.
  CQDKSchemaAdapter* SearchAndOpenResults(const char* pszServer, const char* pszForm, COpenWindowInfo& info);
  // Windows opened from a results list (formwindowsfrom.cpp).
  // A new window of the document's form and server takes the document's
  // results over (rows, values, chunk and match count) and shows the
  // record's entry (-1: the one the document's results list shows) in
  // display (3) or modify (4) mode; the record's hide-results flag hides
  // its results pane. The main window's toolbar follows the mode. The new
  // window's document, null when none opened (messages to pStatus when
  // given).
  CMDIFormDoc* OpenDisplayWindowFrom(CMDIFormDoc& doc, COpenWindowInfo& info, CZQStatusList* pStatus);
  CMDIFormDoc* OpenModifyWindowFrom(CMDIFormDoc& doc, COpenWindowInfo& info, CZQStatusList* pStatus);
  // A new window of the form whose results pane shows the given rows (and
  // their field values, when the search returned values; values alone give
  // the rows) under the record's query; its adapter, null when none opened.
  CQDKSchemaAdapter* OpenResultsWindow(const char* pszServer, const char* pszForm, COpenWindowInfo& info,
                                       const CZQEntryListList& entries, const CZQEntryListFieldValueList& values);
  // A modify-all window of the form: the record's query searched again,
  // the given entries (every match without a list) selected and the
  // form in modify-all mode on them; its document or null.
  CMDIFormDoc* OpenModifyAllWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                   const CZQEntryIdList* pEntries);

  // A new window for the form in the record's mode (the common step of
  // the opens above and of the windows that continue another's results).
  CMDIFormDoc* OpenFormWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                              CZQStatusList* pStatus);

private:

  CFormWindowMaker& m_maker;
  CAppAdapter* m_pSession;
  std::vector<CMDIFormDoc*> m_windows;
  CCSFieldInstanceList m_globals;
  bool m_bCloseErrorsIgnored = false;
};
