// SymbolMainList: the root list of one form window. It is bound to the
// form's scroll view and answers for the whole tree what belongs to the form
// rather than to one symbol: the window and its mode and kind, background
// colours, scroll position, the active symbol, the symbol under the button,
// the design selection and the registry of every symbol of the tree. It
// tells the form window of changes with the messages below; the window
// answers four of them to allow or refuse a change.
#pragma once

#include "symlist.h"

class CScrollView;
struct CPrintInfo;

enum : UINT {
  WM_SYMBOL_LABEL_CLICK = WM_USER + 1007,     // 0, the symbol
  WM_SYMBOL_HELP_DOWN = WM_USER + 1011,       // posted; 1 inside, symbol or 0
  WM_SYMBOL_HELP_UP = WM_USER + 1012,         // 1 inside, child or 0
  WM_SYMBOL_OPEN_FORM = WM_USER + 1015,       // 0, 0
  WM_SYMBOL_MAY_SELECT = WM_USER + 1016,      // kind, first marked; non-zero refuses
  WM_SYMBOL_MAY_TAB = WM_USER + 1019,         // 0, window object; non-zero allows
  WM_SYMBOL_ACTIVATED = WM_USER + 1023,       // 0, 0
  WM_SYMBOL_PAGE_TABBED = WM_USER + 1024,     // 0, 0
  WM_SYMBOL_MAY_CHANGE_PAGE = WM_USER + 1027, // 0, 0; non-zero forbids
  WM_SYMBOL_TAB_FOCUS = WM_USER + 1028,       // 0, 0; non-zero gives the focus back
  WM_SYMBOL_PAGE_SHOWN = WM_USER + 1033,      // 0, holder window object
  WM_SYMBOL_MULTI_SELECTED = WM_USER + 1068,  // 0, 0
  WM_SYMBOL_MULTI_MOVED = WM_USER + 1071,     // 0, 0
};

// The directions of NudgeSelection: VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN.
enum { kNudgeLeft = 0, kNudgeRight = 1, kNudgeUp = 2, kNudgeDown = 3 };

class SymbolMainList : public SymbolList {
 public:
  SymbolMainList(CScrollView* formWindow, SymbolSession* session, int windowKind, const char* formName, HWND,
                 int mode);
  ~SymbolMainList() override;

  HWND GetWindow() override;
  HDC GetDC() override;
  HWND GetFormWindow() override { return GetWindow(); }
  const char* GetFormName() override { return m_formName; }
  int GetDesignMode() override { return m_mode; }
  int GetWindowKind() override { return m_windowKind; }
  BOOL IsRenderingToDC() override { return m_rendering; }
  void ShowFocusFrame(BOOL show) override;
  BOOL IsFocusFrameShown() override { return m_focusFrame; }
  void SetCaptureSymbol(SymbolBase* symbol) override { m_pCapture = symbol; }
  SymbolBase* GetCaptureSymbol() override { return m_pCapture; }
  COLORREF GetBackgroundColor() override;
  HBRUSH GetBackgroundBrush() override;
  BOOL IsSingleSelection() override { return m_selection.m_count == 1; }
  BOOL HasSelection() override { return m_selection.m_count != 0; }
  BOOL ActivateSymbol(HWND window, SymbolBase* symbol) override;
  SymbolBase* GetActiveSymbol() override { return m_pActiveNode ? m_pActiveNode->symbol : nullptr; }
  COLORREF GetLabelBackColor() override { return m_labelBackColor; }
  HBRUSH GetLabelBackBrush() override { return m_labelBackBrush; }
  SymbolNode* GetNextSymbol(SymbolNode* node, SymbolBase** symbol) override;
  SymbolBase* HitTest(int x, int y, int& code, BOOL strict) override;
  int GetKind() override { return 13; }
  SymbolNodeList* GetSelection() override { return &m_selection; }
  void ShowChild(SymbolBase*) override {}
  POINT GetScrollPosition() override;
  SymbolMainList* AsMainList() override { return this; }
  void SetActiveSymbol(SymbolBase* symbol) override;
  virtual HBRUSH CreateAuxBrush(COLORREF colour);
  virtual void Print(BOOL) {}
  SymbolNode* GetActiveNode() const { return m_pActiveNode; }
  void SetActiveNode(SymbolNode* node) { m_pActiveNode = node; }
  int GetResizeHandles() const { return m_resizeHandles; }
  void SetResizeHandles(int flags) { m_resizeHandles = flags; }

  virtual void SetBackgroundColor(COLORREF colour);
  void SetLabelBackColor(COLORREF colour);

  // Registry of every symbol of the tree.
  void RegisterSymbol(SymbolBase* symbol) { m_registry.AddHead(symbol); }
  void UnregisterSymbol(SymbolBase* symbol) { m_registry.Remove(symbol); }
  BOOL IsRegistered(SymbolBase* symbol) const { return m_registry.Contains(symbol); }
  SymbolNode* FindRegistryNode(SymbolBase* symbol) const { return m_registry.FindNode(symbol); }

  // The control window the attachment symbols share.
  HWND GetAttachmentWindow() const { return m_attachmentWindow; }
  SymbolBase* GetAttachmentOwner() const { return m_pAttachmentOwner; }
  void SetAttachmentWindow(HWND window, SymbolBase* owner) { m_attachmentWindow = window, m_pAttachmentOwner = owner; }
  // Gives the window to the next attachment symbol, or destroys it.
  void HandOverAttachmentWindow(SymbolBase* leaving);

  // Run-mode button state: the symbol under the button and where the
  // pointer is (1 inside, 2 outside).
  SymbolBase* GetPressedSymbol() const { return m_pPressed; }
  void SetPressedSymbol(SymbolBase* symbol) { m_pPressed = symbol; }
  int GetHoverState() const { return m_hover; }
  void SetHoverState(int state) { m_hover = state; }

  // Design selection.
  SymbolBase* GetFirstMarked() const { return m_selection.GetHeadSymbol(); }
  int GetDesignSelectionCount() const { return m_mode == 1 ? m_selection.m_count : 0; }
  BOOL AnyMarkedHasWindow();
  typedef BOOL (*SelectionCallback)(SymbolBase* symbol, void* data);
  SymbolBase* ForEachSelected(SelectionCallback callback, void* data, BOOL ascending);
  void SelectAll();
  void AlignSelected(HWND window, int how);
  void ScaleLayout(HWND window, HDC dc, int percentX, int percentY);
  BOOL SetResizeCursor(int handles);
  // Moves every marked symbol one arrow-key step (CAppEnv's "StepSize") in
  // a direction; FALSE when nothing is marked.
  BOOL NudgeSelection(int direction);

  // Set by the form view while it prints or draws.
  int m_mode;
  BOOL m_rendering = FALSE;
  CPrintInfo* m_pPrintInfo = nullptr;
  HDC m_printerDC = nullptr;
  SymbolBase* m_pPrintDelegate = nullptr;
  RECT m_visibleRect{};

 private:
  int m_windowKind;
  CGNString m_formName;
  COLORREF m_backColor = 0xC0C0C0;
  HBRUSH m_backBrush = nullptr;
  SymbolNodeList m_registry;
  HBRUSH m_auxBrush = nullptr;
  SymbolBase* m_pCapture = nullptr;
  int m_resizeHandles = 0;
  SymbolNode* m_pActiveNode = nullptr;
  SymbolBase* m_pPressed = nullptr;
  int m_hover = 0;
  SymbolNodeList m_selection;
  BOOL m_focusFrame = FALSE;
  CScrollView* m_pFormWindow;
  HWND m_attachmentWindow = nullptr;
  SymbolBase* m_pAttachmentOwner = nullptr;
  COLORREF m_labelBackColor = 0xC0C0C0;
  HBRUSH m_labelBackBrush = nullptr;
};
