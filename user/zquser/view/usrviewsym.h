// The user client's view and display fields: the library's view and
// display symbols bound to the form view that shows them. Whatever their
// pages put in the browser's status text, the main window's status bar
// stays empty.
#pragma once

#include "dispsym.h"
#include "viewsym.h"

class CMDISchemaView;

// Empties the main window's status bar text (nothing without a main frame).
void ClearMainStatusText();

class UsrViewSymbol : public ViewSymbol {
  DECLARE_DYNAMIC(UsrViewSymbol)
public:
  // border and scroll: the field's display properties 5025 and 5024.
  UsrViewSymbol(CMDISchemaView* view, SymbolList* list, const RECT& bounds, int border, int scroll);
  ~UsrViewSymbol() override;

  void OnStatusTextChange(const char*) override { ClearMainStatusText(); }
  CMDISchemaView* GetView() const { return m_pView; }

private:
  CMDISchemaView* m_pView;
};

class UsrDisplaySymbol : public DisplaySymbol {
  DECLARE_DYNAMIC(UsrDisplaySymbol)
public:
  // location: the dashboard server's base address.
  UsrDisplaySymbol(CMDISchemaView* view, SymbolList* list, const RECT& bounds, const char* location, int border,
                   int scroll);
  ~UsrDisplaySymbol() override;

  void OnStatusTextChange(const char*) override { ClearMainStatusText(); }
  CMDISchemaView* GetView() const { return m_pView; }

private:
  CMDISchemaView* m_pView;
};

// Hands the form view the makers of the view, application-list and
// display fields' symbols.
void InstallViewSymbolMakers();
