// AttachSymbol: an attachment field on a form of a server older than
// version 5. All attachment fields of a form view share one attachment
// list (CAttListCtrl), registered with the root symbol list: the first
// symbol creates it over its own rectangle and owns it; every other one
// has no window and stays hidden (hide bit 8), so Tab passes over it. When
// the owner goes, the root hands the list to the next attachment symbol,
// which then shows; the last one takes the list with it.
#pragma once

#include "staticsym.h"

class CAttListCtrl;
class SymbolMainList;

class AttachSymbol : public StaticBox {
 public:
  AttachSymbol(SymbolList* root, const RECT& bounds);
  ~AttachSymbol() override;

  // The form view's shared list, and the one this symbol owns (or null).
  CAttListCtrl* GetSharedList() const;
  CAttListCtrl* GetOwnedList() const;

  int GetKind() override { return 1; }
  HWND GetWindow() override;
  BOOL OnShowChanged(BOOL shown) override;
  void Draw(CDC* dc) override { SymbolBase::Draw(dc); }
  int GetMinWidth() override;
  int GetMinHeight() override;
  RECT AutoSize(BOOL) override;
  BOOL Activate(HWND window, BOOL backward) override;
  BOOL PtInSymbol(int x, int y) override { return SymbolBase::PtInSymbol(x, y); }
  BOOL PtInBorderZone(int x, int y) override { return SymbolBase::PtInBorderZone(x, y); }
  BOOL CanTabTo(int ignored, BOOL evenHidden) override;
  void ClearValue() override;

 private:
  SymbolMainList* GetMainRoot() const;
};
