// The log display tests' fixture.
#include "logtest.h"

#include <fstream>
#include <sstream>

namespace {

std::string UniqueName() {
  char name[128];
  snprintf(name, sizeof name, "ZQLogTest%lu_%lu", GetCurrentProcessId(), GetTickCount());
  return name;
}

}  // namespace

void LogDisplayTest::SetUp() {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  std::string name = UniqueName();
  dir_ = std::string(tmp) + name;
  if (dir_.back() == '\\') dir_.pop_back();
  ASSERT_TRUE(CreateDirectoryA(dir_.c_str(), nullptr)) << dir_;
  // Every registry access of the application lands under a private key.
  key_ = "Software\\ZQTest\\" + name;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hkcu_, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, hkcu_), ERROR_SUCCESS);
  app_ = new TestLogApp;
}

void LogDisplayTest::TearDown() {
  if (app_) {
    app_->CloseAllDocuments(TRUE);
    if (app_->m_pMainWnd) app_->m_pMainWnd->DestroyWindow();
    delete app_;
  }
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {  // also takes the WM_QUIT of the main window
  }
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  if (hkcu_) RegCloseKey(hkcu_);
  RegDeleteTreeA(HKEY_CURRENT_USER, key_.c_str());
  std::string cmd = "cmd /c rd /s /q \"" + dir_ + "\" >nul 2>nul";
  // Leaving the folder behind on failure is harmless (it is in TEMP).
  WinExec(cmd.c_str(), SW_HIDE);
}

void LogDisplayTest::WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

std::string LogDisplayTest::ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void LogDisplayTest::SetUsersValue(const char* name, const char* value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kUsersRoot, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), DWORD(strlen(value) + 1));
  RegCloseKey(key);
}

void LogDisplayTest::SetDefaultHome() { SetUsersValue("ZQPATH0", dir_.c_str()); }

void LogDisplayTest::WriteIni(const std::string& ini, const char* section, const char* key, const char* value) {
  ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, ini.c_str()));
}

std::string LogDisplayTest::ReadIni(const std::string& ini, const char* section, const char* key) {
  char buf[512] = "";
  GetPrivateProfileStringA(section, key, "<missing>", buf, sizeof buf, ini.c_str());
  return buf;
}

BOOL LogDisplayTest::Start(const char* cmd_line) {
  app_->m_strCmdLine = cmd_line;
  app_->m_nCmdShow = SW_SHOWNORMAL;
  return app_->InitInstance();
}

void LogDisplayTest::Pump(int ms) {
  DWORD end = GetTickCount() + DWORD(ms);
  LONG idle = 0;
  MSG msg;
  while (LONG(end - GetTickCount()) > 0) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      idle = 0;
      if (msg.message == WM_QUIT) continue;
      if (!app_->PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    } else if (!app_->OnIdle(idle++)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
}

CView* LogDisplayTest::ActiveView() const {
  CMDIChildWnd* child = Main()->MDIGetActive();
  return child ? child->GetActiveView() : nullptr;
}

int LogDisplayTest::ChildCount() const {
  int n = 0;
  for (HWND h = GetWindow(Main()->m_hWndMDIClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) ++n;
  return n;
}

CHARFORMAT2A LogDisplayTest::FormatAt(CRichEditCtrl& ctrl, long pos) {
  ctrl.SetSel(pos, pos + 1);
  CHARFORMAT2A cf{};
  ctrl.GetSelectionCharFormat(cf);
  return cf;
}

std::string LogDisplayTest::TextOf(CRichEditCtrl& ctrl) {
  long n = ctrl.GetTextLength();
  std::string buf(size_t(n) + 1, '\0');
  TEXTRANGEA tr{{0, n}, buf.data()};
  long got = long(ctrl.SendMessage(EM_GETTEXTRANGE, 0, LPARAM(&tr)));
  buf.resize(size_t(got));
  return buf;
}
