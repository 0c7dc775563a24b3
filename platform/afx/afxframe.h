// CFrameWnd: a frame with a menu, accelerators, control bars laid out along
// its edges and one view filling the rest. Commands from the menu, the
// accelerators and the bars are routed to the active view (and its
// document), then the frame, then the application. Update-UI runs for each
// menu as it opens and for the bars whenever the program is idle.
#pragma once

#include <vector>

#include "afxids.h"
#include "afxwnd.h"

class CControlBar;
class CDockState;
class CDocTemplate;
class CDocument;
class CView;

// What a frame needs to make its view: passed through window creation.
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
};

// Frame styles of the layer (in the low bits that WS_* leave free).
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class AFX_API CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  // Title (string `id` up to its first newline), menu, accelerators and icon
  // `id` from the resource chain; creates the window and its client. False
  // when it could not: the frame has then ended as one whose window ended
  // (PostNcDestroy; a frame of the heap is deleted).
  virtual BOOL LoadFrame(UINT id, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* view, BOOL focus = TRUE);
  virtual CDocument* GetActiveDocument();
  virtual CFrameWnd* GetActiveFrame() { return this; }
  // Shows the frame, sends the first update to its views and activates it.
  void InitialUpdateFrame(CDocument* doc, BOOL visible);
  virtual void ActivateFrame(int cmd = -1);
  // Lays out the control bars and the view (or MDI client) in the client area.
  virtual void RecalcLayout();
  virtual void OnUpdateFrameTitle(BOOL add_to_title);
  void SetMessageText(const char* text);
  void SetMessageText(UINT id);
  // Update-UI of the bars, with this frame as the command target.
  virtual void OnIdleUpdateCmdUI();
  // Update-UI of the visible toolbars alone: the main frame's idle update
  // reaches a child frame's buttons so; its dialog bars keep the states
  // their controls' own handlers set.
  void UpdateToolBarsCmdUI();
  void AddControlBar(CControlBar* bar) { m_bars.push_back(bar); }
  // This frame's bar of the control id, or null.
  CControlBar* GetControlBar(UINT id) const { return FindBar(id); }
  void RemoveControlBar(CControlBar* bar) { std::erase(m_bars, bar); }
  // With `delay` the change waits for the next layout (the idle update).
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay = FALSE);
  // The sides (CBRS_ALIGN_*) at which bars may dock in this frame.
  void EnableDocking(DWORD sides) { m_dwDockStyle = sides & 0xF000; }
  // Docks the bar at a side: the dock bar id (AFX_IDW_DOCKBAR_*), or 0 for
  // the first side both allow (top, bottom, left, right). Without `rect`
  // the bar gets a row of its own after the side's rows; with `rect`
  // (screen coordinates) it joins the row that holds the rectangle's
  // top-left corner at the rectangle's position along it, or starts a new
  // row there. False when neither allows the side.
  BOOL DockControlBar(CControlBar* bar, UINT dock_bar_id = 0, const RECT* rect = nullptr);
  // The status text of a command: its string up to the first newline.
  virtual void GetMessageString(UINT id, CString& text) const;
  // The layout of the bars: one record per bar in the frame's order; and
  // applying one (bars of the frame that the layout names are shown or
  // hidden as it says).
  void GetDockState(CDockState& state) const;
  void SetDockState(const CDockState& state);
  // While a modal window runs (FALSE), the enabled top-level windows this
  // frame owns (its modeless dialogs and tool windows) are disabled; the
  // last TRUE enables again exactly those. Calls nest.
  void EnableModeless(BOOL enable);

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The string id of the menu item or button whose help text is shown.
  UINT m_nIDTracking = 0;
  HMENU m_hMenuDefault = nullptr;
  HACCEL m_hAccelTable = nullptr;
  BOOL m_bAutoMenuEnable = TRUE;
  CString m_strTitle;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  // Makes the window itself (MDI children ask their MDI client).
  virtual BOOL CreateFrame(CREATESTRUCTA& cs, HMENU menu);
  virtual BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context);
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
  void PostNcDestroy() override { delete this; }
  // The view (or MDI client) that fills what the bars leave.
  virtual HWND GetClientPane() const { return ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST); }
  CControlBar* FindBar(UINT id) const;
  // This frame's bar, else (for a child frame) the top-level frame's.
  CControlBar* FindBarOfFrames(UINT id);

  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnClose() override;
  void OnDestroy() override;
  void OnSetFocus(HWND old) override;
  virtual void OnInitMenuPopup(HMENU menu, UINT index, BOOL system);
  virtual void OnMenuSelect(UINT item, UINT flags, HMENU menu);
  LRESULT OnIdleUpdate(WPARAM, LPARAM);
  // Tool tip texts (the part after the newline of the command's string)
  // and fly-by status texts of the bars' buttons.
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  // Docked bars, side by side on rows, from the edges of `rc` inwards.
  void LayoutDockedBars(RECT& rc);
  void OnUpdateKeyIndicator(CCmdUI* ui);
  void OnBarCheck(UINT id);
  void OnUpdateControlBarMenu(CCmdUI* ui);

  CView* m_pViewActive = nullptr;
  UINT m_nIDResource = 0;
  BOOL m_bAddToTitle = FALSE;
  std::vector<CControlBar*> m_bars;
  DWORD m_dwDockStyle = 0;
  int m_nModelessOff = 0;
  std::vector<HWND> m_modelessDisabled;
  DECLARE_MESSAGE_MAP()
};
