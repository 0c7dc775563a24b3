// AttachSymbol: the shared list's owner and its sharers (see attachsym.h).
#include "attachsym.h"

#include "attachpool.h"
#include "attlistctrl.h"
#include "symmain.h"

AttachSymbol::AttachSymbol(SymbolList* root, const RECT& bounds) : StaticBox(root, nullptr, bounds, bounds, bounds) {
  SetRects(bounds);
  SetOpaque(0);
  SymbolMainList* main = GetMainRoot();
  if (main && !main->GetAttachmentWindow()) {
    auto* list = new CAttListCtrl(this);
    if (list->CreateList(main->GetWindow(), GetBoundsInHostWindow())) {
      // The new window goes to the top; the list's order puts it back.
      if (m_pParent) m_pParent->ApplyZOrder(FALSE);
      main->SetAttachmentWindow(list->m_hWnd, this);
      return;
    }
    delete list;
  }
  SetHideBit(kHideOffPage, TRUE);
}

AttachSymbol::~AttachSymbol() {
  SymbolMainList* main = GetMainRoot();
  if (!main || main->GetAttachmentOwner() != this) return;
  CAttListCtrl* list = GetOwnedList();
  // The list keeps its slots and rows through the hand-over; without
  // another attachment symbol its window goes and the list with it.
  main->HandOverAttachmentWindow(this);
  if (main->GetAttachmentWindow() && list) list->SetOwner(main->GetAttachmentOwner());
}

SymbolMainList* AttachSymbol::GetMainRoot() const {
  SymbolList* root = GetRootOwner();
  return root ? root->AsMainList() : nullptr;
}

CAttListCtrl* AttachSymbol::GetSharedList() const {
  SymbolMainList* main = GetMainRoot();
  HWND window = main ? main->GetAttachmentWindow() : nullptr;
  return window ? static_cast<CAttListCtrl*>(CWnd::FromHandlePermanent(window)) : nullptr;
}

CAttListCtrl* AttachSymbol::GetOwnedList() const {
  SymbolMainList* main = GetMainRoot();
  return main && main->GetAttachmentOwner() == this ? GetSharedList() : nullptr;
}

HWND AttachSymbol::GetWindow() {
  CAttListCtrl* list = GetOwnedList();
  return list ? list->m_hWnd : nullptr;
}

BOOL AttachSymbol::OnShowChanged(BOOL shown) {
  BOOL result = StaticBox::OnShowChanged(shown);
  if (CAttListCtrl* list = GetOwnedList()) {
    list->SetOwner(this);
    list->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
  return result;
}

int AttachSymbol::GetMinWidth() { return AttachMinWidth(GetFontTable()); }
int AttachSymbol::GetMinHeight() { return AttachMinHeight(GetFontTable()); }
RECT AttachSymbol::AutoSize(BOOL) { return AttachAutoSize(*this); }

BOOL AttachSymbol::Activate(HWND window, BOOL backward) {
  if (CAttListCtrl* list = GetSharedList()) list->FocusFirstRow();
  return SymbolBase::Activate(window, backward);
}

BOOL AttachSymbol::CanTabTo(int ignored, BOOL evenHidden) {
  return GetWindow() ? SymbolBase::CanTabTo(ignored, evenHidden) : FALSE;
}

void AttachSymbol::ClearValue() {
  if (CAttListCtrl* list = GetSharedList()) list->ClearPoolValues();
}
