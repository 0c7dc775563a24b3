// The suite's test printer: a PostScript printer (Wine's PostScript driver
// with the generic PPD that winspool.drv carries, print processor
// "winprint") whose port is a file path, so that a print job becomes a
// PostScript file. A fresh prefix has no printer at all; tools/testprinter.sh
// installs this one, as the default, once a test that prints is run (the
// ctest fixture "zq_printer", through zqtestprinter.exe). A test of the
// no-printer case takes it away for its own run only (NoPrinter) and must
// run alone (RUN_SERIAL), since the printer is the prefix's.
// tools/testprinter.sh also turns a printed file into PNG pages.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace testprinter
