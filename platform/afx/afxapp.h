// The application object (one per process, reachable from every module
// through AfxGetApp), its message loop with idle processing, the command
// line, the recent-file list and the settings (an ini file, or the registry
// under a key the program names).
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <memory>
#include <vector>

#include "afxdoc.h"
#include "afxmod.h"
#include "afxwnd.h"

// The command line as the framework reads it: switches begin with "-" or
// "/", the first other argument is a file.
class AFX_API CCommandLineInfo {
 public:
  enum { FileNew, FileOpen, FileNothing = -1 } m_nShellCommand = FileNew;
  CString m_strFileName;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;

  virtual ~CCommandLineInfo() = default;
  // One argument; `flag` when it was a switch (then without its "-" or "/").
  virtual void ParseParam(const char* param, BOOL flag, BOOL last);
};

class AFX_API CRecentFileList {
 public:
  CRecentFileList(int size, const char* section, const char* entry_format);
  int GetSize() const { return int(m_names.size()); }
  const CString& operator[](int i) const { return m_names[size_t(i)]; }
  // Puts `path` first (moving it up when listed already).
  void Add(const char* path);
  void Remove(int index);
  void ReadList();
  void WriteList();
  // Replaces the menu item of the first entry by one item per entry.
  void UpdateMenu(CCmdUI* ui);

 private:
  int m_nSize;
  CString m_strSection;
  CString m_strEntryFormat;
  std::vector<CString> m_names;
};

// Shows the wait cursor for its lifetime.
class AFX_API CWaitCursor {
 public:
  CWaitCursor() : m_old(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
  ~CWaitCursor() { SetCursor(m_old); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  HCURSOR m_old;
};

class AFX_API CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWnd* m_pMainWnd = nullptr;
  // A thread of its own (afxthread.cpp): the handle and id once started;
  // with m_bAutoDelete the object deletes itself when the thread ends.
  HANDLE m_hThread = nullptr;
  DWORD m_nThreadID = 0;
  BOOL m_bAutoDelete = TRUE;

  CWinThread() = default;
  ~CWinThread() override;
  // Starts the thread: InitInstance, then Run until WM_QUIT. Returns once
  // the thread has its message queue, so thread messages posted afterwards
  // are not lost; false when the thread cannot be started. A thread never
  // starts suspended (CREATE_SUSPENDED is ignored).
  BOOL CreateThread(DWORD flags = 0, UINT stack_size = 0, LPSECURITY_ATTRIBUTES security = nullptr);
  BOOL PostThreadMessage(UINT msg, WPARAM wp, LPARAM lp) const {
    return ::PostThreadMessageA(m_nThreadID, msg, wp, lp);
  }

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  // The message loop: idle processing while the queue is empty, then one
  // message at a time through PreTranslateMessage; ends with WM_QUIT.
  virtual int Run();
  // One message from the queue; false on WM_QUIT.
  BOOL PumpMessage();
  // Idle work; `count` counts the calls since the last message. True asks
  // for another call.
  virtual BOOL OnIdle(LONG count);
  // Offers a message to the windows it is for (the window and its
  // ancestors, the main window last); true when one of them took it.
  virtual BOOL PreTranslateMessage(MSG* msg);

 protected:
  MSG m_msgCur{};
};

class AFX_API CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(const char* app_name = nullptr);
  ~CWinApp() override;

  CString m_strAppName;
  CString m_strExeName;
  // The settings file (a bare name lives in the Windows folder); unused
  // once a registry key is set.
  CString m_strProfileName;
  CString m_strRegistryKey;
  HINSTANCE m_hInstance = nullptr;
  CString m_strCmdLine;
  int m_nCmdShow = SW_SHOWNORMAL;
  std::unique_ptr<CRecentFileList> m_pRecentFileList;

  int Run() override;
  int ExitInstance() override;
  BOOL OnIdle(LONG count) override;

  void SetRegistryKey(const char* key) { m_strRegistryKey = key; }
  // Reads the recent-file list (`mru` entries) from the settings.
  void LoadStdProfileSettings(UINT mru = 4);
  void SaveStdProfileSettings();
  // Settings in the registry key or in the settings file, where they are
  // kept as the suite's ini layer keeps them, so that a value reads back
  // exactly as written (line breaks, outer blanks and quotes included). A
  // null entry or value removes the section or the entry.
  CString GetProfileString(const char* section, const char* entry, const char* def = nullptr);
  UINT GetProfileInt(const char* section, const char* entry, int def);
  BOOL WriteProfileString(const char* section, const char* entry, const char* value);
  BOOL WriteProfileInt(const char* section, const char* entry, int value);

  void AddDocTemplate(CDocTemplate* tmpl);
  const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }
  virtual CDocument* OpenDocumentFile(const char* path);
  virtual void AddToRecentFileList(const char* path);
  virtual BOOL SaveAllModified();
  void CloseAllDocuments(BOOL end_session);

  void ParseCommandLine(CCommandLineInfo& info);
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  // Asks for a file name with the common dialog; false on cancel.
  virtual BOOL DoPromptFileName(CString& name, UINT title_id, DWORD flags, BOOL open, CDocTemplate* tmpl);
  // Modeless windows of the main frame off (FALSE) and on again while a
  // modal window runs (afxmodal.cpp); nothing without a main frame.
  void EnableModeless(BOOL enable);
  // Every message box of the layer comes here (AfxMessageBox).
  virtual int DoMessageBox(const char* prompt, UINT type, UINT help_id);
  // The printer chosen in Print Setup, else the system's default printer
  // (asked again each time, so that a removed or changed default is seen):
  // its device mode and names into `pd` (still the application's); false
  // without a printer.
  BOOL GetPrinterDeviceDefaults(PRINTDLGA* pd);
  // The printer chosen in Print Setup (null: the default one).
  HGLOBAL m_hDevMode = nullptr;
  HGLOBAL m_hDevNames = nullptr;

 protected:
  void OnFileNew();
  void OnFileOpen();
  void OnFilePrintSetup();
  void OnAppExit();
  void OnOpenRecentFile(UINT id);
  void OnUpdateRecentFileMenu(CCmdUI* ui);

  std::vector<std::unique_ptr<CDocTemplate>> m_templates;
  DECLARE_MESSAGE_MAP()
};

// The thread object of the calling thread (the application's on the thread
// that made it), or null.
AFX_API CWinThread* AfxGetThread();
// Ends the calling thread with `code`, deleting its thread object first
// when asked; it does not return.
[[noreturn]] AFX_API void AfxEndThread(UINT code, BOOL delete_thread = TRUE);
// A user-interface thread of the run-time class (made by name), started
// with its queue ready; null when the class cannot be made or the thread
// not started (the object is then deleted).
AFX_API CWinThread* AfxBeginThread(const CRuntimeClass* thread_class, UINT stack_size = 0, DWORD flags = 0,
                                   LPSECURITY_ATTRIBUTES security = nullptr);

// Splits a command line by the system's rules (quotes group blanks,
// backslashes escape quotes).
AFX_API std::vector<CString> AfxSplitCommandLine(const char* line);
// Initialises OLE for the thread; false on failure.
AFX_API BOOL AfxOleInit();
// The program's entry: runs the application object's InitInstance and Run.
AFX_API int AfxWinMain(HINSTANCE inst, const char* cmd_line, int show);
