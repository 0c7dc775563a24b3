// The folder chooser over the old-style file-open dialog.
#include "ccreatefolderdialog.h"

#include <dlgs.h>

#include "afxmod.h"
#include "zresource.h"
#include "zutils.h"
#include "zwutlmain.h"
#include "zwutlres.h"

const char kZDummyFileName[] = "dwr";

IMPLEMENT_DYNAMIC(ZStaticCC, CStatic)
IMPLEMENT_DYNAMIC(CCreateFolderDialog, CFileDialog)

BEGIN_MESSAGE_MAP(ZStaticCC, CStatic)
  ON_MESSAGE(WM_SETTEXT, &ZStaticCC::OnSetText)  // LRESULT (WPARAM, LPARAM text)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CCreateFolderDialog, CFileDialog)
END_MESSAGE_MAP()

void ZStaticCC::SetPartner(CCreateFolderDialog* partner) {
  m_pPartner = partner;
  if (m_pPartner) m_pPartner->SetFolderText(GetWindowText());
}

LRESULT ZStaticCC::OnSetText(WPARAM, LPARAM text) {
  if (m_pPartner) m_pPartner->SetFolderText(reinterpret_cast<const char*>(text));
  return Default();
}

CCreateFolderDialog::CCreateFolderDialog(CWnd* parent, const char* initialFolder, const char* title,
                                         unsigned long flags)
    : CFileDialog(TRUE, nullptr, nullptr, flags, nullptr, parent), m_strInitialFolder(initialFolder),
      m_strTitle(title) {
  m_ofn.Flags &= ~DWORD(OFN_EXPLORER);
  m_ofn.hInstance = zwutl::ResourceModule();
  m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_ZWUTL_CHOOSEFOLDER);
  m_ofn.lpstrInitialDir = m_strInitialFolder;
  m_ofn.lpstrTitle = m_strTitle;
  lstrcpynA(m_file.data(), m_strInitialFolder, int(m_file.size()));
}

void CCreateFolderDialog::SetFolderText(const CString& text) {
  if (m_folderEdit.m_hWnd) m_folderEdit.SetWindowText(text);
}

BOOL CCreateFolderDialog::OnInitDialog() {
  for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    ::ShowWindow(child, SW_HIDE);
  for (int id : {IDOK, IDCANCEL, psh14, stc3, IDC_ZWUTL_FOLDEREDIT, lst2, stc4, cmb2})
    ::ShowWindow(GetDlgItem(id), SW_SHOWNA);
  ::SetFocus(GetDlgItem(lst2));
  SetDlgItemText(edt1, kZDummyFileName);
  m_folderEdit.SubclassDlgItem(IDC_ZWUTL_FOLDEREDIT, this);
  if (m_folderLabel.SubclassDlgItem(stc1, this)) m_folderLabel.SetPartner(this);
  CFileDialog::OnInitDialog();
  return FALSE;
}

void CCreateFolderDialog::ShowFolder(const CString& folder) {
  m_folderEdit.SetWindowText(folder);
  m_folderEdit.SetSel(folder.GetLength(), folder.GetLength());
  m_folderEdit.SendMessage(EM_SCROLLCARET);
}

BOOL CCreateFolderDialog::OnFileNameOK() {
  CString path(m_ofn.lpstrFile);
  int p = path.Find(kZDummyFileName);
  CString current = p > 0 ? path.Left(p - 1) : CString();
  CString folder = current;
  CString text = m_folderEdit.GetWindowText();
  auto isDrive = [](const CString& s) { return s.GetLength() == 2 && s.GetAt(1) == ':'; };
  if (p >= 0) {
    if (text.IsEmpty()) {
      if (isDrive(folder)) folder += "\\";
      ShowFolder(folder);
      return TRUE;
    }
    if (isDrive(text)) {
      ShowFolder(text + "\\");
      return TRUE;
    }
    if (text.Find("...") < 0 && !(text == current)) {
      if (text.FindOneOf("\\:") < 0) {
        ShowFolder(current + "\\" + text);
        return TRUE;
      }
      folder = text;
    }
  }
  if (!AcceptFolder(folder, this)) return TRUE;
  m_strFolder = folder;
  lstrcpynA(m_ofn.lpstrFile, folder, int(m_ofn.nMaxFile));
  if (m_ofn.lpstrFileTitle) m_ofn.lpstrFileTitle[0] = 0;
  return FALSE;
}

BOOL CCreateFolderDialog::AcceptFolder(const CString& folder, CWnd* parent) {
  if (folder.Find('\\') < 0) {
    AfxMessageBox(ZFormatString1(IDS_ZWUTL_RELATIVEFOLDER, folder), MB_OK | MB_ICONSTOP, 0);
    return FALSE;
  }
  if (!ZValidatePathWithCreate(folder, parent)) {
    AfxMessageBox(ZFormatString1(IDS_ZWUTL_INVALIDPATH, folder), MB_OK | MB_ICONSTOP, 0);
    return FALSE;
  }
  return TRUE;
}
