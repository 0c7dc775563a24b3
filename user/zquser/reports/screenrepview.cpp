// The screen report's view: the mapped file, its layout, drawing and
// scrolling (see screenrepview.h).
#include "screenrepview.h"

#include <algorithm>

#include "afxdoc.h"
#include "afxids.h"
#include "afxprint.h"
#include "appsessions.h"
#include "csstaterr.h"
#include "reportprint.h"
#include "zfclist.h"
#include "zquserres.h"

namespace {

// The length of a line without its trailing carriage returns and line
// feeds.
int ReportLineLength(const char* pStart, const char* pEnd)
{
  while (pEnd > pStart && (pEnd[-1] == '\n' || pEnd[-1] == '\r'))
    --pEnd;
  return int(pEnd - pStart);
}

// Errors of the window go to the application's default session; a
// message with an argument fills its "%s" with it.
void ShowReportFileError(int nMessage, const char* pszArgument)
{
  CAppSessions* pApp = GetAppSessions();
  if (!pApp || !pApp->GetDefaultSession())
    return;
  CZQStatusList status;
  if (pszArgument)
    status.AddFormattedMessage(nMessage, pszArgument, ZQRETURN_ERROR);
  else
    status.AddMessage(nMessage, ZQRETURN_ERROR);
  CCSStatusError(pApp->GetDefaultSession(), 0, status).Report();
}

}  // namespace

IMPLEMENT_DYNCREATE(CMDIScreenReportView, CView)

BEGIN_MESSAGE_MAP(CMDIScreenReportView, CView)
  ON_WM_CREATE()                                                              // int (LPCREATESTRUCTA)
  ON_WM_SIZE()                                                                // void (UINT, int, int)
  ON_WM_HSCROLL()                                                             // void (UINT, UINT, HWND)
  ON_WM_VSCROLL()                                                             // void (UINT, UINT, HWND)
  ON_WM_KEYDOWN()                                                             // void (UINT, UINT, UINT)
  ON_WM_DESTROY()                                                             // void ()
  ON_COMMAND(ID_FILE_PRINT, &CMDIScreenReportView::OnPrintReport)             // void ()
  ON_COMMAND(ID_FILE_PRINT_DIRECT, &CMDIScreenReportView::OnPrintReportDirect)  // void ()
  ON_COMMAND(ID_REPORT_PRINT, &CMDIScreenReportView::OnPrintReportDirect)     // void ()
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, &CMDIScreenReportView::OnUpdatePrintReport)         // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_DIRECT, &CMDIScreenReportView::OnUpdatePrintReport)  // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_REPORT_PRINT, &CMDIScreenReportView::OnUpdatePrintReport)       // void (CCmdUI*)
  ON_COMMAND(ID_WINDOW_NEW, &CMDIScreenReportView::OnUnusedCommand)           // void ()
  ON_COMMAND(ID_EDIT_CUT, &CMDIScreenReportView::OnUnusedCommand)             // void ()
  ON_COMMAND(ID_EDIT_PASTE, &CMDIScreenReportView::OnUnusedCommand)           // void ()
  ON_COMMAND(ID_EDIT_CLEAR, &CMDIScreenReportView::OnUnusedCommand)           // void ()
  ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &CMDIScreenReportView::OnUpdateUnusedCommand)  // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CMDIScreenReportView::OnUpdateUnusedCommand)    // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CMDIScreenReportView::OnUpdateUnusedCommand)  // void (CCmdUI*)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, &CMDIScreenReportView::OnUpdateUnusedCommand)  // void (CCmdUI*)
END_MESSAGE_MAP()

CMDIScreenReportView::CMDIScreenReportView() = default;

CMDIScreenReportView::~CMDIScreenReportView()
{
  if (m_pText)
    ReleaseReportFile(true);
}

BOOL CMDIScreenReportView::PreCreateWindow(CREATESTRUCTA& cs)
{
  // The bars are children: the text is never painted over them.
  cs.style |= WS_CLIPCHILDREN;
  return CView::PreCreateWindow(cs);
}

int CMDIScreenReportView::OnCreate(LPCREATESTRUCTA cs)
{
  if (CView::OnCreate(cs) == -1)
    return -1;
  const RECT empty{};
  if (!m_horzBar.Create(SBS_HORZ | SBS_BOTTOMALIGN, empty, this, kHorzBarId) ||
      !m_vertBar.Create(SBS_VERT | SBS_RIGHTALIGN, empty, this, kVertBarId))
    return -1;
  return 0;
}

void CMDIScreenReportView::OnInitialUpdate()
{
  CView::OnInitialUpdate();
  // Courier New only where the ANSI code page is Western European; other
  // code pages, or no such font, take the stock system fixed font.
  // A fixed pitch is asked for too, so that a system without the face
  // still lines the columns up.
  CString face;
  if (GetACP() == 1252 && face.LoadString(IDS_REPORT_FONT_FACE)) {
    LOGFONTA font{};
    font.lfHeight = 100;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    m_font.CreatePointFontIndirect(&font);
  }
}

HGDIOBJ CMDIScreenReportView::ReportFontHandle() const
{
  return m_font.GetSafeHandle() ? m_font.GetSafeHandle() : GetStockObject(SYSTEM_FIXED_FONT);
}

bool CMDIScreenReportView::OpenReportFile(const CReportOutput& output)
{
  m_output = output;
  const char* pszPath = m_output.m_outputPath;
  m_file.reset(CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr));
  LARGE_INTEGER size{};
  if (!m_file || !GetFileSizeEx(m_file.get(), &size)) {
    m_file.reset();
    ShowReportFileError(IDS_REPORT_FILE_UNREADABLE, pszPath);
    return false;
  }
  // An empty file has nothing to map and nothing to show.
  if (size.QuadPart == 0)
    return false;
  m_mapping.reset(CreateFileMappingA(m_file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
  m_pText = m_mapping ? static_cast<const char*>(MapViewOfFile(m_mapping.get(), FILE_MAP_READ, 0, 0, 0)) : nullptr;
  if (!m_pText) {
    const DWORD nError = GetLastError();
    m_mapping.reset();
    m_file.reset();
    if (nError == ERROR_NOT_ENOUGH_MEMORY)
      ShowReportFileError(IDS_REPORT_OUT_OF_MEMORY, nullptr);
    else
      ShowReportFileError(IDS_REPORT_FILE_UNREADABLE, pszPath);
    return false;
  }
  m_nLines = SplitLines(m_pText, size_t(size.QuadPart), m_lineIndex, m_output.m_nLineCount);

  {
    CClientDC dc(m_hWnd);
    HGDIOBJ hOld = dc.SelectObject(ReportFontHandle());
    TEXTMETRICA tm{};
    GetTextMetricsA(dc.m_hDC, &tm);
    dc.SelectObject(hOld);
    m_nCharWidth = std::max(1, int(tm.tmAveCharWidth));
    m_nLineHeight = std::max(1, int(tm.tmHeight + tm.tmExternalLeading));
  }
  m_nWidth = m_output.m_definition.m_nCharsPerLine;

  m_scrollInfo = SCROLLINFO{};
  m_scrollInfo.fMask = SIF_ALL;
  m_scrollInfo.nMax = std::max(0, m_nWidth - 2);
  m_horzBar.SetScrollInfo(&m_scrollInfo);
  m_scrollInfo.fMask = SIF_ALL;
  m_scrollInfo.nMax = std::max(0, m_nLines - 2);
  m_vertBar.SetScrollInfo(&m_scrollInfo);

  RECT client;
  GetClientRect(&client);
  LayoutReportView(client);
  Invalidate();
  return true;
}

void CMDIScreenReportView::LayoutReportView(const RECT& client)
{
  RECT horz, vert;
  m_horzBar.GetWindowRect(&horz);
  m_vertBar.GetWindowRect(&vert);
  const int nBarHeight = horz.bottom - horz.top;
  const int nBarWidth = vert.right - vert.left;

  m_textRect = client;
  m_textRect.right -= nBarWidth;
  m_textRect.bottom -= nBarHeight;
  m_nVisibleChars = std::max(0, int(m_textRect.right - m_textRect.left)) / m_nCharWidth;
  m_nVisibleLines = std::max(0, int(m_textRect.bottom - m_textRect.top)) / m_nLineHeight;
  const bool bVert = m_nVisibleLines < m_nLines;
  if (!bVert)
    m_textRect.right = client.right;
  const bool bHorz = m_nVisibleChars < m_nWidth;
  if (!bHorz)
    m_textRect.bottom = client.bottom;
  m_cornerRect = bVert && bHorz ? RECT{m_textRect.right, m_textRect.bottom, client.right, client.bottom} : RECT{};

  m_vertBar.SetWindowPos(nullptr, client.right - nBarWidth, client.top, nBarWidth,
                         client.bottom - client.top - (bHorz ? nBarHeight : 0), SWP_NOZORDER | SWP_NOACTIVATE);
  m_horzBar.SetWindowPos(nullptr, client.left, client.bottom - nBarHeight,
                         client.right - client.left - (bVert ? nBarWidth : 0), nBarHeight,
                         SWP_NOZORDER | SWP_NOACTIVATE);
  m_vertBar.ShowWindow(bVert ? SW_SHOW : SW_HIDE);
  m_horzBar.ShowWindow(bHorz ? SW_SHOW : SW_HIDE);

  m_scrollInfo.fMask = SIF_PAGE;
  m_scrollInfo.nPage = UINT(std::max(0, m_nVisibleLines - 1));
  m_vertBar.SetScrollInfo(&m_scrollInfo);
  m_scrollInfo.fMask = SIF_PAGE;
  m_scrollInfo.nPage = UINT(std::max(0, m_nVisibleChars - 1));
  m_horzBar.SetScrollInfo(&m_scrollInfo);
}

void CMDIScreenReportView::OnSize(UINT type, int cx, int cy)
{
  if (m_pText) {
    RECT client;
    GetClientRect(&client);
    LayoutReportView(client);
  }
  CView::OnSize(type, cx, cy);
}

void CMDIScreenReportView::OnDraw(CDC* pDC)
{
  if (!m_pText)
    return;
  HGDIOBJ hOld = pDC->SelectObject(ReportFontHandle());
  POINT oldOrigin;
  SetWindowOrgEx(pDC->m_hDC, m_horzBar.GetScrollPos() * m_nCharWidth, 0, &oldOrigin);
  const int nTop = m_vertBar.GetScrollPos();
  int y = 0;
  for (int i = nTop; i <= nTop + m_nVisibleLines && i < m_nLines; ++i, y += m_nLineHeight)
    TextOutA(pDC->m_hDC, 0, y, m_lineIndex[size_t(i)], ReportLineLength(m_lineIndex[size_t(i)], m_lineIndex[size_t(i) + 1]));
  SetWindowOrgEx(pDC->m_hDC, oldOrigin.x, oldOrigin.y, nullptr);
  pDC->SelectObject(hOld);
  if (!IsRectEmpty(&m_cornerRect))
    pDC->FillRect(m_cornerRect, GetSysColorBrush(COLOR_SCROLLBAR));
}

void CMDIScreenReportView::ScrollReport(CScrollBar& bar, UINT code, int nEnd)
{
  int nPos = bar.GetScrollPos();
  SCROLLINFO info{};
  switch (code) {
  case SB_LINEUP:
    --nPos;
    break;
  case SB_LINEDOWN:
    ++nPos;
    break;
  case SB_PAGEUP:
  case SB_PAGEDOWN:
    bar.GetScrollInfo(&info, SIF_PAGE);
    nPos += code == SB_PAGEUP ? -int(info.nPage) : int(info.nPage);
    break;
  case SB_THUMBTRACK:
    bar.GetScrollInfo(&info);
    nPos = info.nTrackPos;
    break;
  case SB_TOP:
    nPos = 0;
    break;
  case SB_BOTTOM:
    nPos = nEnd;
    break;
  default:
    return;
  }
  bar.SetScrollPos(nPos, TRUE);
  InvalidateRect(m_hWnd, &m_textRect, TRUE);
}

void CMDIScreenReportView::OnHScroll(UINT code, UINT, HWND) { ScrollReport(m_horzBar, code, m_nWidth); }

void CMDIScreenReportView::OnVScroll(UINT code, UINT, HWND) { ScrollReport(m_vertBar, code, m_nLines); }

void CMDIScreenReportView::OnKeyDown(UINT key, UINT, UINT)
{
  const bool bControl = GetKeyState(VK_CONTROL) < 0;
  switch (key) {
  case VK_PRIOR:
    OnVScroll(SB_PAGEUP, 0, nullptr);
    break;
  case VK_NEXT:
    OnVScroll(SB_PAGEDOWN, 0, nullptr);
    break;
  case VK_UP:
    OnVScroll(SB_LINEUP, 0, nullptr);
    break;
  case VK_DOWN:
    OnVScroll(SB_LINEDOWN, 0, nullptr);
    break;
  case VK_LEFT:
    OnHScroll(SB_LINELEFT, 0, nullptr);
    break;
  case VK_RIGHT:
    OnHScroll(SB_LINERIGHT, 0, nullptr);
    break;
  case VK_HOME:
    if (bControl)
      OnVScroll(SB_TOP, 0, nullptr);
    OnHScroll(SB_LEFT, 0, nullptr);
    break;
  case VK_END:
    if (bControl)
      OnVScroll(SB_BOTTOM, 0, nullptr);
    OnHScroll(SB_RIGHT, 0, nullptr);
    break;
  default:
    Default();
  }
}

bool CMDIScreenReportView::PrintScreenReport(bool bWithDialog)
{
  if (m_nLines <= 0)
    return false;
  CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE, AfxGetMainWnd());
  CReportPrintJob job;
  job.m_bAskForPrinter = bWithDialog;
  job.m_pPrintDialog = &dialog;
  job.m_nOrientation = m_output.m_definition.m_nOrientation;
  job.m_nCharsPerLine = m_output.m_definition.m_nCharsPerLine;
  job.m_documentName = GetDocument() ? static_cast<const char*>(GetDocument()->GetTitle()) : "";
  return SetUpPrinter(job) && PrintLines(m_lineIndex.data(), m_nLines, job, m_output.m_definition.m_nLinesPerPage);
}

void CMDIScreenReportView::ReleaseReportFile(bool bDelete)
{
  // Each step only after the one before it succeeded: a file still mapped
  // or open cannot be deleted.
  bool bReleased = !m_pText || UnmapViewOfFile(m_pText);
  m_pText = nullptr;
  bReleased = bReleased && (!m_mapping || CloseHandle(m_mapping.release()));
  m_mapping.reset();
  bReleased = bReleased && (!m_file || CloseHandle(m_file.release()));
  m_file.reset();
  if (bDelete && bReleased && !m_output.m_outputPath.IsEmpty())
    DeleteFileA(m_output.m_outputPath);
  m_lineIndex.clear();
  m_nLines = 0;
}

void CMDIScreenReportView::OnDestroy()
{
  ReleaseReportFile(true);
  m_font.DeleteObject();
  CView::OnDestroy();
}
