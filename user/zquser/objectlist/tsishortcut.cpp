// Saving an item's shortcut through the Save As dialog (see tsishortcut.h).
#include "tsishortcut.h"

#include "afxcomdlg.h"
#include "objlistfiles.h"
#include "objlistres.h"
#include "taskfilewriter.h"
#include "tsisettings.h"

bool SaveTaskShortcut(CWnd* pParent, const char* pszName, const char* pszTitle, int nKind,
                      const CObjectListItem& item, const char* pszEntryId, const char* pszQbe, const char* pszSearch)
{
  CString folder = TSIReadSetting("ShortcutDir", "");
  if (folder.IsEmpty())
    GetDesktopFolder(folder);
  CString title = pszTitle;
  CFileDialog dialog(FALSE, nullptr, folder + "\\" + pszName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     ObjListText(IDS_TSI_TASK_FILTER), pParent);
  dialog.m_ofn.lpstrTitle = title;
  if (dialog.DoModal() != IDOK)
    return false;
  CString path = WithTaskExtension(dialog.GetPathName(), ObjListText(IDS_TSI_TASK_EXTENSION));
  if (!WriteItemTaskFile(path, nKind, item, pszEntryId, pszQbe, pszSearch))
    return false;
  TSIWriteSetting("ShortcutDir", FolderOf(path));
  return true;
}
