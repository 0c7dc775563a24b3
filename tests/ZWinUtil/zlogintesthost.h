// The test host of the login framework's window tests: an owner whose
// login threads call ZQVerifyUser under "LoginThreadSemaphore" (a server's
// preference set kept in memory when the thread is the preference
// server's), and a driver that runs steps on a timer against the windows
// shown (found by title), typing and clicking as a user would.
#pragma once

#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testpaths.h"
#include "windowtext.h"
#include "zfcsession.h"
#include "zwutlres.h"
#include "zwutlshot.h"
#include "zlogin.h"
#include "zqapi.h"

namespace {

// ---- the host ----

// The preference server's set: values by key, in memory.
class MemoryPrefSet : public IZQPreferenceSet {
 public:
  long GetPreferenceValue(const char* key, CGNString& value, const char* def, const char*, const char*) override {
    auto it = values.find(key);
    value = it == values.end() ? def : it->second.c_str();
    return 1;
  }
  long SetPreferenceValue(const char* key, const CGNString& value, const char*, const char*) override {
    values[key] = static_cast<const char*>(value);
    return 1;
  }
  std::map<std::string, std::string> values;
};

class HostThread;

class TestHost : public CLoginOwner {
 public:
  TestHost() {
    CZQStatusList status;
    session.Initialize(status, 3, 1);
  }
  ~TestHost() override {
    CZQStatusList status;
    session.Terminate(status);
  }
  int InitLogin(CString& user, CString& password, CString&, int autoLogin) override {
    Log("init " + std::string(user) + " auto " + std::to_string(autoLogin));
    passwordSeen = password;
    return 1;
  }
  void FinishLogin(int result, int autoLogin) override {
    Log("finish " + std::to_string(result) + " " + std::to_string(autoLogin));
  }
  CLoginThread* CreateLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* status,
                                  CString& statusText) override;
  void SetClientPreferences(IZQPreferenceSet* prefs, int using_) override {
    Log(std::string("prefs ") + (prefs ? "set" : "none") + " " + std::to_string(using_));
  }
  int DoThreadSignalLogin(int index) override {
    Log("signal " + std::to_string(index));
    return 1;
  }
  CZQSession& GetSession() override { return session; }
  // Closes the silent server's socket: a call blocked on it ends.
  void CloseSilent() {
    if (silent != INVALID_SOCKET) closesocket(silent);
    silent = INVALID_SOCKET;
  }
  void Log(const std::string& line) {
    if (getenv("ZQ_TRACE_STEPS")) fprintf(stderr, "host: %s\n", line.c_str());
    std::lock_guard<std::mutex> lock(mutex);
    log.push_back(line);
  }
  std::vector<std::string> Lines(const std::string& prefix) {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
  }

  CZQSession session;
  std::mutex mutex;
  std::vector<std::string> log;
  CString passwordSeen;
  SOCKET silent = INVALID_SOCKET;
  MemoryPrefSet* prefs = nullptr;  // what the preference server's thread hands over
  int signalsPerThread = 0;
  bool instant = false;  // threads signal and complete without a server
  DWORD slowness = 0;     // milliseconds a thread takes after its server answered
};

class HostThread : public CLoginThread {
 public:
  HostThread(TestHost* host, const CString& user, const CString& password, const char* server, CZQStatusList* status,
             CString* statusText)
      : host_(host), user_(user), password_(password), server_(server), status_(status), statusText_(statusText) {}
  ~HostThread() override { host_->Log("deleted " + server_); }

  void DoThreadLogin(UINT, LONG) override {
    Publish("Logging in to " + server_);
    HANDLE token = OpenLoginSemaphore("LoginThreadSemaphore");
    HANDLE signal = OpenLoginEvent("LoginSignal");
    WaitForSingleObject(token, INFINITE);
    for (int i = 0; i < host_->signalsPerThread; ++i) {
      SetEvent(signal);
      WaitForSingleObject(token, INFINITE);
    }
    int rc = ZQRETURN_OK;
    ZQStatusList status{};
    if (!host_->instant && !cancelled_) {
      host_->session.SetServerPort(server_.c_str(), GetTCPPort(), GetRPC());
      ZQControlStruct c;
      host_->session.FillControl(c);
      lstrcpynA(c.user, user_, sizeof c.user);
      lstrcpynA(c.password, password_, sizeof c.password);
      lstrcpynA(c.server, server_.c_str(), sizeof c.server);
      ZQBoolean admin = 0, sub = 0, customize = 0;
      rc = ZQVerifyUser(&c, &admin, &sub, &customize, &status);
    }
    ReleaseSemaphore(token, 1, nullptr);
    CloseHandle(token);
    CloseHandle(signal);
    Sleep(host_->slowness);
    // An abandoned login leaves the command's lists alone.
    if (!cancelled_) {
      status_->Assign(status);
      connected_ = rc < ZQRETURN_ERROR;
      if (connected_ && IsPrefServer()) SetPreferenceSet(host_->prefs);
      if (!connected_ && IsAutoLogin()) SetAccessViolation(1);
    }
    FreeZQStatusList(&status, FALSE);
    complete_ = 1;
    HANDLE event = OpenLoginEvent(IsAccessViolation() ? "LoginCancelled" : "LoginComplete");
    SetEvent(event);
    CloseHandle(event);
  }
  int IsConnected() override { return connected_; }
  int IsComplete() override { return complete_; }
  void SignalCancelThread() override { cancelled_ = 1; }
  void CancelThread() override {
    host_->Log("cancel " + server_);
    host_->CloseSilent();
  }

 private:
  void Publish(const std::string& line) {
    HANDLE lock = OpenLoginSemaphore("StatusStringSemaphore");
    HANDLE update = OpenLoginEvent("LoginStatusUpdate");
    WaitForSingleObject(lock, INFINITE);
    *statusText_ = line.c_str();
    SetEvent(update);
    ReleaseSemaphore(lock, 1, nullptr);
    CloseHandle(update);
    CloseHandle(lock);
  }

  TestHost* host_;
  CString user_, password_;
  std::string server_;
  CZQStatusList* status_;
  CString* statusText_;
  std::atomic<int> cancelled_{0}, connected_{0}, complete_{0};
};

CLoginThread* TestHost::CreateLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* status,
                                          CString& statusText) {
  Log(std::string("thread ") + static_cast<const char*>(server));
  return new HostThread(this, user, password, server, status, &statusText);
}

// ---- the driver ----

struct Step {
  const char* title;  // a visible window of this title
  std::function<void(HWND)> action;
};

inline std::vector<Step>* g_steps;
inline size_t g_next;

using zqtest::TextOf;

inline HWND FindShown(const char* title) {
  struct Find {
    const char* title;
    HWND found;
  } f{title, nullptr};
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        auto* f = reinterpret_cast<Find*>(p);
        if (!IsWindowVisible(w) || TextOf(w) != f->title) return TRUE;
        f->found = w;
        return FALSE;
      },
      LPARAM(&f));
  return f.found;
}

inline void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (g_next >= g_steps->size()) return;
  Step& s = (*g_steps)[g_next];
  if (HWND w = FindShown(s.title)) {
    if (getenv("ZQ_TRACE_STEPS")) fprintf(stderr, "step %d %s\n", int(g_next), s.title);
    ++g_next;
    s.action(w);
  }
}

// Keystrokes into a control: focus it, then its characters.
inline void Type(HWND dlg, int id, const char* text) {
  HWND ctrl = GetDlgItem(dlg, id);
  char cls[32] = "";
  GetClassNameA(ctrl, cls, sizeof cls);
  if (!strcmp(cls, "ComboBoxEx32")) ctrl = reinterpret_cast<HWND>(SendMessageA(ctrl, CBEM_GETEDITCONTROL, 0, 0));
  else if (!strcmp(cls, "ComboBox")) ctrl = GetWindow(ctrl, GW_CHILD);
  SetFocus(ctrl);
  SendMessageA(ctrl, EM_SETSEL, 0, -1);  // typing replaces what is there
  for (const char* p = text; *p; ++p) PostMessageA(ctrl, WM_CHAR, WPARAM(static_cast<unsigned char>(*p)), 1);
}

inline void PressKey(UINT vk) {
  HWND focus = GetFocus();
  PostMessageA(focus, WM_KEYDOWN, vk, 1);
  PostMessageA(focus, WM_KEYUP, vk, 0xC0000001);
}

inline void Click(HWND dlg, int id) { PostMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

struct ErrorSeen {
  std::string title, problem, hint, details;
};
inline Step ReadError(const char* title, ErrorSeen* seen, const char* shot = nullptr) {
  return {title, [seen, shot](HWND d) {
            seen->title = TextOf(d);
            seen->problem = TextOf(GetDlgItem(d, IDC_ZWUTL_PROBLEMTEXT));
            seen->hint = TextOf(GetDlgItem(d, IDC_ZWUTL_HINTTEXT));
            seen->details = TextOf(GetDlgItem(d, IDC_ZWUTL_DETAILS));
            int colours = 0;
            if (shot) {
              EXPECT_TRUE(zwutltest::SaveScreenshot(d, zqtest::ScratchPath(shot).c_str(), &colours));
            }
            Click(d, IDOK);
          }};
}

// A server that takes connections and never answers.
inline SOCKET SilentServer(int* port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int len = sizeof a;
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(s, 4);
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  *port = ntohs(a.sin_port);
  return s;
}

// Runs a modal dialog with the driver's steps; every step must have run.
template <class Dialog>
INT_PTR RunModal(Dialog& dlg, std::vector<Step> steps) {
  g_steps = &steps;
  g_next = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
  INT_PTR result = dlg.DoModal();
  KillTimer(nullptr, timer);
  EXPECT_EQ(steps.size(), g_next) << "steps left undone";
  return result;
}

// The text of a list view's cell, as the list gives it.
inline std::string ListText(HWND list, int row, int column) {
  char buf[512] = "";
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = buf;
  item.cchTextMax = sizeof buf;
  SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
  return buf;
}

}  // namespace
