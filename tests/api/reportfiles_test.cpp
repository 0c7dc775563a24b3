// Report files of active-link actions end to end against the stateful test
// server: a local report file is sent behind the marker of the next free
// support-file number and goes up once the active link is stored; a line
// that drops support file n loses its marker and the file is deleted; a
// refused store sends no file; a file that cannot be read, or a failed
// upload, leaves the stored active link with warnings. The caller's texts
// are always put back.
#include <cstdio>
#include <vector>

#include "stateapi.h"

namespace reportfilestest {

std::string ReportLine(const std::string &operation, const std::string &file, const char *drop = nullptr) {
  std::string line = "Report: \x01" "21=" + operation + "\x01" "22=" + file;
  if (drop) line += std::string("\x01" "30=") + drop;
  return line;
}

std::string TempReport(const char *body) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  std::string path = std::string(dir) + "zqreport-" + std::to_string(GetCurrentProcessId()) + ".rep";
  FILE *f = fopen(path.c_str(), "wb");
  fputs(body, f);
  fclose(f);
  return path;
}

ZQActiveLinkActionStruct MacroAction(std::string *text) {
  ZQActiveLinkActionStruct action{};
  action.action = ZQACTIVE_LINK_ACTION_MACRO;
  strcpy(action.u.macro.macroName, "m");
  action.u.macro.macroText = text->data();
  return action;
}

class ReportFilesTest : public StateApiTest {
 protected:
  void StartWith(const char *extra = "") { Start(std::string("form Alpha\n") + extra); }
  void TearDown() override {
    if (!file_.empty()) DeleteFileA(file_.c_str());
    StateApiTest::TearDown();
  }
  // One run-macro action with the text.
  int Create(const char *name, std::string *text, Status *status) {
    ZQActiveLinkActionStruct action = MacroAction(text);
    ZQActiveLinkActionList actions{1, &action};
    int result = ZQCreateActiveLink(&control_, name, 0, nullptr, nullptr, 1, nullptr, nullptr, 1, nullptr, &actions,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, status);
    EXPECT_EQ(action.u.macro.macroText, text->data());
    return result;
  }
  std::string StoredText(const char *name) {
    ZQActiveLinkActionList actions{};
    ZQAccessNameType owner, changed;
    Status status;
    EXPECT_LT(ZQGetActiveLink(&control_, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              &actions, nullptr, nullptr, nullptr, owner, changed, nullptr, nullptr, &status),
              2)
        << status.First();
    std::string text = actions.numItems ? actions.items[0].u.macro.macroText : "?";
    FreeZQActiveLinkActionList(&actions, FALSE);
    return text;
  }
  std::vector<ZQInternalId> SupportFiles(const char *name) {
    ZQInternalIdList ids{};
    Status status;
    EXPECT_EQ(ZQGetListSupportFile(&control_, 1, name, 0, 0, &ids, &status), 0) << status.First();
    std::vector<ZQInternalId> out(ids.items, ids.items + ids.numItems);
    FreeZQInternalIdList(&ids, FALSE);
    return out;
  }

  std::string file_;
};

TEST_F(ReportFilesTest, LocalFileGoesUpUnderTheNextNumber) {
  StartWith();
  file_ = TempReport("report body");
  // The first line is a report line too; a marker of file 3 makes the new
  // file number 4; item 21 of 1 names no file to send.
  const std::string original = ReportLine("2", "!3!D:\\old.rep") + "\n" + ReportLine("2", file_) + "\n" +
                               ReportLine("1", "C:\\skip.rep") + "\n";
  std::string text = original;
  Status status;
  ASSERT_LT(Create("AL", &text, &status), 2) << status.First();
  EXPECT_EQ(text, original);
  EXPECT_EQ(StoredText("AL"), ReportLine("2", "!3!D:\\old.rep") + "\n" + ReportLine("2", "!4!" + file_) + "\n" +
                                  ReportLine("1", "C:\\skip.rep") + "\n");
  EXPECT_EQ(SupportFiles("AL"), std::vector<ZQInternalId>{4});
}

TEST_F(ReportFilesTest, DroppedMarkerDeletesTheFileAfterStoring) {
  StartWith();
  file_ = TempReport("old");
  std::string plain = "no report";
  Status status;
  ASSERT_LT(Create("AL", &plain, &status), 2);
  FILE *f = fopen(file_.c_str(), "rb");
  ASSERT_EQ(ZQSetSupportFile(&control_, 1, "AL", 0, 3, f, &status), 0) << status.First();
  fclose(f);
  ASSERT_EQ(SupportFiles("AL"), std::vector<ZQInternalId>{3});

  std::string text = "x\n" + ReportLine("2", "!3!C:\\r\\a.rep", "1");
  const std::string original = text;
  ZQActiveLinkActionStruct action = MacroAction(&text);
  ZQActiveLinkActionList actions{1, &action};
  ASSERT_LT(ZQSetActiveLink(&control_, "AL", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, &actions, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            2)
      << status.First();
  EXPECT_EQ(action.u.macro.macroText, text.data());
  EXPECT_EQ(text, original);
  EXPECT_EQ(StoredText("AL"), "x\n" + ReportLine("2", "C:\\r\\a.rep", "1"));
  EXPECT_TRUE(SupportFiles("AL").empty());
}

TEST_F(ReportFilesTest, RefusedStoreSendsNoFile) {
  StartWith();
  file_ = TempReport("body");
  std::string plain = "first";
  Status status;
  ASSERT_LT(Create("AL", &plain, &status), 2);
  const std::string original = ReportLine("2", file_);
  std::string text = original;
  EXPECT_EQ(Create("AL", &text, &status), 2);
  EXPECT_EQ(text, original);
  EXPECT_TRUE(SupportFiles("AL").empty());
  EXPECT_EQ(StoredText("AL"), "first");
}

// What cannot go up leaves the active link stored, with warnings. Every
// upload this server gets is refused.
TEST_F(ReportFilesTest, FilesThatCannotGoUpWarn) {
  StartWith("fail 69 8000\n");
  file_ = TempReport("body");
  const struct {
    const char *what, *name;
    std::string path;
    int32_t warning;
  } kCases[] = {
      {"missing file", "AL1", "C:\\r\\a.rep", 450},
      {"a device, not a file", "AL2", "CON", 450},
      {"upload refused", "AL3", file_, 451},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    std::string text = ReportLine("2", c.path);
    Status status;
    EXPECT_EQ(Create(c.name, &text, &status), 1);
    EXPECT_TRUE(status.Has(c.warning)) << status.First();
    ASSERT_GT(status.numItems, 0u);
    EXPECT_EQ(status.items[0].messageType, 1u);
    if (c.warning == 450) {
      std::string appended;
      for (uint32_t i = 0; i < status.numItems; i++)
        if (status.items[i].messageNum == 450 && status.items[i].appendedText)
          appended = status.items[i].appendedText;
      EXPECT_NE(appended.find(c.path), std::string::npos) << appended;
    } else {
      EXPECT_TRUE(status.Has(8000));
    }
    EXPECT_EQ(StoredText(c.name), ReportLine("2", "!1!" + c.path));
    if (c.warning == 450) {
      EXPECT_TRUE(SupportFiles(c.name).empty());
    }
  }
}

TEST_F(ReportFilesTest, WarningsHaveTheirTexts) {
  StartWith();
  for (int32_t number : {450, 451}) {
    SCOPED_TRACE(number);
    char *text = ZQGetTextForErrorMessage(number);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text).find("not in catalog"), std::string::npos) << text;
    ZQFree(text);
  }
}

}  // namespace reportfilestest
