// System information. Windows versions are read with RtlGetVersion, which
// reports the real version whatever the manifest says.
#include "osinfo.h"

#include <windows.h>

namespace {

OSVERSIONINFOEXW RealVersion() {
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof info;
  using RtlGetVersionFunc = LONG(WINAPI*)(OSVERSIONINFOEXW*);
  auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunc>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll"), "RtlGetVersion")));
  if (rtlGetVersion != nullptr) rtlGetVersion(&info);
  return info;
}

uint32_t Clamp32(DWORDLONG value) {
  return value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

}  // namespace

void OSInfo::GetHardware(CGNString& name) {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  switch (info.dwProcessorType) {
    case 386: name = "PC 80386"; break;
    case 486: name = "PC i486"; break;
    case 586: name = "PC Pentium"; break;
    case 4000: name = "MIPS R4000"; break;
    case 21064: name = "Alpha 21064"; break;
    default: name = "Unknown"; break;
  }
}

unsigned char OSInfo::OSisWin95() { return RealVersion().dwPlatformId == 1; }
unsigned char OSInfo::OSisWin32s() { return RealVersion().dwPlatformId == 0; }
unsigned char OSInfo::OSisWin2000() {
  const OSVERSIONINFOEXW v = RealVersion();
  return v.dwMajorVersion == 5 && v.dwMinorVersion == 0;
}
unsigned char OSInfo::OSisWinXP() {
  const OSVERSIONINFOEXW v = RealVersion();
  return v.dwMajorVersion == 5 && v.dwMinorVersion == 1;
}

void OSInfo::GetOS(CGNString& name) {
  if (OSisWin95()) name = "Windows 95";
  else if (OSisWin32s()) name = "Win32s";
  else if (OSisWin2000()) name = "Windows 2000";
  else if (OSisWinXP()) name = "Windows XP";
  else name = "Windows NT or NT Server";
}

void OSGetMemoryStatus(OSMemoryStatus& status) {
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  GlobalMemoryStatusEx(&memory);
  status.memoryLoad = memory.dwMemoryLoad;
  status.totalPageFile = Clamp32(memory.ullTotalPageFile);
  status.availPageFile = Clamp32(memory.ullAvailPageFile);
}

long OSUtilPercentMemoryUsed() {
  // The process's growth in used address space since the first call, as a
  // percentage of physical memory: what the definition caches add to the
  // process is what they must keep in bounds.
  static DWORDLONG baseline = 0;
  static bool haveBaseline = false;
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  if (!GlobalMemoryStatusEx(&memory) || memory.ullTotalVirtual == 0 ||
      memory.ullAvailVirtual == 0 || memory.ullTotalPhys == 0 ||
      memory.ullAvailVirtual > memory.ullTotalVirtual)
    return -1;
  const DWORDLONG used = memory.ullTotalVirtual - memory.ullAvailVirtual;
  if (!haveBaseline) {
    baseline = used;
    haveBaseline = true;
  }
  const DWORDLONG grown = used > baseline ? used - baseline : 0;
  return static_cast<long>(grown * 100 / memory.ullTotalPhys);
}
