#include "usrbutton.h"

#include "symmain.h"
#include "userapp.h"

CUsrButton::~CUsrButton() = default;

BOOL CUsrButton::CanTabTo(int ignored, BOOL evenHidden)
{
  SymbolList* pRoot = GetRootOwner();
  SymbolMainList* pMain = pRoot ? pRoot->AsMainList() : nullptr;
  return Button::CanTabTo(ignored, evenHidden) && pMain && pMain->m_mode == 0 && GetUserData() != nullptr;
}

HPALETTE CUsrButton::GetPalette()
{
  CUserApp* app = GetUserApp();
  return app ? static_cast<HPALETTE>(*app->GetPalette()) : nullptr;
}
