// CLocaleLogging: the client's locale and its workflow log, which the
// options dialogs, the sessions and the reports change or read. They act
// on the whole program (the main window's menu, the help location, every
// server of the default session), so the application answers it.
#pragma once

#include "appservice.h"
#include "genstr.h"

class CUserPreferences;

class CLocaleLogging : public CAppService<CLocaleLogging> {
public:
  // The client locale from the user's preference, taken over by the
  // program's windows and connections when bChanged.
  virtual void ApplyLocale(bool bChanged) = 0;
  // The display locale: language, "_" and country; with bEncoding "." and
  // the ANSI code page after it.
  virtual void GetLocaleName(CGNString& text, bool bShort, bool bEncoding) = 0;
  // The workflow log after the user changed its preferences (the default
  // session's when none are given); false when the file cannot be opened.
  virtual bool ApplyLogging(CUserPreferences* pPrefs, bool bWasOn, const CGNString& oldFile,
                            const CGNString& newFile) = 0;
  // The user may have the servers of the default session log for them.
  virtual bool MayLogOnServers() = 0;
  // A logged-in server of the default session keeps no server-side logs.
  virtual bool HasOldServer() = 0;

protected:
  ~CLocaleLogging() = default;
};

// The application's locale and log (null when the process has no user
// client application).
inline CLocaleLogging* GetLocaleLogging() { return CLocaleLogging::GetInstance(); }
