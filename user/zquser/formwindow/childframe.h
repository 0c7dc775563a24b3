// CUserChildFrame: the MDI child frame of every form window. It holds the
// window's two panes, the results pane (0) and the details pane (1, the
// form view), in a static banner splitter that it rebuilds for one of four
// pane layouts (panelayout.cpp); the advanced search bar, the prompt bar
// and the form toolbar; routes the window's menu commands to the form view
// or acts on them itself; runs the one-second timer that refreshes the
// search automatically through the process-wide refresh queue
// (refreshqueue.h); and keeps the main window's status texts for the
// active window.
//
// The search commands (Ctrl+Enter, Search, Refresh Search, Auto Refresh)
// and the status texts are in childframesearch.cpp; the prompt bar's field
// help after mouse input in childframeprompt.cpp.
//
// Not yet here: the form view's banner height when fitting the window.
#pragma once

#include "afxbars.h"
#include "afxmdi.h"
#include "afxview.h"
#include "bansplit.h"
#include "genstr.h"
#include "panelayoutmenu.h"
#include "promptbar.h"
#include "querybar.h"
#include "schematoolbar.h"

class CCSSchema;
class CHintMouseMove;
class CMDIFormDoc;
class CMDIFormView;
class CUserPreferences;
class SymbolBase;

// Fills a splitter cell while the splitter is rebuilt; draws nothing.
class CDummyView : public CView {
  DECLARE_DYNCREATE(CDummyView)
public:
  void OnDraw(CDC*) override {}
};

class CUserChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CUserChildFrame)
public:
  // Merges the alert list's "Alerts" menu into the main window's menu
  // while this window is the active one (its activation, or the alert
  // query set up after it).
  void InstallAlertMenu();
  // Pane numbers and SetPaneState's modes.
  enum { kResultsPane = 0, kDetailsPane = 1 };
  enum { kShow = 0, kHide = 1, kToggle = 2 };
  // A layout: its id with the splitter's rows and columns.
  struct LayoutDescriptor {
    int nLayout, nRows, nCols;
  };
  // One pane of one layout. Remembered sizes are those a hidden pane comes
  // back with (0 while hidden); direction 0 stacks the panes in rows, 1
  // puts them side by side in columns.
  struct PaneRecord {
    int nLayout, nPane, nVisible;
    int cx, cy;
    int cxRemembered, cyRemembered;
    int nDirection, nRow, nCol;
    double dWidth, dHeight;
  };
  // The saved state of a window being restored at start-up: its layout,
  // each pane's shown flag and size, and its prompt bar (visible, and the
  // side it docks at: 0 left, 1 top, 2 right, 3 bottom; the frame's bars
  // never float).
  struct RestoreInfo {
    int nLayout;
    struct {
      int shown, cx, cy;
    } panes[2];
    int nPromptVisible, nPromptSide;
  };
  static constexpr UINT kSplitterId = 0xE900;
  static constexpr UINT kQueryBarId = 0xE804;
  static constexpr UINT_PTR kTimerId = 0;

  CUserChildFrame();
  ~CUserChildFrame() override;

  // The record of the window the main window is restoring, or null; the
  // frame reads it when its form's layout is applied.
  static void SetRestoreInfo(const RestoreInfo* pInfo);

  CMDIFormView* GetFormView() const { return m_pFormView; }
  CView* GetResultsView() const { return m_pResultsView; }
  CMDIFormDoc* GetFormDocument() const;
  CBanSplitterWnd* GetSplitter() const { return m_pSplitter; }
  CQueryLineBar& GetQueryBar() { return m_wndQueryBar; }
  CPromptBar& GetPromptBar() { return m_wndPromptBar; }
  CSchemaToolBar& GetToolBar() { return m_wndToolBar; }
  CPaneLayoutMenu& GetPaneLayoutMenu() { return m_menuPaneLayout; }

  // Automatic refresh: on stamps the document's search time with now.
  void SetAutoRefresh(bool bOn, int nMinutes);
  bool IsAutoRefreshOn() const { return m_bAutoRefresh != 0; }
  int GetRefreshInterval() const { return m_nRefreshInterval; }
  // The message text and status pane 1 for the active form window.
  void UpdateStatusText();
  // Ctrl+Enter: Save in submit, modify and modify-all mode when the
  // document is modified and may be saved; Search in search mode.
  void PerformDefaultAction();
  // The form view's Search command.
  void RunSearchCommand();

  // The advanced search bar.
  void ShowQueryBar(bool bShow);
  // Null or empty text clears and hides the bar; else the bar shows (or
  // hides) as asked and takes the text, its text box the focus.
  void SetQueryBarText(const char* pszText, bool bShow);
  void GetQueryBarText(CGNString& text) { m_wndQueryBar.GetText(text); }
  void ClearQueryBar() { m_wndQueryBar.Clear(); }
  void InsertIntoQueryBar(const char* pszText) { m_wndQueryBar.Insert(pszText); }
  void BuildQueryBarMenu(CCSSchema& form) { m_wndQueryBar.BuildFieldsMenu(form); }
  // The bar shows, its text box has the focus and a selection (Cut, Copy),
  // or the clipboard holds text (Paste).
  bool QueryBarHasSelection() const;
  bool QueryBarCanPaste() const;

  // The prompt bar: docked at the side `style` names (CBRS_ALIGN_TOP or
  // CBRS_ALIGN_BOTTOM), shown or hidden.
  void SetPromptBarSide(DWORD style);
  void ShowPromptBar(bool bShow);
  void ClearPromptBar();
  // Field help after mouse input (childframeprompt.cpp): the help of the
  // field under the hint's point, shown once per field; nothing while the
  // bar is held.
  void ShowFieldPrompt(const CHintMouseMove& hint);
  // The bar just shown: the prompt for the form's top left corner.
  void ShowPromptForFormOrigin();
  int GetPromptSideCommand() const { return m_nPromptSide; }
  bool IsLayoutChangeAllowed() const { return m_bLayoutChange != 0; }

  // Pane layouts (panelayout.cpp).
  void ApplyFormLayout();
  void SetResultsPaneVisible(bool bShow);
  void ResetPanes();
  void SetPaneState(int nPane, int nMode);
  bool IsPaneVisible(int nPane);
  void CapturePaneSizes();
  void UpdatePaneToggle(CCmdUI* pUI, int nPane, bool bCheck);
  bool SwitchLayout(int nLayout, bool bRestore);
  void InitLayoutTables();
  void ComputeDefaultPaneSizes(const RECT& rc);
  void FitWindowToForm(bool bHideResults, bool bResize);
  int GetLayout() const { return m_nPaneLayout; }
  CSize GetResultsPaneSize() const;
  CSize GetDetailsPaneSize() const;
  const PaneRecord* FindPaneRecord(int nLayout, int nPane) const;
  // The saved window's view of a pane of the current layout.
  void GetPane(int nPane, int& shown, int& cx, int& cy) const;
  bool IsPromptBarVisible() const { return BarVisible(m_wndPromptBar); }
  bool IsPromptBarDocked() const { return IsPromptBarVisible(); }
  CRect GetPromptBarRect() const { return BarRect(m_wndPromptBar); }
  DWORD GetPromptBarSide() const { return BarSide(m_wndPromptBar); }
  bool IsQueryBarVisible() const { return BarVisible(m_wndQueryBar); }
  bool IsQueryBarDocked() const { return IsQueryBarVisible(); }
  CRect GetQueryBarRect() const { return BarRect(m_wndQueryBar); }
  DWORD GetQueryBarSide() const { return BarSide(m_wndQueryBar); }

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;

protected:
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;
  void OnSetFocus(HWND hOld) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnMDIActivate(BOOL bActivate, HWND hActivated, HWND hDeactivated) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  LRESULT OnCapturePaneSizes(WPARAM, LPARAM);

  // Commands (childframecmds.cpp).
  void OnToggleQueryBar();
  void OnUpdateToggleQueryBar(CCmdUI* pUI);
  void OnTogglePrompt();
  void OnUpdateTogglePrompt(CCmdUI* pUI);
  void OnPromptSide(UINT id);
  void OnUpdatePromptSide(CCmdUI* pUI);
  void OnToggleDetails();
  void OnUpdateToggleDetails(CCmdUI* pUI);
  void OnToggleResults();
  void OnUpdateToggleResults(CCmdUI* pUI);
  void OnPaneLayout(UINT id);
  void OnUpdatePaneLayout(CCmdUI* pUI);
  void OnNewWindow();
  void OnUpdateNewWindow(CCmdUI* pUI);
  void OnToolBarButton(UINT id);
  void OnUpdateToolBarButton(CCmdUI* pUI);
  // Search commands (childframesearch.cpp).
  void OnRefreshSearch();
  void OnUpdateRefreshSearch(CCmdUI* pUI);
  void OnAutoRefresh();
  void OnUpdateAutoRefresh(CCmdUI* pUI);
  // Reporting: the results pane's report window.
  void OnReporting();
  void OnUpdateReporting(CCmdUI* pUI);

  // Puts the pane layout popup in place of the main menu's "Pane Layout"
  // item (command 7350) while the window is active, and the item back when
  // it is no longer: the popup goes with this frame, the menu is shared.
  void InstallPaneLayoutMenu();
  void RemovePaneLayoutMenu();
  // The results pane's commands from the main menu (childframeresults.cpp):
  // the alert list's "Alerts" menu, merged into the main window's menu
  // while the alert list is active, and Print while the pane is active.
  void RemoveAlertMenu();
  BOOL RouteAlertCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info);
  BOOL RoutePrintToResults(UINT id, int code, void* extra);
  // Modify All and Delete act on the search in search mode and on the
  // results pane's rows in every other mode: the frame takes them before
  // either view. Sort Options opens the results pane's dialog.
  BOOL RouteEntryCommand(UINT id, int code, void* extra);
  void OnModifyAll();
  void UpdateModifyAll(CCmdUI* pUI);
  void OnDelete();
  void UpdateDelete(CCmdUI* pUI);
  void OnSortOptions();
  void OnUpdateSortOptions(CCmdUI* pUI);

private:
  static bool BarVisible(const CControlBar& bar) { return bar.m_hWnd && bar.IsVisible(); }
  static CRect BarRect(const CControlBar& bar);
  // The bar's side as its alignment style: top, bottom, left, right in
  // that order; bottom when none is set.
  static DWORD BarSide(const CControlBar& bar);
  PaneRecord* Record(int nLayout, int nPane);
  const LayoutDescriptor* FindLayout(int nLayout) const;
  void LoadFormLayout();
  void RestoreFrameInfo(const RestoreInfo& info);
  void ShowBarsAndFit();
  bool RebuildSplitter(int nLayout);
  void CopyPaneSizes(int nLayout);
  void RestorePanes(bool bResults, bool bDetails);
  // The frame's client height (less the prompt bar while it shows) and width.
  CSize PaneArea() const;
  int PromptBarHeight() const;
  // Sizes the frame (no move, no z-order change), shown as the document's
  // open option says.
  void SizeFrame(int cx, int cy);
  bool IsPrintPreview() const;
  void RunRefreshQueue();
  // The record of the window being restored, or null.
  static const RestoreInfo* GetRestoreInfo();
  // The preferences of the document's session, else the application's
  // default session's; null without either.
  CUserPreferences* Preferences() const;
  // Commands in [first, last] go to the bar: the bar's controls act there
  // and stay enabled in idle updates.
  static BOOL RouteToBar(CControlBar& bar, UINT first, UINT last, UINT id, int code, void* extra,
                         AFX_CMDHANDLERINFO* info);

  CQueryLineBar m_wndQueryBar;
  int m_bAutoRefresh = 0;
  int m_nRefreshInterval = 0;
  LayoutDescriptor m_layouts[4];
  PaneRecord m_panes[8];
  CPaneLayoutMenu m_menuPaneLayout;
  // Where the layout popup stands while installed, and the item's text.
  HMENU m_hLayoutHost = nullptr;
  int m_nLayoutItem = -1;
  CGNString m_layoutText;
  // The merged "&Alerts" popup, while installed.
  HMENU m_hAlertMenu = nullptr;
  CBanSplitterWnd* m_pSplitter;
  int m_nPaneLayout = 2002;
  int m_nPromptSide = 7349;
  CView* m_pResultsView = nullptr;
  CMDIFormView* m_pFormView = nullptr;
  CDummyView* m_pPlaceholders[2] = {nullptr, nullptr};
  CPromptBar m_wndPromptBar;
  int m_bLayoutChange = 1;
  int m_bResultsShown = 1;
  int m_bDetailsShown = 1;
  int m_bPromptBarVisible = 0;
  CSize m_sizeDetails;
  CSize m_sizeResults{150, 150};
  int m_bNoFormSize = 0;
  int m_bQueryBarWanted = 0;
  int m_bMaximizedDetailsOnly = 0;
  CSchemaToolBar m_wndToolBar;
  // The field symbol whose help the prompt bar shows (null: the bar was
  // cleared), compared only, never followed.
  const SymbolBase* m_pPromptSymbol = nullptr;
  bool m_bFieldPromptShown = false;

  DECLARE_MESSAGE_MAP()
};
