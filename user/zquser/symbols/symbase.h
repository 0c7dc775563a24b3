// SymbolBase: the abstract base of every windowless form symbol (fields,
// labels, lines, boxes, pages, page holders). It carries the parent, the
// bounds and four layout rectangles, the label and its style, access mode,
// visibility, focus and selection state, and the base behaviour of drawing,
// hit testing and design-mode geometry. Window-wide questions go up the
// parent chain and the root answers them. Windows appear only as HWNDs and
// drawing only through a CDC, so geometry, ordering and hit tests run
// without any window.
//
// Coordinates are signed 32-bit throughout: positions, sizes, snap shifts
// and overflows are answered as POINT or SIZE, never packed into 16 bits.
#pragma once

#include <windows.h>

#include <string>

#include "genstr.h"
#include "symsession.h"

class CDC;
class SymbolFontTable;
class SymbolList;
struct SymbolNode;

// Messages to the form window; wParam is the symbol's kind.
enum : UINT {
  WM_SYMBOL_BOUNDS_CHANGED = WM_USER + 1005,  // lParam the symbol
  WM_SYMBOL_OPEN = WM_USER + 1010,            // lParam the symbol
  WM_SYMBOL_SELECTED = WM_USER + 1014,        // lParam the symbol
  WM_SYMBOL_SELECTION_RECT = WM_USER + 1017,  // lParam a pointer to the bounds
};

// Hide bits: a symbol is drawn only with none set.
enum : int { kHideShown = 1, kHideAttaching = 2, kHideDragging = 4, kHideOffPage = 8 };

// Handle mask bits and the edge codes of handle hits.
enum : int {
  kHandleTopLeft = 0x01, kHandleTopRight = 0x02, kHandleBottomRight = 0x04, kHandleBottomLeft = 0x08,
  kHandleTop = 0x10, kHandleRight = 0x20, kHandleBottom = 0x40, kHandleLeft = 0x80, kHandleSplit = 0x100,
};
enum : int { kEdgeTop = 1, kEdgeRight = 2, kEdgeBottom = 4, kEdgeLeft = 8, kEdgeSplit = 0x10 };

// A rectangle grown by `lt` on the left and top and `rb` on the right and
// bottom (the areas around a symbol that its marks and handles cover).
inline RECT GrownRect(const RECT& r, int lt, int rb) {
  return RECT{r.left - lt, r.top - lt, r.right + rb, r.bottom + rb};
}

// The GetText copy of the field symbols: at most size - 1 bytes of text,
// never half a character, terminated; nothing for a null buffer or size 0.
// Answers the text's full length.
int CopyFieldText(char* buffer, int size, const char* text);
// The whole text of a field symbol's GetText, as its value text (the form
// view reads values so); answers the length.
template <class FieldSymbol>
int WholeFieldText(FieldSymbol& symbol, CGNString& text) {
  const int length = symbol.GetText(nullptr, 0);
  std::string buffer(size_t(length) + 1, '\0');
  symbol.GetText(buffer.data(), length + 1);
  text = buffer.c_str();
  return length;
}

class SymbolBase {
 public:
  enum { kLabelMax = 256 };

  SymbolBase(SymbolList* parent, const char* label, const RECT& bounds, const RECT& labelRect,
             const RECT& dataRect, const RECT& thirdRect, const RECT& fourthRect);
  explicit SymbolBase(SymbolList* parent);
  SymbolBase(const SymbolBase& other);
  SymbolBase& operator=(const SymbolBase&) = delete;
  virtual ~SymbolBase();

  // Members and the tree.
  SymbolList* GetParent() const { return m_pParent; }
  const RECT& GetBoundsRect() const { return m_bounds; }
  const RECT& GetLabelRect() const { return m_labelRect; }
  const RECT& GetDataRect() const { return m_dataRect; }
  const RECT& GetThirdRect() const { return m_thirdRect; }
  const RECT& GetFourthRect() const { return m_fourthRect; }
  POINT GetPackedPosition() const { return POINT{m_bounds.left, m_bounds.top}; }
  SIZE GetPackedSize() const { return SIZE{Width(), Height()}; }
  int Width() const { return m_bounds.right - m_bounds.left; }
  int Height() const { return m_bounds.bottom - m_bounds.top; }
  // The top list of the tree (the root list of the form window).
  SymbolList* GetRootOwner() const;
  SymbolSession* GetSession() const;
  SymbolFontTable* GetFontTable() const;
  SymbolOptions& GetOptions() const { return GetSession()->GetOptions(); }
  HINSTANCE GetResourceInstance() const { return GetSession()->GetInstanceHandle(); }
  RECT GetRectInRoot() const;
  RECT GetBoundsInHostWindow() const;
  void PointToParent(int& x, int& y) const;
  BOOL Contains(const SymbolBase* symbol) const;
  void SetParent(SymbolList* list);
  void SetVisible(BOOL show);
  void SetHideBit(int bit, BOOL set);
  BOOL HasNoHideBits() const { return m_hideBits == 0; }
  int GetHideBits() const { return m_hideBits; }
  BOOL IsHiddenFlag() const { return m_hidden; }
  COLORREF GetLabelColor() const { return m_labelColor; }
  void SetLabelColor(COLORREF colour) { m_labelColor = colour; }
  BOOL IsEditable() const { return m_accessMode != 0 && !m_hidden && IsVisible(FALSE); }
  void SetSoleSelection(BOOL on) { m_soleSelection = on; }
  BOOL IsSoleSelection() const { return m_soleSelection; }
  BOOL IsPrimarySelection() const { return m_primary; }
  void TabToNext(BOOL backward);
  void SetIndexIfChanged(int index) {
    if (index != m_index) SetIndex(index);
  }
  int GetIndex() const { return m_index; }
  int GetZOrder() const { return m_zOrder; }
  void SetZOrder(int z) { m_zOrder = z; }
  const char* GetFullName() const { return m_fullName; }
  void SetHandleMask(int mask) { m_handleMask = mask; }
  int GetHandleMask() const { return m_handleMask; }
  void SetTabStopMark(BOOL on) { m_tabStopMark = on; }
  void SetGroupMark(BOOL on) { m_groupMark = on; }
  BOOL HasTabStopMark() const { return m_tabStopMark; }
  BOOL HasGroupMark() const { return m_groupMark; }
  int GetImeMode() const { return m_imeMode; }
  // 0 closes the IME while the symbol has the focus; 2 restores the state
  // the user left it in.
  void SetImeMode(int mode) { m_imeMode = mode; }
  // The font of the label font class, else by label style.
  HFONT GetLabelFont() const;
  static HBRUSH GetSystemWindowBrush();
  static void ReleaseSystemWindowBrush();
  static void GetDialogBaseUnits100(int& x, int& y);
  // Handle hits: edge bits of the first handle under the point.
  BOOL HitTestHandles(int x, int y, int& edges) const;
  RECT GetHandleRect(int maskBit) const;

  // Design-mode marks and handles.
  virtual void DrawDesignMarker(CDC* dc, int x, int y);
  virtual void DrawSizeHandles(CDC* dc);
  virtual BOOL HasFullMarkerFrame() { return TRUE; }
  virtual int GetLabelTopOffset() { return 0; }
  virtual BOOL HitTopLeftHandle(int x, int y) const;
  virtual BOOL HitTopHandle(int x, int y) const;
  virtual BOOL HitTopRightHandle(int x, int y) const;
  virtual BOOL HitLeftHandle(int x, int y) const;
  virtual BOOL HitRightHandle(int x, int y) const;
  virtual BOOL HitBottomLeftHandle(int x, int y) const;
  virtual BOOL HitBottomHandle(int x, int y) const;
  virtual BOOL HitBottomRightHandle(int x, int y) const;
  virtual BOOL HitLabelHandle(int x, int y) const;
  virtual BOOL OnBoundsChanging(const RECT& newBounds);
  virtual void OnBoundsChanged(const RECT& newBounds);
  virtual BOOL CanAttach(SymbolList* list);
  virtual void OnAttached(SymbolList* list);
  virtual void OnShowChanging(BOOL flag);
  virtual BOOL OnShowChanged(BOOL shown);

  // Identity, state and the window-wide questions (answered by the root).
  virtual void SetLabelText(const CGNString& text) { SetLabelTextStr(text); }
  virtual void SetFocusFlag(BOOL on) { m_focus = on; }
  virtual void SetIndex(int index) { m_index = index; }
  virtual void SetFontClass(int fontClass) { m_labelFontClass = fontClass; }
  virtual void SetDataFontClass(int fontClass) { m_valueFontClass = fontClass; }
  virtual HWND GetWindow() { return nullptr; }
  virtual HWND GetActiveEditor() { return nullptr; }
  virtual void SetUserData(void* data) { m_pUserData = data; }
  virtual HDC GetDC();
  virtual void SetAccessModeHere(int mode) { SetAccessMode(GetHostWindow(), mode); }
  virtual void SetAccessMode(HWND host, int mode);
  virtual BOOL SetValueInt(int) { return FALSE; }
  virtual BOOL SetValueText(const char*) { return FALSE; }
  // The value as text (the field symbols'; none here): its length.
  virtual int GetValueText(CGNString& text) { return text.Empty(), 0; }
  // Whether the text differs from the given one (null: whether there is any).
  virtual BOOL TextDiffers(const char* text) { return text && *text; }
  // Empties the value: no text, no selection.
  virtual void ClearValue() {}
  // Shows the value again (editors: in their window, the focus window given).
  virtual void RefreshDisplay(HWND) { Invalidate(); }
  // Builds content the symbol made itself again (the application list);
  // nothing for others.
  virtual void Refresh() {}
  virtual const char* GetFormName();
  virtual int GetDesignMode();
  virtual int GetWindowKind();
  virtual BOOL IsRenderingToDC();
  virtual void ShowFocusFrame(BOOL show);
  virtual BOOL IsFocusFrameShown();
  virtual void SetCaptureSymbol(SymbolBase* symbol);
  virtual SymbolBase* GetCaptureSymbol();
  virtual COLORREF GetBackgroundColor();
  virtual HBRUSH GetBackgroundBrush();
  virtual BOOL IsSingleSelection();
  virtual BOOL HasSelection();
  virtual BOOL ActivateSymbol(HWND window, SymbolBase* symbol);
  virtual SymbolBase* GetActiveSymbol();
  virtual COLORREF GetLabelBackColor();
  virtual HBRUSH GetLabelBackBrush();
  virtual BOOL HasValue(const char* text);
  virtual SymbolNode* GetNextSymbol(SymbolNode* node, SymbolBase** symbol);

  // Drawing, measurement and layout (base behaviour with the geometry).
  virtual void Draw(CDC* dc);
  virtual void DrawFrame(CDC* dc, BOOL output);
  virtual void DrawDragFrame(CDC* dc, SymbolList* list);
  virtual void DrawFocusFrame(HWND window, CDC* dc, BOOL draw);
  virtual void DrawTabStopMark(HWND window, CDC* dc);
  virtual void DrawGroupMark(HWND window, CDC* dc);
  virtual void DrawLabelText(CDC* dc, const RECT& rect, int ignored, const char* text, HFONT font,
                             BOOL colour, BOOL gap);
  virtual void CalcLabelRect(RECT& out);
  virtual RECT GetDataRectInParent() const;
  virtual RECT GetThirdRectInParent() const;
  virtual RECT GetFourthRectInParent() const;
  virtual int GetMinLabelWidth();
  virtual int GetMinLabelHeight();
  virtual int GetMinDataWidth() { return 0; }
  virtual int GetMinDataHeight();
  virtual int GetMinWidth();
  virtual int GetMinHeight();
  virtual void FitLabelWidth();
  virtual void FitDataWidth();
  // The default layout of a newly placed symbol (keepDataWidth: keep the
  // present data width where the symbol has one); answers the bounds. The
  // base keeps them.
  virtual RECT AutoSize(BOOL keepDataWidth);
  virtual void MoveTo(int x, int y);
  virtual BOOL CanMove() { return TRUE; }

  // Mouse, focus and activation.
  virtual void SetMouseState(HWND window, int state);
  virtual int GetMouseState() const { return m_mouseState; }
  virtual void OnMouseMove(HWND, UINT, int, int) {}
  virtual BOOL OnLButtonDown(HWND window, UINT flags, int x, int y);
  virtual BOOL OnLButtonUp(HWND window, UINT flags, int x, int y);
  virtual BOOL OnLButtonDblClk(HWND window, int x, int y);
  virtual BOOL OnRButtonDown(HWND window, int x, int y);
  virtual BOOL OnRButtonUp(HWND window, int x, int y);
  virtual BOOL SetFocus(HWND window);
  virtual void KillFocus(HWND window);
  virtual BOOL CanActivate(HWND window);
  virtual BOOL Activate(HWND window, BOOL backward);
  virtual BOOL SetFocusState(BOOL on);
  virtual BOOL IsSelectable() { return TRUE; }

  // Hit testing.
  virtual SymbolBase* HitTest(int x, int y, int& code, BOOL strict);
  virtual BOOL PtInSymbol(int x, int y);
  virtual BOOL PtInBorderZone(int x, int y);
  virtual BOOL HitTestLabel(int, int) { return FALSE; }
  virtual BOOL HitTestData(int x, int y);
  virtual BOOL HitTestValue(int, int) { return FALSE; }
  virtual BOOL CanTabTo(int ignored, BOOL evenHidden);

  // Design-mode geometry.
  virtual BOOL SetPosition(HWND window, int x, int y, BOOL notifyList, BOOL message);
  virtual BOOL SetBoundsRect(HWND window, int x, int y, int cx, int cy, BOOL notifyList, BOOL message);
  virtual void Offset(int ignored, int dx, int dy, int ignored2, BOOL message);
  virtual BOOL CanPlace(int edge, int x, int y, int cx, int cy);
  virtual BOOL CanPlaceAt(int edge, int x, int y) { return CanPlace(edge, x, y, Width(), Height()); }
  virtual SIZE GetGridOverflow(int edge, int x, int y);
  virtual SIZE SnapToGrid(int edge);
  virtual SIZE SnapSizeToGrid(int ignored, int edges);
  // The width of the label (part 0) or of the data box (part 1); 0 for
  // other parts.
  virtual int GetPartSize(int part);
  // Widens the label (0) or the data box (1) to size, never below its
  // minimum; a label on the left moves the data box, and what follows it,
  // along. Applied only where the symbol still fits, then repainted; TRUE
  // when it fits. Size 0 asks nothing.
  virtual BOOL MatchSize(int part, int size, BOOL apply);
  // Lays out the label and data rectangles from the bounds; nothing here.
  virtual void Layout() {}
  virtual void Invalidate() { Repaint(TRUE); }
  virtual void Select(HWND window, BOOL select, int type, BOOL notify);
  virtual void NotifyActivated();

  // Kind, visibility and layout members.
  virtual int GetKind() = 0;
  virtual void ShowSymbol(BOOL show) { SetHideBit(kHideShown, !show); }
  virtual BOOL IsVisible(BOOL ignorePage) const;
  virtual void NotifyHidden(BOOL hidden);
  virtual HBRUSH GetBackBrush();
  virtual void SetLabelStyle(int style) { m_labelStyle = style; }
  // Label alignment: horizontal 0 left, 1 centre, other right; vertical
  // 0 top, 1 middle, other bottom.
  virtual void SetHorzAlign(int align) { m_horzAlign = align; }
  virtual void SetVertAlign(int align) { m_vertAlign = align; }
  virtual int GetHorzAlign() const { return m_horzAlign; }
  virtual int GetVertAlign() const { return m_vertAlign; }
  virtual void SetLabelTextStr(const char* text);
  virtual void SetLabelPosition(int position, BOOL relayout);
  virtual void SetReadOnly(BOOL readOnly);
  virtual void OnSizeChanged() {}
  virtual int GetDataLeft() { return 0; }
  virtual int SetDataWidth(int width) { return width; }
  virtual int GetDataRight() { return Width(); }
  virtual void Collapse() { m_bounds.right = m_bounds.left, m_bounds.bottom = m_bounds.top; }
  virtual void* GetUserData() const { return m_pUserData; }
  virtual void SetTag(int tag) { m_tag = tag; }
  virtual int GetTag() const { return m_tag; }
  virtual BOOL HasFocus() const { return m_focus; }
  virtual int GetAccessMode() const { return m_accessMode; }
  virtual BOOL IsReadOnly() const { return m_readOnly; }
  virtual HWND GetFormWindow();
  virtual HWND GetHostWindow();
  BOOL IsFormWindow(HWND hwnd) { return hwnd == GetFormWindow(); }
  virtual void SetLayoutSize(int cx, int cy) { m_layoutWidth = cx, m_layoutHeight = cy; }
  virtual SIZE GetLayoutSize() const { return SIZE{m_layoutWidth, m_layoutHeight}; }
  virtual int GetLabelStyle() const { return m_labelStyle; }
  virtual void GetName(char* out, size_t size) const;
  virtual const char* GetNameBuffer() const { return m_label; }
  virtual int GetNameLength() const { return lstrlenA(m_label); }
  virtual int GetLabelPosition() const { return m_labelLeft; }
  virtual void SetBounds(const RECT& rect, BOOL force);
  virtual void SetLabelRect(const RECT& r) { m_labelRect = r; }
  virtual void SetDataRect(const RECT& r) { m_dataRect = r; }
  virtual void SetThirdRect(const RECT& r) { m_thirdRect = r; }
  virtual void SetFourthRect(const RECT& r) { m_fourthRect = r; }
  virtual void Scale(double factor);
  // Grows the label and data parts that are smaller than their text needs
  // to exactly that size, pushing what follows them aside and widening the
  // bounds only where they no longer hold the parts.
  void FitToContent();
  virtual BOOL IsMarked() const { return m_marked; }
  virtual BOOL IsSelected() const { return m_marked; }
  virtual void InvalidatePart(HWND window, int x, int y, int cx, int cy);
  virtual void InvalidateRect(HWND window, const RECT* rect);
  virtual void Repaint(BOOL erase);
  virtual SymbolList* AsSymbolList() { return nullptr; }
  virtual double GetScaleFactor();

  // Input and values the lists route to the field symbols (none here).
  virtual BOOL HitTestEditText(int, int) { return FALSE; }
  virtual const char* GetTextAt(int, int) { return ""; }
  virtual SymbolBase* AsCurrencyField() { return nullptr; }
  virtual void OnKeyDown(HWND, UINT, UINT, UINT) {}
  // A zero answer drops the mouse move before the list acts on it.
  virtual BOOL FilterMouseMove(UINT, int, int) { return TRUE; }
  virtual void AfterMouseMove(UINT, int, int) {}
  // Whether ScaleLayout resizes the symbol as well as moving it.
  virtual BOOL ScalesSize() { return TRUE; }
  // The offset of the page holders around the symbol: their left edges
  // across, their top edges plus the tab strip down.
  POINT GetPageHolderOffset() const;
  // Tab arrives: the active symbol may veto, then this one takes the focus.
  virtual BOOL ActivateByKey(HWND host, SymbolNode* node, BOOL backward, int how);

 protected:
  // An area of the symbol (relative to its bounds) in the window's
  // coordinates.
  RECT ToWindowArea(RECT r) const {
    OffsetRect(&r, m_bounds.left, m_bounds.top);
    return r;
  }
  // The steps of MatchSize a field symbol adds: its areas laid out before
  // the match; the width of the matched label and data box with whatever
  // follows the box moved by shift; its own step once a size was applied.
  virtual void LayOutPartAreas() {}
  virtual int GetMatchedWidth(const RECT& label, const RECT& data, int shift);
  virtual void OnSizeMatched(int) {}
  // MatchSize of the symbols that are one box: part 1 sets the width, never
  // below GetMinWidth, part 0 keeps the bounds; the placement must pass
  // CanPlace, and with apply the symbol is re-placed at its new size.
  BOOL MatchBoundsWidth(int part, int size, BOOL apply);
  // The one-pixel drag rectangle of the bounds, less the list's scroll
  // position: the whole tracking outline of a one-box symbol.
  void DrawBoundsDragRect(CDC* dc, SymbolList* list);
  // Clamps a top-left corner into the form for a symbol of size cx by cy.
  void ClampToForm(int& x, int& y, int cx, int cy) const;
  // Aligns (x, y) by the grid edge as SnapToGrid does.
  void AlignToGrid(int edge, int& x, int& y, int cx);
  void NotifySelectionRect(const RECT& bounds);

  int m_word1 = 1;
  BOOL m_soleSelection = FALSE;
  SymbolList* m_pParent;
  int m_index = -1;
  int m_hideBits = 0;
  BOOL m_marked = FALSE;
  BOOL m_primary = FALSE;
  int m_layoutWidth = 0;
  int m_layoutHeight = 0;
  RECT m_bounds{};
  RECT m_labelRect{};
  RECT m_dataRect{};
  RECT m_thirdRect{};
  RECT m_fourthRect{};
  char m_label[kLabelMax] = {};
  COLORREF m_labelColor = 0;
  CGNString m_fullName;
  int m_labelLeft = 1;
  int m_horzAlign = 0;
  int m_vertAlign = 0;
  int m_mouseState = 0;
  BOOL m_readOnly = FALSE;
  BOOL m_focus = FALSE;
  int m_accessMode = 2;
  BOOL m_hidden = FALSE;
  int m_extra1 = 0;
  BOOL m_suppressMouseRepaint = TRUE;
  int m_labelStyle = 0;
  void* m_pUserData = nullptr;
  int m_tag = 0;
  int m_handleMask = 0;
  int m_orientation = 0;
  int m_zOrder = 0x7FFFFFFF;
  int m_extra2 = 1;
  BOOL m_wordWrap = FALSE;
  int m_extra3 = 0;
  int m_imeMode = 2;
  int m_labelFontClass = 0;
  int m_valueFontClass = 0;
  BOOL m_groupMark = FALSE;
  BOOL m_tabStopMark = FALSE;
  int m_markerStyle = 0;

  // TRUE while the form window answers WM_PRINTCLIENT (see Draw).
  BOOL IsFormPrintingClient();

 private:
  // SetBoundsRect without the smallest-size rule: the bounds clamped into
  // the form, the parts laid out for a changed size, the window repainted.
  BOOL PlaceBounds(HWND window, int x, int y, int cx, int cy, BOOL notifyList, BOOL message);

  void BuildFullName();
  void RedrawOwnWindow(HWND own);
};
