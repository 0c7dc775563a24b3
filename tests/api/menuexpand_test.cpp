// Menus expanded through ZQExpandCharMenu against the stateful test server:
// a menu file on the client's disk, a missing one, one whose lines cannot
// nest, files kept on the server under their localized names, read through
// a temporary file that does not outlive the call; server-side menus (also
// one that comes back as a query menu), data-dictionary menus and SQL menus
// (the signed command the server runs, the tree of its rows).
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <sstream>
#include <string>
#include <vector>

#include "stateapi.h"
#include "mbutil.h"
#include "menudescribe.h"
#include "zqapi.h"
#include "zqcrypt.h"

namespace menuexpandtest {

// How many temporary menu copies the temporary folder holds.
int TemporaryCopies() {
  char folder[MAX_PATH + 1];
  GetTempPathA(sizeof folder, folder);
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((std::string(folder) + "TempZQCharMenu_*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return 0;
  int n = 1;
  while (FindNextFileA(h, &found)) ++n;
  FindClose(h);
  return n;
}

// Procedure 45 calls in the log, in order.
std::vector<std::string> FileCalls(const TestServer &server) {
  std::vector<std::string> calls;
  std::istringstream log(server.CallLog());
  for (std::string line; std::getline(log, line);) {
    unsigned prog, vers, proc;
    if (sscanf(line.c_str(), "%u %u %u", &prog, &vers, &proc) == 3 && proc == 45) calls.push_back(line);
  }
  return calls;
}

class MenuFileTest : public StateApiTest {
 protected:
  int Expand(uint32_t location, const std::string &name, std::string *tree) {
    ZQCharMenuStruct menu{};
    menu.menuType = ZQCHAR_MENU_FILE;
    menu.u.menuFile.fileLocation = location;
    menu.u.menuFile.filename = const_cast<char *>(name.c_str());
    return Expand(menu, tree);
  }
  int Expand(const ZQCharMenuStruct &menu, std::string *tree) {
    ZQCharMenuStruct out{};
    status_.Clear();
    int r = ZQExpandCharMenu(&control_, const_cast<ZQCharMenuStruct *>(&menu), &out, &status_);
    *tree = DescribeMenu(out);
    FreeZQCharMenuStruct(&out, FALSE);
    return r;
  }
  std::string WriteFile(const char *name, const std::string &text) {
    char folder[MAX_PATH + 1];
    GetTempPathA(sizeof folder, folder);
    std::string path = std::string(folder) + name;
    FILE *f = fopen(path.c_str(), "wb");
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    written_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const std::string &p : written_) DeleteFileA(p.c_str());
    StateApiTest::TearDown();
  }
  std::vector<std::string> written_;
};

TEST_F(MenuFileTest, ClientFiles) {
  Start("form F\nfield 1 char Request ID\n");
  std::string tree;
  static const struct {
    const char *name, *text;
    int result, message;
    const char *tree;
  } kCases[] = {
      {"zqmenu_colours.txt", "Red\n\tDark red\nBlue\n", 0, 0, "Red{Dark red[Dark red]} Blue[Blue]"},
      {"zqmenu_values.txt", "# answers\r\nYes\\1\r\nMaybe\r\n", 0, 0, "Yes[1] Maybe[Maybe]"},
      {"zqmenu_indented.txt", "\tRed\nBlue\n", 2, 130, "type 0"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    std::string path = WriteFile(c.name, c.text);
    EXPECT_EQ(Expand(ZQMENU_FILE_CLIENT, path, &tree), c.result);
    EXPECT_EQ(tree, c.tree);
    if (c.message) {
      ASSERT_EQ(status_.numItems, 1u);
      EXPECT_EQ(status_.items[0].messageNum, c.message);
      EXPECT_STREQ(status_.items[0].appendedText, path.c_str());
    }
  }
  // A line far longer than a read is one item.
  std::string longLine(1000, 'x');
  std::string path = WriteFile("zqmenu_long.txt", longLine + "\nShort\n");
  EXPECT_EQ(Expand(ZQMENU_FILE_CLIENT, path, &tree), 0);
  EXPECT_EQ(tree, std::string(254, 'x') + "[" + std::string(255, 'x') + "] Short[Short]");

  EXPECT_EQ(Expand(ZQMENU_FILE_CLIENT, "Z:\\no\\such\\menu.txt", &tree), 2);
  EXPECT_EQ(tree, "type 0");
  ASSERT_GE(status_.numItems, 1u);
  EXPECT_EQ(status_.items[0].messageNum, 67);
  std::string appended = status_.items[0].appendedText ? status_.items[0].appendedText : "";
  EXPECT_NE(appended.find("Z:\\no\\such\\menu.txt"), std::string::npos) << appended;
}

TEST_F(MenuFileTest, ServerFilesUnderLocalizedNames) {
  Start(FirstContactInfo(true) + "form F\nfield 1 char Request ID\n"
        "serverfile menu.fr Rouge\\n\\x09Rouge fonce\\nBleu\\\\1\\n\n"
        "serverfile plain Only\\n\n",
        nullptr, SessionScriptServingInfo());
  strcpy(control_.locale, "fr_FR.ISO8859-1");
  int before = TemporaryCopies();
  std::string tree;
  EXPECT_EQ(Expand(ZQMENU_FILE_SERVER, "menu", &tree), 0) << status_.numItems;
  EXPECT_EQ(tree, "Rouge{Rouge fonce[Rouge fonce]} Bleu[1]");
  std::vector<std::string> calls = FileCalls(server_);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].find(NameHex("menu.fr_FR")), std::string::npos);
  EXPECT_NE(calls[1].find(NameHex("menu.fr")), std::string::npos);
  EXPECT_EQ(TemporaryCopies(), before);

  // The plain name last; its failure is the one reported.
  EXPECT_EQ(Expand(ZQMENU_FILE_SERVER, "plain", &tree), 0);
  EXPECT_EQ(tree, "Only[Only]");
  EXPECT_EQ(FileCalls(server_).size(), 5u);
  EXPECT_EQ(Expand(ZQMENU_FILE_SERVER, "missing", &tree), 2);
  EXPECT_EQ(tree, "type 0");
  EXPECT_EQ(FileCalls(server_).size(), 8u);
  EXPECT_EQ(status_.numItems, 1u);
  EXPECT_EQ(TemporaryCopies(), before);
}

TEST_F(MenuFileTest, ServerFilesWithoutLocalization) {
  Start(FirstContactInfo(false) + "form F\nfield 1 char Request ID\nserverfile menu A\\nB\\n\nserverfile menu.fr Rouge\\n\n",
        nullptr, SessionScriptServingInfo());
  strcpy(control_.locale, "fr_FR");
  std::string tree;
  EXPECT_EQ(Expand(ZQMENU_FILE_SERVER, "menu", &tree), 0);
  EXPECT_EQ(tree, "A[A] B[B]");
  EXPECT_EQ(FileCalls(server_).size(), 1u);
}

TEST_F(MenuFileTest, MenusTheServerExpands) {
  Start("form Items\nfield 1 char Request ID\nfield 8 char Short\nentry\n8 Apple\nentry\n8 Pear\n"
        "form Other\nfield 1 char Request ID\n"
        "menu Colours\nitem Red=r\nsubmenu More\nitem Blue=b\nend\n"
        "querymenu Fruit Items 8 1\n");
  std::string tree;
  ZQCharMenuStruct ss{};
  ss.menuType = ZQCHAR_MENU_SS;
  strcpy(ss.u.menuSS.menuName, "Colours");
  EXPECT_EQ(Expand(ss, &tree), 0) << status_.numItems;
  EXPECT_EQ(tree, "Red[r] More{Blue[b]}");
  // Answered with a query menu, which runs here.
  strcpy(ss.u.menuSS.menuName, "Fruit");
  EXPECT_EQ(Expand(ss, &tree), 0);
  EXPECT_EQ(tree, "Apple[000000000000001] Pear[000000000000002]");
  strcpy(ss.u.menuSS.menuName, "Missing");
  EXPECT_EQ(Expand(ss, &tree), 2);
  EXPECT_EQ(status_.First(), 8808);

  ZQCharMenuStruct dd = FormDictionaryMenu();
  EXPECT_EQ(Expand(dd, &tree), 0) << status_.numItems;
  EXPECT_EQ(tree, "Items[Items] Other[Other]");
}

// The command as the server must receive it: "+", the password scrambled
// with the command's seed (or blanks) and the command.
std::string Signed(const char *password, const char *command) {
  char block[31] = {};
  if (*password) {
    strcpy(block, password);
    ScrambleSecret(uint32_t(AccumulateAsciiForStr(command)), block);
  } else {
    memset(block, ' ', 30);
  }
  return std::string("+") + block + command;
}

TEST_F(MenuFileTest, SqlMenusBecomeTheTreeOfTheirRows) {
  Start("form F\nfield 1 char Request ID\n"
        "sqlrow char A|char X|integer 1\nsqlrow char A|char Y|integer 2\nsqlrow char B|char |integer 3\n"
        "sqlrow char B|char |integer 3\n");
  static const struct {
    const char *password, *command;
    int32_t labels[5], value;
    const char *tree;
  } kCases[] = {
      {"pw", "select a, b, c from t", {1, 2, 0, 0, 0}, 3, "A{X[1] Y[2]} B[3]"},
      {"", "select a, b, c from t", {1, 2, 0, 0, 0}, 3, "A{X[1] Y[2]} B[3]"},
      {"pw", "+already signed", {1, 0, 0, 0, 0}, 3, "A[1] A[2] B[3]"},
      {"pw", "select b", {2, 0, 0, 0, 0}, 1, "X[A] Y[A] [B]"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.password) + " " + c.command);
    strcpy(control_.password, c.password);
    ZQCharMenuStruct menu{};
    menu.menuType = ZQCHAR_MENU_SQL;
    strcpy(menu.u.menuSQL.server, "@");
    menu.u.menuSQL.sqlCommand = const_cast<char *>(c.command);
    memcpy(menu.u.menuSQL.labelIndex, c.labels, sizeof c.labels);
    menu.u.menuSQL.valueIndex = c.value;
    std::string tree;
    EXPECT_EQ(Expand(menu, &tree), 0) << status_.First();
    EXPECT_EQ(tree, c.tree);
    std::vector<std::string> sent = server_.OutputLines("59 max 0 count 0 ");
    ASSERT_FALSE(sent.empty());
    const std::string want = c.command[0] == '+' ? c.command : Signed(c.password, c.command);
    EXPECT_EQ(sent.back(), want);
    if (*c.password) {
      EXPECT_EQ(sent.back().find(c.password, 1), std::string::npos);
    }
  }
}

TEST_F(MenuFileTest, SqlMenuFailures) {
  Start("form F\nfield 1 char Request ID\nfail 59 552 1\n");
  ZQCharMenuStruct menu{};
  menu.menuType = ZQCHAR_MENU_SQL;
  strcpy(menu.u.menuSQL.server, "@");
  menu.u.menuSQL.sqlCommand = const_cast<char *>("select a");
  menu.u.menuSQL.labelIndex[0] = 1;
  menu.u.menuSQL.valueIndex = 1;
  std::string tree;
  // A refused statement fails the expansion and leaves no menu.
  EXPECT_EQ(Expand(menu, &tree), 2);
  EXPECT_EQ(tree, "type 0");
  EXPECT_EQ(status_.First(), 552);
  // No rows: a menu of no type.
  EXPECT_EQ(Expand(menu, &tree), 0);
  EXPECT_EQ(tree, "type 0");
  EXPECT_EQ(server_.OutputLines("59 ").size(), 2u);
}

}  // namespace menuexpandtest
