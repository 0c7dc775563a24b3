// CAttListCtrl: the one attachment list of a form of a server older than
// version 5, shared by all the form's attachment field symbols. Its slots
// are kept sorted by limit (unlimited slots where they were added), so the
// smallest free slot large enough takes a file; rows exist only for slots
// holding a file. Its requests to the form window are all posted. It
// deletes itself when its window goes.
#pragma once

#include "attachslots.h"

class SymbolBase;

class CAttListCtrl : public CAttachSlotList {
 public:
  explicit CAttListCtrl(SymbolBase* owner) : m_pOwner(owner) {}

  // The window over rect (the form view's coordinates), a child of the
  // form view.
  BOOL CreateList(HWND formView, const RECT& rect);
  SymbolBase* GetOwner() const { return m_pOwner; }
  void SetOwner(SymbolBase* owner) { m_pOwner = owner; }

  void AddSlot(int fieldId, unsigned int maxSize, int attachType);
  // 1 when a slot took the file, else 0 (the user was told why).
  int AddFileToSlot(const char* path);
  void AddAttachment();
  void OpenSelectedAttachment();
  void SaveSelectedAttachment();
  void DeleteSelectedAttachment();
  // Empties the slot's members; rows stay as they are.
  void ClearSlot(int slot) { EmptySlot(slot); }
  // Every slot and row emptied; nobody is told.
  void ClearPoolValues();
  BOOL HasSelectedAttachment() const { return GetSelectedCount() > 0; }
  // The field's value from a file path: 0 when a non-empty path of a type 1
  // slot cannot be read (the slot stays), else 1; "" empties the slot.
  int SetFileForField(const char* path, int fieldId);
  // False when no slot has the field id.
  BOOL GetPathForField(int fieldId, CGNString& path) const;
  void FocusFirstRow() { SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED); }

 protected:
  HWND GetNotifyWindow() override { return m_parent; }
  BOOL IsDesigning() override { return GetDesignMode() == 1; }
  void RefreshPoolRows() override;
  void PostNcDestroy() override { delete this; }
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnDropFiles(HDROP drop);
  LRESULT OnCharMsg(WPARAM key, LPARAM flags);
  LRESULT OnKeyDownMsg(WPARAM key, LPARAM flags);
  LRESULT OnKeyUpMsg(WPARAM key, LPARAM flags);
  void OnBeginDrag(NMHDR* hdr, LRESULT* result);  // reflected LVN_BEGINDRAG
  void OnDblClk(NMHDR* hdr, LRESULT* result);     // reflected NM_DBLCLK
  DECLARE_MESSAGE_MAP()

 private:
  int GetDesignMode() const;
  int SelectedSlot() const;
  // The row of a slot: after the rows of the slots before it.
  int RowPositionFor(int slot) const;

  HWND m_parent = nullptr;
  SymbolBase* m_pOwner;
};
