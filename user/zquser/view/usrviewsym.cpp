// The user client's view and display fields (usrviewsym.h).
#include "usrviewsym.h"

#include "afxframe.h"
#include "afxwin.h"

IMPLEMENT_DYNAMIC(UsrViewSymbol, ViewSymbol)
IMPLEMENT_DYNAMIC(UsrDisplaySymbol, DisplaySymbol)

void ClearMainStatusText()
{
  if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
    frame->SetMessageText("");
}

UsrViewSymbol::UsrViewSymbol(CMDISchemaView* view, SymbolList* list, const RECT& bounds, int border, int scroll)
    : ViewSymbol(list, "", bounds, border, scroll), m_pView(view)
{
}

UsrViewSymbol::~UsrViewSymbol() { m_pView = nullptr; }

UsrDisplaySymbol::UsrDisplaySymbol(CMDISchemaView* view, SymbolList* list, const RECT& bounds, const char* location,
                                   int border, int scroll)
    : DisplaySymbol(list, "", bounds, location, border, scroll), m_pView(view)
{
}

UsrDisplaySymbol::~UsrDisplaySymbol() { m_pView = nullptr; }
