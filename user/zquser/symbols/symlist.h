// SymbolList: a symbol that holds other symbols, in tab order (index, then
// top, then left) and in z-order (windowless children below those with a
// window). It finds the symbol under a point, routes the mouse of its host
// window to the children in run and help modes, moves the focus with Tab
// and paints its children directly or through an off-screen bitmap. Lists
// nest; the root of every tree is the form window's SymbolMainList, which
// answers the window-wide questions.
//
// Points handed to HitTest are relative to the symbol's top-left corner, as
// for every symbol; FindSymbolAt and the mouse handlers take points in the
// list's own coordinates (logical coordinates of its host window).
#pragma once

#include <commctrl.h>

#include "symbase.h"
#include "symndx.h"

class CClientDC;
class SymbolMainList;

class SymbolList : public SymbolBase {
 public:
  SymbolList(SymbolList* parent, SymbolSession* session);
  ~SymbolList() override;

  SymbolList* AsSymbolList() override { return this; }
  SymbolSession* GetListSession() const { return m_pSession; }
  virtual SymbolList* AsPageHolder() { return nullptr; }
  virtual SymbolList* AsPage() { return nullptr; }
  virtual SymbolMainList* AsMainList() { return nullptr; }
  SymbolMainList* GetMainList() const { return m_pMainList; }
  // A page holder shows one of its pages.
  virtual BOOL HasCurrentPage() { return TRUE; }
  virtual BOOL AcceptsDroppedSymbols() { return TRUE; }

  // The scroll origin of the list's window (the root's for windowless lists).
  virtual POINT GetScrollPosition();
  virtual BOOL IsRedrawOn() { return m_redraw; }
  void SetRedraw(BOOL on) { m_redraw = on; }
  // Paints `area` (parent coordinates of the child) of the host window now.
  virtual void Paint(HWND window, const RECT& area);
  virtual BOOL OnChildHidden(SymbolBase* child, BOOL hidden);
  virtual BOOL OnChildShown(SymbolBase* child, BOOL shown);
  virtual BOOL OnSymbolFocused(SymbolBase* symbol);
  virtual BOOL CanFocusLeave(SymbolBase* from, SymbolBase* to);
  // The active symbol kept the focus (a refused value, say): Tab stops
  // rather than trying the symbols after the one it would have entered.
  void NoteLeaveRefused() { m_leaveRefused = TRUE; }
  virtual void SetActiveSymbol(SymbolBase* symbol);
  virtual SymbolNodeList* GetSelection() { return m_pParent ? m_pParent->GetSelection() : nullptr; }
  virtual void OnChildAdded(SymbolBase*) {}
  virtual void OnChildRemoved(SymbolBase*) {}
  virtual void SetTitle(const char* text);
  virtual void ShowChild(SymbolBase*) {}
  virtual void SelectPage(SymbolList*) {}
  virtual void ScaleChildren(double factor);
  double ApplyScaleFactor();
  // Forms are laid out at their stored scale: a list never asks for more.
  double GetScaleFactor() override { return 1.0; }

  // Children, kept in tab order. A list owns its children.
  BOOL AddChild(SymbolBase* symbol);
  void InsertChildSorted(SymbolBase* symbol);
  void AppendChild(SymbolBase* symbol);
  BOOL RemoveChild(SymbolBase* symbol, BOOL fromRegistry);
  virtual void MoveChildToEnd(SymbolBase* symbol);
  void DeleteAllChildren() { m_children.RemoveAll(TRUE); m_zorder.m_dirty = TRUE; }
  BOOL ContainsChild(SymbolBase* symbol) const { return m_children.Contains(symbol); }
  SymbolBase* FindChildAncestor(SymbolBase* symbol);
  SymbolBase* GetFirstChild() const { return m_children.GetHeadSymbol(); }
  SymbolBase* GetNextChild(SymbolBase* symbol) const;
  int GetChildCount() const { return m_children.m_count; }
  SymbolNodeList& GetChildren() { return m_children; }

  // Z-order.
  void ApplyZOrder(BOOL recursive);
  BOOL FindInZOrder(SymbolBase* symbol);
  void ResetZOrderCursor();
  void GetZOrderRange(UINT* lowest, UINT* highest);
  int CountOverlappingChildren(SymbolBase* symbol);

  // The union of the children's bounds with the origin; topLeft the smallest
  // left and top (0x7FFFFFFF each without children).
  void GetContentBounds(POINT* topLeft, RECT* bounds, BOOL includeHidden);

  // Hit testing.
  SymbolBase* HitTest(int x, int y, int& code, BOOL strict) override;
  SymbolBase* FindSymbolAt(int x, int y, SymbolBase** marked, BOOL wholeBounds);
  BOOL IsCoveredChild(SymbolBase* symbol);

  // Mouse messages of the host window, in the list's coordinates.
  virtual void OnLButtonDownReflect(HWND host, UINT flags, int x, int y);
  virtual void OnLButtonUpReflect(HWND host, UINT flags, int x, int y);
  virtual void OnLButtonDblClkReflect(HWND host, UINT flags, int x, int y);
  virtual void OnMouseMoveReflect(HWND host, UINT flags, int x, int y);

  // Focus and keyboard. FocusNextSymbol moves from the root's active symbol
  // (the caller's `from` is where the request came from).
  virtual void FocusNextSymbol(SymbolBase* from, HWND window, BOOL backward);
  virtual BOOL FocusFromChild(HWND host, SymbolBase* child, BOOL backward, int how);
  virtual SymbolBase* GetFirstTabSymbol(BOOL includeReadOnly);
  virtual SymbolBase* GetLastTabSymbol(BOOL includeReadOnly);
  virtual void ForwardKeyToActive(HWND host, UINT key, UINT repeat, UINT flags);
  BOOL RevealSymbol(SymbolBase* symbol);

  // Tooltip text of the value under the cursor (one process-wide buffer);
  // FALSE when the cursor is outside the host window's client area.
  BOOL GetToolTipText(HWND measureWindow, NMTTDISPINFOA* info, SymbolBase** symbol);

  // Painting: see symlistpaint.cpp.
  void PaintDC(HDC dc);
  void Paint(HWND host, HDC dc, const RECT* update, BOOL erase, BOOL direct);
  void DrawChildren(const RECT* update, HDC dc);
  void DrawGrid(HDC dc, const RECT* area);
  void Draw(CDC* dc) override;
  HDC GetDC() override;
  void Repaint(BOOL erase) override;
  void OnAttached(SymbolList* list) override;
  BOOL OnShowChanged(BOOL shown) override;
  POINT GetScrollOrigin() const { return m_scrollOrigin; }

  // Design-mode editing, on the root's selection (first member primary).
  // SelectInRect marks the children wholly inside an area of this list;
  // the drag steps take logical coordinates of the host window and keep
  // their state in the session, so that one drag runs at a time.
  void SelectInRect(HWND host, const RECT& area);
  void BeginMove(HWND host, int x, int y);
  void DragMove(HWND host, int x, int y);
  void BeginResize(HWND host, int x, int y);
  void DragResize(HWND host, int x, int y, BOOL final);
  void EndDrag(HWND host, int x, int y);
  // The list under a screen point that takes dropped symbols, searched
  // from this list down; null when no child list holds the point.
  SymbolBase* FindListAtScreenPoint(POINT screen);

 protected:
  // The first child at or after (before) `start` that takes the focus, or
  // the active symbol when the walk reaches it first.
  SymbolNode* WalkToFocusable(SymbolNode* start, BOOL backward, SymbolBase* active);
  BOOL TabCandidate(SymbolBase* child, BOOL includeReadOnly);
  SymbolBase* FirstTabFrom(SymbolBase* candidate);

  // The steps of design-mode editing behind the mouse handlers.
  void DesignButtonDown(HWND host, UINT flags, int x, int y, SymbolBase* hit);
  BOOL AddToSelection(HWND host, SymbolBase* hit);
  void ClearSelectionNow();
  void TellSelectionCleared();
  POINT PointInParentOf(SymbolBase* symbol, int x, int y);
  void StartRubberBand(HWND host, int x, int y);
  void TrackRubberBand(int x, int y);
  void FinishRubberBand(HWND host);
  // TRUE when the move reached the drag step (a drag began or went on).
  BOOL DesignMouseMove(HWND host, UINT flags, int x, int y, SymbolBase* hit);
  SymbolList* FindDropTarget(HWND host, int x, int y);
  // Erases the host under an area (client coordinates) and draws the grid
  // there, as a paint would leave it without symbols.
  void EraseForDrag(HWND host, HDC dc, const RECT& area);
  // Shifts the grid of a page so that its lines continue the form's.
  void AlignPageGrid(RECT& grid);
  // The drag outline grown over the marks around the symbols (and a grid
  // cell while they snap), in client coordinates.
  void InflateOutline(POINT scroll);
  // The primary's place told to the session and, while it moves, its
  // bounds to the form window (WM_USER+1017, a pointer to a copy).
  void TellSelectionRect(SymbolBase* symbol);
  static void ReportBounds(SymbolBase* symbol);

  SymbolSession* m_pSession;
  SymbolNodeList m_children;
  ZOrderNdxList m_zorder;
  CClientDC* m_pClientDC = nullptr;
  SymbolMainList* m_pMainList = nullptr;
  SymbolBase* m_pPressedChild = nullptr;
  BOOL m_redraw = TRUE;
  BOOL m_leaveRefused = FALSE;
  POINT m_scrollOrigin{};
};
