// Pages and page holders: symbol lists with real child windows. A holder is
// a tab control that is also a symbol list; its children are the pages (one
// tab each, in page-index order) and the floating symbols dropped on the
// holder itself, which are shown on whichever page is current. A page is a
// plain child window of the tab control that is also a symbol list of field
// symbols; only the current page is visible (the others carry hide bit 8).
// The window part is each object's first base, so the layer's message maps
// reach the whole object; the list part answers AsPage and AsPageHolder.
#pragma once

#include "afxcoll.h"
#include "afxctrl.h"
#include "symlist.h"

class SymPage;

class SymPageHolder : public CTabCtrl, public SymbolList {
 public:
  SymPageHolder(SymbolList* parent, const RECT* bounds);
  ~SymPageHolder() override;

  // The form's background picture is painted into this bitmap; a
  // transparent holder (marker-style flag not 1) copies its part of it.
  void CreateBackgroundBitmap(CDC* formDC, COLORREF colour, const RECT* rect);
  BOOL IsTransparent() const { return m_bgDC && m_markerStyle != 1; }
  void SetMarkerStyle(int style) { m_markerStyle = style; }

  // Tabs and pages.
  SymPage* GetPageAt(int tab);
  int FindTab(SymPage* page);
  int FindTabByName(const char* name);
  SymPage* GetCurrentPage();
  int GetPageCount();
  void InsertPageTab(SymPage* page);
  void RemovePageTab(SymPage* page);
  void RenamePageTab(SymPage* page);
  void SortTabs();
  void LayoutPages();
  void MeasureTabs();
  void SelectTab(int tab);
  void SetCurrentTab(int tab, BOOL byUser, BOOL focusFirst);
  BOOL SelectPageByName(const char* name, BOOL byUser, BOOL focusFirst);
  BOOL SelectPage(SymPage* page, BOOL byUser, BOOL focusFirst);
  void ActivateCurrentPage(BOOL byUser, BOOL focusFirst);
  void AddFloatingSymbol(SymbolBase* symbol);
  BOOL IsFloatingSymbol(SymbolBase* symbol);
  void TabFromTabControl(BOOL backwards);
  virtual void OnFloatingSymbol(SymbolBase* symbol, BOOL add);

  // Window part.
  void DrawItem(DRAWITEMSTRUCT* item) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // List part.
  void OnBoundsChanged(const RECT& bounds) override;
  HWND GetWindow() override { return m_hWnd; }
  BOOL SetValueText(const char* name) override;
  const char* GetValueText();
  void DrawDragFrame(CDC* dc, SymbolList* list) override;
  int GetMinWidth() override;
  int GetMinHeight() override;
  BOOL CanMove() override { return FALSE; }
  BOOL SetFocus(HWND window) override;
  SymbolBase* HitTest(int x, int y, int& code, BOOL strict) override;
  BOOL SetAreaWidth(int which, int width, BOOL apply);
  int GetAreaWidth(int which) { return which == 1 ? Width() : 0; }
  int GetKind() override { return 4; }
  BOOL ActivateByKey(HWND host, SymbolNode* node, BOOL backward, int how) override;
  void OnChildAdded(SymbolBase* child) override;
  void OnChildRemoved(SymbolBase* child) override;
  void ShowChild(SymbolBase* child) override;
  void FocusNextSymbol(SymbolBase* from, HWND window, BOOL backward) override;
  SymbolList* AsPageHolder() override { return this; }
  BOOL AcceptsDroppedSymbols() override { return FALSE; }
  BOOL OnChildHidden(SymbolBase* child, BOOL hidden) override;
  void SelectPage(SymbolList* page) override;
  void ScaleChildren(double factor) override;
  BOOL HasCurrentPage() override { return GetCurrentPage() != nullptr; }

 protected:
  // Tab control messages (ON_MESSAGE handlers: LRESULT (WPARAM, LPARAM)).
  LRESULT OnTabChar(WPARAM key, LPARAM flags);
  LRESULT OnTabSetFocus(WPARAM old, LPARAM);
  LRESULT OnTabLButtonDown(WPARAM flags, LPARAM point);
  LRESULT OnTabLButtonUp(WPARAM flags, LPARAM point);
  LRESULT OnTabLButtonDblClk(WPARAM flags, LPARAM point);
  LRESULT OnTabMouseMove(WPARAM flags, LPARAM point);
  LRESULT OnTabRButtonDown(WPARAM flags, LPARAM point);
  LRESULT OnTabSetCursor(WPARAM, LPARAM);
  LRESULT OnTabEraseBkgnd(WPARAM dc, LPARAM);
  LRESULT OnReflectedCtlColor(WPARAM, LPARAM) { return 0; }
  void OnSelChanging(NMHDR* hdr, LRESULT* result);  // reflected TCN_SELCHANGING
  void OnSelChange(NMHDR* hdr, LRESULT* result);    // reflected TCN_SELCHANGE
  DECLARE_MESSAGE_MAP()

 private:
  // The point of a tab control mouse message in the parent list's
  // logical coordinates.
  POINT ToParentList(LPARAM point);
  void InsertTabAt(int position, SymPage* page);
  void ReleaseBackgroundBitmap();

  CPtrList m_floating{10};
  BOOL m_resorting = FALSE;
  SymPage* m_pCurrentPage = nullptr;
  BOOL m_forwarding = FALSE;
  CDC* m_bgDC = nullptr;
  RECT m_bgRect{};
  HBITMAP m_bgBitmap = nullptr;
  HGDIOBJ m_bgOldBitmap = nullptr;
};

class SymPage : public CWnd, public SymbolList {
 public:
  SymPage(SymbolList* parent, const RECT* bounds, const char* label);
  ~SymPage() override;

  const char* GetPageName() const { return m_pageName; }
  void SetPageName(const char* name) { m_pageName = name; }
  BOOL WasShown() const { return m_firstShown; }
  CToolTipCtrl& GetToolTip() { return m_toolTip; }
  SymbolBase* GetLastToolTipSymbol() const { return m_pLastTipSymbol; }
  SymPageHolder* GetHolder();

  virtual void OnPageShow(BOOL, BOOL) {}
  virtual void OnFirstShow() { m_firstShown = TRUE; }

  BOOL PreTranslateMessage(MSG* msg) override;

  void SetLabelText(const CGNString& text) override;
  void SetIndex(int index) override;
  void SetFontClass(int fontClass) override;
  HWND GetWindow() override { return m_hWnd; }
  BOOL SetFocus(HWND window) override;
  void Select(HWND window, BOOL select, int type, BOOL notify) override;
  int GetKind() override { return 3; }
  BOOL CanMove() override { return FALSE; }
  void OnChildRemoved(SymbolBase* child) override;
  void ShowChild(SymbolBase*) override {}
  void FocusNextSymbol(SymbolBase* from, HWND window, BOOL backward) override;
  SymbolList* AsPage() override { return this; }
  // A page's children are in its own window's client coordinates.
  POINT GetScrollPosition() override { return POINT{0, 0}; }
  HFONT GetPageFont();

 protected:
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnPaint() override;
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT OnPageChar(WPARAM key, LPARAM flags);
  LRESULT OnPageKeyDown(WPARAM key, LPARAM flags);
  LRESULT OnPageLButtonDown(WPARAM flags, LPARAM point);
  LRESULT OnPageLButtonUp(WPARAM flags, LPARAM point);
  LRESULT OnPageLButtonDblClk(WPARAM flags, LPARAM point);
  LRESULT OnPageMouseMove(WPARAM flags, LPARAM point);
  LRESULT OnPageRButtonDown(WPARAM flags, LPARAM point);
  LRESULT OnPageSetCursor(WPARAM, LPARAM);
  LRESULT OnPageEraseBkgnd(WPARAM dc, LPARAM);
  void OnNeedText(NMHDR* hdr, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  CGNString m_pageName;
  CToolTipCtrl m_toolTip;
  SymbolBase* m_pLastTipSymbol = nullptr;
  BOOL m_firstShown = FALSE;
};
