// The about box's information text: the operating system, memory, the RPC
// run-time library, Winsock and the language resource library.
#include <winsock2.h>

#include "zabout.h"

#include <cstring>

#include "osconfig.h"
#include "zresource.h"
#include "zwutlres.h"

namespace {

CString Text(UINT id) { return ZResource(nullptr, FALSE).LoadString(id); }

const char* NtEdition(const ZOSVersionRecord& v) {
  bool is52 = v.major == 5 && v.minor == 2, is50 = v.major == 5 && v.minor == 0;
  switch (v.productType) {
    case VER_NT_WORKSTATION:
      if (v.major == 4) return "Workstation 4.0 ";
      return (v.suiteMask & VER_SUITE_PERSONAL) ? "Home Edition " : "Professional ";
    case VER_NT_SERVER:
      if (is52) {
        if (v.suiteMask & VER_SUITE_DATACENTER) return "Datacenter Edition ";
        if (v.suiteMask & VER_SUITE_ENTERPRISE) return "Enterprise Edition ";
        if (v.suiteMask == VER_SUITE_BLADE) return "Web Edition ";
        return "Standard Edition ";
      }
      if (is50) {
        if (v.suiteMask & VER_SUITE_DATACENTER) return "Datacenter Server ";
        if (v.suiteMask & VER_SUITE_ENTERPRISE) return "Advanced Server ";
        return "Server ";
      }
      return (v.suiteMask & VER_SUITE_ENTERPRISE) ? "Server 4.0, Enterprise Edition " : "Server 4.0 ";
    default:
      return "";
  }
}

}  // namespace

CString ZOSVersionText(const ZOSVersionRecord& v, const char* productType, bool hotfix6a) {
  CString text;
  char sp1 = v.servicePack.GetLength() > 1 ? v.servicePack.GetAt(1) : 0;
  switch (v.platform) {
    case VER_PLATFORM_WIN32s:
      return "Microsoft Win32";
    case VER_PLATFORM_WIN32_WINDOWS:
      if (v.major == 4 && v.minor == 0) {
        text = "Microsoft Windows 95 ";
        if (sp1 == 'C' || sp1 == 'B') text += "OSR2 ";
      } else if (v.major == 4 && v.minor == 10) {
        text = "Microsoft Windows 98 ";
        if (sp1 == 'A') text += "SE ";
      } else if (v.major == 4 && v.minor == 90) {
        text = "Microsoft Windows Millennium Edition";
      }
      return text;
    case VER_PLATFORM_WIN32_NT:
      break;
    default:
      return text;
  }
  if (v.major == 5 && v.minor == 2) text = "Microsoft Windows Server; 2003 family, ";
  else if (v.major == 5 && v.minor == 1) text = "Microsoft Windows XP ";
  else if (v.major == 5 && v.minor == 0) text = "Microsoft Windows 2000 ";
  else if (v.major <= 4) text = "Microsoft Windows NT ";
  if (v.extended) {
    text += NtEdition(v);
  } else {
    if (!productType) return text;
    if (_stricmp(productType, "WINNT") == 0) text += "Workstation ";
    else if (_stricmp(productType, "LANMANNT") == 0) text += "Server ";
    else if (_stricmp(productType, "SERVERNT") == 0) text += "Advanced Server ";
    CString numbers;
    numbers.Format("%d.%d ", int(v.major), int(v.minor));
    text += numbers;
  }
  CString build;
  if (v.major == 4 && _stricmp(v.servicePack, "Service Pack 6") == 0 && hotfix6a)
    build.Format("Service Pack 6a (Build %d)", int(v.build & 0xFFFF));
  else
    build.Format("%s (Build %d)", static_cast<const char*>(v.servicePack), int(v.build & 0xFFFF));
  return text + build;
}

CString ZAboutMemoryLines(unsigned long long physical, unsigned long long pageFile, unsigned long long virtualFree) {
  CString bytes = Text(IDS_ZWUTL_BYTES), lines;
  const struct {
    UINT label;
    unsigned long long value;
  } kLines[] = {{IDS_ZWUTL_LARGESTBLOCK, physical}, {IDS_ZWUTL_SWAPSIZE, pageFile}, {IDS_ZWUTL_USERHEAP, virtualFree}};
  for (const auto& l : kLines) {
    CString line;
    line.Format("\r\n%s\t%llu %s", static_cast<const char*>(Text(l.label)), l.value, static_cast<const char*>(bytes));
    lines += line;
  }
  return lines;
}

CString ZWinsockStatusWord(const char* status) {
  CString word = status ? status : "";
  int paren = word.Find('(');
  if (paren >= 0) word = word.Left(paren);
  return Text(_stricmp(word, "Running") == 0 ? IDS_ZWUTL_RUNNING : IDS_ZWUTL_OTHER);
}

CString ZResourceVersionText(const char* language, unsigned major, unsigned minor) {
  CString text;
  const char* name = language && strncmp(language, "??", 2) != 0 ? language : "English (United States)";
  text.Format("%s, %u.%02u", name, major, minor);
  return text;
}

CString CAboutDlg::GetOSVersionText() {
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ZOSVersionRecord v;
  if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) {
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) return "";
    v.extended = 0;
  }
  v.platform = info.dwPlatformId;
  v.major = info.dwMajorVersion;
  v.minor = info.dwMinorVersion;
  v.build = info.dwBuildNumber;
  v.servicePack = info.szCSDVersion;
  v.suiteMask = info.wSuiteMask;
  v.productType = info.wProductType;
  char product[80] = "";
  bool haveProduct = false;
  if (!v.extended) {
    DWORD size = sizeof product;
    haveProduct = RegGetValueA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", "ProductType",
                               RRF_RT_REG_SZ, nullptr, product, &size) == ERROR_SUCCESS;
  }
  HKEY hotfix = nullptr;
  bool sp6a = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009", 0,
                            KEY_READ, &hotfix) == ERROR_SUCCESS;
  if (hotfix) RegCloseKey(hotfix);
  return ZOSVersionText(v, haveProduct ? product : nullptr, sp6a);
}

void CAboutDlg::BuildInformationText() {
  CString text;
  if (!extraText.IsEmpty()) text += static_cast<const char*>(extraText);
  text += GetOSVersionText();
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  GlobalMemoryStatusEx(&memory);
  text += ZAboutMemoryLines(memory.ullAvailPhys, memory.ullTotalPageFile, memory.ullAvailVirtual);
  char rpc[512] = "";
  if (HMODULE runtime = LoadLibraryA("zqrpc63.dll")) {
    using VersionText = void (*)(char*);
    if (auto call = reinterpret_cast<VersionText>(GetProcAddress(runtime, MAKEINTRESOURCEA(354)))) call(rpc);
    rpc[sizeof rpc - 1] = 0;
    FreeLibrary(runtime);
  }
  text += "\r\n";
  text += rpc;
  WSADATA wsa{};
  bool started = WSAStartup(0x0101, &wsa) == 0;
  if (started) {
    CString line;
    line.Format("\r\n%s\t%d.%d", static_cast<const char*>(Text(IDS_ZWUTL_WINSOCKVERSION)), LOBYTE(wsa.wVersion),
                HIBYTE(wsa.wVersion));
    text += line;
    line.Format("\r\n     %s:\t%d\r\n     %s:\t%d %s", static_cast<const char*>(Text(IDS_ZWUTL_MAXSOCKETS)),
                int(wsa.iMaxSockets), static_cast<const char*>(Text(IDS_ZWUTL_MAXDATAGRAM)), int(wsa.iMaxUdpDg),
                static_cast<const char*>(Text(IDS_ZWUTL_BYTES)));
    text += line;
    line.Format("\r\n     %s:\t%s", static_cast<const char*>(Text(IDS_ZWUTL_DESCRIPTION)), wsa.szDescription);
    text += line;
    line.Format("\r\n     %s:\t%s\r\n", static_cast<const char*>(Text(IDS_ZWUTL_STATUS)),
                static_cast<const char*>(ZWinsockStatusWord(wsa.szSystemStatus)));
    text += line;
  }
  char language[128] = "";
  OSGetLocaleInfo(resLanguage, LOCALE_SLANGUAGE, language, sizeof language);
  text += "\r\n" + Text(IDS_ZWUTL_RESOURCEVERSION) + " - " + ZResourceVersionText(language, resMajor, resMinor);
  text += Text(IDS_ZWUTL_CREDITS);
  if (started) WSACleanup();
  informationText = text;
}
