// Fixture of the symbol tests: a root list that answers the window-wide
// questions itself, and two stand-in symbols (a labelled data box, kind 12,
// and a text, kind 11).
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "symbase.h"
#include "symlist.h"
#include "symsession.h"

namespace symtest {

class TestRoot : public SymbolList {
 public:
  explicit TestRoot(SymbolSession* session) : SymbolList(nullptr, session) {}
  int GetKind() override { return 13; }
  const char* GetFormName() override { return "Form"; }
  int GetDesignMode() override { return designMode; }
  HWND GetFormWindow() override { return form; }
  HWND GetHostWindow() override { return form; }
  SymbolBase* GetActiveSymbol() override { return active; }
  void SetActiveSymbol(SymbolBase* s) override { active = s; }
  BOOL IsSingleSelection() override { return FALSE; }
  void FocusNextSymbol(SymbolBase* from, HWND, BOOL) override { tabbedFrom = from; }
  COLORREF GetBackgroundColor() override { return RGB(255, 255, 255); }
  int designMode = 0;
  HWND form = nullptr;
  SymbolBase* active = nullptr;
  SymbolBase* tabbedFrom = nullptr;
};

class DataBox : public SymbolBase {
 public:
  DataBox(SymbolList* parent, const char* label, RECT bounds)
      : SymbolBase(parent, label, bounds, RECT{0, 0, 40, bounds.bottom - bounds.top},
                   RECT{41, 0, bounds.right - bounds.left, bounds.bottom - bounds.top}, RECT{}, RECT{}) {}
  int GetKind() override { return 12; }
  HWND GetWindow() override { return window; }
  HWND window = nullptr;
};

class Text : public SymbolBase {
 public:
  Text(SymbolList* parent, const char* label, RECT bounds) : SymbolBase(parent, label, bounds, RECT{}, RECT{}, RECT{}, RECT{}) {}
  int GetKind() override { return 11; }
};

}  // namespace symtest
