// Control bars along a frame's edges: the toolbar (common toolbar control,
// buttons from a toolbar resource) and the status bar (common status
// control: a message pane and indicator panes). The frame lays them out and
// asks them to update their buttons and panes when the program is idle.
// A bar the frame docks (CFrameWnd::DockControlBar) sits on a row of one of
// the frame's four sides, beside the other bars of that row; a bar never
// docked keeps to the top (toolbars) or bottom (status bar) edge. There is
// no floating or dragging.
// A dialog bar is a dialog template docked along the top or bottom edge,
// with data exchange into its controls.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <vector>

#include "afxdlg.h"
#include "afxdock.h"
#include "afxwnd.h"

// Bar styles: the sides a bar aligns or docks to, its borders and its helps.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
// Tool tips of the buttons, and their status texts while the mouse is over
// them (fly-by).
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0080;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// Status bar pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_STRETCH = 0x0800;

class AFX_API CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
 public:
  // Height the bar takes from the frame's client area (0 when hidden).
  virtual int CalcHeight() const;
  // The size the bar wants on a side: its own extent across (its buttons)
  // and its height along a horizontal side, or the reverse on a vertical one.
  virtual CSize CalcFixedLayout(BOOL horz);
  virtual BOOL IsTop() const = 0;
  // Called by the frame after it moved the bar.
  virtual void Relayout() {}
  // Called by the frame when it docks the bar at a horizontal or vertical side.
  virtual void SetOrientation(BOOL) {}
  virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) = 0;
  // Describes the bar into `info` for a saved layout: its id, whether it is
  // shown and where it sits in the frame (docked, never floating).
  virtual void GetBarInfo(CControlBarInfo* info);

  // Shown as far as the bar itself goes (its frame may still be hidden).
  BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
  DWORD GetBarStyle() const { return m_dwStyle; }
  // A toolbar given CBRS_TOOLTIPS after its creation shows its tips too.
  void SetBarStyle(DWORD style);
  // The sides (CBRS_ALIGN_*) the frame may dock this bar at.
  void EnableDocking(DWORD sides) { m_dwDockStyle = sides & CBRS_ALIGN_ANY; }
  DWORD GetDockStyle() const { return m_dwDockStyle; }
  // Shows or hides the bar at the frame's next layout, not at once.
  void DelayShow(BOOL show) { m_nPendingShow = show ? 1 : 0; }
  // Applies a delayed show or hide; true when the visibility changed.
  BOOL ApplyDelayedShow();
  // The dock bar id (AFX_IDW_DOCKBAR_*) of the side the bar is docked at,
  // 0 when it was never docked; its row on that side and its wished
  // position along the row (frame client coordinates).
  UINT m_nDockSide = 0;
  int m_nDockRow = 0;
  int m_nDockPos = 0;

 protected:
  DWORD m_dwStyle = 0;
  DWORD m_dwDockStyle = 0;
  int m_nPendingShow = -1;
};

class AFX_API CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
 public:
  // A flat toolbar child of `parent` with id AFX_IDW_TOOLBAR.
  BOOL CreateEx(CWnd* parent, DWORD ctrl_style = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE,
                UINT id = 0xE800);
  // The same with the bar styles (CBRS_*) in `style`: CBRS_TOOLTIPS gives
  // the buttons tool tips.
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = 0xE800);
  // Buttons and bitmap from toolbar resource `id` (type 241: version 1,
  // button width, height, count, then one command id per button, 0 = gap)
  // and bitmap resource `id`. Loading another resource replaces the
  // buttons, as a fresh load makes them, but a button that stays (its
  // command in the same place) keeps its state; loading the same resource
  // again changes nothing.
  BOOL LoadToolBar(UINT id);
  int GetCount() const { return int(SendMessage(TB_BUTTONCOUNT)); }
  UINT GetItemID(int index) const;
  int CommandToIndex(UINT id) const { return int(SendMessage(TB_COMMANDTOINDEX, id)); }
  void GetItemRect(int index, RECT* rc) const { SendMessage(TB_GETITEMRECT, WPARAM(index), LPARAM(rc)); }
  // Replaces the button at `index`: a separator (BTNS_SEP) takes `image` as
  // its width in pixels, which leaves room for a control in its place.
  void SetButtonInfo(int index, UINT id, UINT style, int image);
  void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
  CSize CalcFixedLayout(BOOL horz) override;
  // On a vertical side every button starts a line of its own.
  void SetOrientation(BOOL horz) override;
  BOOL IsButtonEnabled(UINT id) const { return BOOL(SendMessage(TB_ISBUTTONENABLED, id)); }
  BOOL GetButton(int index, TBBUTTON* button) const {
    return BOOL(SendMessage(TB_GETBUTTON, WPARAM(index), LPARAM(button)));
  }
  // Button and image sizes for the buttons built from a table.
  void SetSizes(SIZE button, SIZE image);
  // The images of the buttons: a strip of image-sized cells, copied, so
  // the caller keeps its bitmap. False when the copy cannot be made.
  BOOL SetBitmap(HBITMAP strip);
  // Replaces every button with the table's, in one call; an empty table
  // leaves no button.
  BOOL SetButtons(const TBBUTTON* buttons, int count);
  // The button under `point` (client coordinates), not a separator: its
  // command id, with the tool's window, id and rectangle in `info` when
  // given; -1 over no button.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* info) const;
  BOOL IsTop() const override { return TRUE; }
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) override;
  ~CToolBar() override;

 private:
  // Makes the buttons the table's, changing only what differs.
  void ReplaceButtons(const std::vector<TBBUTTON>& buttons);
  // The toolbar resource the buttons were last made from and the table
  // made of it (states aside, what the control holds); 0 when the buttons
  // have been changed since.
  UINT m_nLoadedId = 0;
  std::vector<TBBUTTON> m_loaded;
  // The image list made by SetBitmap; the control does not free it.
  HIMAGELIST m_hImages = nullptr;
  SIZE m_sizeImage{16, 15};
  // The first image of each bitmap resource loaded, so that loading a
  // resource again reuses its images.
  std::map<UINT, int> m_imageBase;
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
  // A pane's indicator id, style (SBPS_*) and width; pane 0 always takes
  // what the others leave (its width is not used).
  void SetPaneInfo(int index, UINT id, UINT style, int width);
  void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
  void Relayout() override;
  BOOL IsTop() const override { return FALSE; }
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) override;

 private:
  std::vector<UINT> m_ids;
  std::vector<CString> m_texts;
  std::vector<int> m_widths;  // fixed widths by pane, 0: the indicator's
  std::vector<UINT> m_styles;  // SBPS_* by pane
};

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
  // Spans `free` (parent client coordinates) along its edge: the frame
  // passes what the bars before it left, so bars on one edge stack.
  void PlaceIn(const RECT& free);
  // Enables the bar's controls as their commands' update handlers say.
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) override;
  CSize m_sizeDefault;

 protected:
  virtual void DoDataExchange(CDataExchange*) {}
  LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
};
