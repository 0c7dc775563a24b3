// Capturing, reading and writing the saved state of one window.
#include "frameinfo.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "afxbars.h"
#include "afxview.h"
#include "appsessions.h"
#include "formdoc.h"
#include "formview.h"
#include "childframe.h"
#include "windowlayout.h"

namespace {


// "Frame%d" or "FrameInt%d" of the window.
CGNString LayoutKey(const char* pszStem, int nIndex)
{
  CGNString key;
  key.sprintf("%s%d", pszStem, nIndex);
  return key;
}

long StoreLayoutValue(const CGNString& key, const CGNString& value, const CString& file)
{
  CAppSessions* pApp = GetAppSessions();
  IZQPreferenceSet* pSet = pApp ? pApp->GetPreferenceSet() : nullptr;
  return pSet ? pSet->SetPreferenceValue(key, value, kLayoutSection, file) : 0;
}

// The items of a text between its ',' characters, empty items included.
std::vector<std::string> SplitItems(const char* pszText)
{
  std::vector<std::string> items;
  const char* p = pszText;
  for (;;) {
    const char* pComma = strchr(p, ',');
    items.emplace_back(p, pComma ? size_t(pComma - p) : strlen(p));
    if (!pComma)
      return items;
    p = pComma + 1;
  }
}

void CaptureBar(CControlBar* pBar, CUserChildFrameInfo::Bar& bar)
{
  bar = {};
  if (!pBar || !pBar->m_hWnd)
    return;
  bar.visible = pBar->IsVisible() ? 1 : 0;
  // Bars of this layer never float: a visible bar is docked.
  bar.docked = bar.visible;
  if (bar.visible) {
    RECT rc;
    pBar->GetWindowRect(&rc);
    bar.left = rc.left;
    bar.top = rc.top;
    bar.right = rc.right;
    bar.bottom = rc.bottom;
  }
  bar.side = DockSideOfStyle(pBar->GetBarStyle());
}

}  // namespace

int DockSideOfStyle(DWORD style)
{
  if (style & CBRS_ALIGN_TOP)
    return 1;
  if (style & CBRS_ALIGN_BOTTOM)
    return 3;
  if (style & CBRS_ALIGN_LEFT)
    return 0;
  if (style & CBRS_ALIGN_RIGHT)
    return 2;
  return 3;
}

void CFrameInfo::CaptureWindowState(CWnd* pWnd)
{
  m_rect = CRect();
  const DWORD style = pWnd->GetStyle();
  if (style & WS_MINIMIZE) {
    m_nShowState = kFrameMinimized;
  } else if (style & WS_MAXIMIZE) {
    m_nShowState = kFrameMaximized;
  } else {
    m_nShowState = kFrameNormal;
    pWnd->GetWindowRect(&m_rect);
    if (m_nKind != kFrameMain)
      ::MapWindowPoints(nullptr, ::GetParent(pWnd->m_hWnd), reinterpret_cast<POINT*>(&m_rect), 2);
  }
}

void CFrameInfo::CaptureContents(CFrameWnd* pFrame)
{
  CView* pView = pFrame ? pFrame->GetActiveView() : nullptr;
  auto* pDoc = pView ? dynamic_cast<CMDIFormDoc*>(pView->GetDocument()) : nullptr;
  if (!pDoc || !pDoc->GetSchema())
    return;
  m_form = pDoc->GetSchema()->GetSchemaName();
  m_server = pDoc->GetServerName();
}

bool CFrameInfo::Read()
{
  CString value;
  ReadLayoutValue(kLayoutSection, LayoutKey("Frame", m_nIndex), value, m_file);
  const std::vector<std::string> items = SplitItems(value);
  if (items.size() < 8)
    return false;
  m_form.SetName(items[0].c_str());
  m_server.SetName(items[1].c_str());
  m_nKind = int(atol(items[2].c_str()));
  m_rect = CRect(int(atol(items[3].c_str())), int(atol(items[4].c_str())), int(atol(items[5].c_str())),
                 int(atol(items[6].c_str())));
  m_nShowState = int(atol(items[7].c_str()));
  return true;
}

bool CFrameInfo::HasSavableNames() const
{
  return !strchr(m_form.GetName(), ',') && !strchr(m_server.GetName(), ',');
}

long CFrameInfo::Write()
{
  if (!HasSavableNames())
    return 0;
  CGNString value;
  value.sprintf("%s,%s,%d,%d,%d,%d,%d,%d", m_form.GetName(), m_server.GetName(), m_nKind, int(m_rect.left),
                int(m_rect.top), int(m_rect.right), int(m_rect.bottom), m_nShowState);
  return StoreLayoutValue(LayoutKey("Frame", m_nIndex), value, m_file);
}

void CUserChildFrameInfo::CaptureContents(CFrameWnd* pFrame)
{
  CFrameInfo::CaptureContents(pFrame);
  auto* pChild = dynamic_cast<CUserChildFrame*>(pFrame);
  if (!pChild)
    return;
  if (CMDIFormView* pView = pChild->GetFormView())
    m_nWindowMode = pView->GetWindowMode();
  pChild->CapturePaneSizes();
  m_nPaneLayout = pChild->GetLayout();
  for (int i = 0; i < 2; ++i)
    pChild->GetPane(i, m_panes[i].shown, m_panes[i].cx, m_panes[i].cy);
  CaptureBar(&pChild->GetPromptBar(), m_promptBar);
  CaptureBar(&pChild->GetQueryBar(), m_searchBar);
}

CGNString CUserChildFrameInfo::FormatNumbers() const
{
  const Pane& a = m_panes[0];
  const Pane& b = m_panes[1];
  const Bar& p = m_promptBar;
  const Bar& s = m_searchBar;
  CGNString text;
  text.sprintf("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", m_nWindowMode,
               m_nPaneLayout, a.shown, a.cx, a.cy, b.shown, b.cx, b.cy, p.visible, p.docked, p.left, p.top, p.right,
               p.bottom, p.reserved, p.side, s.visible, s.docked, s.left, s.top, s.right, s.bottom, s.reserved,
               s.side);
  return text;
}

bool CUserChildFrameInfo::ParseNumbers(const char* pszText)
{
  int n[kNumbers];
  int count = 0;
  const char* p = pszText;
  if (!p || !*p)
    return false;
  for (;;) {
    if (count == kNumbers)
      return false;  // a ',' after the last number: more than 24
    n[count++] = atoi(p);
    const char* pComma = strchr(p, ',');
    if (!pComma)
      break;
    p = pComma + 1;
    while (isspace(static_cast<unsigned char>(*p)))
      ++p;
  }
  if (count != kNumbers)
    return false;
  m_nWindowMode = n[0];
  m_nPaneLayout = n[1];
  for (int i = 0; i < 2; ++i)
    m_panes[i] = {n[2 + 3 * i], n[3 + 3 * i], n[4 + 3 * i]};
  m_promptBar = {n[8], n[9], n[10], n[11], n[12], n[13], n[14], n[15]};
  m_searchBar = {n[16], n[17], n[18], n[19], n[20], n[21], n[22], n[23]};
  return true;
}

bool CUserChildFrameInfo::Read()
{
  if (!CFrameInfo::Read())
    return false;
  CString value;
  ReadLayoutValue(kLayoutSection, LayoutKey("FrameInt", m_nIndex), value, m_file);
  return ParseNumbers(value);
}

long CUserChildFrameInfo::Write()
{
  if (!HasSavableNames())
    return 0;
  CFrameInfo::Write();
  return StoreLayoutValue(LayoutKey("FrameInt", m_nIndex), FormatNumbers(), m_file);
}
