// CCustomizeOpener: the customize windows the object lists open, and the
// titles of the active form window they record as a form's aliases. The
// windows are made above the object lists, so the application answers it;
// a test stands in for it by overriding these in an application of its
// own.
#pragma once

#include "afxstr.h"
#include "appservice.h"

class CCustomizeOpener : public CAppService<CCustomizeOpener> {
public:
  // The customize windows of a form's view and of its defaults; false when
  // none opened.
  virtual bool OpenCustomizeView(const char* pszForm, const char* pszServer) = 0;
  virtual bool OpenCustomizeDefaults(const char* pszForm, const char* pszServer) = 0;
  // The titles of the active form window's document for a new request and
  // for a search (empty where the view defines none); false without an
  // active form window.
  virtual bool GetActiveFormTitles(CString& newTitle, CString& searchTitle) = 0;

protected:
  ~CCustomizeOpener() = default;
};

// The application's opener (null when the process has no user client
// application).
inline CCustomizeOpener* GetCustomizeOpener() { return CCustomizeOpener::GetInstance(); }
