// The view, application-list and display fields' symbols as the form view
// makes them (symbolmakers.h).
#include "symbolmakers.h"
#include "usrapplist.h"
#include "usrviewsym.h"

namespace {

SymbolBase* MakeView(CMDISchemaView& view, SymbolList& list, const RECT& bounds, int border, int scroll)
{
  return new UsrViewSymbol(&view, &list, bounds, border, scroll);
}

SymbolBase* MakeAppList(CMDISchemaView& view, SymbolList& list, const RECT& bounds, int border, int scroll)
{
  return new UsrAppListSymbol(&view, &list, bounds, border, scroll);
}

SymbolBase* MakeDisplay(CMDISchemaView& view, SymbolList& list, const RECT& bounds, const char* location, int border,
                        int scroll)
{
  return new UsrDisplaySymbol(&view, &list, bounds, location, border, scroll);
}

}  // namespace

void InstallViewSymbolMakers()
{
  FieldSymbolMakers makers;
  makers.view = MakeView;
  makers.appList = MakeAppList;
  makers.display = MakeDisplay;
  SetFieldSymbolMakers(makers);
}
