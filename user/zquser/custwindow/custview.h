// CMDICustomizeView: the customize view window, where a user rearranges
// the fields of one form view and keeps the result as a personal layout
// in the form's view cache file. The form's symbols are in design mode;
// the layout commands (align, nudge, z-order, grid, select all, view size,
// other views, revert) work on the design selection of the main symbol
// list (custviewcmds.cpp); Save writes the symbols' places back into the
// view's display properties and the view cache file (custviewsave.cpp).
// Nothing goes to a server.
//
// The expand and grid size dialogs are custlayoutdlg.h's; the selection
// field editor is the controls' CSelectFdEnumDialog.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "bannerhost.h"
#include "schemaview.h"
#include "zqapi.h"

#include "custwindowres.h"

class CCSFieldInstance;

class CMDICustomizeView : public CMDISchemaView {
  DECLARE_DYNCREATE(CMDICustomizeView)

public:
  enum { kWindowMode = 6 };
  // How the window opens its form: every view, from the form-level view
  // file, whose display properties can be written.
  enum { kPropMode = 0 };
  CMDICustomizeView();
  ~CMDICustomizeView() override;

  // Set by the application when it opens the window: the form's view
  // cache file, its backup copy and a read handle held on the backup
  // (owned: closed with the view).
  void SetCacheFiles(const CGNString& cachePath, const CGNString& backupPath, HANDLE hBackup);
  const CGNString& GetCachePath() const { return m_cachePath; }
  const CGNString& GetBackupPath() const { return m_backupPath; }

  // CMDISchemaView.
  void GetOperationName(CGNString& text) override { text.Empty(); }
  int GetWindowMode() override { return m_nMode; }
  void SetWindowMode(int nMode) override { m_nMode = nMode; }
  bool IsCustomizeView() override { return true; }
  bool RunsWorkflow() override { return false; }
  int GetWindowKind() override { return 8; }
  bool CommitChanges() override { return Save(); }
  bool CreateFieldSymbols(bool bRebuild, bool bFieldStates) override;
  bool IsDesignMode() override { return true; }
  bool HasFormMenu() override { return false; }
  void GetColorWindowType(CGNString& text) override { text = "Customize View Window"; }
  void GetDocumentTitle(CGNString& text) override;

  // Save: the layout into the view's display properties, the view into
  // the cache file (the administrator's marker while unmodified, the
  // user's after a change), the form reloaded and its symbols linked to
  // the new field instances. A failed cache write is reported and leaves
  // the document modified; false then.
  bool Save();
  // Writes the symbols' labels and shown states into their fields' display
  // properties of the current view, and the place, size, rectangles, length
  // and rows of every symbol whose shape changed since it was built or last
  // saved (what was not changed keeps its stored values).
  void WriteBackLayout();
  // Takes the symbols' shapes as they are now as the unchanged ones.
  void RememberShapes();
  // A trim's coordinates in form units: type 1 a line along the longer
  // side (upright when square), any other a box.
  static class CZQCoordList TrimCoords(SymbolSession& session, const RECT& bounds, int32_t trimType);

  // Switches to the view with the id (after the question when modified);
  // false when it did not switch.
  bool SwitchToView(uint32_t vuiId);
  // Copies the backup over the cache file and opens the view again.
  bool RevertToSaved();
  // Arrow key nudge of the selection: 0 left, 1 right, 2 up, 3 down.
  void NudgeSelection(int direction);
  // Whether the z-order commands may act: front (true) or back.
  bool CanChangeZOrder(bool bFront);
  // The banner over the form.
  CPaneButtonBanner* GetBanner() const { return m_pBanner.get(); }

protected:
  // Opens the form again in the same document for another view label;
  // the previous symbols stay and come back when the open fails.
  virtual bool ReopenForm(const CGNString& label, const CGNString& locale, bool bReload);
  // The modified-layout question before a switch; true to go on.
  virtual bool ConfirmDiscard();

  void OnInitialUpdate() override;
  void OnActivateView(BOOL bActivate) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

  int OnCreate(LPCREATESTRUCTA cs) override;
  LRESULT OnKeyDownCustom(WPARAM wp, LPARAM lp);
  LRESULT OnSymbolSelected(WPARAM wp, LPARAM lp);
  LRESULT OnSymbolTracking(WPARAM wp, LPARAM lp);
  void OnAlign(UINT id);
  void OnAlignCenter() { OnAlign(ID_ALIGN_CENTER); }
  void OnUpdateAlign(CCmdUI* pCmdUI);
  void OnGridAlign(UINT id);
  void OnUpdateGridAlign(CCmdUI* pCmdUI);
  void OnBringToFront() { ChangeZOrder(true); }
  void OnSendToBack() { ChangeZOrder(false); }
  void OnUpdateBringToFront(CCmdUI* pCmdUI) { pCmdUI->Enable(CanChangeZOrder(true)); }
  void OnUpdateSendToBack(CCmdUI* pCmdUI) { pCmdUI->Enable(CanChangeZOrder(false)); }
  void OnShowGrid();
  void OnUpdateShowGridCustom(CCmdUI* pCmdUI);
  void OnSelectAll();
  void OnFormViews();
  void OnRevert() { RevertToSaved(); }
  void OnViewSize();
  void OnExpand();
  void OnGridSize();
  void OnEditSelectionField();
  void OnUpdateEditSelectionField(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSelectionFieldToEdit() != nullptr); }
  void OnSave() { Save(); }
  void OnUpdateSave(CCmdUI* pCmdUI);
  void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  void OnUpdateEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
  void OnNothing() {}

private:
  void ChangeZOrder(bool bFront);
  // The field of the only selected symbol when it is a selection field.
  CCSFieldInstance* GetSelectionFieldToEdit() const;
  void RecomputeScrollSizes();
  void MarkModified();
  // Symbols and the ids of their fields, and back onto the field
  // instances the form holds now (a symbol whose field is gone keeps none).
  static void RememberFieldLinks(SymbolMainList* pList, std::vector<std::pair<SymbolBase*, ZQInternalId>>& links);
  void RelinkFields(const std::vector<std::pair<SymbolBase*, ZQInternalId>>& links);
  // The field of a symbol when it is shown in the current view; else null.
  CCSFieldInstance* FieldInView(SymbolBase* pSymbol) const;
  // The property bar of the frame, when there is one.
  class CCustViewPropEditor* GetPropertyBar() const;

  // A symbol's geometry: bounds, label, data, third and fourth rectangles
  // and rows.
  struct Shape {
    RECT rects[5];
    int rows;
    bool operator==(const Shape& o) const;
  };
  static Shape ShapeOf(SymbolBase* pSymbol);
  bool IsReshaped(SymbolBase* pSymbol) const;
  // Moved, its size and parts as they were.
  bool IsMovedOnly(SymbolBase* pSymbol) const;

  int m_nMode = kWindowMode;
  std::map<const SymbolBase*, Shape> m_shapes;
  std::unique_ptr<CPaneButtonBanner> m_pBanner;
  CGNString m_cachePath, m_backupPath;
  HANDLE m_hBackup = INVALID_HANDLE_VALUE;

  DECLARE_MESSAGE_MAP()
};

// The system's text for the calling thread's last error, in a message box.
void ShowLastErrorText();

class CZQBaseField;
class CZQPropList;
// A number into a display property of the field's view, or into a view's
// property list, as the property's type takes it (enumerations and
// unsigned numbers as such); false when it was refused.
bool SetDisplayNumber(CZQBaseField& field, uint32_t vui, uint32_t propId, int32_t n);
bool SetPropNumber(CZQPropList& props, uint32_t propId, int32_t n);
class CMDIFormDoc;
// Whether a selection field shows as radio buttons whose rows the user
// sets: display property 64 set and not 0, unless "AccessibleMode" is "2"
// (which shows every selection field as a list).
bool ShowsRadioRows(CMDIFormDoc& doc, CZQBaseField& field, uint32_t vui);
