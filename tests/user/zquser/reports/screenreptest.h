// What the screen report tests share: the program's main window with user
// client sessions over the test server (sessionwndtest.h), report files
// written into the scratch folder, and screen report windows opened on them
// as the application opens them.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "afxmdi.h"
#include "reportengine.h"
#include "reportwindows.h"
#include "screenrepdoc.h"
#include "screenrepview.h"
#include "sessionwndtest.h"
#include "testpaths.h"

namespace screenreptest {

// Line n (from 0) of a generated report: its number, then letters up to
// nWidth characters, the last of them "#".
inline std::string ReportLine(int n, int nWidth)
{
  char number[16];
  snprintf(number, sizeof number, "%04d ", n);
  std::string line = number;
  while (int(line.size()) < nWidth - 1)
    line += char('a' + line.size() % 26);
  return line.substr(0, size_t(nWidth - 1)) + "#";
}

class ScreenReportTest : public sessionwndtest::SessionWindowTest {
protected:
  void TearDown() override
  {
    if (app_.m_pMainWnd)
      CloseChildren();
    DeleteFileA(path_.c_str());
    SessionWindowTest::TearDown();
  }
  // A report file of the given bytes in the scratch folder.
  std::string WriteReport(const std::string& text, const char* pszLeaf = "screenrep.rep")
  {
    path_ = zqtest::ScratchPath(pszLeaf);
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
    return path_;
  }
  // A report of nLines generated lines, each ending in CR LF.
  std::string WriteLines(int nLines, int nWidth)
  {
    std::string text;
    for (int i = 0; i < nLines; ++i)
      text += ReportLine(i, nWidth) + "\r\n";
    return WriteReport(text);
  }
  static CReportOutput Output(const std::string& path, int nLines, int nWidth, int nLinesPerPage = 60)
  {
    CReportOutput output;
    output.m_outputPath = path.c_str();
    output.m_nLineCount = nLines;
    output.m_nEntryCount = 1;
    output.m_definition.m_nCharsPerLine = nWidth;
    output.m_definition.m_nLinesPerPage = nLinesPerPage;
    return output;
  }
  // Opens the output as the application does after a screen run of the
  // form; the new window's view, or null.
  CMDIScreenReportView* Open(const CReportOutput& output, const char* pszForm = "Requests1")
  {
    CZQServer* pServer = session_->GetWorkspace()->GetServer("localhost");
    if (!pServer || !GetReportWindows()->OpenScreenReport(*pServer, pszForm, output, session_.get(), 1))
      return nullptr;
    return View();
  }
  // The active MDI child's screen report view, or null.
  CMDIScreenReportView* View() const
  {
    CMDIChildWnd* pChild = frame_->MDIGetActive();
    return pChild ? dynamic_cast<CMDIScreenReportView*>(pChild->GetActiveView()) : nullptr;
  }
  // Resizes the view's window (through its frame) so that its client area
  // is cx by cy pixels.
  static void SizeView(CMDIScreenReportView& view, int cx, int cy)
  {
    CWnd* pFrame = view.GetParentFrame();
    RECT frameRect, client;
    pFrame->GetWindowRect(&frameRect);
    view.GetClientRect(&client);
    const int dx = frameRect.right - frameRect.left - client.right;
    const int dy = frameRect.bottom - frameRect.top - client.bottom;
    pFrame->SetWindowPos(nullptr, 0, 0, cx + dx, cy + dy, SWP_NOZORDER | SWP_NOACTIVATE);
    mainframetest::Pump(30);
  }
  // The view sized so that exactly nChars characters and nLines lines fit
  // beside and above both bars.
  static void SizeViewToText(CMDIScreenReportView& view, int nChars, int nLines)
  {
    RECT horz, vert;
    view.GetHorzBar().GetWindowRect(&horz);
    view.GetVertBar().GetWindowRect(&vert);
    SizeView(view, nChars * view.GetCharWidth() + (vert.right - vert.left) + view.GetCharWidth() / 2,
             nLines * view.GetLineHeight() + (horz.bottom - horz.top) + view.GetLineHeight() / 2);
  }
  // Dark pixels of the view's painted client area within the rectangle.
  static int DarkPixels(CMDIScreenReportView& view, const RECT& rc)
  {
    view.UpdateWindow();
    HDC dc = GetDC(view.m_hWnd);
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        n += c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
      }
    ReleaseDC(view.m_hWnd, dc);
    return n;
  }
  // The cell of a character of the report on the screen (line and column
  // of the report, as the view scrolled them).
  static RECT CellRect(CMDIScreenReportView& view, int nLine, int nColumn)
  {
    const int x = (nColumn - view.GetHorzBar().GetScrollPos()) * view.GetCharWidth();
    const int y = (nLine - view.GetVertBar().GetScrollPos()) * view.GetLineHeight();
    return RECT{x, y, x + view.GetCharWidth(), y + view.GetLineHeight()};
  }

  std::string path_;
};

}  // namespace screenreptest
