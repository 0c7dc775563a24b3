// Saving a log window always writes rich text under a ".rtf" name, and
// opening chooses rich or plain text by the file's name.
#include "ZQLogDisplayDoc.h"
#include "logtest.h"

namespace savetest {

TEST(RtfName, CutsTheFileNameAtItsFirstDot) {
  static const struct {
    const char* in;
    const char* out;
  } kCases[] = {
      {"C:\\logs\\arlog.log", "C:\\logs\\arlog.rtf"},
      {"C:\\logs\\a.b.log", "C:\\logs\\a.rtf"},
      {"C:\\my.logs\\arlog", "C:\\my.logs\\arlog.rtf"},
      {"C:\\my.logs\\x.rtf", "C:\\my.logs\\x.rtf"},
      {"arlog", "arlog.rtf"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(std::string(RtfName(c.in)), c.out);
  }
}

class SaveTest : public LogDisplayTest {
 protected:
  // Opens `name` in this test's folder through Open Log File.
  CZQLogDisplayDoc* OpenLog(const char* name, const std::string& bytes) {
    SetDefaultHome();
    std::string path = PathOf(name);
    WriteFile(path, bytes);
    SetUsersValue("LogPath", path.c_str());
    if (!app_->m_pMainWnd && !Start()) return nullptr;
    Command(32771);
    CView* view = ActiveView();
    return view ? static_cast<CZQLogDisplayDoc*>(view->GetDocument()) : nullptr;
  }
  CRichEditCtrl& Ctrl() { return static_cast<CRichEditView*>(ActiveView())->GetRichEditCtrl(); }
};

TEST_F(SaveTest, SaveWritesRichTextUnderTheRtfNameAndRenamesTheWindow) {
  static const struct {
    const char* file;
    const char* saved;
  } kCases[] = {{"arlog.log", "arlog.rtf"}, {"a.b.log", "a.rtf"}, {"plain", "plain.rtf"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    CZQLogDisplayDoc* doc = OpenLog(c.file, "<ACTL> one\r\n<MACR> two\r\n");
    ASSERT_NE(doc, nullptr);
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(app_->proposed.empty()) << "a named document saves without asking";
    EXPECT_TRUE(app_->boxes.empty());
    std::string rtf = ReadFile(PathOf(c.saved));
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u) << rtf;
    EXPECT_NE(rtf.find("<ACTL> one"), std::string::npos);
    EXPECT_EQ(std::string(doc->GetPathName()), PathOf(c.saved));
    EXPECT_EQ(std::string(doc->GetTitle()), c.saved);
    EXPECT_EQ(ReadFile(PathOf(c.file)), "<ACTL> one\r\n<MACR> two\r\n") << "the log itself is left alone";
    Command(ID_FILE_CLOSE);
  }
}

TEST_F(SaveTest, SaveAsProposesTheRtfNameAndCutsTheChosenName) {
  ASSERT_NE(OpenLog("arlog.log", "<API> x\r\n"), nullptr);
  std::string chosen = PathOf("other.v2.txt");
  app_->prompt = [&](CString& name, UINT title) {
    EXPECT_EQ(title, UINT(AFX_IDS_SAVEFILE));
    name = chosen.c_str();
    return true;
  };
  Command(ID_FILE_SAVE_AS);
  ASSERT_EQ(app_->proposed.size(), 1u);
  EXPECT_EQ(app_->proposed[0], PathOf("arlog.rtf"));
  EXPECT_EQ(ReadFile(PathOf("other.rtf")).rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(GetFileAttributesA(chosen.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(SaveTest, AFailedSaveAsReportsAndLeavesNoFile) {
  ASSERT_NE(OpenLog("arlog.log", "<API> x\r\n"), nullptr);
  std::string target = PathOf("missing\\out.rtf");
  app_->prompt = [&](CString& name, UINT) {
    name = target.c_str();
    return true;
  };
  Command(ID_FILE_SAVE_AS);
  ASSERT_EQ(app_->boxes.size(), 1u);
  EXPECT_EQ(app_->boxes[0], "Failed to save document " + target + ".");
  EXPECT_EQ(GetFileAttributesA(target.c_str()), INVALID_FILE_ATTRIBUTES);
  // A cancelled prompt saves nothing and says nothing.
  app_->prompt = nullptr;
  Command(ID_FILE_SAVE_AS);
  EXPECT_EQ(app_->boxes.size(), 1u);
}

TEST_F(SaveTest, OpensRichTextOnlyWhenTheNameEndsInRtf) {
  const std::string rtf = "{\\rtf1 {\\b bold} plain}";
  static const struct {
    const char* file;
    bool rich;
  } kCases[] = {{"x.RTF", true}, {"x.rtf", true}, {"x.log", false}, {"x.rtf.log", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    ASSERT_NE(OpenLog(c.file, rtf), nullptr);
    std::string text = TextOf(Ctrl());
    if (c.rich) {
      EXPECT_EQ(text, "bold plain");
    } else {
      EXPECT_EQ(text, rtf);
    }
    Command(ID_FILE_CLOSE);
  }
}

}  // namespace savetest
