// Control bars along a frame's edges: the toolbar (common toolbar control,
// buttons from a toolbar resource) and the status bar (common status
// control: a message pane and indicator panes). The frame lays them out and
// asks them to update their buttons and panes when the program is idle.
// Toolbars stay docked at the top; there is no floating or dragging. A
// dialog bar is a dialog template docked along the top or bottom edge,
// with data exchange into its controls.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "afxdlg.h"
#include "afxdock.h"
#include "afxwnd.h"

class AFX_API CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
 public:
  // Height the bar takes from the frame's client area (0 when hidden).
  virtual int CalcHeight() const;
  virtual BOOL IsTop() const = 0;
  // Called by the frame after it moved the bar.
  virtual void Relayout() {}
  virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) = 0;
  // Describes the bar into `info` for a saved layout: its id, whether it is
  // shown and where it sits in the frame (docked, never floating).
  virtual void GetBarInfo(CControlBarInfo* info);
};

class AFX_API CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
 public:
  // A flat toolbar child of `parent` with id AFX_IDW_TOOLBAR.
  BOOL CreateEx(CWnd* parent, DWORD ctrl_style = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE,
                UINT id = 0xE800);
  // Buttons and bitmap from toolbar resource `id` (type 241: version 1,
  // button width, height, count, then one command id per button, 0 = gap)
  // and bitmap resource `id`.
  BOOL LoadToolBar(UINT id);
  int GetCount() const { return int(SendMessage(TB_BUTTONCOUNT)); }
  UINT GetItemID(int index) const;
  BOOL IsButtonEnabled(UINT id) const { return BOOL(SendMessage(TB_ISBUTTONENABLED, id)); }
  BOOL IsTop() const override { return TRUE; }
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) override;
};

class AFX_API CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)
 public:
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = 0xE801);
  // Pane 0 (ID_SEPARATOR) stretches; the others are as wide as their
  // indicator's string.
  BOOL SetIndicators(const UINT* ids, int count);
  BOOL SetPaneText(int index, const char* text);
  CString GetPaneText(int index) const;
  // A pane after the first as wide as `width` pixels, whatever its text.
  void SetPaneWidth(int index, int width);
  void Relayout() override;
  BOOL IsTop() const override { return FALSE; }
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) override;

 private:
  std::vector<UINT> m_ids;
  std::vector<CString> m_texts;
  std::vector<int> m_widths;  // fixed widths by pane, 0: the indicator's
};

// Control-bar alignment styles of a dialog bar.
constexpr UINT CBRS_ALIGN_TOP = 0x1000;
constexpr UINT CBRS_ALIGN_BOTTOM = 0x4000;
constexpr UINT CBRS_BORDER_TOP = 0x0200;

class AFX_API CDialogBar : public CControlBar {
  DECLARE_DYNAMIC(CDialogBar)
 public:
  // Template `id` (through the resource chain) as a visible child of
  // `parent` with control-bar id `bar_id`, as high as the template, along
  // the edge `style` names.
  BOOL Create(CWnd* parent, UINT id, UINT style, UINT bar_id);
  BOOL UpdateData(BOOL save = TRUE);
  BOOL IsTop() const override { return (m_dwStyle & CBRS_ALIGN_TOP) != 0; }
  // Spans the parent's client width along its edge.
  void Relayout() override;
  // Enables the bar's controls as their commands' update handlers say.
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) override;
  CSize m_sizeDefault;

 protected:
  virtual void DoDataExchange(CDataExchange*) {}
  LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  UINT m_dwStyle = 0;
};
