// The Send commands' plain steps (see sendtask.h).
#include "sendtask.h"

#include <mapi.h>

#include <cstring>

#include "objlistfiles.h"
#include "objlistitem.h"

CString ShortcutName(int nKind, const CObjectListItem& item, const char* pszEntryId, const char* pszSearchWord)
{
  CString name;
  if (nKind == 1)
    name.Format("%s #%s", static_cast<const char*>(item.m_label), pszEntryId);
  else if (nKind == 2)
    name.Format("%s %s", pszSearchWord, static_cast<const char*>(item.m_label));
  else
    name = item.m_label;
  MakeFileNameSafe(name);
  return name;
}

ULONG MailTaskFile(HMODULE hMail, const char* pszPath, const char* pszName)
{
  auto pSend = reinterpret_cast<LPMAPISENDMAIL>(
      reinterpret_cast<void*>(hMail ? GetProcAddress(hMail, "MAPISendMail") : nullptr));
  if (!pSend)
    return ULONG(-1);
  MapiFileDesc file{};
  file.nPosition = ULONG(-1);
  file.lpszPathName = const_cast<char*>(pszPath);
  MapiMessage message{};
  message.lpszSubject = const_cast<char*>(pszName);
  message.nFileCount = 1;
  message.lpFiles = &file;
  return pSend(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
}

CString MakeMailFolder()
{
  char temp[MAX_PATH];
  DWORD length = GetTempPathA(sizeof temp, temp);
  if (length == 0 || length >= sizeof temp)
    return CString();
  // A unique name: a temporary file's name, taken over as a folder.
  char unique[MAX_PATH];
  if (!GetTempFileNameA(temp, "zqm", 0, unique))
    return CString();
  DeleteFileA(unique);
  if (!CreateDirectoryA(unique, nullptr))
    return CString();
  return CString(unique);
}
