// The attachment pool on a real form view: its window and columns in user
// and design mode, adding files against the slots' limits, shell drops,
// the messages it sends the form window, the local copies' names, the size
// texts and the keys, read back from the list and the recorded messages.
#include "attachpool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "attachfile.h"
#include "attachtest.h"
#include "symmain.h"
#include "tempfiles.h"

namespace attachpooltest {

using attachtest::AttachMessages;
using attachtest::MakeFile;
using attachtest::Text;

class AttachPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { host = std::make_unique<fieldhost::FieldHost>(); }
  void TearDown() override {
    for (AttachPoolSymbol* p : pools) {
      host->root->RemoveChild(p, TRUE);
      delete p;
    }
    host.reset();
    for (const std::string& f : temps) DeleteFileA(f.c_str());
  }
  // A pool of three slots (field ids 536870920...) with the given limits.
  AttachPoolSymbol* Pool(std::vector<unsigned> limits, const char* add = "&Add", const char* del = "&Delete",
                         const char* open = "&Open") {
    auto* pool = new AttachPoolSymbol(host->root, RECT{20, 20, 320, 140}, add, del, open, "&Save", nullptr,
                                      nullptr, nullptr);
    pool->SetIndex(host->root->GetChildCount() + 1);
    host->root->AddChild(pool);
    int slot = 0;
    for (unsigned limit : limits) {
      ++slot;
      pool->AddSlot(536870919 + slot, limit, 1, ("Slot " + std::to_string(slot)).c_str());
    }
    pools.push_back(pool);
    return pool;
  }
  std::vector<std::string> Boxes() const { return app.boxes; }

  attachtest::BoxApp app;
  std::unique_ptr<fieldhost::FieldHost> host;
  std::vector<AttachPoolSymbol*> pools;
  std::vector<std::string> temps;
};

TEST_F(AttachPoolTest, WindowColumnsAndDesignMode) {
  fieldhost::CreationStyles styles;
  AttachPoolSymbol* first = Pool({0, 0, 0});
  auto* titled = new AttachPoolSymbol(host->root, RECT{20, 150, 320, 250}, nullptr, nullptr, nullptr, nullptr,
                                      "Which", "Document", "How big");
  pools.push_back(titled);
  EXPECT_EQ(0x40B00005u, styles.styles[first->m_hWnd]);
  EXPECT_GE(first->GetDlgCtrlID(), 31052);
  EXPECT_EQ(first->GetDlgCtrlID() + 1, titled->GetDlgCtrlID());
  EXPECT_EQ(HWND(*host->view), ::GetParent(first->m_hWnd));
  EXPECT_TRUE(first->IsWindowVisible());
  EXPECT_EQ(7448u, first->GetViewCommand());
  // The window covers the bounds widened by two pixels.
  RECT r;
  first->GetWindowRect(&r);
  MapWindowPoints(nullptr, *host->view, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(18, r.left);
  EXPECT_EQ(322, r.right);
  EXPECT_TRUE(GetWindowLongA(first->m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  EXPECT_NE(nullptr, first->GetImageList(LVSIL_SMALL));
  EXPECT_EQ(0u, first->GetExtendedStyle() & LVS_EX_FLATSB);

  static const struct {
    int column;
    const char* plain;
    const char* titled;
  } kColumns[] = {{0, "File Name", "Document"}, {1, "File Size", "How big"}, {2, "Label", "Which"}};
  for (const auto& c : kColumns) {
    SCOPED_TRACE(c.column);
    char text[64] = "";
    LVCOLUMNA col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.pszText = text;
    col.cchTextMax = sizeof text;
    first->SendMessage(LVM_GETCOLUMNA, WPARAM(c.column), LPARAM(&col));
    EXPECT_STREQ(c.plain, text);
    EXPECT_EQ(80, col.cx);
    titled->SendMessage(LVM_GETCOLUMNA, WPARAM(c.column), LPARAM(&col));
    EXPECT_STREQ(c.titled, text);
  }
  EXPECT_EQ(3, first->GetItemCount());
  EXPECT_EQ("Slot 2", Text(first->GetItemText(1, 2)));
  EXPECT_EQ(1u, first->GetItemData(1));

  // Flat forms: flat scroll bars.
  SymbolSession::SetFlatLook(TRUE);
  AttachPoolSymbol* flat = Pool({0});
  SymbolSession::SetFlatLook(FALSE);
  EXPECT_EQ(DWORD(LVS_EX_FLATSB), flat->GetExtendedStyle() & LVS_EX_FLATSB);

  // The customize view: the definition's four columns, no files.
  host->root->m_mode = 1;
  AttachPoolSymbol* design = Pool({0, 0});
  EXPECT_EQ(4, design->GetColumnCount());
  EXPECT_EQ(4, Header_GetItemCount(design->GetHeaderCtrl()));
  EXPECT_EQ(40034u, design->GetViewCommand());
  EXPECT_FALSE(GetWindowLongA(design->m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  EXPECT_EQ(nullptr, design->GetImageList(LVSIL_SMALL));
  std::string file = MakeFile("design.txt", 10);
  attachtest::DropFiles(design->m_hWnd, {file}, POINT{5, 40});
  EXPECT_EQ("", Text(design->GetItemText(0, 0)));
  host->root->m_mode = 0;
}

TEST_F(AttachPoolTest, AddingAgainstLimits) {
  std::string folder = attachtest::MakeFolder("attachfolder");
  std::string missing = zqtest::ScratchPath("missing.txt");
  DeleteFileA(missing.c_str());
  static const struct {
    std::vector<unsigned> limits;
    size_t bytes;  // 0: the folder; 1: a missing file
    int result;
    int slot;  // the slot that takes the file, or -1
    const char* box;
  } kCases[] = {
      {{1000}, 1023, 0, 0, nullptr},  // whole kilobytes: 0 fits 1000
      {{2048, 4096}, 10000, 2, -1,
       "The size of the attachment is too large. Maximum size of available slot is 4.0K bytes."},
      {{1000}, 1500, 2, -1, "The size of the attachment is too large. Maximum size of available slot is 1000 bytes."},
      {{1024}, 1500, 0, 0, nullptr},  // a limit equal to the kilobyte size fits
      {{1000, 0}, 5000, 0, 1, nullptr},
      {{0}, 0, 2, -1, "You cannot attach a directory"},
      {{0}, 1, 2, -1, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.bytes << " bytes");
    AttachPoolSymbol* pool = Pool(c.limits);
    host->view->got.clear();
    app.boxes.clear();
    std::string path = c.bytes == 0 ? folder : c.bytes == 1 ? missing : MakeFile("add.txt", c.bytes);
    EXPECT_EQ(c.result, pool->AddFileToSlot(path.c_str(), -1, TRUE));
    if (c.bytes == 1) {
      ASSERT_EQ(1u, app.boxes.size());
      EXPECT_EQ(missing + " does not exist.", app.boxes[0]);
    } else if (c.box) {
      ASSERT_EQ(1u, app.boxes.size());
      EXPECT_EQ(c.box, app.boxes[0]);
    } else {
      EXPECT_TRUE(app.boxes.empty());
    }
    auto sent = AttachMessages(*host->view);
    if (c.slot >= 0) {
      ASSERT_EQ(1u, sent.size());
      EXPECT_EQ(UINT(WM_ATTACH_CHANGED), sent[0].msg);
      EXPECT_EQ(WPARAM(pool->m_hWnd), sent[0].wp);
      EXPECT_EQ(LPARAM(536870920 + c.slot), sent[0].lp);
      EXPECT_EQ("add.txt", Text(pool->GetItemText(c.slot, 0)));
      const AttachItems& s = pool->GetSlot(c.slot);
      EXPECT_EQ(int(c.bytes), s.originalSize);
      EXPECT_EQ(int(c.bytes), s.compressedSize);
      EXPECT_EQ(1, s.addedLocally);
      EXPECT_EQ(1, s.locationType);
      EXPECT_EQ(path, std::string(s.sourcePath));
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_FALSE(pool->HasAnyAttachment());
    }
  }
}

TEST_F(AttachPoolTest, ReplacingKeepsTheSlotUntilTheNewFileIsTaken) {
  AttachPoolSymbol* pool = Pool({1000});
  std::string small = MakeFile("small.txt", 100);
  std::string other = MakeFile("other.txt", 200);
  std::string big = MakeFile("big.txt", 5000);
  ASSERT_EQ(0, pool->AddFileToSlot(small.c_str(), -1, TRUE));
  host->view->got.clear();

  // Full: the first slot's replacement is offered; No keeps it.
  app.answers = {IDNO};
  EXPECT_EQ(2, pool->AddFileToSlot(other.c_str(), -1, TRUE));
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ("You have added the maximum number of attachments specified by the administrator.  Would you like to "
            "replace the first attachment?",
            app.boxes[0]);
  EXPECT_EQ(UINT(MB_YESNO | MB_ICONEXCLAMATION), app.types[0]);
  EXPECT_EQ("small.txt", Text(pool->GetItemText(0, 0)));
  // Without the confirm flag nothing is asked.
  EXPECT_EQ(2, pool->AddFileToSlot(other.c_str(), -1, FALSE));
  EXPECT_EQ(1u, app.boxes.size());

  // Yes, but the new file is too large for the slot: the old one stays and
  // the form window hears nothing.
  app.boxes.clear();
  app.answers = {IDYES};
  EXPECT_EQ(2, pool->AddFileToSlot(big.c_str(), -1, TRUE));
  ASSERT_EQ(2u, app.boxes.size());
  EXPECT_EQ("The size of the attachment is too large. Maximum size of available slot is 1000 bytes.", app.boxes[1]);
  EXPECT_EQ("small.txt", Text(pool->GetItemText(0, 0)));
  EXPECT_EQ("small.txt", std::string(pool->GetSlot(0).fileName));
  EXPECT_TRUE(AttachMessages(*host->view).empty());

  // Yes with a file that fits: slot 0 takes it, and the form is told once.
  app.boxes.clear();
  app.answers = {IDYES};
  EXPECT_EQ(0, pool->AddFileToSlot(other.c_str(), -1, TRUE));
  EXPECT_EQ(1u, app.boxes.size());
  EXPECT_EQ("other.txt", Text(pool->GetItemText(0, 0)));
  EXPECT_EQ(1u, AttachMessages(*host->view).size());

  // A named filled slot asks 40085 with both names; No keeps it.
  app.boxes.clear();
  app.answers = {IDNO};
  EXPECT_EQ(1, pool->AddFileToSlot(small.c_str(), 0, TRUE));
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ("Would you like to replace other.txt with small.txt?", app.boxes[0]);
  EXPECT_EQ("other.txt", Text(pool->GetItemText(0, 0)));
}

TEST_F(AttachPoolTest, Drops) {
  std::string a = MakeFile("a.txt", 10), b = MakeFile("b.txt", 20), c = MakeFile("c.txt", 30);
  std::string folder = attachtest::MakeFolder("dropfolder");

  // Three files on an empty area of a pool with two free slots.
  AttachPoolSymbol* pool = Pool({0, 0});
  RECT row;
  pool->GetItemRect(1, &row, LVIR_BOUNDS);
  POINT below{row.left + 5, row.bottom + 20};
  app.answers = {IDNO};
  attachtest::DropFiles(pool->m_hWnd, {a, b, c}, below);
  EXPECT_EQ("a.txt", Text(pool->GetItemText(0, 0)));
  EXPECT_EQ("b.txt", Text(pool->GetItemText(1, 0)));
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_NE(std::string::npos, app.boxes[0].find("replace the first attachment"));

  // Two files on a filled row: asked for each, the second wins.
  app.boxes.clear();
  host->view->got.clear();
  app.answers = {IDYES, IDYES};
  pool->GetItemRect(0, &row, LVIR_LABEL);
  attachtest::DropFiles(pool->m_hWnd, {b, c}, POINT{row.left + 2, row.top + 2});
  ASSERT_EQ(2u, app.boxes.size());
  EXPECT_EQ("Would you like to replace a.txt with b.txt?", app.boxes[0]);
  EXPECT_EQ("Would you like to replace b.txt with c.txt?", app.boxes[1]);
  EXPECT_EQ("c.txt", Text(pool->GetItemText(0, 0)));
  EXPECT_EQ(2u, AttachMessages(*host->view).size());

  // A folder in the middle: the files before it are added.
  AttachPoolSymbol* three = Pool({0, 0, 0});
  app.boxes.clear();
  attachtest::DropFiles(three->m_hWnd, {a, folder, b}, below);
  EXPECT_EQ("a.txt", Text(three->GetItemText(0, 0)));
  EXPECT_EQ("", Text(three->GetItemText(1, 0)));
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ("You cannot attach a directory", app.boxes[0]);
}

TEST_F(AttachPoolTest, MessagesToTheFormWindow) {
  AttachPoolSymbol* pool = Pool({0, 0});
  std::string a = MakeFile("msg.txt", 2000);
  ASSERT_EQ(0, pool->AddFileToSlot(a.c_str(), -1, TRUE));
  host->view->got.clear();

  SendMessageA(pool->m_hWnd, WM_CONTEXTMENU, WPARAM(pool->m_hWnd), MAKELPARAM(300, 200));
  EXPECT_TRUE(AttachMessages(*host->view).empty());  // posted
  fieldhost::Pump();
  auto got = AttachMessages(*host->view);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(UINT(WM_ATTACH_CONTEXT_MENU), got[0].msg);
  EXPECT_EQ(WPARAM(pool->m_hWnd), got[0].wp);
  EXPECT_EQ(MAKELPARAM(300, 200), got[0].lp);

  // Open: a copy of the slot, posted, with its local copy's name.
  host->view->got.clear();
  EXPECT_EQ(0, pool->OpenAttachmentWithShell(0));
  EXPECT_EQ(2, pool->OpenAttachmentWithShell(1));
  fieldhost::Pump();
  auto opened = attachtest::TakeCopies(*host->view, WM_ATTACH_OPEN);
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ("msg.txt", std::string(opened[0].fileName));
  EXPECT_EQ(fieldhost::TempPath("msg.txt"), std::string(opened[0].tempCopyPath));
  temps.push_back(std::string(opened[0].tempCopyPath));

  // Save to a folder: the slot's name inside it, sent.
  host->view->got.clear();
  std::string folder = attachtest::MakeFolder("savefolder");
  EXPECT_EQ(0, pool->SaveAttachment(0, folder.c_str()));
  auto saved = attachtest::TakeCopies(*host->view, WM_ATTACH_SAVE);
  ASSERT_EQ(1u, saved.size());
  EXPECT_EQ(folder + "\\msg.txt", std::string(saved[0].saveTargetPath));
  EXPECT_EQ(2, pool->SaveAttachment(1, folder.c_str()));
  // An existing target asks first; No saves nothing.
  std::string existing = MakeFile("exists.txt", 1);
  app.answers = {IDNO};
  EXPECT_EQ(1, pool->SaveAttachment(0, existing.c_str()));
  EXPECT_EQ(existing + " already exists.\nDo you want to replace it?", app.boxes.back());

  // Delete: the slot empties, its row stays blank, the form is told.
  host->view->got.clear();
  EXPECT_EQ(0, pool->DeleteAttachment(0));
  EXPECT_EQ(2, pool->DeleteAttachment(0));
  got = AttachMessages(*host->view);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(UINT(WM_ATTACH_CHANGED), got[0].msg);
  EXPECT_EQ(LPARAM(536870920), got[0].lp);
  EXPECT_EQ(2, pool->GetItemCount());
  EXPECT_EQ("", Text(pool->GetItemText(0, 0)));
  EXPECT_EQ("", Text(pool->GetItemText(0, 1)));
}

TEST_F(AttachPoolTest, LocalCopyNames) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string t(temp);
  for (const char* leaf : {"a.txt", "a1.txt", "noext", "1."}) DeleteFileA((t + leaf).c_str());
  AttachPoolSymbol* pool = Pool({0, 0, 0});
  pool->SetSlotValue(536870920, "a.txt", 5, 5, 1, "C:\\server\\a.txt", FALSE);
  pool->SetSlotValue(536870921, "a.txt", 5, 5, 1, "C:\\server\\other\\a.txt", FALSE);
  pool->SetSlotValue(536870922, "noext", 5, 5, 1, "C:\\server\\noext", TRUE);
  EXPECT_EQ(0, pool->OpenAttachmentWithShell(0));
  EXPECT_EQ(0, pool->OpenAttachmentWithShell(0));
  EXPECT_EQ(0, pool->OpenAttachmentWithShell(1));
  fieldhost::Pump();
  auto opened = attachtest::TakeCopies(*host->view, WM_ATTACH_OPEN);
  ASSERT_EQ(3u, opened.size());
  EXPECT_EQ(t + "a.txt", std::string(opened[0].tempCopyPath));
  EXPECT_EQ(t + "a.txt", std::string(opened[1].tempCopyPath));
  EXPECT_EQ(t + "a1.txt", std::string(opened[2].tempCopyPath));
  // The copies are made at once, exclusively, and the application deletes
  // them at its end.
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((t + "a1.txt").c_str()));
  EXPECT_GE(GetTemporaryFiles()->GetFiles().GetCount(), 2);

  // A name without a dot: the numbered names are the number and a dot.
  std::ofstream(t + "noext") << "taken";
  EXPECT_EQ(0, pool->OpenAttachmentWithShell(2));
  fieldhost::Pump();
  opened = attachtest::TakeCopies(*host->view, WM_ATTACH_OPEN);
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ(t + "1.", std::string(opened[0].tempCopyPath));

  // A value already in the temporary folder opens through itself.
  std::string inTemp = t + "shown.doc";
  pool->SetSlotValue(536870922, "shown.doc", 5, 5, 1, inTemp.c_str(), TRUE);
  EXPECT_EQ(inTemp, std::string(pool->GetSlot(2).tempCopyPath));
  EXPECT_EQ(0, pool->OpenAttachmentWithShell(2));
  fieldhost::Pump();
  opened = attachtest::TakeCopies(*host->view, WM_ATTACH_OPEN);
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ(inTemp, std::string(opened[0].tempCopyPath));
  for (const char* leaf : {"a.txt", "a1.txt", "noext", "1."}) temps.push_back(t + leaf);
}

TEST_F(AttachPoolTest, EveryCopyNameTakenFailsTheOpen) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string t(temp);
  std::vector<std::string> taken{t + "full.log"};
  for (int n = 1; n < 100; ++n) taken.push_back(t + "full" + std::to_string(n) + ".log");
  for (const std::string& f : taken) std::ofstream(f) << "mine";
  temps = taken;
  AttachPoolSymbol* pool = Pool({0});
  pool->SetSlotValue(536870920, "full.log", 4, 4, 1, "C:\\server\\full.log", TRUE);
  EXPECT_EQ(1, pool->OpenAttachmentWithShell(0));
  fieldhost::Pump();
  EXPECT_TRUE(attachtest::TakeCopies(*host->view, WM_ATTACH_OPEN).empty());
  ASSERT_EQ(1u, app.boxes.size());
  EXPECT_EQ("File Write Error", app.boxes[0]);
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((t + "full100.log").c_str()));
  // Nobody's file was overwritten.
  std::ifstream in(t + "full7.log");
  std::string content;
  in >> content;
  EXPECT_EQ("mine", content);
}

TEST_F(AttachPoolTest, ShownValuesTakeIconsByExtensionOnly) {
  std::string probe = fieldhost::TempPath("zqiconprobe.xyz");
  DeleteFileA(probe.c_str());
  AttachPoolSymbol* pool = Pool({0, 0});
  int images = ImageList_GetImageCount(pool->GetImageList(LVSIL_NORMAL));
  pool->SetSlotValue(536870920, "zqiconprobe.xyz", 2048, 2048, 1, "C:\\server\\zqiconprobe.xyz", TRUE);
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(probe.c_str()));
  EXPECT_EQ(images + 1, ImageList_GetImageCount(pool->GetImageList(LVSIL_NORMAL)));
  EXPECT_EQ("zqiconprobe.xyz", Text(pool->GetItemText(0, 0)));
  EXPECT_EQ("3 KB", Text(pool->GetItemText(0, 1)));
  // A slot without a path is emptied by the refresh.
  EXPECT_EQ("", Text(pool->GetItemText(1, 0)));
}

TEST_F(AttachPoolTest, ServerNamesMakeSafeLocalNames) {
  static const struct {
    const char* server;
    const char* local;
  } kCases[] = {
      {"..\\..\\evil.txt", "evil.txt"}, {"dir/sub/x.doc", "x.doc"}, {"c:stream.txt", "cstream.txt"},
      {"CON.txt", "_CON.txt"},          {"com1", "_com1"},          {"a\x01\x1f" "b.txt", "ab.txt"},
      {"CONSOLE.txt", "CONSOLE.txt"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.server);
    EXPECT_STREQ(c.local, SafeAttachFileName(c.server));
  }
}

TEST_F(AttachPoolTest, ClearsSizesAndKeys) {
  AttachPoolSymbol* pool = Pool({0, 0});
  pool->SetSlotValue(536870920, "x.txt", 10, 10, 1, "C:\\x.txt", FALSE);
  // ClearPoolValues empties 2999999 and keeps 3000000.
  auto* ranged = new AttachPoolSymbol(host->root, RECT{20, 150, 320, 250}, "a", "d", "o", "s", nullptr, nullptr,
                                      nullptr);
  pools.push_back(ranged);
  ranged->AddSlot(2999999, 0, 1, "low");
  ranged->AddSlot(3000000, 0, 1, "global");
  ranged->SetSlotValue(2999999, "l.txt", 1, 1, 1, "C:\\l.txt", FALSE);
  ranged->SetSlotValue(3000000, "g.txt", 1, 1, 1, "C:\\g.txt", FALSE);
  host->view->got.clear();
  ranged->ClearValue();
  EXPECT_EQ("", Text(ranged->GetItemText(0, 0)));
  EXPECT_EQ("g.txt", Text(ranged->GetItemText(1, 0)));
  EXPECT_TRUE(AttachMessages(*host->view).empty());

  static const struct {
    size_t bytes;
    const char* text;
  } kSizes[] = {{0, "0 KB"}, {1, "1 KB"}, {1023, "1 KB"}, {1024, "2 KB"}, {5000, "5 KB"}};
  for (const auto& c : kSizes) {
    SCOPED_TRACE(c.bytes);
    pool->DeleteAttachment(1);
    std::string file = MakeFile("size.bin", c.bytes);
    ASSERT_EQ(0, pool->AddFileToSlot(file.c_str(), 1, TRUE));
    EXPECT_EQ(c.text, Text(pool->GetItemText(1, 1)));
  }

  // Empty labels switch Insert, Delete and the double-click off.
  AttachPoolSymbol* dead = Pool({0}, "", "", "");
  std::string file = MakeFile("dead.txt", 3);
  ASSERT_EQ(0, dead->AddFileToSlot(file.c_str(), -1, TRUE));
  dead->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  host->view->got.clear();
  SendMessageA(dead->m_hWnd, WM_KEYUP, VK_DELETE, 0xC0000001);
  SendMessageA(dead->m_hWnd, WM_KEYUP, VK_INSERT, 0xC0000001);
  NMHDR hdr{dead->m_hWnd, UINT_PTR(dead->GetDlgCtrlID()), UINT(NM_DBLCLK)};
  SendMessageA(*host->view, WM_NOTIFY, hdr.idFrom, LPARAM(&hdr));
  fieldhost::Pump();
  EXPECT_EQ("dead.txt", Text(dead->GetItemText(0, 0)));
  EXPECT_TRUE(AttachMessages(*host->view).empty());
  // With labels they work.
  pool->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  SendMessageA(*host->view, WM_NOTIFY, WPARAM(pool->GetDlgCtrlID()),
               LPARAM(&(hdr = NMHDR{pool->m_hWnd, UINT_PTR(pool->GetDlgCtrlID()), UINT(NM_DBLCLK)})));
  SendMessageA(pool->m_hWnd, WM_KEYUP, VK_DELETE, 0xC0000001);
  fieldhost::Pump();
  EXPECT_EQ(1u, attachtest::TakeCopies(*host->view, WM_ATTACH_OPEN).size());
  EXPECT_EQ("", Text(pool->GetItemText(1, 0)));
  temps.push_back(fieldhost::TempPath("size.bin"));

  // F10 asks for the menu only when pressed or released alone.
  static const struct {
    UINT msg;
    UINT flags;
    bool menu;
  } kF10[] = {{WM_SYSKEYDOWN, 0x0044, true}, {WM_SYSKEYUP, 0xC044, true}, {WM_SYSKEYDOWN, 0x2044, false},
              {WM_SYSKEYUP, 0x4044, false}};
  for (const auto& c : kF10) {
    SCOPED_TRACE(c.flags);
    host->view->got.clear();
    SendMessageA(dead->m_hWnd, c.msg, VK_F10, LPARAM(c.flags) << 16 | 1);
    fieldhost::Pump();
    auto got = AttachMessages(*host->view);
    ASSERT_EQ(c.menu ? 1u : 0u, got.size());
    if (c.menu) {
      POINT corner{0, 0};
      ClientToScreen(dead->m_hWnd, &corner);
      EXPECT_EQ(MAKELPARAM(corner.x, corner.y), got[0].lp);
    }
  }
}

TEST_F(AttachPoolTest, AddCommandAndScreenshot) {
  AttachPoolSymbol* pool = Pool({0, 0, 4096});
  // The Add command opens the file dialog; cancelling changes nothing.
  {
    attachtest::CancelDialog cancel("Add Attachment");
    SendMessageA(pool->m_hWnd, WM_KEYUP, VK_INSERT, 0xC0000001);
    EXPECT_TRUE(cancel.seen);
  }
  EXPECT_FALSE(pool->HasAnyAttachment());
  for (const char* name : {"report.txt", "notes.doc", "picture.bmp"})
    ASSERT_EQ(0, pool->AddFileToSlot(MakeFile(name, strlen(name) * 300).c_str(), -1, TRUE));
  // Every slot full, no selection: Yes to 40086, then a cancelled dialog
  // leaves slot 0 as it was.
  app.answers = {IDYES};
  {
    attachtest::CancelDialog cancel("Add Attachment");
    pool->AddAttachment(-1);
    EXPECT_TRUE(cancel.seen);
  }
  EXPECT_EQ("report.txt", Text(pool->GetItemText(0, 0)));
  pool->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_TRUE(pool->HasSelectedAttachment());
  ::RedrawWindow(*host->view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  fieldhost::Pump();
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(*host->view, "attachpool.bmp", &colours));
  EXPECT_GT(colours, 2);
}

// The customize view's width match and a new pool's default layout: the
// width never below the minimum, only part 1 sizes, the window follows.
TEST_F(AttachPoolTest, WidthMatchAndDefaultLayout) {
  AttachPoolSymbol* pool = Pool({0});
  const RECT start{20, 20, 320, 140};
  const int minWidth = pool->GetMinWidth(), minHeight = pool->GetMinHeight();
  ASSERT_GT(minWidth, 0);
  ASSERT_GT(minHeight, 0);
  static const attachtest::WidthCase kCases[] = {
      {"below the minimum", 1, -10, true, 0, true},   {"at the minimum", 1, 0, true, 0, true},
      {"just above the minimum", 1, 1, true, 1, true}, {"wider", 1, 400, false, 400, false},
      {"part 0 keeps the bounds", 0, 150, false, 300, false}, {"width 0 changes nothing", 1, 0, false, 300, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    pool->SetBounds(start, FALSE);
    const int size = c.sizeFromMin ? minWidth + c.size : c.size;
    const int want = c.widthFromMin ? minWidth + c.width : c.width;
    EXPECT_TRUE(pool->MatchSize(c.part, size, FALSE));
    EXPECT_EQ(300, pool->Width());  // a check alone moves nothing
    EXPECT_TRUE(pool->MatchSize(c.part, size, TRUE));
    EXPECT_EQ(want, pool->Width());
    EXPECT_EQ(20, pool->GetBoundsRect().left);
    EXPECT_EQ(120, pool->Height());
    EXPECT_EQ(want, pool->GetPartSize(1));
    EXPECT_EQ(0, pool->GetPartSize(0));
    RECT r;
    pool->GetWindowRect(&r);
    EXPECT_EQ(want + 4, r.right - r.left);
  }
  // Beyond the form's edge the match is refused and nothing moves.
  pool->SetBounds(start, FALSE);
  EXPECT_FALSE(pool->MatchSize(1, 100000, TRUE));
  EXPECT_EQ(300, pool->Width());

  // Default layout: two minimum widths (two probes and four spaces) at
  // least, one minimum height without a height; no layout rectangles.
  static const struct {
    RECT bounds;
    int width, height;  // 0: twice the minimum width, the minimum height
  } kLayouts[] = {{{30, 40, 35, 40}, 0, 0}, {{30, 40, 35, 70}, 0, 30}, {{30, 40, 900, 40}, 870, 0},
                  {{30, 40, 900, 90}, 870, 50}};
  for (const auto& l : kLayouts) {
    SCOPED_TRACE(l.bounds.right * 1000 + l.bounds.bottom);
    pool->SetBounds(l.bounds, FALSE);
    pool->SetLabelRect(RECT{1, 2, 3, 4});
    pool->SetDataRect(RECT{1, 2, 3, 4});
    const RECT got = pool->AutoSize(FALSE);
    EXPECT_TRUE(EqualRect(&got, &pool->GetBoundsRect()));
    EXPECT_EQ(30, got.left);
    EXPECT_EQ(40, got.top);
    EXPECT_EQ(30 + (l.width ? l.width : 2 * minWidth), got.right);
    EXPECT_EQ(l.height ? l.height : minHeight, got.bottom - got.top);
    EXPECT_TRUE(IsRectEmpty(&pool->GetLabelRect()));
    EXPECT_TRUE(IsRectEmpty(&pool->GetDataRect()));
    RECT w;
    pool->GetWindowRect(&w);
    MapWindowPoints(nullptr, *host->view, reinterpret_cast<POINT*>(&w), 2);
    EXPECT_EQ(got.right + 2, w.right);
    EXPECT_EQ(got.bottom + 2, w.bottom);
  }
}

}  // namespace attachpooltest
