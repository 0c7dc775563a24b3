// The Save dialog's extra options (see fildialogex.h).
#include "fildialogex.h"

#include <commctrl.h>

#include <cstring>

#include "genstr.h"
#include "osres.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CFilDialogEx, CFileDialog)
  ON_BN_CLICKED(IDC_SAVE_APPEND, &CFilDialogEx::OnAppend)         // void ()
  ON_BN_CLICKED(IDC_SAVE_PROMPT, &CFilDialogEx::OnPromptForName)  // void ()
END_MESSAGE_MAP()

namespace {

// The file name field of the system's dialog: an edit, or in newer
// dialogs a combo box.
HWND FileNameField(HWND host) {
  HWND field = GetDlgItem(host, 1152);
  return field ? field : GetDlgItem(host, 1148);
}

}  // namespace

CString FileNameForFilter(const char* typed, const char* filter, int index) {
  if (index < 1 || !filter) return CString(typed);
  // The pattern of filter n follows 2n - 1 strings.
  const char* p = filter;
  for (int i = 0; i < 2 * index - 1; ++i) {
    if (!*p) return CString(typed);
    p += strlen(p) + 1;
  }
  const char* dot = strchr(p, '.');
  if (!*p || !dot) return CString(typed);
  const char* ext = dot + 1;
  if (strpbrk(ext, "?*")) return CString(typed);
  CGNString base, oldExt;
  CGNString(typed).SplitFileName(base, oldExt);
  CString name;
  name.Format("%s.%s", static_cast<const char*>(base), ext);
  return name;
}

CFilDialogEx::CFilDialogEx(BOOL open, const char* defExt, const char* fileName, DWORD flags, const char* filter,
                           CWnd* parent)
    : CFileDialog(open, defExt, fileName, flags, filter, parent) {}

void CFilDialogEx::OnInitDone() {
  CFileDialog::OnInitDone();
  CGNString ok;
  OSLoadString(ok, IDS_SAVE_BUTTON_OK);
  ::SetDlgItemTextA(GetHostDialog(), IDOK, ok);
  ::EnableWindow(GetDlgItem(IDC_SAVE_PROMPT), m_bPromptAllowed);
  CheckDlgButton(m_hWnd, IDC_SAVE_APPEND, m_bAppend ? BST_CHECKED : BST_UNCHECKED);
  ApplyOverwritePrompt();
}

void CFilDialogEx::OnAppend() {
  m_bAppend = !m_bAppend;
  ApplyOverwritePrompt();
}

void CFilDialogEx::ApplyOverwritePrompt() {
  if (m_bAppend) m_ofn.Flags &= ~DWORD(OFN_OVERWRITEPROMPT);
  else m_ofn.Flags |= OFN_OVERWRITEPROMPT;
}

void CFilDialogEx::OnTypeChange() {
  HWND host = GetHostDialog();
  HWND field = FileNameField(host);
  char typed[MAX_PATH * 2] = "";
  ::GetWindowTextA(field, typed, sizeof typed);
  CString name = FileNameForFilter(typed, m_ofn.lpstrFilter, int(m_ofn.nFilterIndex));
  if (name == typed) return ApplyOverwritePrompt();
  ::SetWindowTextA(field, name);
  // A combo box shows the text in its own edit field.
  char cls[32] = "";
  ::GetClassNameA(field, cls, sizeof cls);
  if (!lstrcmpiA(cls, WC_COMBOBOXEXA))
    ::SetWindowTextA(reinterpret_cast<HWND>(::SendMessageA(field, CBEM_GETEDITCONTROL, 0, 0)), name);
  ApplyOverwritePrompt();
}
