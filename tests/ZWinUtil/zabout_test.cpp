// The about box: the texts it is built from as tables (the operating
// system's text from version records, memory, Winsock's status, the
// resource library's line), and both faces on the display. Runs leave
// aboutpicture.bmp and aboutinfo.bmp in the scratch folder (the .png files
// beside this file are such, converted).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "threadwindows.h"
#include "zabout.h"
#include "zlogintesthost.h"
#include "zwutlres.h"
#include "zwutlshot.h"
#include "zwutltest.h"

namespace zabouttest {

TEST(AboutText, TheOperatingSystemFromItsVersionRecord) {
  static const struct {
    DWORD platform, major, minor, build;
    const char* servicePack;
    WORD suite;
    BYTE product;
    int extended;
    const char* productType;
    bool hotfix;
    const char* text;
  } kCases[] = {
      {VER_PLATFORM_WIN32s, 3, 10, 0, "", 0, 0, 1, nullptr, false, "Microsoft Win32"},
      {VER_PLATFORM_WIN32_WINDOWS, 4, 0, 950, " C", 0, 0, 1, nullptr, false, "Microsoft Windows 95 OSR2 "},
      {VER_PLATFORM_WIN32_WINDOWS, 4, 0, 950, " A", 0, 0, 1, nullptr, false, "Microsoft Windows 95 "},
      {VER_PLATFORM_WIN32_WINDOWS, 4, 10, 2222, " A", 0, 0, 1, nullptr, false, "Microsoft Windows 98 SE "},
      {VER_PLATFORM_WIN32_WINDOWS, 4, 90, 3000, "", 0, 0, 1, nullptr, false, "Microsoft Windows Millennium Edition"},
      {VER_PLATFORM_WIN32_NT, 5, 1, 2600, "Service Pack 2", 0x200, 1, 1, nullptr, false,
       "Microsoft Windows XP Home Edition Service Pack 2 (Build 2600)"},
      {VER_PLATFORM_WIN32_NT, 5, 1, 0x10000 + 2600, "", 0, 1, 1, nullptr, false,
       "Microsoft Windows XP Professional  (Build 2600)"},
      {VER_PLATFORM_WIN32_NT, 4, 0, 1381, "Service Pack 6", 0, 1, 1, nullptr, true,
       "Microsoft Windows NT Workstation 4.0 Service Pack 6a (Build 1381)"},
      {VER_PLATFORM_WIN32_NT, 4, 0, 1381, "service pack 6", 0, 1, 1, nullptr, false,
       "Microsoft Windows NT Workstation 4.0 service pack 6 (Build 1381)"},
      {VER_PLATFORM_WIN32_NT, 5, 2, 3790, "", 0x80 | 0x2, 3, 1, nullptr, false,
       "Microsoft Windows Server; 2003 family, Datacenter Edition  (Build 3790)"},
      {VER_PLATFORM_WIN32_NT, 5, 2, 3790, "", 0x2, 3, 1, nullptr, false,
       "Microsoft Windows Server; 2003 family, Enterprise Edition  (Build 3790)"},
      {VER_PLATFORM_WIN32_NT, 5, 2, 3790, "", 0x400, 3, 1, nullptr, false,
       "Microsoft Windows Server; 2003 family, Web Edition  (Build 3790)"},
      {VER_PLATFORM_WIN32_NT, 5, 2, 3790, "", 0x410, 3, 1, nullptr, false,
       "Microsoft Windows Server; 2003 family, Standard Edition  (Build 3790)"},
      {VER_PLATFORM_WIN32_NT, 5, 0, 2195, "", 0x80, 3, 1, nullptr, false,
       "Microsoft Windows 2000 Datacenter Server  (Build 2195)"},
      {VER_PLATFORM_WIN32_NT, 5, 0, 2195, "", 0x2, 3, 1, nullptr, false,
       "Microsoft Windows 2000 Advanced Server  (Build 2195)"},
      {VER_PLATFORM_WIN32_NT, 5, 0, 2195, "", 0, 3, 1, nullptr, false, "Microsoft Windows 2000 Server  (Build 2195)"},
      {VER_PLATFORM_WIN32_NT, 4, 0, 1381, "", 0x2, 3, 1, nullptr, false,
       "Microsoft Windows NT Server 4.0, Enterprise Edition  (Build 1381)"},
      {VER_PLATFORM_WIN32_NT, 5, 0, 2195, "", 0, 2, 1, nullptr, false, "Microsoft Windows 2000  (Build 2195)"},
      {VER_PLATFORM_WIN32_NT, 10, 0, 19045, "", 0, 1, 1, nullptr, false, "Professional  (Build 19045)"},
      {VER_PLATFORM_WIN32_NT, 4, 0, 1381, "Service Pack 3", 0, 0, 0, "LanmanNT", false,
       "Microsoft Windows NT Server 4.0 Service Pack 3 (Build 1381)"},
      {VER_PLATFORM_WIN32_NT, 4, 0, 1381, "", 0, 0, 0, "WINNT", false, "Microsoft Windows NT Workstation 4.0  (Build 1381)"},
      {VER_PLATFORM_WIN32_NT, 4, 0, 1381, "", 0, 0, 0, nullptr, false, "Microsoft Windows NT "},
      {7, 1, 0, 0, "", 0, 0, 1, nullptr, false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    ZOSVersionRecord v;
    v.platform = c.platform;
    v.major = c.major;
    v.minor = c.minor;
    v.build = c.build;
    v.servicePack = c.servicePack;
    v.suiteMask = c.suite;
    v.productType = c.product;
    v.extended = c.extended;
    EXPECT_EQ(std::string(c.text), std::string(ZOSVersionText(v, c.productType, c.hotfix)));
  }
}

TEST(AboutText, MemoryWinsockAndTheResourceLibrary) {
  zwutltest::TestApp app;
  // Figures past 4 GB stay whole and unsigned.
  EXPECT_EQ(std::string("\r\nLargest Free Memory Block\t5000000000 bytes\r\nSwap Space Size\t4294967296 bytes"
                        "\r\nUser Heap\t140737488355328 bytes"),
            std::string(ZAboutMemoryLines(5000000000ULL, 4294967296ULL, 140737488355328ULL)));
  static const struct {
    const char* status;
    const char* word;
  } kStatus[] = {{"Running", "Running"}, {"running(ok)", "Running"}, {"Stopped", "Other"}, {"", "Other"}};
  for (const auto& c : kStatus) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(std::string(c.word), std::string(ZWinsockStatusWord(c.status)));
  }
  static const struct {
    const char* language;
    unsigned major, minor;
    const char* text;
  } kVersions[] = {{"??", 6, 3, "English (United States), 6.03"},
                   {"???? (???\?)", 6, 3, "English (United States), 6.03"},
                   {"Deutsch (Deutschland)", 7, 12, "Deutsch (Deutschland), 7.12"}};
  for (const auto& c : kVersions) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(std::string(c.text), std::string(ZResourceVersionText(c.language, c.major, c.minor)));
  }
}

// The shown about box without a menu (the information face), or null.
HWND InfoFace() {
  for (HWND w : zqtest::ThreadWindows({.caption = "About ZQ Test", .visible = true}))
    if (!GetMenu(w)) return w;
  return nullptr;
}

// The picture face offers Help > More, which opens the information face
// (with the build line); any key closes that, a click the picture face.
TEST(AboutBox, ThePictureFaceAndItsInformationFace) {
  zwutltest::TestApp app;
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, 300, 120);
  HDC mem = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(mem, picture);
  RECT all{0, 0, 300, 120};
  HBRUSH blue = CreateSolidBrush(RGB(30, 60, 160));
  FillRect(mem, &all, blue);
  DeleteObject(blue);
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  HICON icon = LoadIcon(nullptr, IDI_APPLICATION);
  unsigned short major = 6, minor = 3;
  unsigned long language = 0x409;
  CAboutDlg dlg(CGNString("ZQ Test"), major, minor, language, picture, icon, CGNString("Servers: alpha"));
  dlg.buildLine = "Dec 14 2026 12:00:00";
  LONG style = 0;
  bool menu = false, childrenHidden = false;
  RECT client{};
  std::string build, info;
  bool infoMenu = true, infoPictureShown = false;
  DWORD infoSelected = 1;
  std::vector<COLORREF> pictureCorners;
  EXPECT_EQ(IDOK, RunModal(dlg, {{"About ZQ Test", [&](HWND d) {
                               style = GetWindowLongA(d, GWL_STYLE);
                               menu = GetMenu(d) != nullptr;
                               GetClientRect(d, &client);
                               childrenHidden = !IsWindowVisible(GetDlgItem(d, IDC_ZWUTL_ABOUTINFO)) &&
                                                !IsWindowVisible(GetDlgItem(d, IDC_ZWUTL_ABOUTBUILD));
                               int colours = 0;
                               EXPECT_TRUE(zwutltest::SaveScreenshot(d, zqtest::ScratchPath("aboutpicture.bmp").c_str(),
                                                                     &colours));
                               PostMessageA(d, WM_COMMAND, ID_ZWUTL_HELPMORE, 0);
                             }},
                            {"About ZQ Test", [](HWND) {}},
                            {"About ZQ Test", [&](HWND) {
                               HWND d = InfoFace();
                               ASSERT_TRUE(d);
                               infoMenu = GetMenu(d) != nullptr;
                               build = TextOf(GetDlgItem(d, IDC_ZWUTL_ABOUTBUILD));
                               info = TextOf(GetDlgItem(d, IDC_ZWUTL_ABOUTINFO));
                               infoPictureShown = IsWindowVisible(GetDlgItem(d, IDC_ZWUTL_ABOUTPICTURE));
                               // The text is for reading: nothing of it is selected on the way in.
                               DWORD from = 1, to = 2;
                               SendMessageA(GetDlgItem(d, IDC_ZWUTL_ABOUTINFO), EM_GETSEL, WPARAM(&from), LPARAM(&to));
                               infoSelected = to - from;
                               // The product picture spans the box: no white beside or under it.
                               UpdateWindow(d);
                               RECT face{};
                               GetClientRect(d, &face);
                               HDC dc = GetDC(d);
                               for (POINT at : {POINT{face.right - 4, 4}, POINT{face.right - 4, 150}, POINT{4, 150}})
                                 pictureCorners.push_back(GetPixel(dc, at.x, at.y));
                               ReleaseDC(d, dc);
                               int colours = 0;
                               EXPECT_TRUE(
                                   zwutltest::SaveScreenshot(d, zqtest::ScratchPath("aboutinfo.bmp").c_str(), &colours));
                               EXPECT_GT(colours, 3);
                               SetFocus(GetDlgItem(d, IDC_ZWUTL_ABOUTINFO));
                               PressKey('Q');
                             }},
                            {"About ZQ Test", [&](HWND d) {
                               EXPECT_TRUE(GetMenu(d) != nullptr) << "back on the picture face";
                               PostMessageA(d, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
                             }}}));
  EXPECT_EQ(LONG(WS_CAPTION | WS_SYSMENU), style & LONG(WS_CAPTION | WS_SYSMENU));
  EXPECT_TRUE(menu);
  EXPECT_TRUE(childrenHidden);
  EXPECT_EQ(300, client.right);
  EXPECT_EQ(120 + 15, client.bottom);
  EXPECT_FALSE(infoMenu);
  EXPECT_TRUE(infoPictureShown) << "the second face has no icon";
  EXPECT_EQ(0u, infoSelected);
  ASSERT_EQ(3u, pictureCorners.size());
  for (COLORREF c : pictureCorners) EXPECT_NE(COLORREF(0xFFFFFF), c) << std::hex << c;
  EXPECT_EQ("Dec 14 2026 12:00:00", build);
  EXPECT_EQ(0u, info.find("Servers: alpha")) << info;
  for (const char* part : {"\r\nUser Heap\t", "\r\nWinsock Version\t", "\r\n     Status:\tRunning\r\n",
                           "zqrpc63 1.0: ONC RPC version 2 client",
                           "\r\nResource DLL Version - English (United States), 6.03\r\n\r\n"})
    EXPECT_NE(std::string::npos, info.find(part)) << part << "\n" << info;
  DeleteObject(picture);
}

TEST(AboutBox, TheInformationFaceWithAnIconHidesThePicture) {
  zwutltest::TestApp app;
  HICON icon = LoadIcon(nullptr, IDI_APPLICATION);
  unsigned short major = 6, minor = 3;
  unsigned long language = 0x409;
  CAboutDlg dlg(CGNString("ZQ Test"), major, minor, language, nullptr, icon, CGNString());
  bool pictureShown = true, menu = true;
  std::string name, title;
  EXPECT_EQ(IDOK, RunModal(dlg, {{"About ZQ Test", [&](HWND d) {
                               pictureShown = IsWindowVisible(GetDlgItem(d, IDC_ZWUTL_ABOUTPICTURE));
                               menu = GetMenu(d) != nullptr;
                               name = TextOf(GetDlgItem(d, IDC_ZWUTL_ABOUTNAME));
                               PostMessageA(d, WM_CLOSE, 0, 0);
                             }}}));
  EXPECT_FALSE(pictureShown);
  EXPECT_FALSE(menu);
  EXPECT_EQ("ZQ Test", name);
}

}  // namespace zabouttest
