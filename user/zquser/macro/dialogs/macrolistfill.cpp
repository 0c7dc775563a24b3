// What the macro dialogs share (see macrolistfill.h).
#include "macrolistfill.h"

#include <vector>

#include "afxstr.h"
#include "csfilelists.h"
#include "csworkspace.h"
#include "zquserres.h"

namespace {

CGNString FolderText(HWND folders, int nItem)
{
  const LRESULT n = ::SendMessageA(folders, CB_GETLBTEXTLEN, WPARAM(nItem), 0);
  if (n == CB_ERR)
    return CGNString();
  std::vector<char> text(size_t(n) + 1);
  ::SendMessageA(folders, CB_GETLBTEXT, WPARAM(nItem), LPARAM(text.data()));
  return CGNString(text.data());
}

}  // namespace

CGNString WindowTextOf(HWND wnd)
{
  const int n = ::GetWindowTextLengthA(wnd);
  std::vector<char> text(size_t(n) + 1);
  ::GetWindowTextA(wnd, text.data(), n + 1);
  return CGNString(text.data());
}

CGNString DialogItemText(HWND dialog, int nId) { return WindowTextOf(::GetDlgItem(dialog, nId)); }

void FillMacroFolders(HWND folders, CUserWorkspace* pWorkspace)
{
  CString all;
  all.LoadString(IDS_MACRO_ALL_FOLDERS);
  ::SendMessageA(folders, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(all)));
  if (pWorkspace) {
    const CGNStringList& list = pWorkspace->GetMacroFolders();
    for (int i = 0; i < list.GetCount(); ++i)
      ::SendMessageA(folders, CB_ADDSTRING, 0, LPARAM(static_cast<const char*>(*list.GetItem(i))));
  }
  ::SendMessageA(folders, CB_SETCURSEL, 0, 0);
}

void FillMacroNames(HWND list, HWND folders, CUserWorkspace* pWorkspace)
{
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const int nFolder = int(::SendMessageA(folders, CB_GETCURSEL, 0, 0));
  const CGNString folder = nFolder > 0 ? FolderText(folders, nFolder) : CGNString();
  if (!pWorkspace)
    return;
  CMacroFileList& macros = pWorkspace->GetMacroFileList();
  for (int i = 0; i < macros.GetCount(); ++i) {
    if (nFolder > 0 && folder != macros.GetFolder(i))
      continue;
    const LRESULT nItem = ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(macros.GetName(i)));
    ::SendMessageA(list, LB_SETITEMDATA, WPARAM(nItem), LPARAM(i));
  }
}

int ChosenMacroOf(HWND list)
{
  const LRESULT nItem = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
  return nItem == LB_ERR ? -1 : int(::SendMessageA(list, LB_GETITEMDATA, WPARAM(nItem), 0));
}
