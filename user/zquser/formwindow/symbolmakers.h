// The field symbols whose classes live in the libraries above the form
// window (the table field's grid, the view, display and application-list
// fields' browser pages): the program hands their makers to the form view
// at start-up, and a form without them shows those fields without a symbol.
#pragma once

#include <windows.h>

class CCSFieldInstance;
class CMDISchemaView;
class SymbolBase;
class SymbolList;

struct FieldSymbolMakers {
  // The table over the rectangle (flag: display property 227 non-zero),
  // switched to its screen-reader texts when asked and initialised from the
  // field; null when that fails.
  SymbolBase* (*table)(CMDISchemaView& view, SymbolList& list, const RECT& bounds, int flag, bool screenReader,
                       CCSFieldInstance& field) = nullptr;
  // The table field's value from the grid's current row.
  void (*syncTable)(SymbolBase& table) = nullptr;
  // A column's header text; in screen-reader mode loaded rows are loaded
  // again, so that their texts name the new header.
  void (*columnHeader)(SymbolBase& table, long columnId, const char* text, bool screenReader) = nullptr;
  // A view field's page (border and scroll: properties 5025 and 5024).
  SymbolBase* (*view)(CMDISchemaView& view, SymbolList& list, const RECT& bounds, int border, int scroll) = nullptr;
  // The application-list field's page.
  SymbolBase* (*appList)(CMDISchemaView& view, SymbolList& list, const RECT& bounds, int border,
                         int scroll) = nullptr;
  // A display field's page below the server's default web path.
  SymbolBase* (*display)(CMDISchemaView& view, SymbolList& list, const RECT& bounds, const char* location,
                         int border, int scroll) = nullptr;
};

// Each setter fills its own part; null parts stay as they are.
void SetFieldSymbolMakers(const FieldSymbolMakers& makers);
const FieldSymbolMakers& GetFieldSymbolMakers();
