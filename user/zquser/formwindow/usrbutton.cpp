#include "usrbutton.h"

#include "afxgdi.h"
#include "controlhost.h"
#include "symmain.h"

CUsrButton::~CUsrButton() = default;

BOOL CUsrButton::CanTabTo(int ignored, BOOL evenHidden)
{
  SymbolList* pRoot = GetRootOwner();
  SymbolMainList* pMain = pRoot ? pRoot->AsMainList() : nullptr;
  return Button::CanTabTo(ignored, evenHidden) && pMain && pMain->m_mode == 0 && GetUserData() != nullptr;
}

HPALETTE CUsrButton::GetPalette()
{
  CControlHost* pHost = GetControlHost();
  return pHost ? static_cast<HPALETTE>(*pHost->GetPalette()) : nullptr;
}
