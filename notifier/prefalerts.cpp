// The options' Alerts page (see prefalerts.h).
#include "prefalerts.h"

#include <mmsystem.h>
#include <objbase.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "afxcomdlg.h"
#include "afxmod.h"
#include "notifyapp.h"
#include "notifyprocess.h"
#include "notifyres.h"
#include "prefsheet.h"

namespace {

// The Keywords button's bitmap, with white shown in the button face.
constexpr int kKeywordsWidth = 11;
constexpr int kKeywordsHeight = 17;

CString WindowsFolder() {
  char folder[MAX_PATH] = "";
  GetWindowsDirectoryA(folder, sizeof folder);
  return CString(folder);
}

// Drive and folder of a path; empty when it names none.
CString FolderOf(const char* path) {
  char drive[_MAX_DRIVE] = "", dir[_MAX_DIR] = "";
  _splitpath(path, drive, dir, nullptr, nullptr);
  return CString(drive) + dir;
}

bool FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// An existing file from a file dialog owned by `owner`; empty on Cancel.
CString ChooseFile(CWnd* owner, const char* defaultExtension, UINT filterId, UINT titleId, const char* folder) {
  CString filter = LoadText(filterId);
  CString title = LoadText(titleId);
  CFileDialog dialog(TRUE, defaultExtension, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter, owner);
  dialog.m_ofn.lpstrTitle = title;
  dialog.m_ofn.lpstrInitialDir = folder;
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

}  // namespace

BEGIN_MESSAGE_MAP(CPrefTwoDlg, CWPropertyPage)
  ON_BN_CLICKED(IDC_ALERT_USE_CLIENT, &CPrefTwoDlg::OnUseUserClient)                  // void ()
  ON_BN_CLICKED(IDC_ALERT_USE_WEB, &CPrefTwoDlg::OnUseWeb)                            // void ()
  ON_BN_CLICKED(IDC_ALERT_BEEP, &CPrefTwoDlg::OnBeep)                                 // void ()
  ON_BN_CLICKED(IDC_ALERT_WAV, &CPrefTwoDlg::OnPlaySoundFile)                         // void ()
  ON_BN_CLICKED(IDC_ALERT_WAV_BROWSE, &CPrefTwoDlg::OnBrowseSoundFile)                // void ()
  ON_BN_CLICKED(IDC_ALERT_WAV_PLAY, &CPrefTwoDlg::OnPlaySound)                        // void ()
  ON_CONTROL(EN_KILLFOCUS, IDC_ALERT_WAV_FILE, &CPrefTwoDlg::OnSoundFileKillFocus)    // void ()
  ON_BN_CLICKED(IDC_ALERT_RUN_PROCESS, &CPrefTwoDlg::OnRunProcess)                    // void ()
  ON_BN_CLICKED(IDC_ALERT_PROCESS_BROWSE, &CPrefTwoDlg::OnBrowseProcess)              // void ()
  ON_CONTROL(EN_KILLFOCUS, IDC_ALERT_PROCESS_FILE, &CPrefTwoDlg::OnProcessKillFocus)  // void ()
  ON_BN_CLICKED(IDC_ALERT_PROCESS_TEST, &CPrefTwoDlg::OnTest)                         // void ()
  ON_BN_CLICKED(IDC_ALERT_KEYWORDS, &CPrefTwoDlg::OnKeywords)                         // void ()
  ON_COMMAND_RANGE(ID_ALERT_KEYWORD_FIRST, ID_ALERT_KEYWORD_LAST, &CPrefTwoDlg::OnInsertKeyword)  // void (UINT)
END_MESSAGE_MAP()

CPrefTwoDlg::CPrefTwoDlg(CPrefSheet* sheet) : CWPropertyPage(IDD_ALERT_ACTIONS, 0), m_pSheet(sheet) {}

void CPrefTwoDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ALERT_WAV_PLAY, m_playButton);
  DDX_Control(dx, IDC_ALERT_KEYWORDS, m_keywordsButton);
  DDX_Radio(dx, IDC_ALERT_USE_CLIENT, m_nOpenWith);
  DDX_Text(dx, IDC_ALERT_WEB_SERVER, m_webServer);
  DDX_Check(dx, IDC_ALERT_POPUP_WINDOWS, m_bPopup);
  DDX_Check(dx, IDC_ALERT_FLASH, m_bFlash);
  DDX_Check(dx, IDC_ALERT_BEEP, m_bBeep);
  DDX_Check(dx, IDC_ALERT_WAV, m_bSound);
  DDX_Text(dx, IDC_ALERT_WAV_FILE, m_soundFile);
  DDX_Check(dx, IDC_ALERT_RUN_PROCESS, m_bRunProcess);
  DDX_Text(dx, IDC_ALERT_PROCESS_FILE, m_processCommand);
}

BOOL CPrefTwoDlg::OnInitDialog() {
  // A web road saved as any nonzero value shows as the Web button.
  if (m_nOpenWith > 0) m_nOpenWith = 1;
  CWPropertyPage::OnInitDialog();
  EnableSound();
  m_playButton.LoadBitmaps(IDB_ALERT_PLAY, IDB_ALERT_PLAY_DOWN, IDB_ALERT_PLAY_FOCUS, IDB_ALERT_PLAY_DISABLED);
  m_playButton.SizeToContent();
  m_keywordsButton.SetBitmap(IDB_ALERT_KEYWORDS, kKeywordsWidth, kKeywordsHeight, RGB(255, 255, 255), TRUE);
  m_keywordsButton.SetImageOnRight(TRUE);
  EnableProcess();
  ::EnableWindow(GetDlgItem(IDC_ALERT_WEB_SERVER), m_nOpenWith > 0);
  return TRUE;
}

void CPrefTwoDlg::EnableSound() {
  for (int id : {IDC_ALERT_WAV_FILE, IDC_ALERT_WAV_BROWSE, IDC_ALERT_WAV_PLAY}) ::EnableWindow(GetDlgItem(id), m_bSound);
}

void CPrefTwoDlg::EnableProcess() {
  for (int id : {IDC_ALERT_PROCESS_FILE, IDC_ALERT_PROCESS_BROWSE, IDC_ALERT_PROCESS_TEST, IDC_ALERT_KEYWORDS})
    ::EnableWindow(GetDlgItem(id), m_bRunProcess);
}

BOOL CPrefTwoDlg::OnKillActive() {
  UpdateData(TRUE);
  m_nInsertPos = -1;
  return CWPropertyPage::OnKillActive();
}

BOOL CPrefTwoDlg::OnApply() {
  UpdateData(TRUE);
  m_pSheet->SetApplied();
  return CWPropertyPage::OnApply();
}

void CPrefTwoDlg::OnUseUserClient() {
  UpdateData(TRUE);
  ::EnableWindow(GetDlgItem(IDC_ALERT_WEB_SERVER), FALSE);
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(L"VUZevavo.Vida", &clsid))) AfxMessageBox(IDS_ALERT_CLIENT_MISSING);
}

void CPrefTwoDlg::OnUseWeb() {
  UpdateData(TRUE);
  ::EnableWindow(GetDlgItem(IDC_ALERT_WEB_SERVER), TRUE);
}

void CPrefTwoDlg::OnBeep() {
  CheckDlgButton(m_hWnd, IDC_ALERT_WAV, BST_UNCHECKED);
  UpdateData(TRUE);
  EnableSound();
}

void CPrefTwoDlg::OnPlaySoundFile() {
  CheckDlgButton(m_hWnd, IDC_ALERT_BEEP, BST_UNCHECKED);
  UpdateData(TRUE);
  EnableSound();
}

void CPrefTwoDlg::OnBrowseSoundFile() {
  UpdateData(TRUE);
  CString folder = FolderOf(m_soundFile);
  if (folder.IsEmpty()) folder = WindowsFolder() + "\\media";
  CString chosen = ChooseFile(this, "wav", IDS_ALERT_WAV_FILTER, IDS_ALERT_WAV_TITLE, folder);
  if (chosen.IsEmpty()) return;
  m_soundFile = chosen;
  UpdateData(FALSE);
  OnSoundFileKillFocus();
}

bool CPrefTwoDlg::KeepMissingFile(bool found) {
  if (found) return true;
  // The focus has gone on already, to the sheet's OK, Apply or Cancel when
  // one of them was clicked.
  HWND next = ::GetFocus();
  char cls[16] = "";
  if (next) ::GetClassNameA(next, cls, sizeof cls);
  const bool sheetButton = ::GetParent(next) == m_pSheet->m_hWnd && _stricmp(cls, "Button") == 0;
  // Cancel discards the text: nothing to ask.
  if (sheetButton && ::GetDlgCtrlID(next) == IDCANCEL) return true;
  if (AfxMessageBox(IDS_ALERT_FILE_MISSING, MB_YESNO | MB_ICONWARNING) == IDNO) return false;
  if (sheetButton) ::PostMessageA(next, BM_CLICK, 0, 0);
  return true;
}

void CPrefTwoDlg::OnSoundFileKillFocus() {
  UpdateData(TRUE);
  if (m_soundFile.IsEmpty()) return;
  if (!strchr(m_soundFile, '.')) m_soundFile += ".wav";
  UpdateData(FALSE);
  CString path = FolderOf(m_soundFile).IsEmpty() ? WindowsFolder() + "\\media\\" + m_soundFile : m_soundFile;
  if (!KeepMissingFile(FileExists(path))) OnBrowseSoundFile();
}

void CPrefTwoDlg::OnPlaySound() {
  CString shown = GetDlgItemText(IDC_ALERT_WAV_FILE);
  NotifierApp()->m_pfnPlaySound(shown, nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
}

void CPrefTwoDlg::OnRunProcess() {
  UpdateData(TRUE);
  EnableProcess();
}

void CPrefTwoDlg::OnBrowseProcess() {
  UpdateData(TRUE);
  m_nInsertPos = -1;
  CString folder = FolderOf(m_processCommand);
  if (folder.IsEmpty()) folder = WindowsFolder();
  CString chosen = ChooseFile(this, nullptr, IDS_ALERT_PROCESS_FILTER, IDS_ALERT_PROCESS_TITLE, folder);
  if (chosen.IsEmpty()) return;
  m_processCommand = chosen;
  UpdateData(FALSE);
  OnProcessKillFocus();
  m_nInsertPos = -1;
}

void CPrefTwoDlg::OnProcessKillFocus() {
  UpdateData(TRUE);
  if (!m_processCommand.IsEmpty() && !KeepMissingFile(AlertProgramFound(m_processCommand))) {
    OnBrowseProcess();
    return;
  }
  DWORD start = 0;
  ::SendMessageA(GetDlgItem(IDC_ALERT_PROCESS_FILE), EM_GETSEL, WPARAM(&start), 0);
  m_nInsertPos = int(start);
}

void CPrefTwoDlg::OnTest() { RunAlertProcess(m_processCommand, TestAlert()); }

void CPrefTwoDlg::OnKeywords() {
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IDR_ALERT_KEYWORDS), RT_MENU);
  HMENU menu = LoadMenuA(module, MAKEINTRESOURCEA(IDR_ALERT_KEYWORDS));
  if (!menu) return;
  RECT rc;
  ::GetWindowRect(GetDlgItem(IDC_ALERT_KEYWORDS), &rc);
  SetForegroundWindow(m_hWnd);
  TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON, rc.right, rc.top, 0, m_hWnd, nullptr);
  DestroyMenu(menu);
  // Lets the menu's loop end before the next input (the system's advice
  // for menus of windows that were not in the foreground).
  PostMessage(WM_USER, 0, 0);
}

void CPrefTwoDlg::OnInsertKeyword(UINT id) {
  UpdateData(TRUE);
  const char* keyword = AlertKeyword(int(id) - ID_ALERT_KEYWORD_FIRST);
  if (!keyword) return;
  std::string command(m_processCommand);
  size_t at = m_nInsertPos < 0 ? command.size() : std::min(size_t(m_nInsertPos), command.size());
  std::string inserted = std::string(" ") + keyword;
  command.insert(at, inserted);
  m_processCommand = command.c_str();
  m_nInsertPos = int(at + inserted.size());
  UpdateData(FALSE);
}
