// AttachPoolSymbol: an attachment pool on a form of a version 5 server: a
// list-view window over the pool's rectangle, one row per attachment field
// of the pool (a slot holding at most one file). Files come from the file
// dialog, the Insert key or the shell's drops; the form window does the
// server work, driven by the messages of attachitems.h. In design mode the
// pool shows its definition columns and takes no files.
//
// Every change of a slot's file tells the form window (WM_ATTACH_CHANGED,
// sent): a slot is emptied only when its new file is accepted, so the form
// never keeps a value the pool does not show.
#pragma once

#include "attachslots.h"
#include "symbase.h"

class SymbolFontTable;

// The smallest attachment list: the probe "88888888.333" and two spaces
// wide, one and a half spaces high, in the form's font class 2.
int AttachMinWidth(SymbolFontTable* fonts);
int AttachMinHeight(SymbolFontTable* fonts);
// The default layout of an attachment list symbol: no layout rectangles, at
// least two probes and four spaces wide, one and a half spaces high when it
// has no height; the symbol is re-placed there. Answers the bounds.
RECT AttachAutoSize(SymbolBase& symbol);

class AttachPoolSymbol : public CAttachSlotList, public SymbolBase {
 public:
  // The labels in order: add, delete, open, save, label column, file
  // column, size column; null stays empty.
  AttachPoolSymbol(SymbolList* parent, const RECT& bounds, const char* addLabel, const char* deleteLabel,
                   const char* openLabel, const char* saveLabel, const char* labelColumnTitle,
                   const char* fileColumnTitle, const char* sizeColumnTitle);
  ~AttachPoolSymbol() override;

  void AddSlot(int fieldId, unsigned int maxSize, int attachType, const char* label);
  // 0 added, 1 cancelled by the user, 2 refused. An empty path asks with
  // the file dialog; target -1 lets the first fitting free slot take it.
  int AddFileToSlot(const char* path, int target, BOOL confirm);
  void AddAttachment(int selectedRow);
  void OpenSelectedAttachment();
  // 0 save requested, 1 cancelled, 2 nothing to save.
  int SaveAttachment(int row, const char* target);
  int SaveSelectedAttachment() { return SaveAttachment(GetSelectedRow(), nullptr); }
  // 2 when the row's slot holds no file, else 0 (emptied, form told).
  int DeleteAttachment(int row);
  int DeleteSelectedAttachment() { return DeleteAttachment(GetSelectedRow()); }
  // Empties the slot and blanks its row; nobody is told.
  void ClearSlot(int slot);
  // Empties every slot outside field ids 3000000 to 3999999.
  void ClearPoolValues();
  BOOL HasSelectedAttachment() const;
  int GetSelectedRow() const { return GetNextItem(-1, LVNI_SELECTED); }

  UINT GetViewCommand() const { return m_viewCommand; }
  void SetViewCommand(UINT command) { m_viewCommand = command; }
  int GetColumnCount() const { return m_columnCount; }

  // The symbol part.
  HWND GetWindow() override { return m_hWnd; }
  int GetKind() override { return 1; }
  void OnBoundsChanged(const RECT& bounds) override;
  void OnAttached(SymbolList* list) override;
  BOOL OnShowChanged(BOOL shown) override;
  void DrawFrame(CDC* dc, BOOL output) override;
  int GetMinWidth() override;
  int GetMinHeight() override;
  RECT AutoSize(BOOL) override { return AttachAutoSize(*this); }
  // Only the width (part 1) matches; part 0 keeps the bounds.
  BOOL MatchSize(int part, int size, BOOL apply) override { return MatchBoundsWidth(part, size, apply); }
  int GetPartSize(int part) override { return part == 1 ? Width() : 0; }
  BOOL Activate(HWND window, BOOL backward) override;
  void KillFocus(HWND window) override;
  void ClearValue() override { ClearPoolValues(); }

  // The command labels, as the form window's menu offers them.
  const CGNString& GetAddLabel() const { return m_addLabel; }
  const CGNString& GetDeleteLabel() const { return m_deleteLabel; }
  const CGNString& GetOpenLabel() const { return m_openLabel; }
  const CGNString& GetSaveLabel() const { return m_saveLabel; }

 protected:
  HWND GetNotifyWindow() override { return GetFormWindow(); }
  BOOL IsDesigning() override { return GetDesignMode() == 1; }
  void RefreshPoolRows() override;

  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnDropFiles(HDROP drop);
  LRESULT OnCharMsg(WPARAM key, LPARAM flags);
  LRESULT OnKeyUpMsg(WPARAM key, LPARAM flags);
  LRESULT OnLButtonDownMsg(WPARAM flags, LPARAM point);
  LRESULT OnLButtonUpMsg(WPARAM flags, LPARAM point);
  LRESULT OnMouseMoveMsg(WPARAM flags, LPARAM point);
  void OnBeginDrag(NMHDR* hdr, LRESULT* result);  // reflected LVN_BEGINDRAG
  void OnDblClk(NMHDR* hdr, LRESULT* result);     // reflected NM_DBLCLK
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  DECLARE_MESSAGE_MAP()

 private:
  void BuildColumns();
  void ShowSlotRow(int slot, const char* text, int image, const char* sizeText);
  // The add itself; `replacing` is a filled slot the user agreed to
  // replace (it counts as free).
  int AddFile(const char* path, int target, BOOL confirm, int replacing);

  int m_columnCount;
  UINT m_viewCommand;
  CGNString m_addLabel;
  CGNString m_deleteLabel;
  CGNString m_openLabel;
  CGNString m_saveLabel;
  CGNString m_labelColumnTitle;
  CGNString m_fileColumnTitle;
  CGNString m_sizeColumnTitle;
};
