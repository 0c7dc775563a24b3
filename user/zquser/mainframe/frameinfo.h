// The saved state of one window of the layout: CFrameInfo for the main
// frame and the customize windows, CUserChildFrameInfo for a form window
// with its panes and bars. Each record reads and writes itself as the
// entries "Frame%d" and "FrameInt%d" of section "WIN-POSITION" through the
// application's preference set.
#pragma once

#include <windows.h>

#include "afxstr.h"
#include "afxtypes.h"
#include "genstr.h"
#include "zfcstrct.h"

class CFrameWnd;
class CWnd;

// The section of the layout's entries.
inline constexpr char kLayoutSection[] = "WIN-POSITION";
// Window kinds of the layout.
enum { kFrameMain = 0, kFrameForm = 1, kFrameCustView = 2, kFrameCustDefaults = 3 };
// Show states.
enum { kFrameNormal = 0, kFrameMinimized = 1, kFrameMaximized = 2 };

class CFrameInfo {
public:
  virtual void CaptureWindowState(CWnd* pWnd);
  // The form and server of the frame's active form document (kinds 1-3).
  virtual void CaptureContents(CFrameWnd* pFrame);
  // False when "Frame%d" is missing or holds fewer than eight items.
  virtual bool Read();
  // The preference set's result; 0 without a set, and 0 (nothing written)
  // for a form or server name holding ',', which would not read back.
  virtual long Write();
  bool HasSavableNames() const;

  int m_nIndex = -1;
  CZQNameType m_form;
  CZQServerNameType m_server;
  int m_nKind = -1;
  CRect m_rect;
  int m_nShowState = kFrameNormal;
  CString m_file;
};

class CUserChildFrameInfo : public CFrameInfo {
public:
  // Shown flag and the two extents of a pane.
  struct Pane {
    int shown, cx, cy;
  };
  // Visible, docked, window rectangle (screen), 0 and the dock side.
  struct Bar {
    int visible, docked, left, top, right, bottom, reserved, side;
  };
  static constexpr int kNumbers = 24;

  void CaptureContents(CFrameWnd* pFrame) override;
  // Also false when "FrameInt%d" does not hold exactly 24 numbers.
  bool Read() override;
  long Write() override;

  // "FrameInt%d" as text, and the 24 numbers of such a text (false unless
  // there are exactly 24).
  CGNString FormatNumbers() const;
  bool ParseNumbers(const char* pszText);

  int m_nWindowMode = 0;
  int m_nPaneLayout = 0;
  Pane m_panes[2] = {};
  Bar m_promptBar = {};
  Bar m_searchBar = {};
};

// The dock side of a bar's alignment style: 1 top, 3 bottom, 0 left,
// 2 right, taken in that order; 3 when none is set.
int DockSideOfStyle(DWORD style);
