// Open Log File on the log of the user who logged in last: the coloured log
// window, its character formats per stretch, shared reading while another
// process writes, and a screenshot of the main window.
#include <windows.h>

#include "logtest.h"

namespace colorizetest {

class ColorizeTest : public LogDisplayTest {
 protected:
  // A log at LogPath with `text`, colours from `colors` (key, value).
  void PrepareLog(const std::string& text, std::vector<std::pair<const char*, const char*>> colors) {
    SetDefaultHome();
    log_ = PathOf("arlog.log");
    WriteFile(log_, text);
    SetUsersValue("LogPath", log_.c_str());
    for (auto& [key, value] : colors) WriteIni(PathOf("zq.ini"), "LogObjectColor", key, value);
  }
  CRichEditCtrl& Ctrl() { return static_cast<CRichEditView*>(ActiveView())->GetRichEditCtrl(); }
  // Bold and colour of every character of [from, to).
  void ExpectStretch(long from, long to, bool bold, COLORREF color) {
    for (long p = from; p < to; ++p) {
      CHARFORMAT2A cf = FormatAt(Ctrl(), p);
      SCOPED_TRACE(testing::Message() << "offset " << p);
      EXPECT_EQ((cf.dwEffects & CFE_BOLD) != 0, bold);
      if (bold) {
        EXPECT_EQ(cf.dwEffects & CFE_AUTOCOLOR, 0u);
        EXPECT_EQ(cf.crTextColor, color);
      }
    }
  }
  std::string log_;
};

// Saves the main window as a 24-bit .bmp (BitBlt from the window DC).
bool SaveWindowBitmap(HWND hwnd, const char* path) {
  RECT rc;
  GetWindowRect(hwnd, &rc);
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  HDC wdc = GetWindowDC(hwnd);
  HDC mem = CreateCompatibleDC(wdc);
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(wdc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, wdc, 0, 0, SRCCOPY);
  GdiFlush();
  DWORD stride = DWORD((w * 3 + 3) & ~3), size = stride * DWORD(h);
  BITMAPFILEHEADER fh{0x4D42, DWORD(sizeof fh + sizeof bi.bmiHeader + size), 0, 0,
                      DWORD(sizeof fh + sizeof bi.bmiHeader)};
  FILE* f = fopen(path, "wb");
  bool ok = f && fwrite(&fh, sizeof fh, 1, f) == 1 && fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f) == 1 &&
            fwrite(bits, size, 1, f) == 1;
  if (f) fclose(f);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(hwnd, wdc);
  return ok;
}

TEST_F(ColorizeTest, ColoursEachTaggedStretchBoldInItsKindsColour) {
  PrepareLog("pre<ACTL> first line\r\n<MACR> macro line\r\n<API> call<x> tail\r\n<sql> select 1\r\n<ACTL> last",
             {{"Active Link", "255 0 0"}, {"Api", "0 0 255"}, {"Database", "0 128 0"}});
  ASSERT_TRUE(Start());
  Command(32771);
  ASSERT_EQ(app_->boxes.size(), 0u) << app_->boxes[0];
  ASSERT_NE(ActiveView(), nullptr);
  std::string text = TextOf(Ctrl());
  ASSERT_EQ(text, "pre<ACTL> first line\r<MACR> macro line\r<API> call<x> tail\r<sql> select 1\r<ACTL> last");
  auto at = [&](const char* s) { return long(text.find(s)); };
  long macr = at("<MACR>"), api = at("<API>"), x = at("<x>"), sql = at("<sql>"), last = at("<ACTL> last");
  // Text before the first "<" is part of the first stretch, whose name
  // ("re<ACTL") is no tag.
  ExpectStretch(0, at("<ACTL>"), false, 0);
  ExpectStretch(at("<ACTL>"), macr, true, RGB(255, 0, 0));
  ExpectStretch(macr, api, false, 0);  // Macro left at its default colour
  ExpectStretch(api, x, true, RGB(0, 0, 255));
  ExpectStretch(x, sql, false, 0);  // a "<" inside a line ends the colour
  ExpectStretch(sql, last, true, RGB(0, 128, 0));  // lower-case tag
  ExpectStretch(last, long(text.size()), true, RGB(255, 0, 0));

  // Kept as a test artifact: the main window with the coloured log.
  Pump(300);
  RedrawWindow(Main()->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(200);
  EXPECT_TRUE(SaveWindowBitmap(Main()->m_hWnd, "logdisplay_coloured_log.bmp"));
}

TEST_F(ColorizeTest, KindsAtDefaultColourLeaveTheTextAsItIsAndSelected) {
  static const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> colors;
  } kCases[] = {
      {"nothing stored", {}},
      {"all stored black", {{"Active Link", "0 0 0"}, {"Macro", "0 0 0"}, {"Api", "0 0 0"}}},
      {"a number without a blank reads as black", {{"Active Link", "255"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    PrepareLog("<ACTL> one\r\n<MACR> two\r\n", c.colors);
    ASSERT_TRUE(Start());
    Command(32771);
    ASSERT_NE(ActiveView(), nullptr);
    long from = -1, to = -1;
    Ctrl().GetSel(from, to);
    EXPECT_EQ(from, 0);
    EXPECT_GE(to, long(TextOf(Ctrl()).size()));
    ExpectStretch(0, long(TextOf(Ctrl()).size()), false, 0);
  }
}

TEST_F(ColorizeTest, OpensTheLogWhileAnotherProcessKeepsWritingIt) {
  PrepareLog("", {{"Macro", "0 128 255"}});
  DeleteFileA(log_.c_str());
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string dir(exe);
  dir.resize(dir.rfind('\\'));
  std::string cmd = "\"" + dir + "\\zqlogwriter.exe\" \"" + log_ + "\" 600 100 \"<MACR> step\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  // The writer goes on for a minute, well past the opening on a slow
  // machine; it is ended below. Wait until it has written a few lines.
  for (int i = 0; i < 100 && ReadFile(log_).find("step 3") == std::string::npos; ++i) Sleep(50);
  ASSERT_NE(ReadFile(log_).find("step 3"), std::string::npos);
  // The writer denies other writers: a reader that denies writers cannot open it.
  HANDLE probe = CreateFileA(log_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(probe, INVALID_HANDLE_VALUE);
  if (probe != INVALID_HANDLE_VALUE) CloseHandle(probe);

  ASSERT_TRUE(Start());
  Command(32771);
  EXPECT_TRUE(app_->boxes.empty()) << (app_->boxes.empty() ? "" : app_->boxes[0]);
  ASSERT_NE(ActiveView(), nullptr);
  std::string text = TextOf(Ctrl());
  EXPECT_EQ(text.rfind("<MACR> step 1\r<MACR> step 2\r<MACR> step 3\r", 0), 0u) << text;
  ExpectStretch(0, 5, true, RGB(0, 128, 255));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), DWORD(WAIT_TIMEOUT)) << "the writer was still writing";
  TerminateProcess(pi.hProcess, 0);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

TEST_F(ColorizeTest, OpenLogFileTwiceOpensTwoWindowsOfTheSameFile) {
  PrepareLog("<ACTL> one\r\n", {{"Active Link", "255 0 0"}});
  ASSERT_TRUE(Start());
  Command(32771);
  Command(32771);
  EXPECT_EQ(ChildCount(), 2);
  EXPECT_TRUE(app_->boxes.empty());
  // The second window is the remembered one and is coloured.
  ExpectStretch(0, 5, true, RGB(255, 0, 0));
}

}  // namespace colorizetest
