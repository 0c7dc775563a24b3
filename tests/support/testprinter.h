// The suite's test printer: a PostScript printer (Wine's PostScript driver
// with the generic PPD that winspool.drv carries, print processor
// "winprint") whose port is a file path, so that a print job becomes a
// PostScript file. A fresh prefix has no printer at all; tools/testprinter.sh
// installs this one, as the default, once a test that prints is run (the
// ctest fixture "zq_printer", through zqtestprinter.exe). A test of the
// no-printer case takes it away for its own run only (NoPrinter) and must
// take a display of its own (RESOURCE_GROUPS display:1, a prefix of its
// own), since the printer is the prefix's.
// tools/testprinter.sh also turns a printed file into PNG pages and its
// text, which PrintedPages and SavePagePictures run from the test program
// (Wine starts the host's programs).
#pragma once

#include <windows.h>
#include <winspool.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testprinter {

inline constexpr char kPrinter[] = "ZQ Test Printer";
inline constexpr char kDriver[] = "ZQ Test PostScript";

// The file the printer's port writes.
inline std::string OutputPath()
{
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + "zqtestprinter.ps";
}

inline bool IsInstalled()
{
  HANDLE h = nullptr;
  if (!OpenPrinterA(const_cast<char*>(kPrinter), &h, nullptr))
    return false;
  ClosePrinter(h);
  return true;
}

// Installs the printer when it is missing and makes it the default.
inline bool Install()
{
  if (!IsInstalled()) {
    // The driver's data file is the PPD; it must already lie in the
    // driver folder, where the driver looks for it.
    HMODULE spool = GetModuleHandleA("winspool.drv");
    HRSRC res = spool ? FindResourceA(spool, MAKEINTRESOURCEA(1), "PPDFILE") : nullptr;
    if (!res)
      return false;
    char folder[MAX_PATH];
    DWORD cb = 0;
    if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &cb))
      return false;
    std::string dir = std::string(folder) + "\\3";
    CreateDirectoryA(dir.c_str(), nullptr);
    std::string ppd = dir + "\\zqtest.ppd";
    {
      std::ofstream out(ppd, std::ios::binary);
      out.write(static_cast<const char*>(LockResource(LoadResource(spool, res))), SizeofResource(spool, res));
    }
    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<char*>(kDriver);
    driver.pDriverPath = const_cast<char*>("wineps.drv");
    driver.pDataFile = ppd.data();
    driver.pConfigFile = const_cast<char*>("wineps.drv");
    if (!AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES))
      return false;
    std::string port = OutputPath();
    PRINTER_INFO_2A info{};
    info.pPrinterName = const_cast<char*>(kPrinter);
    info.pPortName = port.data();
    info.pDriverName = const_cast<char*>(kDriver);
    info.pPrintProcessor = const_cast<char*>("winprint");
    info.pDatatype = const_cast<char*>("RAW");
    HANDLE h = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (!h)
      return false;
    ClosePrinter(h);
  }
  return SetDefaultPrinterA(kPrinter) != FALSE;
}

inline void Remove()
{
  HANDLE h = nullptr;
  PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (OpenPrinterA(const_cast<char*>(kPrinter), &h, &access)) {
    DeletePrinter(h);
    ClosePrinter(h);
  }
}

// While it lives the prefix has no printer; the test printer comes back
// when it was there before.
class NoPrinter {
public:
  NoPrinter() : m_bWasInstalled(IsInstalled()) { Remove(); }
  ~NoPrinter()
  {
    if (m_bWasInstalled)
      Install();
  }
  NoPrinter(const NoPrinter&) = delete;
  NoPrinter& operator=(const NoPrinter&) = delete;

private:
  bool m_bWasInstalled;
};

// What the printer wrote so far.
inline std::string Output()
{
  std::ifstream in(OutputPath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The printer's file once the spooler has written all of it (its "%%EOF"
// line), copied to `copy`; false when it did not come within `ms`.
inline bool CopyFinishedOutput(const std::string& copy, int ms = 10000)
{
  for (DWORD end = GetTickCount() + DWORD(ms); int(end - GetTickCount()) > 0; Sleep(20)) {
    const std::string printed = Output();
    const size_t eof = printed.rfind("%%EOF");
    if (eof != std::string::npos && printed.find_first_not_of("\r\n", eof + 5) == std::string::npos) {
      std::ofstream(copy, std::ios::binary) << printed;
      return true;
    }
  }
  return false;
}

// The host's path of a file of the prefix; empty outside Wine.
inline std::string HostPath(const std::string& path)
{
  using ToUnix = char*(CDECL*)(const WCHAR*);
  auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
  WCHAR wide[MAX_PATH];
  if (!toUnix || !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH))
    return "";
  char* unix = toUnix(wide);
  std::string out = unix ? unix : "";
  HeapFree(GetProcessHeap(), 0, unix);
  return out;
}

// Runs tools/testprinter.sh (ZQ_SOURCE_DIR, set by ctest) on the input
// with the output, both files of the prefix given to it by their host
// paths; true when it succeeded. Wine starts the host's program without a
// handle to wait on: the tool's exit status is awaited in a file beside
// the output.
inline bool RunTool(const std::string& command, const std::string& input, const std::string& output)
{
  const char* pszSource = getenv("ZQ_SOURCE_DIR");
  const std::string done = output + ".done";
  const std::string in = HostPath(input), out = HostPath(output), doneHost = HostPath(done);
  if (!pszSource || in.empty() || out.empty() || doneHost.empty())
    return false;
  DeleteFileA(done.c_str());
  std::string line = "/bin/bash -c \"'" + std::string(pszSource) + "/tools/testprinter.sh' " + command + " '" + in +
                     "' '" + out + "'; echo $? > '" + doneHost + "'\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  std::string status;
  for (DWORD end = GetTickCount() + 60000; status.empty() && int(end - GetTickCount()) > 0; Sleep(20)) {
    std::ifstream in(done);
    std::getline(in, status);
  }
  DeleteFileA(done.c_str());
  return status == "0";
}

// The text of each page of a printed file, in order (pdftotext's layout);
// empty when it cannot be read.
inline std::vector<std::string> PrintedPages(const std::string& printed)
{
  const std::string text = printed + ".txt";
  std::vector<std::string> pages;
  if (!RunTool("text", printed, text))
    return pages;
  std::ifstream in(text, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  std::string page;
  for (char c : all.str()) {
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page += c;
    }
  }
  return pages;
}

// The printed file's pages as page-1.png, page-2.png, ... in the folder
// (test artifacts); true when they were made.
inline bool SavePagePictures(const std::string& printed, const std::string& folder)
{
  CreateDirectoryA(folder.c_str(), nullptr);
  return RunTool("pages", printed, folder);
}

}  // namespace testprinter
