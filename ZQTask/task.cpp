// One run of one task file (see task.h).
#include "task.h"

#include <windows.h>
#include <objbase.h>

#include <cstdlib>
#include <functional>

#include "resource.h"
#include "taskwait.h"

IMPLEMENT_DYNAMIC(CTask, CObject)

namespace {

// The user client's application object and the members the launcher calls.
const wchar_t kUserClientProgId[] = L"VUZevavo.Vida";
constexpr DISPID kOpenForm = 3;
constexpr DISPID kLoadForm = 5;
constexpr DISPID kHasDefaultSession = 8;
constexpr DISPID kOpenGuide = 9;
constexpr DISPID kQueryForm = 11;
constexpr DISPID kLogin2 = 13;
const VARTYPE kNoParams[] = {0};
const VARTYPE kOneNumber[] = {VT_I4, 0};
const VARTYPE kOpenFormParams[] = {VT_I4, VT_BSTR, VT_BSTR, VT_I4, VT_I4, 0};
const VARTYPE kLoadFormParams[] = {VT_I4, VT_BSTR, VT_BSTR, VT_BSTR, VT_I4, VT_I4, 0};
const VARTYPE kQueryFormParams[] = {VT_I4, VT_BSTR, VT_BSTR, VT_BSTR, VT_BSTR, VT_I4, VT_I4, 0};
const VARTYPE kOpenGuideParams[] = {VT_I4, VT_BSTR, VT_BSTR, 0};
// Windows opened for the launcher show; session 0 is the default one.
constexpr long kShown = 1;
constexpr long kDefaultSession = 0;
constexpr long kModeSubmit = 1;
constexpr long kModeSearch = 2;
constexpr long kModeModify = 4;

CString LoadText(UINT id)
{
  CString text;
  text.LoadString(id);
  return text;
}

// The file's name without drive, folder and extension.
CString BaseName(const char* pszPath)
{
  char name[_MAX_FNAME] = "";
  _splitpath(pszPath, nullptr, nullptr, name, nullptr);
  return name;
}

bool FileExists(const char* pszPath)
{
  WIN32_FIND_DATAA found;
  const HANDLE find = FindFirstFileA(pszPath, &found);
  if (find == INVALID_HANDLE_VALUE)
    return false;
  FindClose(find);
  return true;
}

}  // namespace

void ShowTaskMessage(const char* pszCaption, const char* pszText)
{
  MessageBoxA(nullptr, pszText, pszCaption, MB_OK | MB_ICONWARNING);
}

CString FormatComErrorText(unsigned long code)
{
  const CString format = LoadText(IDS_TASK_COM_ERROR);
  DWORD_PTR inserts[] = {code};
  char* text = nullptr;
  FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_ARGUMENT_ARRAY, format,
                 0, 0, reinterpret_cast<char*>(&text), 0, reinterpret_cast<va_list*>(inserts));
  const CString result(text ? text : "");
  LocalFree(text);
  return result;
}

void ReportDispatchError(const COleDispatchException& error, bool bShown, const char* pszCaption, UINT nFallback)
{
  if (!bShown)
    return;
  if (!error.m_strDescription.IsEmpty())
    ShowTaskMessage(pszCaption, error.m_strDescription);
  else if (error.m_wCode != 0)
    ShowTaskMessage(pszCaption, FormatComErrorText(error.m_wCode));
  else if (nFallback != 0)
    ShowTaskMessage(pszCaption, LoadText(nFallback));
}

void ReportDispatchError(const COleException& error, bool bShown, const char* pszCaption, UINT nFallback)
{
  if (!bShown)
    return;
  if (error.m_sc != S_OK)
    ShowTaskMessage(pszCaption, FormatComErrorText(static_cast<unsigned long>(error.m_sc)));
  else if (nFallback != 0)
    ShowTaskMessage(pszCaption, LoadText(nFallback));
}

bool CTask::Run(const char* pszPath)
{
  if (!FileExists(pszPath) || !m_task.ReadTaskFile(pszPath)) {
    ShowTaskMessage(BaseName(pszPath), LoadText(IDS_TASK_NOT_VALID));
    return false;
  }
  m_caption = m_task.m_name;
  bool bDone = false;
  switch (m_task.m_type) {
  case kTaskForm:
    bDone = OpenFormTask();
    break;
  case kTaskSearch:
    bDone = SearchFormTask();
    break;
  case kTaskApplication:
    bDone = StartApplicationTask();
    break;
  case kTaskGuide:
    bDone = OpenGuideTask();
    break;
  }
  m_task.CloseTaskFile();
  return bDone;
}

bool CTask::Connect()
{
  // A task that cannot be handed to a user client says so: the launcher
  // has no window of its own, and would otherwise end doing nothing.
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(kUserClientProgId, &clsid))) {
    ShowTaskMessage(m_caption, LoadText(IDS_TASK_CANNOT_START));
    return false;
  }
  try {
    // A user client the system starts may hold its start with a box.
    CTaskCall during(m_caption);
    if (!AfxBindRunningObject(m_app, clsid) && !m_app.CreateDispatch(clsid)) {
      ShowTaskMessage(m_caption, LoadText(IDS_TASK_CANNOT_START));
      return false;
    }
    long hasSession = 0;
    m_app.InvokeHelper(kHasDefaultSession, DISPATCH_METHOD, VT_I4, &hasSession, kNoParams);
    if (hasSession != 0)
      return true;
  } catch (const COleDispatchException& error) {
    ReportDispatchError(error, true, m_caption, IDS_TASK_CANNOT_START);
    return false;
  } catch (const COleException& error) {
    ReportDispatchError(error, true, m_caption, IDS_TASK_CANNOT_START);
    return false;
  }
  return Login();
}

bool CTask::Login()
{
  m_sessionId = 0;
  if (!CallReportingErrors([&] { m_app.InvokeHelper(kLogin2, DISPATCH_METHOD, VT_I4, &m_sessionId, kOneNumber, 1L); },
                           0))
    m_sessionId = 0;
  if (m_sessionId > 0)
    return true;
  ShowTaskMessage(m_caption, LoadText(IDS_TASK_LOGIN_FAILED));
  return false;
}

bool CTask::CallReportingErrors(const std::function<void()>& call, UINT nFallback)
{
  try {
    CTaskCall during(m_caption);
    call();
    return true;
  } catch (const COleDispatchException& error) {
    ReportDispatchError(error, true, m_caption, nFallback);
  } catch (const COleException& error) {
    ReportDispatchError(error, true, m_caption, nFallback);
  }
  return false;
}

bool CTask::OpenFormWindow(long nMode, bool bUseTicket)
{
  if (!Connect())
    return false;
  // The window object comes back and is let go at once: the window stays.
  return CallReportingErrors(
      [&] {
        const char* pszServer = m_task.m_server;
        const char* pszForm = m_task.m_name;
        if (!m_task.m_qbeData.IsEmpty() || !m_task.m_searchString.IsEmpty())
          m_app.InvokeHelper(kQueryForm, DISPATCH_METHOD, VT_DISPATCH, nullptr, kQueryFormParams, kDefaultSession,
                             pszServer, pszForm, static_cast<const char*>(m_task.m_qbeData),
                             static_cast<const char*>(m_task.m_searchString), nMode, kShown);
        else if (bUseTicket && !m_task.m_ticket.IsEmpty())
          m_app.InvokeHelper(kLoadForm, DISPATCH_METHOD, VT_DISPATCH, nullptr, kLoadFormParams, kDefaultSession,
                             pszServer, pszForm, static_cast<const char*>(m_task.m_ticket), kModeModify, kShown);
        else
          m_app.InvokeHelper(kOpenForm, DISPATCH_METHOD, VT_DISPATCH, nullptr, kOpenFormParams, kDefaultSession,
                             pszServer, pszForm, nMode, kShown);
      },
      IDS_TASK_FORM_FAILED);
}

bool CTask::OpenFormTask()
{
  return OpenFormWindow(kModeSubmit, true);
}

bool CTask::SearchFormTask()
{
  return OpenFormWindow(kModeSearch, false);
}

bool CTask::StartApplicationTask()
{
  if (LaunchUserClient(m_task.m_name, m_task.m_server))
    return true;
  // An error code of an application (bit 29) means the program itself
  // would not start.
  const DWORD error = GetLastError();
  ShowTaskMessage(m_caption, LoadText(error != 0 && (error & 0x20000000) ? IDS_TASK_APP_NOT_STARTED
                                                                         : IDS_TASK_CANNOT_START));
  return false;
}

bool CTask::OpenGuideTask()
{
  if (!Connect())
    return false;
  return CallReportingErrors(
      [&] {
        m_app.InvokeHelper(kOpenGuide, DISPATCH_METHOD, VT_EMPTY, nullptr, kOpenGuideParams, kDefaultSession,
                           static_cast<const char*>(m_task.m_name), static_cast<const char*>(m_task.m_server));
      },
      IDS_TASK_GUIDE_FAILED);
}
