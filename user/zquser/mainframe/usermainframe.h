// CUserMainFrame: the MDI frame of the user client. It owns the standard
// toolbar, the status bar (messages, the active window's status, the user,
// the server) and the macro bar, keeps the toolbars of the form windows
// docked in itself and shows only the active window's, merges the active
// form's own menu into the menu bar, gives the status texts of the special
// menu items, realizes the program's palette and saves the bar layout
// ("Toolbars") when it goes. The program installs it as the form windows'
// main window (SetFormMainWindow): their toolbars, the toolbar of their
// mode and their status texts go through it.
#pragma once

#include <map>
#include <memory>

#include "afxmdi.h"
#include "afxmenu.h"
#include "appmainwindow.h"
#include "formhost.h"
#include "formmenu.h"
#include "mainframetoolbar.h"

class CCSFieldInstance;
class CMDISchemaView;
class CSchemaAdapter;
class CTSIDlg;
class CUserWorkspace;
class IZQPreferenceSet;
class ZDockState;

class CUserMainFrame : public CMDIFrameWnd, public CFormMainWindow, public CAppMainWindow {
  DECLARE_DYNCREATE(CUserMainFrame)
public:
  // What a Send command sends.
  enum SendKind { kSendForm = 0, kSendRequest = 1, kSendSearch = 2 };

  CUserMainFrame();
  ~CUserMainFrame() override;

  // Status panes 2 (the user) and 3 (the server), 150 pixels each.
  void SetUserPane(const char* pszText);
  void SetServerPane(const char* pszText);
  void SetPaneText(int index, const char* pszText);
  CString GetPaneText(int index) const { return m_wndStatusBar.GetPaneText(index); }
  // Empties the message pane and pane 1.
  void ClearStatus();

  // The form windows' requests (usermainframeform.cpp).
  void SetServerPaneText(const char* pszServer) override;
  void LoadMainToolBar(UINT id) override;
  void ShowFormToolBar(CFrameWnd* pFrame, bool bAlways) override;
  void RegisterFormToolBar(CFrameWnd* pFrame, CToolBar* pBar) override;
  void UnregisterFormToolBar(CFrameWnd* pFrame) override;
  void SetStatusTexts(const char* pszMessage, const char* pszPane1) override;

  // The toolbar of a form window, docked here; shown while that window is
  // active and the bar has buttons.
  void RegisterUserBar(CMDIChildWnd* pChild, CToolBar* pBar);
  void UnregisterUserBar(CMDIChildWnd* pChild);
  void ShowUserBarOf(CMDIChildWnd* pChild, bool bForce);
  bool IsUserBarVisible(CMDIChildWnd* pChild) const;

  // The toolbar resource of the window mode (other modes load nothing),
  // and the report windows' toolbar.
  void LoadToolbarForMode(int nMode);
  void LoadReportToolbar();
  // The reports' toolbar switch, which the frame sets when it is made
  // (reporttoolbar.cpp): the report toolbar while a report window is
  // active; when it goes, the toolbar of the window activated next. It
  // acts on the application's main window, and on nothing once that one's
  // bar is gone.
  static void ShowReportToolbar(bool bShow, HWND hNext);
  // The menu resource in place of the current menu; false, keeping the
  // current one, when it cannot be loaded.
  bool ReloadMainMenu(UINT menuId);
  // With bAsk, every child's document is asked first and the first refusal
  // ends it; then the children are destroyed. True when all were closed.
  bool CloseAllChildren(bool bAsk);
  // One record per control bar, each tied to the preference set.
  void SaveBarState(ZDockState& state, IZQPreferenceSet* pPrefs);
  // Saves the bar layout as "Toolbars" in the application's preference set.
  void SaveToolbars();

  CFormMenuCommands& GetFormMenuCommands() { return m_formCommands; }
  CMenuTreeCache& GetFormMenuCache() { return m_formMenus; }
  // The menu bar for the active form window: the menu of its kind with the
  // form's own menu merged in (its tree built from the adapter's form and
  // cached by window and mode; built again with bForce). Null adapter:
  // nothing changes.
  void RebuildFormMenu(CSchemaAdapter* pAdapter, CFormMenuSource* pSource, bool bForce);
  bool HasCachedFormMenu(CSchemaAdapter& adapter, CFormMenuSource& source) const;
  void CacheFormMenu(std::unique_ptr<CMenuTree> pTree, CSchemaAdapter& adapter, CFormMenuSource& source);
  CMenu* GetMergedMenu() const { return m_pMergedMenu.get(); }
  // Whether the active form window has a menu of its own.
  bool FormHasOwnMenu() const { return m_bFormHasOwnMenu != 0; }

  CMainFrameToolBar& GetToolBar() { return m_wndToolBar; }
  CMacroToolBar& GetMacroBar() { return m_wndMacroBar; }
  CStatusBar& GetStatusBar() { return m_wndStatusBar; }
  // The help id of the menu item being tracked, -1 for none.
  int GetHelpIdOverride() const { return m_nHelpIdOverride; }
  // The text shown for command 7316 while a macro is recorded is 7319's.
  void GetMessageString(UINT id, CString& text) const override;

  // Set while the frame waits for the test tool.
  int m_bWaitingForTester = 0;
  // The test tool's stop: posts 0x82B to the tester and runs the thread's
  // messages until the tool answers (1 to 4) or the test mode ends (0).
  int WaitForTester() override;
  // Takes a waiting break message (0x829) in test mode; true when one was.
  bool PollTesterBreak() override;

  // The form view of the active MDI child; null when the child shows none.
  CMDISchemaView* GetActiveFormView() const;
  // The object list dialog, kept from its first use; null before it.
  CTSIDlg* GetObjectListDialog() const { return m_pObjectList.get(); }
  // Deletes the object list dialog; the next Object List command builds a
  // new one from the current settings and resources.
  void DropObjectList();
  // The main menu again and the object list dropped (usermainframecmds.cpp).
  void ReloadForLocale() override;
  // The login's steps (usermainframelogin.cpp).
  bool CloseForNewLogin() override;
  int ShowLogin(const char* pszUser) override;

protected:
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnClose() override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  void OnInitMenuPopup(HMENU menu, UINT index, BOOL system) override;
  void OnMenuSelect(UINT item, UINT flags, HMENU menu) override;
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM);
  LRESULT OnQueryNewPalette(WPARAM, LPARAM);
  LRESULT OnPaletteChanged(WPARAM wParam, LPARAM);
  LRESULT OnSysColorChange(WPARAM, LPARAM);
  LRESULT OnCloseSessionWindows(WPARAM, LPARAM);
  void OnFormMenuCommand(UINT id);
  void OnUpdateFormMenu(CCmdUI* pUI);
  void OnUpdateUserBar(CCmdUI* pUI);
  void OnUserBar();

  // Test hooks (usermainframehooks.cpp): each answers only when the
  // program runs with its test switch.
  LRESULT OnTestModeOn(WPARAM, LPARAM lParam);
  LRESULT OnTestModeOff(WPARAM, LPARAM);
  LRESULT OnTestGetContext(WPARAM, LPARAM);
  LRESULT OnTestIsWaiting(WPARAM, LPARAM);
  LRESULT OnTestCurrentDialog(WPARAM, LPARAM);
  LRESULT OnTestAddBreakpoint(WPARAM, LPARAM);
  LRESULT OnTestRemoveBreakpoint(WPARAM, LPARAM);
  LRESULT OnTestClearBreakpoints(WPARAM, LPARAM);
  LRESULT OnTestBreak(WPARAM, LPARAM);
  LRESULT OnTestForeground(WPARAM, LPARAM);
  LRESULT OnTestModalOpen(WPARAM, LPARAM);
  LRESULT OnTestLoginData(WPARAM, LPARAM);
  LRESULT OnTestServerPort(WPARAM, LPARAM);
  LRESULT OnTestMenuItems(WPARAM, LPARAM);
  LRESULT OnTestHelpTopic(WPARAM, LPARAM);

  // Commands (usermainframecmds.cpp, usermainframesend.cpp,
  // usermainframehelp.cpp).
  void OnRecordMacro();
  void OnUpdateRecordMacro(CCmdUI* pUI);
  // Save Macro (while recording), Run Macro and Manage Macros
  // (usermainframemacros.cpp).
  void OnSaveMacro();
  void OnUpdateSaveMacro(CCmdUI* pUI);
  void OnRunMacro();
  void OnManageMacros();
  void OnLogin();
  void OnAccount();
  void OnOptions();
  void OnCustomizeView();
  void OnCustomizeDefaults();
  void OnObjectList();
  void OnObjectListFind();
  void OnUpdateObjectList(CCmdUI* pUI);
  void OnUpdateHasServers(CCmdUI* pUI);
  void OnUpdateCustomizeView(CCmdUI* pUI);
  void OnToggleMacroBar();
  void OnUpdateMacroBar(CCmdUI* pUI);
  void OnToggleToolbar();
  void OnToggleStatusBar();
  void OnRecentItem(UINT id);
  void OnUpdateRecentItem(CCmdUI* pUI);
  void OnSendFormMail() { SendByMail(kSendForm); }
  void OnSendFormShortcut() { SaveShortcut(kSendForm); }
  void OnSendRequestMail() { SendByMail(kSendRequest); }
  void OnSendRequestShortcut() { SaveShortcut(kSendRequest); }
  void OnSendSearchMail() { SendByMail(kSendSearch); }
  void OnSendSearchShortcut() { SaveShortcut(kSendSearch); }
  void OnUpdateSendFormMail(CCmdUI* pUI) { pUI->Enable(IsMailAvailable(kSendForm)); }
  void OnUpdateSendFormShortcut(CCmdUI* pUI) { pUI->Enable(IsShortcutAvailable(kSendForm)); }
  void OnUpdateSendRequestMail(CCmdUI* pUI) { pUI->Enable(IsMailAvailable(kSendRequest)); }
  void OnUpdateSendRequestShortcut(CCmdUI* pUI) { pUI->Enable(IsShortcutAvailable(kSendRequest)); }
  void OnWebItem(UINT id);
  void OnUpdateWebItem(CCmdUI* pUI);
  void OnPrint();
  void OnUpdatePrint(CCmdUI* pUI);
  // The private clipboard's Edit commands (usermainframeclip.cpp): whether
  // the active form view can do the command, and with bRun doing it.
  bool RunClipboardCommand(UINT id, bool bRun);
  void OnClipboardCommand(UINT id);
  void OnUpdateClipboardCommand(CCmdUI* pUI);
  void OnAbout();
  void OnUpdateAbout(CCmdUI* pUI);
  void OnHelpContents();
  void OnUpdateHelpContents(CCmdUI* pUI);
  void OnHelpKey();
  // What's This? (usermainframecontexthelp.cpp).
  void OnContextHelp();
  void OnUpdateContextHelp(CCmdUI* pUI);
  void ShowContextHelp(DWORD topic);
  void OnAppHelpItem(UINT id);
  void OnAppHelp();
  void OnCentralFiles(UINT id);
  void OnUpdateCentralFiles(CCmdUI* pUI);
  void OnHome();
  void OnUpdateHome(CCmdUI* pUI);
  // The keys of the active window (usermainframekeys.cpp): View Alerts
  // (Ctrl+L), the next field (Ctrl+J) and the advanced search bar (Alt+S).
  // Ctrl+Enter reaches the active form window's frame by the command
  // routing, which tries the active child first.
  void OnViewAlerts();
  void OnUpdateViewAlerts(CCmdUI* pUI);
  void OnNextField();
  void OnSearchBarFocus();
  // Cascade, Tile and Arrange Icons act on the form windows: none, none to
  // arrange.
  void OnUpdateWindowArrange(CCmdUI* pUI);
  DECLARE_MESSAGE_MAP()

public:
  // The update rules of the Send items: mail asks win.ini's "Mail" "MAPI"
  // first; a request needs a display window (3) with a request id.
  bool IsMailAvailable(SendKind kind) const;
  bool IsShortcutAvailable(SendKind kind) const;
  void SaveShortcut(SendKind kind);
  void SendByMail(SendKind kind);

private:
  struct UserBar {
    CToolBar* pBar;
    bool bVisible;
  };
  bool IsMacroRecording() const;
  // After a modal picker: a window it opened came up while the picker held
  // this frame disabled, so it could not take the focus then; it takes it
  // now, as the window in front.
  void FocusActiveWindow();
  // The field instance of the merged menu's item, null for none.
  CCSFieldInstance* FindFormMenuField(UINT id) const;
  // The status string of a special menu item, 0 for none.
  static UINT MenuItemString(UINT id);

  // The form window the merged menu was built for.
  CSchemaAdapter* m_pFormAdapter = nullptr;
  CFormMenuSource* m_pFormSource = nullptr;
  CMenuTreeCache m_formMenus;
  int m_bFormHasOwnMenu = 0;
  CFormMenuCommands m_formCommands;
  std::unique_ptr<CMenu> m_pMergedMenu;
  CStatusBar m_wndStatusBar;
  CMainFrameToolBar m_wndToolBar;
  CMacroToolBar m_wndMacroBar;
  std::map<CMDIChildWnd*, UserBar> m_userBars;
  int m_nHelpIdOverride = -1;
  // What's This? waits for its click; the topic it asked for last.
  bool m_bContextHelpMode = false;
  long m_nContextHelpTopic = 0;
  CMDIChildWnd* m_pShownBarOwner = nullptr;
  std::unique_ptr<CTSIDlg> m_pObjectList;
};

// The default session's workspace; null before it exists.
CUserWorkspace* DefaultWorkspace();
