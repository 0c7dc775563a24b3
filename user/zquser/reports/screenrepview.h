// CMDIScreenReportView: the view of a screen report window. It maps the
// run's output file read-only, indexes its lines and paints them in a
// fixed-pitch font, with scroll bars of its own (shown only when the report
// is longer or wider than the window) and keyboard scrolling; it prints the
// report's lines, and deletes the file when its window goes.
#pragma once

#include <vector>

#include "afxgdi.h"
#include "afxscrollbar.h"
#include "afxview.h"
#include "reportengine.h"
#include "winhandle.h"

class CMDIScreenReportView : public CView {
  DECLARE_DYNCREATE(CMDIScreenReportView)

public:
  // The child ids of the horizontal and the vertical bar.
  enum { kHorzBarId = 7501, kVertBarId = 7502 };

  CMDIScreenReportView();
  ~CMDIScreenReportView() override;

  // Takes a copy of the run's output and shows its file: mapped, indexed
  // by lines (never beyond the file's bytes) and laid out. A file that
  // cannot be opened or mapped leaves the window empty and says so (1500
  // when memory is short); an empty file shows nothing. False when nothing
  // is mapped.
  bool OpenReportFile(const CReportOutput& output);
  // Places the bars for the client rectangle, each only when needed, and
  // sets their page sizes.
  void LayoutReportView(const RECT& client);
  // Prints every line on the printer the print dialog gives (bWithDialog)
  // or on the default printer, in the definition's orientation and pages;
  // nothing without lines. False when nothing was printed.
  bool PrintScreenReport(bool bWithDialog);

  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;

  // What the window shows, for its tests.
  bool IsMapped() const { return m_pText != nullptr; }
  int GetLineCount() const { return m_nLines; }
  int GetReportWidth() const { return m_nWidth; }
  int GetVisibleLines() const { return m_nVisibleLines; }
  int GetVisibleChars() const { return m_nVisibleChars; }
  int GetLineHeight() const { return m_nLineHeight; }
  int GetCharWidth() const { return m_nCharWidth; }
  const RECT& GetTextRect() const { return m_textRect; }
  const RECT& GetCornerRect() const { return m_cornerRect; }
  CScrollBar& GetHorzBar() { return m_horzBar; }
  CScrollBar& GetVertBar() { return m_vertBar; }
  // Null when the stock system fixed font is used.
  HFONT GetReportFont() const { return static_cast<HFONT>(m_font.GetSafeHandle()); }
  const CReportOutput& GetReportOutput() const { return m_output; }

protected:
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnHScroll(UINT code, UINT pos, HWND bar);
  void OnVScroll(UINT code, UINT pos, HWND bar);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnPrintReport() { PrintScreenReport(true); }
  void OnPrintReportDirect() { PrintScreenReport(false); }
  void OnUpdatePrintReport(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pText != nullptr); }
  // Commands a screen report has no use for: nothing, always disabled.
  void OnUnusedCommand() {}
  void OnUpdateUnusedCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()

private:
  // One scroll code on a bar whose end is nEnd (the lines or the width).
  void ScrollReport(CScrollBar& bar, UINT code, int nEnd);
  // Unmaps and closes the file; with bDelete the file goes too, once
  // everything before it was released.
  void ReleaseReportFile(bool bDelete);
  // The report font, or the stock system fixed font without one.
  HGDIOBJ ReportFontHandle() const;
  // The scroll information record reused for both bars.
  SCROLLINFO m_scrollInfo{};
  CScrollBar m_horzBar, m_vertBar;
  CReportOutput m_output;
  zq::UniqueFileHandle m_file;
  zq::UniqueKernelHandle m_mapping;
  const char* m_pText = nullptr;
  std::vector<const char*> m_lineIndex;
  int m_nLines = 0;
  int m_nWidth = 0;
  int m_nVisibleLines = 0;
  int m_nVisibleChars = 0;
  int m_nCharWidth = 1;
  int m_nLineHeight = 1;
  RECT m_textRect{};
  RECT m_cornerRect{};
  CFont m_font;
};
