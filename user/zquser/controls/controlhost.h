// CControlHost: what the program's controls and dialogs take from the
// application: the popup help file they answer "What's This?" from and
// the palette their pictures are drawn with. The application answers it.
#pragma once

#include "appservice.h"
#include "genstr.h"

class CPalette;

class CControlHost : public CAppService<CControlHost> {
public:
  // The language's HTML help file followed by "::/whatsthis_user.txt";
  // empty when no help file was found.
  virtual const CGNString& GetPopupHelpPath() const = 0;
  // The program's palette (no handle when the splash picture has no
  // colour table).
  virtual CPalette* GetPalette() = 0;

protected:
  ~CControlHost() = default;
};

// The application's answers (null when the process has no user client
// application).
inline CControlHost* GetControlHost() { return CControlHost::GetInstance(); }
