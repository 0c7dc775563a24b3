// The accounts dialog and its server list under a display: rows read back
// from the list, clicks at cell rectangles, keys to the focused window and
// the message boxes the test application answers. The preference server's
// set comes from the test host's login thread against a test server (or a
// silent one, to watch the dots and cancel). One run leaves accounts.bmp in
// the scratch folder (accounts.png beside this file is such, converted).
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "../server/test_server.h"
#include "../zqsfc/zfcserverfixture.h"
#include "cappenv.h"
#include "threadwindows.h"
#include "zaccounts.h"
#include "zlogintesthost.h"
#include "zwutlres.h"
#include "zwutlshot.h"
#include "zwutltest.h"

namespace zaccountstest {

const char kTitle[] = "Account - joe";

// ---- reading and driving the dialog ----

HWND List(HWND d) { return GetDlgItem(d, IDC_ZWUTL_SERVERLIST); }
HWND Editor(HWND d) { return GetDlgItem(List(d), 128); }

std::string Cell(HWND d, int row, int column) { return ListText(List(d), row, column); }

int Rows(HWND d) { return int(SendMessageA(List(d), LVM_GETITEMCOUNT, 0, 0)); }
int Enabled(HWND d, int row) { return int(SendMessageA(d, WM_USER + 101, WPARAM(row), 0)); }

// Every row as "name|tcp|rpc|enabled".
std::vector<std::string> Table(HWND d) {
  std::vector<std::string> rows;
  for (int r = 0; r < Rows(d); ++r)
    rows.push_back(Cell(d, r, 1) + "|" + Cell(d, r, 2) + "|" + Cell(d, r, 3) + "|" + std::to_string(Enabled(d, r)));
  return rows;
}

RECT CellRect(HWND d, int row, int column) {
  RECT rc{LVIR_BOUNDS, column, 0, 0};
  SendMessageA(List(d), LVM_GETSUBITEMRECT, WPARAM(row), LPARAM(&rc));
  if (column == 0) rc.right = rc.left + int(SendMessageA(List(d), LVM_GETCOLUMNWIDTH, 0, 0));
  return rc;
}

// A click in the middle of a cell (button down and up).
void ClickCell(HWND d, int row, int column) {
  RECT rc = CellRect(d, row, column);
  LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  PostMessageA(List(d), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(List(d), WM_LBUTTONUP, 0, at);
}

std::string Label(HWND d) { return TextOf(GetDlgItem(d, IDC_ZWUTL_ACCOUNTSTATUS)); }

// A window's text as stored, without a message to its (maybe busy) thread.
std::string StoredText(HWND w) {
  wchar_t wide[512] = L"";
  InternalGetWindowText(w, wide, 512);
  char text[1024] = "";
  WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
  return text;
}

// The editor's column, from where it stands.
int EditorColumn(HWND d) {
  HWND e = Editor(d);
  if (!e) return -1;
  RECT er;
  GetWindowRect(e, &er);
  MapWindowPoints(nullptr, List(d), reinterpret_cast<POINT*>(&er), 2);
  for (int c = 3; c >= 0; --c) {
    RECT rc = CellRect(d, 0, c);
    if (rc.right > rc.left && er.left >= rc.left) return c;
  }
  return -1;
}

void SetShift(bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

Step At(std::function<void(HWND)> action) { return {kTitle, std::move(action)}; }
// A step that waits (tick by tick) until the dialog is ready: list and
// OK enabled, or until `done` says so.
Step Until(std::function<bool(HWND)> done) {
  return At([done](HWND d) {
    if (!done(d)) --g_next;
  });
}
Step Ready() {
  return Until([](HWND d) { return IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE; });
}

// Non-background pixels in the lower half of the list (the empty-list text).
int InkBelowHeader(HWND d) {
  HWND list = List(d);
  RECT rc;
  GetClientRect(list, &rc);
  HDC dc = GetDC(list);
  COLORREF bk = COLORREF(SendMessageA(list, LVM_GETBKCOLOR, 0, 0));
  int ink = 0;
  for (int y = rc.bottom / 2; y < rc.bottom; y += 1)
    for (int x = 0; x < rc.right; x += 1)
      if (GetPixel(dc, x, y) != bk) ++ink;
  ReleaseDC(list, dc);
  return ink;
}

// The colour of the icon static's picture at the icon's (24, 24): the
// preference-server icon has a yellow star there.
COLORREF IconPixel(HWND d) {
  HICON icon = reinterpret_cast<HICON>(SendDlgItemMessageA(d, IDC_ZWUTL_ACCOUNTICON, STM_GETICON, 0, 0));
  if (!icon) return CLR_INVALID;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 32, 32);
  HGDIOBJ old = SelectObject(mem, bmp);
  RECT all{0, 0, 32, 32};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(mem, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
  COLORREF c = GetPixel(mem, 24, 24);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return c;
}

// The title tip of this thread's windows, or null.
HWND TitleTip() { return zqtest::ThreadWindow({.className = "ZTitleTip"}); }

// A preference set whose save fails with one error.
class FailingPrefSet : public MemoryPrefSet {
 public:
  long SavePreferenceValues(void*, ZQStatusList& status) override {
    status.numItems = 1;
    status.items = static_cast<ZQStatusStruct*>(calloc(1, sizeof(ZQStatusStruct)));
    status.items[0].messageType = ZQRETURN_ERROR;
    status.items[0].messageNum = 8753;
    status.items[0].messageText = _strdup("Preferences not saved");
    ++saves;
    return 0;
  }
  int saves = 0;
};

// ---- the fixture ----

class AccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zwutltest::ClearEnvironment();
    home_ = zqtest::ScratchPath(("accounts" + std::to_string(++serial_)).c_str());
    CreateDirectoryA(home_.c_str(), nullptr);
    CGNString joe("joe"), folder(home_.c_str());
    ASSERT_EQ(1, CAppEnv::AddUser(joe, folder));
  }
  void TearDown() override { zwutltest::ClearEnvironment(); }

  void WriteServerFile(const std::string& text) {
    FILE* f = fopen((home_ + "\\ZQ").c_str(), "wb");
    ASSERT_TRUE(f);
    fputs(text.c_str(), f);
    fclose(f);
  }
  std::string ReadServerFile() {
    std::string text;
    if (FILE* f = fopen((home_ + "\\ZQ").c_str(), "rb")) {
      char buf[4096];
      size_t n;
      while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
      fclose(f);
    }
    return text;
  }
  // A dialog on the home folder's server list (no preference server).
  INT_PTR RunLocal(std::vector<Step> steps) {
    CString user = "joe", password = "pw", pref;
    CLoginAccount dlg(user, password, pref, -1, -1, &host_, nullptr);
    return RunModal(dlg, std::move(steps));
  }
  std::string AdvancedStored() {
    char value[16] = "<none>";
    GetPrivateProfileStringA("Desktop", "AdvancedServerOptions", "<none>", value, sizeof value, app_.m_strProfileName);
    return value;
  }
  // Waits (pumping) until the host has logged the line.
  bool HostLogged(const std::string& line) {
    for (int i = 0; i < 100; ++i) {
      for (const std::string& l : host_.Lines(line))
        if (l == line) return true;
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      Sleep(20);
    }
    return false;
  }

  zwutltest::TestApp app_;
  TestHost host_;
  std::string home_;
  static int serial_;
};

int AccountsTest::serial_ = 0;

TEST_F(AccountsTest, TheServerFileGivesTheRowsAndOkWritesItBack) {
  WriteServerFile("alpha ZQ;NT;2020;more;390620\r\n#beta ZQ;;;;\r\ngamma ;NT;1;;\r\n");
  std::vector<std::string> table;
  std::string label;
  EXPECT_EQ(IDOK, RunLocal({At([&](HWND d) {
    table = Table(d);
    label = Label(d);
    int colours = 0;
    EXPECT_TRUE(zwutltest::SaveScreenshot(d, zqtest::ScratchPath("accounts.bmp").c_str(), &colours));
    EXPECT_GT(colours, 3);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_ZWUTL_MODIFYSERVER))) << "nothing selected";
    EXPECT_EQ(-1, Enabled(d, 7));
    Click(d, IDOK);
  })}));
  EXPECT_EQ((std::vector<std::string>{"alpha|2020|390620|1", "beta|||0", "gamma|1||1"}), table);
  EXPECT_EQ("No preference server selected", label);
  // The user-client flag is always set; the alert-client flag and the
  // further text stay.
  EXPECT_EQ("alpha ZQ;NT;2020;more;390620\r\n#beta ZQ;;;;\r\ngamma ZQ;NT;1;;\r\n", ReadServerFile());
  EXPECT_TRUE(app_.boxes.empty());
}

TEST_F(AccountsTest, AdvancedPropertiesHidesAndShowsBothPortColumns) {
  WriteServerFile("alpha ZQ;;1;;2\r\n");
  std::vector<int> widths;
  std::vector<std::string> stored;
  auto look = [&](HWND d) {
    widths.push_back(int(SendMessageA(List(d), LVM_GETCOLUMNWIDTH, 2, 0)));
    widths.push_back(int(SendMessageA(List(d), LVM_GETCOLUMNWIDTH, 3, 0)));
    stored.push_back(AdvancedStored());
  };
  EXPECT_EQ(IDCANCEL, RunLocal({At(look), At([&](HWND d) { Click(d, IDC_ZWUTL_ADVANCED); }), At(look),
                                At([&](HWND d) { Click(d, IDC_ZWUTL_ADVANCED); }), At([&](HWND d) {
                                  look(d);
                                  Click(d, IDCANCEL);
                                })}));
  ASSERT_EQ(6u, widths.size());
  EXPECT_GT(widths[0], 4);
  EXPECT_EQ(widths[0], widths[1]);
  EXPECT_EQ(0, widths[2]);
  EXPECT_EQ(0, widths[3]);
  EXPECT_EQ(widths[0], widths[4]);
  EXPECT_EQ(widths[0], widths[5]);
  EXPECT_EQ((std::vector<std::string>{"1", "0", "1"}), stored);
}

// One cell edited: click the row, click the cell, paste, Return.
TEST_F(AccountsTest, CellEditsAreCheckedWhenTheyEnd) {
  static const struct {
    int column;
    const char* text;
    const char* box;  // "" none
    const char* stored;
    bool reopened;
  } kCases[] = {
      {2, "65535", "", "65535", false},
      {2, "65536", "Invalid port number specified.  Please enter a value between 0 and 65535", "7", true},
      {2, "0x50", "Invalid port number specified.  Please enter a value between 0 and 65535", "7", true},
      {2, "", "", "", false},
      {3, "0", "", "0", false},
      {3, "390600", "", "390600", false},
      {3, "390621", "", "390621", false},
      {3, "390669", "", "390669", false},
      {3, "390694", "", "390694", false},
      {3, "390620", "A private server's RPC socket number must be either 390600 or in the range \nof 390621-390634, 390636-390669 and 390680-390694.", "390630", true},
      {3, "390635", "A private server's RPC socket number must be either 390600 or in the range \nof 390621-390634, 390636-390669 and 390680-390694.", "390630", true},
      {3, "390670", "A private server's RPC socket number must be either 390600 or in the range \nof 390621-390634, 390636-390669 and 390680-390694.", "390630", true},
      {3, "", "", "", false},
      {1, "Beta", "Server is a duplicate", "alpha", false},
      {1, "", "", "alpha", false},
      {1, "delta", "", "delta", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.column) + " '" + c.text + "'");
    WriteServerFile("alpha ZQ;;7;;390630\r\nbeta ZQ;;;;\r\n");
    app_.boxes.clear();
    std::string stored;
    bool reopened = false;
    EXPECT_EQ(IDOK, RunLocal({At([&](HWND d) { ClickCell(d, 0, c.column); }),
                              At([&](HWND d) { ClickCell(d, 0, c.column); }),
                              At([&](HWND d) {
                                ASSERT_TRUE(Editor(d)) << "no editor";
                                EXPECT_EQ(c.column, EditorColumn(d));
                                SetWindowTextA(Editor(d), c.text);
                                PressKey(VK_RETURN);
                              }),
                              At([&](HWND d) {
                                stored = Cell(d, 0, c.column);
                                reopened = Editor(d) != nullptr;
                                if (reopened) PressKey(VK_ESCAPE);
                              }),
                              At([&](HWND d) {
                                EXPECT_FALSE(Editor(d));
                                Click(d, IDOK);
                              })}));
    EXPECT_EQ(c.stored, stored);
    EXPECT_EQ(c.reopened, reopened);
    if (*c.box) {
      ASSERT_EQ(1u, app_.boxes.size());
      EXPECT_EQ(c.box, app_.boxes[0]);
      EXPECT_EQ(UINT(MB_OK | MB_ICONERROR), app_.types[0]);
    } else {
      EXPECT_TRUE(app_.boxes.empty());
    }
  }
}

TEST_F(AccountsTest, TabMovesTheEditorAcrossTheColumns) {
  static const struct {
    int from;
    bool shift;
    bool hidden;
    int to;  // -1 no editor
  } kCases[] = {{3, false, false, 1}, {1, false, false, 2}, {1, true, false, 3}, {3, true, false, 2},
                {1, false, true, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.shift ? " shift" : "") + (c.hidden ? " hidden" : ""));
    WritePrivateProfileStringA("Desktop", "AdvancedServerOptions", c.hidden ? "0" : "1", app_.m_strProfileName);
    WriteServerFile("alpha ZQ;;7;;390630\r\n");
    int column = -2;
    EXPECT_EQ(IDCANCEL, RunLocal({At([&](HWND d) { ClickCell(d, 0, c.from); }),
                                  At([&](HWND d) { ClickCell(d, 0, c.from); }),
                                  At([&](HWND d) {
                                    ASSERT_TRUE(Editor(d));
                                    SetShift(c.shift);
                                    PressKey(VK_TAB);
                                  }),
                                  At([&](HWND d) {
                                    SetShift(false);
                                    column = EditorColumn(d);
                                    if (Editor(d)) PressKey(VK_ESCAPE);
                                  }),
                                  At([&](HWND d) { Click(d, IDCANCEL); })}));
    EXPECT_EQ(c.to, column);
  }
  SetShift(false);
}

TEST_F(AccountsTest, ClicksAndKeysOnTheRows) {
  WriteServerFile("alpha ZQ;;;;\r\nbeta ZQ;;;;\r\n");
  int selectedAfterImageClick = -1;
  std::vector<std::string> afterImage, afterSpace, afterNo, afterYes;
  app_.answer = IDNO;
  EXPECT_EQ(IDCANCEL,
            RunLocal({At([&](HWND d) { ClickCell(d, 1, 0); }),
                      At([&](HWND d) {
                        afterImage = Table(d);
                        selectedAfterImageClick = int(SendMessageA(List(d), LVM_GETSELECTEDCOUNT, 0, 0));
                        ClickCell(d, 0, 1);
                      }),
                      At([&](HWND d) {
                        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_ZWUTL_DELETESERVER)));
                        SetFocus(List(d));
                        PressKey(VK_SPACE);
                      }),
                      At([&](HWND d) {
                        afterSpace = Table(d);
                        PressKey(VK_DELETE);
                      }),
                      At([&](HWND d) {
                        afterNo = Table(d);
                        app_.answer = IDYES;
                        Click(d, IDC_ZWUTL_DELETESERVER);
                      }),
                      At([&](HWND d) {
                        afterYes = Table(d);
                        Click(d, IDCANCEL);
                      })}));
  EXPECT_EQ((std::vector<std::string>{"alpha|||1", "beta|||0"}), afterImage);
  EXPECT_EQ(0, selectedAfterImageClick);
  EXPECT_EQ((std::vector<std::string>{"alpha|||0", "beta|||0"}), afterSpace);
  EXPECT_EQ(afterSpace, afterNo);
  EXPECT_EQ((std::vector<std::string>{"beta|||0"}), afterYes);
  ASSERT_EQ(2u, app_.boxes.size());
  EXPECT_EQ("Permanently remove the selected server from account: joe?", app_.boxes[0]);
  EXPECT_EQ(UINT(MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION), app_.types[0]);
  EXPECT_EQ("alpha ZQ;;;;\r\nbeta ZQ;;;;\r\n", ReadServerFile()) << "Cancel writes nothing";
}

TEST_F(AccountsTest, AnAddedRowWithoutANameGoesAway) {
  static const struct {
    const char* name;
    UINT key;
    int rows;
  } kCases[] = {{"x", VK_ESCAPE, 1}, {"", VK_RETURN, 1}, {" lead", VK_RETURN, 1}, {"delta", VK_RETURN, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("'") + c.name + "'");
    WriteServerFile("alpha ZQ;;;;\r\n");
    int rows = -1;
    std::string first;
    EXPECT_EQ(IDOK, RunLocal({At([&](HWND d) { Click(d, IDC_ZWUTL_ADDSERVER); }),
                              At([&](HWND d) {
                                ASSERT_TRUE(Editor(d));
                                EXPECT_EQ(2, Rows(d));
                                SetWindowTextA(Editor(d), c.name);
                                PressKey(c.key);
                              }),
                              At([&](HWND d) {
                                rows = Rows(d);
                                first = Cell(d, 0, 1);
                                Click(d, IDOK);
                              })}));
    EXPECT_EQ(c.rows, rows);
    EXPECT_EQ(c.rows == 2 ? "delta" : "alpha", first);
  }
}

TEST_F(AccountsTest, AnEmptyListSaysSoAndACutCellShowsItsTextInATip) {
  WriteServerFile("");
  int emptyInk = 0;
  EXPECT_EQ(IDCANCEL, RunLocal({At([&](HWND d) {
    emptyInk = InkBelowHeader(d);
    Click(d, IDCANCEL);
  })}));
  EXPECT_GT(emptyInk, 20) << "No servers for this account";
  const std::string longName = "a-server-name-far-too-long-for-its-column.example.com";
  WriteServerFile(longName + " ZQ;;;;\r\nb ZQ;;;;\r\n");
  std::string tip, shortTip;
  int rowInk = -1;
  DWORD moved = 0;
  EXPECT_EQ(IDCANCEL, RunLocal({At([&](HWND d) {
                                  rowInk = InkBelowHeader(d);
                                  RECT rc = CellRect(d, 0, 1);
                                  PostMessageA(List(d), WM_MOUSEMOVE, 0, MAKELPARAM(rc.left + 10, rc.top + 4));
                                  moved = GetTickCount();
                                }),
                                // A busy machine shows the tip some time after the move;
                                // the steps' ticks come as fast as the dialog's messages.
                                // The tip holds the capture, so a pointer another test moves
                                // on the shared display hides it at once: once it has its
                                // text it was shown.
                                Until([&](HWND) {
                                  HWND w = TitleTip();
                                  return (w && (IsWindowVisible(w) || !TextOf(w).empty())) ||
                                         GetTickCount() - moved > 5000;
                                }),
                                At([&](HWND) {
                                  HWND w = TitleTip();
                                  if (w) tip = TextOf(w);
                                  ReleaseCapture();
                                  ShowWindow(w, SW_HIDE);
                                }),
                                At([&](HWND d) {
                                  RECT rc = CellRect(d, 1, 1);
                                  PostMessageA(List(d), WM_MOUSEMOVE, 0, MAKELPARAM(rc.left + 10, rc.top + 4));
                                  moved = GetTickCount();
                                }),
                                // Watched for a while, as the first tip came late: only a
                                // tip of the short cell's own text is a fault (a pointer
                                // moved on the shared display may bring the long one back).
                                Until([&](HWND) {
                                  HWND w = TitleTip();
                                  if (w && IsWindowVisible(w) && TextOf(w) == "b") shortTip = "b";
                                  return GetTickCount() - moved > 500;
                                }),
                                At([&](HWND d) { Click(d, IDCANCEL); })}));
  EXPECT_EQ(0, rowInk) << "a list with rows has no empty-list text";
  EXPECT_EQ(longName, tip);
  EXPECT_EQ("", shortTip) << "a text that fits needs no tip";
}

// ---- with a preference server ----

TEST_F(AccountsTest, APreferenceServersListIsReadAndSavedByteForByte) {
  TestServer pref;
  ASSERT_TRUE(pref.StartWithState(11, LoginFixture())) << pref.error();
  MemoryPrefSet prefs;
  const std::string list = ";a;1;2;\n#;b;;;\n";
  prefs.values["ListOfServers"] = list;
  host_.prefs = &prefs;
  CString user = "joe", password = "pw", server = "localhost";
  CLoginAccount dlg(user, password, server, pref.port(), 390620, &host_, nullptr);
  std::vector<std::string> table;
  std::string label, renamed;
  COLORREF icon = 0;
  EXPECT_EQ(IDOK, RunModal(dlg, {Ready(), At([&](HWND d) {
                                   table = Table(d);
                                   label = Label(d);
                                   icon = IconPixel(d);
                                   ClickCell(d, 0, 1);
                                 }),
                                 At([&](HWND d) { ClickCell(d, 0, 1); }),
                                 At([&](HWND d) {
                                   ASSERT_TRUE(Editor(d));
                                   SetWindowTextA(Editor(d), "LOCALHOST");
                                   PressKey(VK_RETURN);
                                 }),
                                 At([&](HWND d) {
                                   renamed = Cell(d, 0, 1);
                                   Click(d, IDOK);
                                 })}));
  EXPECT_EQ((std::vector<std::string>{"a|1|2|1", "b|||0"}), table);
  EXPECT_EQ("localhost: preference server active", label);
  EXPECT_EQ(RGB(240, 190, 20), icon) << "icon 3153";
  EXPECT_EQ("a", renamed);
  ASSERT_EQ(1u, app_.boxes.size());
  EXPECT_EQ("Server is a duplicate", app_.boxes[0]);
  EXPECT_EQ(list, prefs.values["ListOfServers"]);
  EXPECT_EQ((std::vector<std::string>{"thread localhost"}), host_.Lines("thread"));
  EXPECT_EQ(1u, pref.OutputLines("32 user joe options 0").size());
  EXPECT_TRUE(HostLogged("deleted localhost")) << "the thread was told to end";
  EXPECT_TRUE(host_.Lines("cancel").empty());
}

TEST_F(AccountsTest, ASilentPreferenceServerShowsDotsUntilCancelled) {
  int port = 0;
  host_.silent = SilentServer(&port);
  CString user = "joe", password = "pw", server = "localhost";
  CLoginAccount dlg(user, password, server, port, 390620, &host_, nullptr);
  std::vector<std::string> labels;
  bool okEnabled = true;
  std::vector<Step> steps{Until([](HWND d) { return !Label(d).empty(); }),
                          At([&](HWND d) { labels.push_back(Label(d)); }),
                          Until([&](HWND d) { return Label(d) != labels[0]; }),
                          At([&](HWND d) {
                            labels.push_back(Label(d));
                            Click(d, IDCANCEL);
                          }),
                          Until([](HWND d) { return Label(d).find("Logging") == std::string::npos; })};
  steps.push_back(At([&](HWND d) {
    labels.push_back(Label(d));
    okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
    Click(d, IDCANCEL);
  }));
  EXPECT_EQ(IDCANCEL, RunModal(dlg, steps));
  ASSERT_EQ(3u, labels.size());
  EXPECT_EQ(0u, labels[0].find("Logging in to localhost")) << labels[0];
  EXPECT_EQ(0u, labels[1].find("Logging in to localhost.")) << labels[1];
  EXPECT_NE(labels[0], labels[1]) << "the dots move";
  EXPECT_EQ("User cancelled connection!", labels[2]);
  EXPECT_FALSE(okEnabled);
  // Never suspended: signalled, counted and cancelled (the host closes the
  // connection it is blocked in), then told to end.
  EXPECT_FALSE(host_.Lines("cancel localhost").empty());
  host_.CloseSilent();
}

TEST_F(AccountsTest, ARefusedPreferenceLoginShowsTheErrorDialog) {
  TestServer pref;
  ASSERT_TRUE(pref.StartWithState(11, LoginFixture() + "password joe right\n")) << pref.error();
  CString user = "joe", password = "wrong", server = "localhost";
  CLoginAccount dlg(user, password, server, pref.port(), 390620, &host_, nullptr);
  ErrorSeen seen;
  std::string label;
  EXPECT_EQ(IDCANCEL, RunModal(dlg, {ReadError("Not Logged In to All Servers", &seen),
                                     Until([](HWND d) { return Label(d).find("Failed") == 0; }), At([&](HWND d) {
                                       label = Label(d);
                                       Click(d, IDCANCEL);
                                     })}));
  EXPECT_EQ("Failed to connect to specified preference server", seen.problem);
  EXPECT_EQ("Is the preference server spelled correctly?  Is the preference server behind a firewall?", seen.hint);
  EXPECT_EQ(0u, seen.details.find("ZQERR [623] Authentication failed\r\n\tuser: joe,  server: localhost")) << seen.details;
  EXPECT_EQ("Failed to connect to specified preference server", label);
}

TEST_F(AccountsTest, FromAHostWindowADifferentLastPreferenceServerFailsSilently) {
  ASSERT_EQ(1, CAppEnv::SetLastUserPrefServer(CGNString("joe"), 1, CGNString("other"), CGNString("1"), CGNString("2")));
  CString user = "joe", password = "pw", server = "prefhost";
  CLoginAccount dlg(user, password, server, -1, -1, &host_, nullptr);
  std::string label = "<unread>";
  bool listEnabled = true, usersEnabled = false;
  EXPECT_EQ(IDCANCEL, RunModal(dlg, {At([&](HWND d) {
    label = Label(d);
    listEnabled = IsWindowEnabled(List(d));
    usersEnabled = IsWindowEnabled(GetDlgItem(d, IDC_ZWUTL_USERSBUTTON));
    Click(d, IDCANCEL);
  })}));
  EXPECT_EQ("", label);
  EXPECT_FALSE(listEnabled);
  EXPECT_TRUE(usersEnabled);
  EXPECT_TRUE(app_.boxes.empty());
  // Made, never started, deleted.
  EXPECT_EQ((std::vector<std::string>{"thread prefhost"}), host_.Lines("thread"));
  EXPECT_EQ((std::vector<std::string>{"deleted prefhost"}), host_.Lines("deleted"));
}

TEST_F(AccountsTest, AFailedSaveKeepsTheDialogOpen) {
  // The preference set's save fails: its status list is shown.
  TestServer pref;
  ASSERT_TRUE(pref.StartWithState(11, LoginFixture())) << pref.error();
  FailingPrefSet prefs;
  prefs.values["ListOfServers"] = ";a;;;\n";
  host_.prefs = &prefs;
  CString user = "joe", password = "pw", server = "localhost";
  CLoginAccount dlg(user, password, server, pref.port(), 390620, &host_, nullptr);
  std::string details;
  bool stillOpen = false;
  EXPECT_EQ(IDCANCEL, RunModal(dlg, {Ready(), At([&](HWND d) { Click(d, IDOK); }),
                                     {"Errors",
                                      [&](HWND e) {
                                        details = TextOf(GetDlgItem(e, IDC_ZWUTL_MULTIDETAILS));
                                        Click(e, IDOK);
                                      }},
                                     At([&](HWND d) {
                                       stillOpen = true;
                                       Click(d, IDCANCEL);
                                     })}));
  EXPECT_EQ(1, prefs.saves);
  EXPECT_NE(std::string::npos, details.find("Preferences not saved")) << details;
  EXPECT_TRUE(stillOpen);
  // The server file cannot be written: a folder of its name is in the way.
  DeleteFileA((home_ + "\\ZQ").c_str());
  ASSERT_TRUE(CreateDirectoryA((home_ + "\\ZQ").c_str(), nullptr));
  app_.boxes.clear();
  stillOpen = false;
  EXPECT_EQ(IDCANCEL, RunLocal({At([&](HWND d) { Click(d, IDOK); }), At([&](HWND d) {
                                  stillOpen = true;
                                  Click(d, IDCANCEL);
                                })}));
  EXPECT_TRUE(stillOpen);
  ASSERT_FALSE(app_.boxes.empty());
  EXPECT_EQ(0u, app_.boxes.back().find("Invalid access to your home path")) << app_.boxes.back();
  RemoveDirectoryA((home_ + "\\ZQ").c_str());
}

TEST_F(AccountsTest, TheDotsWaitWhileAnotherThreadHoldsTheStatusText) {
  int port = 0;
  host_.silent = SilentServer(&port);
  CString user = "joe", password = "pw", server = "localhost";
  CLoginAccount dlg(user, password, server, port, 390620, &host_, nullptr);
  // Another thread takes "StatusStringSemaphore" for a second (four dot
  // periods); the label is read without a message, as the dialog's thread
  // waits for the semaphore.
  std::thread holder;
  volatile LONG released = 0;
  bool took = false;
  std::string heldFirst, heldLast, after;
  std::vector<Step> steps{Until([](HWND d) { return Label(d).find("Logging") == 0; }),
                          At([&](HWND d) {
                            HWND label = GetDlgItem(d, IDC_ZWUTL_ACCOUNTSTATUS);
                            holder = std::thread([&, label] {
                              HANDLE lock = CLoginThread::OpenLoginSemaphore("StatusStringSemaphore");
                              took = lock && WaitForSingleObject(lock, 5000) == WAIT_OBJECT_0;
                              if (took) {
                                Sleep(150);  // a label change begun before the take ends
                                heldFirst = StoredText(label);
                                Sleep(1000);
                                heldLast = StoredText(label);
                                ReleaseSemaphore(lock, 1, nullptr);
                              }
                              if (lock) CloseHandle(lock);
                              InterlockedExchange(&released, 1);
                            });
                          }),
                          Until([&](HWND) { return released != 0; }),
                          Until([&](HWND d) { return Label(d) != heldLast; }),
                          At([&](HWND d) {
                            after = Label(d);
                            Click(d, IDCANCEL);
                          }),
                          Until([](HWND d) { return Label(d).find("Logging") == std::string::npos; }),
                          At([](HWND d) { Click(d, IDCANCEL); })};
  EXPECT_EQ(IDCANCEL, RunModal(dlg, steps));
  if (holder.joinable()) holder.join();
  ASSERT_TRUE(took);
  EXPECT_EQ(0u, heldFirst.find("Logging in to localhost")) << heldFirst;
  EXPECT_EQ(heldFirst, heldLast) << "no dot while the text is held";
  EXPECT_EQ(0u, after.find("Logging in to localhost")) << after;
  EXPECT_NE(heldLast, after) << "the dots go on once it is free";
  host_.CloseSilent();
}

}  // namespace zaccountstest
