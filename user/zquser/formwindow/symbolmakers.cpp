// The makers of the field symbols of the libraries above the form window.
#include "symbolmakers.h"

namespace {

FieldSymbolMakers g_makers;

}  // namespace

void SetFieldSymbolMakers(const FieldSymbolMakers& makers)
{
  if (makers.table)
    g_makers.table = makers.table;
  if (makers.syncTable)
    g_makers.syncTable = makers.syncTable;
  if (makers.columnHeader)
    g_makers.columnHeader = makers.columnHeader;
  if (makers.view)
    g_makers.view = makers.view;
  if (makers.appList)
    g_makers.appList = makers.appList;
  if (makers.display)
    g_makers.display = makers.display;
}

const FieldSymbolMakers& GetFieldSymbolMakers() { return g_makers; }
