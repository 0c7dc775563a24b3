// User-interface threads of the layer: start, thread messages through the
// thread's message map, the end of a thread that deletes its object; and
// the length check of a dialog's text.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "afxtest.h"
#include "afxwin.h"

namespace threadtest {

constexpr UINT WM_TEST_ADD = WM_USER + 1;
constexpr UINT WM_TEST_END = WM_USER + 2;

std::atomic<int> g_sum;
std::atomic<int> g_deleted;
std::atomic<DWORD> g_initThread;
std::atomic<bool> g_sawSelf;

class CountingThread : public CWinThread {
 public:
  ~CountingThread() override { ++g_deleted; }
  BOOL InitInstance() override {
    g_initThread = GetCurrentThreadId();
    g_sawSelf = AfxGetThread() == this;
    return TRUE;
  }

 protected:
  void OnAdd(WPARAM wp, LPARAM lp) { g_sum += int(wp) * int(lp); }
  void OnEnd(WPARAM wp, LPARAM) { AfxEndThread(UINT(wp), TRUE); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingThread, CWinThread)
  ON_THREAD_MESSAGE(WM_TEST_ADD, &CountingThread::OnAdd)  // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(WM_TEST_END, &CountingThread::OnEnd)  // void (WPARAM, LPARAM)
END_MESSAGE_MAP()

TEST(CWinThread, MessagesPostedAtOnceReachTheMapAndTheEndDeletesTheObject) {
  g_sum = 0;
  g_deleted = 0;
  auto* thread = new CountingThread;
  ASSERT_TRUE(thread->CreateThread());
  HANDLE handle = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), thread->m_hThread, GetCurrentProcess(), &handle, SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, 0));
  // No wait: the queue exists when CreateThread returns.
  EXPECT_TRUE(thread->PostThreadMessage(WM_TEST_ADD, 3, 4));
  EXPECT_TRUE(thread->PostThreadMessage(WM_TEST_ADD, 5, 6));
  DWORD id = thread->m_nThreadID;
  EXPECT_TRUE(thread->PostThreadMessage(WM_TEST_END, 7, 0));
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(handle, 5000));
  DWORD code = 0;
  GetExitCodeThread(handle, &code);
  CloseHandle(handle);
  EXPECT_EQ(7u, code);
  EXPECT_EQ(12 + 30, g_sum.load());
  EXPECT_EQ(1, g_deleted.load());
  EXPECT_EQ(id, g_initThread.load());
  EXPECT_NE(GetCurrentThreadId(), g_initThread.load());
  EXPECT_TRUE(g_sawSelf.load());
  // The thread is gone: its queue takes nothing more.
  EXPECT_FALSE(PostThreadMessageA(id, WM_TEST_ADD, 1, 1));
}

TEST(CWinThread, WmQuitEndsTheLoopAndExitInstanceGivesTheCode) {
  struct QuitThread : CWinThread {
    int ExitInstance() override { return 9; }
  };
  g_deleted = 0;
  auto* thread = new QuitThread;
  thread->m_bAutoDelete = FALSE;
  ASSERT_TRUE(thread->CreateThread());
  EXPECT_TRUE(thread->PostThreadMessage(WM_QUIT, 0, 0));
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread->m_hThread, 5000));
  DWORD code = 0;
  GetExitCodeThread(thread->m_hThread, &code);
  EXPECT_EQ(9u, code);
  delete thread;  // kept: m_bAutoDelete was off
}

class CLimitDlg : public CDialog {
 public:
  CLimitDlg() : CDialog(IDD_TEST) {}
  CString m_name;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_NAME, m_name);
    DDV_MaxChars(dx, m_name, 5);
  }
};

std::vector<std::function<void(HWND)>> g_acts;
size_t g_act;
void CALLBACK ActTimer(HWND, UINT, UINT_PTR, DWORD) {
  HWND dlg = FindWindowA(nullptr, "Exchange");
  if (!dlg || !IsWindowVisible(dlg) || g_act >= g_acts.size()) return;
  g_acts[g_act++](dlg);
}

TEST(DDV_MaxChars, LimitsTheControlAndRefusesALongerText) {
  TestApp app;
  CLimitDlg dlg;
  dlg.m_name = "abc";
  LRESULT limit = 0;
  g_act = 0;
  g_acts = {
      [&](HWND d) {
        limit = SendDlgItemMessageA(d, IDC_NAME, EM_GETLIMITTEXT, 0, 0);
        // Set directly, past the limit the keyboard keeps to.
        SetDlgItemTextA(d, IDC_NAME, "abcdefg");
        PostMessageA(d, WM_COMMAND, IDOK, 0);
      },
      [&](HWND d) {
        EXPECT_EQ(1u, app.boxes.size()) << "the dialog stays open after the message";
        SetDlgItemTextA(d, IDC_NAME, "abcde");
        PostMessageA(d, WM_COMMAND, IDOK, 0);
      },
  };
  UINT_PTR timer = SetTimer(nullptr, 0, 50, ActTimer);
  INT_PTR result = dlg.DoModal();
  KillTimer(nullptr, timer);
  EXPECT_EQ(IDOK, result);
  EXPECT_EQ(5, limit);
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ("Please enter no more than 5 characters.", app.boxes[0]);
  EXPECT_EQ(std::string("abcde"), std::string(dlg.m_name));
}

}  // namespace threadtest
