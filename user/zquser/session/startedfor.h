// CStartedFor: the application the program was started for, "app=" and
// "server=" on the command line. The sessions put its server first, and
// the report windows and the application list leave out what it already
// says. The application answers it.
#pragma once

#include "appservice.h"
#include "genstr.h"

class CStartedFor : public CAppService<CStartedFor> {
public:
  // Both "app=" and "server=" were on the command line.
  virtual bool HasCommandLineApplication() const = 0;
  virtual const CGNString& GetCommandLineApplication() const = 0;
  virtual const CGNString& GetCommandLineServer() const = 0;

protected:
  ~CStartedFor() = default;
};

// The application's command line (null when the process has no user
// client application).
inline CStartedFor* GetStartedFor() { return CStartedFor::GetInstance(); }
