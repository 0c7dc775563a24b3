// DDE client over DDEML. Failures are described in the result text with the
// host program's messages 25215 and 25221-25225.
#include "osdde.h"

#include <shellapi.h>

#include <ctime>

#include "osres.h"

namespace {

DWORD g_instance = 0;
HSZ g_service = nullptr;

constexpr long kNoValue = 25215;
constexpr long kBadAction = 25221;
constexpr long kConnectFailed = 25222;
constexpr long kAllocFailed = 25223;
constexpr long kTransactionFailed = 25224;
constexpr long kDisconnectFailed = 25225;

CGNString Message(long id) {
  CGNString text;
  OSLoadString(text, id);
  return text;
}

const char* OrNoValue(const CGNString& text, const CGNString& noValue) {
  return text.IsEmpty() ? static_cast<const char*>(noValue) : static_cast<const char*>(text);
}

HSZ MakeHsz(const CGNString& text) {
  return DdeCreateStringHandleA(g_instance, text, CP_WINANSI);
}

void FreeHsz(HSZ h) {
  if (h != nullptr) DdeFreeStringHandle(g_instance, h);
}

void FormatConnectFailed(CGNString& result, UINT error, const CGNString& service,
                         const CGNString& topic, const CGNString& item, const CGNString& command,
                         const CGNString& path) {
  const CGNString noValue = Message(kNoValue);
  const CGNString format = Message(kConnectFailed);
  result.sprintf(format, static_cast<int>(error), static_cast<const char*>(service),
                 static_cast<const char*>(topic), OrNoValue(item, noValue),
                 OrNoValue(command, noValue), static_cast<const char*>(path));
}

// A client that only sends has no transactions to answer.
HDDEDATA CALLBACK SendOnlyCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
  return nullptr;
}

}  // namespace

unsigned char OSDDEInit(unsigned long flags, PFNCALLBACK callback, const CGNString& serviceName,
                        long& instanceId) {
  DWORD instance = 0;
  const UINT status = DdeInitializeA(&instance, callback, flags, 0);
  g_instance = instance;
  instanceId = static_cast<long>(instance);
  if (status != DMLERR_NO_ERROR || instance == 0) return 0;
  if (!serviceName.IsEmpty()) {
    g_service = MakeHsz(serviceName);
    DdeNameService(g_instance, g_service, nullptr, DNS_REGISTER);
  }
  return 1;
}

unsigned char OSDDEUnInit() {
  if (g_instance == 0) return 1;
  if (!DdeUninitialize(g_instance)) return 0;
  // The handles died with the instance; forget them. The instance id stays
  // set, so a second call reports a failure.
  g_service = nullptr;
  return 1;
}

unsigned char OSDDEStartClient() {
  if (g_instance != 0) return 1;
  long instance = 0;
  return OSDDEInit(APPCMD_CLIENTONLY, SendOnlyCallback, CGNString(""), instance);
}

unsigned char OSDDESupported() { return 1; }

unsigned char OSDDESend(const CGNString& service, const CGNString& topic, const CGNString& item,
                        unsigned long action, const CGNString& pathToProgram,
                        const CGNString& command, unsigned long startWaitSeconds,
                        unsigned long timeoutSeconds, CGNString& result, bool* pbDone) {
  result.Empty();
  if (pbDone) *pbDone = false;
  if (g_instance == 0) return 0;
  UINT type;
  const char* word;
  switch (action) {
    case OS_DDE_EXECUTE: type = XTYP_EXECUTE; word = "EXECUTE"; break;
    case OS_DDE_POKE: type = XTYP_POKE; word = "POKE"; break;
    case OS_DDE_REQUEST: type = XTYP_REQUEST; word = "REQUEST"; break;
    default:
      result = Message(kBadAction);
      return 0;
  }

  HSZ hService = MakeHsz(service);
  HSZ hTopic = MakeHsz(topic);
  HSZ hItem = nullptr;
  HDDEDATA hData = nullptr;
  unsigned char attempted = 0;
  HCONV conv = DdeConnect(g_instance, hService, hTopic, nullptr);
  if (conv == nullptr) {
    FormatConnectFailed(result, DdeGetLastError(g_instance), service, topic, item, command,
                        pathToProgram);
    if (!pathToProgram.IsEmpty()) {
      const HINSTANCE started = ShellExecuteA(nullptr, nullptr, pathToProgram, nullptr, nullptr,
                                              SW_SHOWNORMAL);
      if (reinterpret_cast<INT_PTR>(started) >= 32) {
        // Poll for the server; sleeping between attempts leaves the
        // starting program the processor it needs to come up.
        const time_t deadline = time(nullptr) + static_cast<time_t>(startWaitSeconds);
        for (;;) {
          conv = DdeConnect(g_instance, hService, hTopic, nullptr);
          if (conv != nullptr) break;
          if (DdeGetLastError(g_instance) != DMLERR_NO_CONV_ESTABLISHED ||
              time(nullptr) >= deadline)
            break;
          Sleep(100);
        }
        if (conv == nullptr)
          FormatConnectFailed(result, DdeGetLastError(g_instance), service, topic, item, command,
                              pathToProgram);
      }
    }
  }

  if (conv != nullptr) {
    result.Empty();
    bool ready = true;
    if ((type == XTYP_POKE || type == XTYP_REQUEST) && !item.IsEmpty()) {
      hItem = MakeHsz(item);
      if (hItem == nullptr) {
        result.sprintf(Message(kAllocFailed), "item");
        ready = false;
      }
    }
    if (ready && type != XTYP_REQUEST) {
      hData = DdeCreateDataHandle(
          g_instance, reinterpret_cast<BYTE*>(const_cast<char*>(static_cast<const char*>(command))),
          command.GetLengthInBytes() + 1, 0, type == XTYP_EXECUTE ? nullptr : hItem, CF_TEXT, 0);
      if (hData == nullptr) {
        result.sprintf(Message(kAllocFailed), "data handle");
        ready = false;
      }
    }
    if (ready) {
      attempted = 1;
      const CGNString noValue = Message(kNoValue);
      HDDEDATA reply = DdeClientTransaction(
          reinterpret_cast<BYTE*>(hData), hData ? static_cast<DWORD>(-1) : 0, conv, hItem, CF_TEXT,
          type, timeoutSeconds * 1000, nullptr);
      hData = nullptr;  // the transaction owns a data handle passed to it
      if (pbDone) *pbDone = reply != nullptr;
      if (reply == nullptr) {
        result.sprintf(Message(kTransactionFailed), static_cast<int>(DdeGetLastError(g_instance)),
                       word, static_cast<const char*>(service), static_cast<const char*>(topic),
                       OrNoValue(item, noValue), OrNoValue(command, noValue));
      } else if (type == XTYP_REQUEST) {
        DWORD size = 0;
        const BYTE* bytes = DdeAccessData(reply, &size);
        if (bytes != nullptr && size > 0) {
          // The reply is text; take it up to its NUL, never past its size.
          DWORD n = 0;
          while (n < size && bytes[n] != 0) ++n;
          if (n > 0) result.CopyNBytes(reinterpret_cast<const char*>(bytes), n);
        }
        DdeUnaccessData(reply);
        DdeFreeDataHandle(reply);
      }
    }
  } else if (result.IsEmpty()) {
    FormatConnectFailed(result, DdeGetLastError(g_instance), service, topic, item, command,
                        pathToProgram);
  }

  FreeHsz(hTopic);
  FreeHsz(hService);
  FreeHsz(hItem);
  if (hData != nullptr) DdeFreeDataHandle(hData);
  if (conv != nullptr && !DdeDisconnect(conv))
    result.sprintf(Message(kDisconnectFailed), static_cast<int>(DdeGetLastError(g_instance)));
  return attempted;
}
