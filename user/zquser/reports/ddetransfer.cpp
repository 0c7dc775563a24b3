// The transfer of a report to another program (see ddetransfer.h): the
// program's section of "dde.ini", the clipboard, the program's start and
// the execute commands over one DDEML client conversation.
#include "ddetransfer.h"

#include <windows.h>
#include <ddeml.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>

#include "afxwin.h"
#include "csadapter.h"
#include "csrepdef.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "osres.h"
#include "reportengine.h"
#include "reportworkers.h"
#include "winhandle.h"
#include "zquserres.h"

namespace {

// The default that tells a missing key from an empty one.
const char kMissing[] = "\x01";

CGNString DdeText(long id)
{
  CGNString text;
  OSLoadString(text, id);
  return text;
}

CGNString ReadKey(const CGNString& file, const char* pszSection, const char* pszKey)
{
  CGNString value;
  OSGetConfig(value, CGNString(""), CGNString(pszSection), CGNString(pszKey), file);
  return value;
}

// "AppResponseTimeout" of section "DDE" in seconds (default 20).
long ResponseTimeout(CAppAdapter* pSession)
{
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  IZQPreferenceSet* pSet = pWorkspace ? pWorkspace->GetPreferenceSet() : nullptr;
  CGNString value("20");
  if (pSet)
    pSet->GetPreferenceValue("AppResponseTimeout", value, "20", "DDE", pWorkspace->GetUserIniPath());
  const long seconds = value.Number();
  return seconds > 0 ? seconds : 20;
}

void ShowDdeMessage(CAppAdapter* pSession, const CGNString& message)
{
  if (pSession)
    pSession->ShowErrorWithDetails(DdeText(IDS_CAPTION_ERROR), DdeText(IDS_DDE_TRANSFER_HEADING), CGNString(""), message,
                                   2);
}

// The report text on the clipboard, the report file deleted after it.
bool PutFileOnClipboard(const CGNString& path)
{
  CWnd* pMain = AfxGetMainWnd();
  HWND hOwner = pMain ? pMain->GetSafeHwnd() : nullptr;
  if (OpenClipboard(hOwner)) {
    EmptyClipboard();
    CloseClipboard();
  }
  zq::UniqueFileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file)
    return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.HighPart != 0 || size.LowPart > 0x7FFFFFF0u)
    return false;
  const DWORD nBytes = size.LowPart;
  HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE, nBytes + 5);
  char* pBlock = hBlock ? static_cast<char*>(GlobalLock(hBlock)) : nullptr;
  if (!pBlock) {
    if (hBlock)
      GlobalFree(hBlock);
    return false;
  }
  bool bCopied = true;
  // An empty report cannot be mapped; its text is empty.
  if (nBytes > 0) {
    zq::UniqueKernelHandle mapping(CreateFileMappingA(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    const void* pView = mapping ? MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0) : nullptr;
    if (pView) {
      memcpy(pBlock, pView, nBytes);
      UnmapViewOfFile(pView);
    } else {
      bCopied = false;
    }
  }
  pBlock[nBytes] = '\0';
  GlobalUnlock(hBlock);
  if (!bCopied) {
    GlobalFree(hBlock);
    return false;
  }
  if (OpenClipboard(hOwner)) {
    if (!SetClipboardData(CF_TEXT, hBlock))
      GlobalFree(hBlock);
    CloseClipboard();
  } else {
    GlobalFree(hBlock);
  }
  file.reset();
  DeleteFileA(path);
  return true;
}

DdeInitializer g_pfnDdeInitialize = DdeInitializeA;

// A DDEML client instance for one transfer, ended with it.
class DdeClient {
public:
  DdeClient() : m_status(g_pfnDdeInitialize(&m_instance, Callback, APPCMD_CLIENTONLY | APPCMD_FILTERINITS, 0)) {}
  ~DdeClient()
  {
    if (m_instance)
      DdeUninitialize(m_instance);
  }
  DdeClient(const DdeClient&) = delete;
  DdeClient& operator=(const DdeClient&) = delete;
  UINT Status() const { return m_status; }
  DWORD Instance() const { return m_instance; }
  UINT LastError() const { return DdeGetLastError(m_instance); }

private:
  static HDDEDATA CALLBACK Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }
  DWORD m_instance = 0;
  UINT m_status;
};

// A string handle of the instance, freed with it.
class DdeString {
public:
  DdeString(DWORD instance, const CGNString& text)
      : m_instance(instance), m_handle(DdeCreateStringHandleA(instance, text, CP_WINANSI))
  {
  }
  ~DdeString()
  {
    if (m_handle)
      DdeFreeStringHandle(m_instance, m_handle);
  }
  DdeString(const DdeString&) = delete;
  DdeString& operator=(const DdeString&) = delete;
  HSZ Get() const { return m_handle; }

private:
  DWORD m_instance;
  HSZ m_handle;
};

CGNString ConnectMessage(UINT error, const CGNString& service, const CGNString& topic, const CGNString& path)
{
  CGNString message;
  message.sprintf(DdeText(IDS_DDE_CONNECT_FAILED), int(error), (const char*)service, (const char*)topic, "", "",
                  (const char*)path);
  return message;
}

}  // namespace

bool ReadDdeApplicationNames(const CGNString& path, CGNStringList& names)
{
  names.Free();
  FILE* pFile = fopen(path, "rt");
  if (!pFile)
    return false;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pFile)) > 0;)
    text.append(buffer, n);
  fclose(pFile);
  for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
    const unsigned char before = open > 0 ? static_cast<unsigned char>(text[open - 1]) : 0;
    if (open > 0 && (isalnum(before) || ispunct(before)))
      continue;
    const size_t close = text.find(']', open + 1);
    if (close == std::string::npos)
      break;
    const size_t length = close - open - 1;
    if (length > 0 && length <= kMaxDdeApplicationName)
      names.AddItem(text.substr(open + 1, length).c_str());
  }
  return names.GetCount() > 0;
}

void AdaptDefinitionForApplication(CReportDefinition& definition, const CGNString& format,
                                   const CGNString& charsPerLine)
{
  if (format.IsEqualNoCase(CGNString("CSV"))) {
    definition.ResetPageLayout();
    definition.m_nFormat = CReportDefinition::kCsv;
    definition.m_columnSeparator = ",";
    definition.m_nCharsPerLine = 4096;
  } else if (format.IsEqualNoCase(CGNString("TAB"))) {
    definition.ResetPageLayout();
    definition.m_nFormat = CReportDefinition::kCompressed;
    definition.m_columnSeparator = "TAB";
    definition.m_nCharsPerLine = 4096;
    definition.m_nTitlesPer = CReportDefinition::kBreakPage;
  } else if (format.IsEqualNoCase(CGNString("RECORD"))) {
    definition.ResetPageLayout();
    definition.m_nFormat = CReportDefinition::kRecord;
    const long nChars = charsPerLine.IsEmpty() ? 80 : charsPerLine.Number();
    definition.m_nCharsPerLine = int(nChars < 40 ? 40 : nChars > 4096 ? 4096 : nChars);
  }
}

CGNString HomeFile(CAppAdapter* pSession, const char* pszName)
{
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CGNString path;
  if (pWorkspace && !pWorkspace->GetHomeDirectory().IsEmpty())
    path.MakeFilePath(pWorkspace->GetHomeDirectory(), CGNString(pszName));
  return path;
}

CGNString GetDdeApplication(const CGNString& application, CAppAdapter* pSession)
{
  return application.IsEmpty() ? ReadKey(HomeFile(pSession, "zq.ini"), "Report", "DDEApp") : application;
}

CGNString ExpandTransferCommand(const CGNString& command, const CGNString& path)
{
  std::string text(command);
  if (path.IsEmpty())
    return command;
  const std::string full(path);
  const size_t slash = full.find_last_of("\\/");
  const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'f' || text[i + 1] == 'n')) {
      out += text[i + 1] == 'f' ? full : name;
      ++i;
    } else {
      out += text[i];
    }
  }
  return CGNString(out.c_str());
}

bool TransferToApplication(const CReportOutput& output, CAppAdapter* pSession, const CGNString& application)
{
  const CGNString name = GetDdeApplication(application, pSession);
  const CGNString ddeIni = HomeFile(pSession, "dde.ini");
  if (name.IsEmpty() || ddeIni.IsEmpty())
    return false;
  const CGNString service = ReadKey(ddeIni, name, "Application");
  const CGNString topic = ReadKey(ddeIni, name, "Topic");
  const CGNString transfer = ReadKey(ddeIni, name, "XFRDATA");
  const CGNString path = ReadKey(ddeIni, name, "Path");
  if (service.IsEmpty() || topic.IsEmpty() || transfer.IsEmpty())
    return false;
  if (transfer.IsEqualNoCase(CGNString("CLIPBOARD")) && !PutFileOnClipboard(output.m_outputPath))
    return false;

  const long timeout = ResponseTimeout(pSession);
  DdeClient dde;
  if (dde.Status() != DMLERR_NO_ERROR || !dde.Instance()) {
    CGNString message;
    message.sprintf(DdeText(IDS_DDE_INITIALIZE_FAILED), int(dde.Status()));
    ShowDdeMessage(pSession, message);
    return false;
  }
  bool bResult = true;
  const DdeString hService(dde.Instance(), service);
  const DdeString hTopic(dde.Instance(), topic);
  HCONV hConv = DdeConnect(dde.Instance(), hService.Get(), hTopic.Get(), nullptr);
  CGNString connectMessage;
  if (!hConv) {
    connectMessage = ConnectMessage(dde.LastError(), service, topic, path);
    if (!path.IsEmpty() && WinExec(path, SW_SHOWNORMAL) > 31) {
      const time_t started = time(nullptr);
      UINT error = DMLERR_NO_ERROR;
      for (;;) {
        hConv = DdeConnect(dde.Instance(), hService.Get(), hTopic.Get(), nullptr);
        // Reading the error clears it: it is read once per try.
        error = hConv ? DMLERR_NO_ERROR : dde.LastError();
        if (hConv || error != DMLERR_NO_CONV_ESTABLISHED || time(nullptr) - started >= timeout)
          break;
        PauseAndPumpMessages(100);
      }
      if (!hConv) {
        connectMessage = ConnectMessage(error, service, topic, path);
        bResult = false;
      }
    }
  }
  if (hConv) {
    for (int n = 1;; ++n) {
      CGNString key;
      key.sprintf("command%d", n);
      // Only a missing key ends the list; an empty one is sent empty.
      CGNString command;
      OSGetConfig(command, CGNString(kMissing), name, key, ddeIni);
      if (command == kMissing)
        break;
      command = ExpandTransferCommand(command, output.m_outputPath);
      HDDEDATA hData =
          DdeCreateDataHandle(dde.Instance(), reinterpret_cast<BYTE*>(const_cast<char*>((const char*)command)),
                              command.GetLengthInBytes() + 1, 0, nullptr, CF_TEXT, 0);
      if (!hData) {
        bResult = false;
        break;
      }
      // The transaction takes the data handle over and frees it.
      if (!DdeClientTransaction(reinterpret_cast<BYTE*>(hData), DWORD(-1), hConv, nullptr, CF_TEXT, XTYP_EXECUTE,
                                DWORD(timeout) * 1000, nullptr)) {
        CGNString message;
        message.sprintf(DdeText(IDS_DDE_TRANSACTION_FAILED), int(dde.LastError()), "EXECUTE", (const char*)service,
                        (const char*)topic, "", (const char*)command);
        ShowDdeMessage(pSession, message);
        bResult = false;
      }
    }
    DdeDisconnect(hConv);
  } else {
    ShowDdeMessage(pSession, connectMessage);
    bResult = false;
  }
  return bResult;
}

void SetDdeInitializer(DdeInitializer pfnInitialize)
{
  g_pfnDdeInitialize = pfnInitialize ? pfnInitialize : DdeInitializeA;
}
