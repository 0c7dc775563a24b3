// The options sheet (see prefsheet.h) and the main window's Options command.
#include "prefsheet.h"

#include "mainfrm.h"
#include "notifyapp.h"
#include "notifyres.h"

BEGIN_MESSAGE_MAP(CPrefSheet, CPropertySheet)
  ON_WM_PAINT()  // void OnPaint()
END_MESSAGE_MAP()

CPrefSheet::CPrefSheet(const char* caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage), m_generalPage(this), m_alertsPage(this) {
  AddPage(&m_generalPage);
  AddPage(&m_alertsPage);
  m_psh.dwFlags = (m_psh.dwFlags | PSH_NOAPPLYNOW) & ~DWORD(PSH_HASHELP);
  m_titleFont.reset(CreateFontA(-20, 10, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, "Arial"));
  m_title = LoadText(IDS_ALERT_TITLE);
}

BOOL CPrefSheet::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  SetProgramIcon(m_hWnd);
  SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, WS_EX_CONTEXTHELP);
  LoadPages();
  return TRUE;
}

void CPrefSheet::LoadPages() {
  const CNotifierApp* app = NotifierApp();
  m_alertsPage.m_nOpenWith = app->m_nOpenList;
  m_alertsPage.m_bPopup = app->m_bPopupWindows;
  m_alertsPage.m_bFlash = app->m_bFlash;
  m_alertsPage.m_bBeep = app->m_bBeep;
  m_alertsPage.m_bSound = app->m_bWav;
  m_alertsPage.m_soundFile = app->m_wavFile;
  m_alertsPage.m_webServer = app->m_webServer;
  m_alertsPage.m_bRunProcess = app->m_bRunProcess;
  m_alertsPage.m_processCommand = app->m_runProcessFile;
  m_generalPage.m_nListenPort = app->m_nListenPortSetting;
  m_generalPage.m_bStartWithWindows = app->m_bLoadOnStartup;
  m_generalPage.m_bDisplaySummary = app->m_bDisplaySummary;
  m_generalPage.m_bPromptForLogin = app->m_bPromptForLogin;
  m_generalPage.m_bLog = app->m_bLogging;
  m_generalPage.m_logFile = app->m_logFileName;
  if (m_generalPage.m_hWnd) {
    m_generalPage.EnableLogFile(m_generalPage.m_bLog);
    m_generalPage.UpdateData(FALSE);
  }
}

void CPrefSheet::OnPaint() {
  Default();
  HWND tab = GetTabControl();
  HWND ok = GetDlgItem(IDOK);
  if (m_title.IsEmpty() || !tab || !ok) return;
  RECT tabRect, okRect;
  ::GetWindowRect(tab, &tabRect);
  ::GetWindowRect(ok, &okRect);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&tabRect), 2);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&okRect), 2);
  RECT title{tabRect.left, okRect.top, okRect.left, okRect.bottom};
  HDC dc = ::GetDC(m_hWnd);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, m_titleFont.get());
  COLORREF oldColour = SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  RECT etched = title;
  OffsetRect(&etched, 1, 1);
  DrawTextA(dc, m_title, -1, &etched, format);
  SetTextColor(dc, GetSysColor(COLOR_3DSHADOW));
  DrawTextA(dc, m_title, -1, &title, format);
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldFont);
  SetBkMode(dc, oldMode);
  ::ReleaseDC(m_hWnd, dc);
}

BOOL CPrefSheet::DestroyWindow() {
  if (m_bApplied) SavePreferences();
  return CPropertySheet::DestroyWindow();
}

void CPrefSheet::SavePreferences() {
  CNotifierApp* app = NotifierApp();
  if (!app->m_pPrefSet) return;
  auto write = [app](const char* key, const char* value, const char* section = "Alert") {
    app->m_pPrefSet->SetPreferenceValue(key, CGNString(value), section, app->m_strProfileName);
  };
  auto flag = [](int on) { return on ? "1" : "0"; };
  CString port;
  port.Format("%d", m_generalPage.m_nListenPort);
  write("Open List", flag(m_alertsPage.m_nOpenWith));
  write("Flash", flag(m_alertsPage.m_bFlash));
  write("Beep", flag(m_alertsPage.m_bBeep));
  write("Wav", flag(m_alertsPage.m_bSound));
  write("Wav File", m_alertsPage.m_soundFile);
  write("Web Server", m_alertsPage.m_webServer);
  write("RunProcess", flag(m_alertsPage.m_bRunProcess));
  write("RunProcess File", m_alertsPage.m_processCommand);
  write("Popup Windows", flag(m_alertsPage.m_bPopup));
  write("Log", flag(m_generalPage.m_bLog));
  write("Log File", m_generalPage.m_logFile);
  write("Load On Startup", flag(m_generalPage.m_bStartWithWindows));
  write("PromptForLogin", flag(m_generalPage.m_bPromptForLogin), "Desktop");
  write("Display Summary", flag(m_generalPage.m_bDisplaySummary));
  write("Listen Port", port);
  app->SavePreferenceSet();
  app->LoadAlertPreferences();
}

void CMainFrame::OnOptions() {
  CPrefSheet sheet(LoadText(IDS_ALERT_OPTIONS_CAPTION), nullptr, 0);
  sheet.DoModal();
  sheet.DestroyWindow();
}
