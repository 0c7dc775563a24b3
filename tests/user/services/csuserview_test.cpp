// The user's own view files end to end: the open form's view saved to the
// form-level view file, its reconciliation with the server's current views
// on the next load (what the administrator newly shows joins hidden with
// warning 1205, what he no longer shows leaves silently), the exports and
// the scratch file of that merge, "#&ADMIN" files that read back, and the
// administrator view merged by field id.
#include "csfixture.h"

#include "zfcform.h"
#include "zfcpropid.h"
#include "zfcschma.h"

namespace csuserviewtest {

constexpr uint32_t kMain = 536870912;
constexpr ZQInternalId kCount = 536870913, kGone = 536870914, kColumn = 536870920;

// A form (Tickets unless named): Request ID, Summary, Count and a table
// column shown in Main; Gone a field of the form the view does not show.
std::string TicketsFixture(const std::string& extraViews = "", const std::string& form = "Tickets")
{
  return "form " + form + "\nfield 1 char Request ID\nlabel 536870912 Request ID\nfield 8 char Summary\n"
         "label 536870912 Summary\nfield 536870913 integer Count\nlabel 536870912 Count\n"
         "field 536870914 integer Gone\nfield 536870920 34 Column\nlabel 536870912 Column\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n" +
         extraViews;
}

// The "field {" section of the field in a view text, with its line end.
std::string FieldSection(const std::string& text, ZQInternalId id)
{
  const std::string head = "field {\n   id             : " + std::to_string(id) + "\n";
  const size_t at = text.find(head);
  if (at == std::string::npos)
    return "";
  return text.substr(at, text.find("}\n", at) + 2 - at);
}

class UserViewTest : public CacheTest {
protected:
  // Opens the form as a form window does and saves its view as the user's.
  void SaveUsersView(const std::string& name = "Tickets")
  {
    auto form = Open(*qdk_, name.c_str());
    ASSERT_TRUE(form) << StatusText();
    ASSERT_TRUE(qdk_->GetSchemaFactory()->SaveViewFile(*form, true));
    saved_ = ReadAll(home_ / (name + ".zqv"));
  }

  CZQStatusStruct* FindMessage(int number)
  {
    for (int i = 0; i < status_.GetCount(); ++i)
      if (status_.GetItem(i)->GetMessageNum() == number)
        return status_.GetItem(i);
    return nullptr;
  }

  std::string saved_;
};

TEST_F(UserViewTest, SavedViewIsTheFormsViewTextUnderItsFirstLine)
{
  StartCache(TicketsFixture());
  SaveUsersView();
  const std::string kHead = "#&USER\nbegin schema\n   name           : Tickets\nvui  {\n"
                            "   id             : 536870912\n";
  EXPECT_EQ(saved_.substr(0, kHead.size()), kHead);
  EXPECT_EQ(FieldSection(saved_, 8),
            "field {\n   id             : 8\n   datatype       : 4\n   timestamp      : 0\n"
            " display-instance : 536870912\\1\\20\\4\\7\\Summary\\\n}\n");
  // Every field of the form in instance order, then "end" on a line of its
  // own, before the end record that vouches for the file.
  size_t last = 0;
  for (ZQInternalId id : {ZQInternalId(1), ZQInternalId(8), kCount, kGone, kColumn}) {
    SCOPED_TRACE(id);
    const size_t at = saved_.find("field {\n   id             : " + std::to_string(id) + "\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, last);
    last = at;
  }
  EXPECT_EQ(saved_.substr(saved_.rfind("}\n") + 2, 4 + 6), "end\n#&END ");
  EXPECT_TRUE(IsCacheFileIntact(CGNString((home_ / "Tickets.zqv").c_str())));
  const std::vector<std::string> kFiles = {"Tickets", "Tickets.zqv"};
  EXPECT_EQ(TempHome::Files(home_.path()), kFiles);
}

// The view the window shows becomes the form's default, property 161 with
// it, before the views are written.
TEST_F(UserViewTest, SavedViewBecomesTheDefault)
{
  StartCache(TicketsFixture("vui 536870915 Wide\nvuilabel 536870915 Wide\n"));
  auto form = Open(*qdk_, "Tickets", "Wide");
  ASSERT_TRUE(form) << StatusText();
  ASSERT_EQ(form->GetVuiId(), 536870915u);
  ASSERT_EQ(form->GetSchema()->GetVuiList().GetDefaultVuiId(), int32_t(kMain));
  ASSERT_TRUE(qdk_->GetSchemaFactory()->SaveViewFile(*form, false));
  EXPECT_EQ(form->GetSchema()->GetVuiList().GetDefaultVuiId(), 536870915);
  EXPECT_EQ(FirstLine(home_ / "Tickets.zqv"), "#&ADMIN 4\\Wide\\5\\en_US\\");
  const std::string text = ReadAll(home_ / "Tickets.zqv");
  const size_t main = text.find("vui  {\n   id             : 536870912\n");
  const size_t wide = text.find("vui  {\n   id             : 536870915\n");
  ASSERT_TRUE(main != std::string::npos && wide != std::string::npos);
  auto section = [&](size_t at) { return text.substr(at, text.find("}", at) - at); };
  EXPECT_EQ(section(main).find("\\161\\"), std::string::npos) << section(main);
  EXPECT_NE(section(wide).find("\\161\\"), std::string::npos) << section(wide);
}

// A save rewrites the form's own records only: a note below the first
// line, a schema line of a newer client, the section of a field the form
// does not have, sections of other kinds and lines after the end record
// keep their bytes (CR LF too) and places; a changed field's section takes
// its old place and a section new to the file goes before the closing
// "end".
TEST_F(UserViewTest, SavingKeepsEveryLineItDoesNotOwn)
{
  StartCache(TicketsFixture());
  SaveUsersView();
  std::string old = WithoutRecord(saved_);
  const std::string countSection = FieldSection(old, kCount);
  old.erase(old.find(countSection), countSection.size());
  const std::string note = "# the user's note\r\n";
  const std::string newer = "   colour-scheme  : 7\r\n";
  const std::string lost = "field {\n   id             : 536870999\n   datatype       : 4\n"
                           " display-instance : 536870912\\0\\\n}\n";
  const std::string other = "begin note\n   name           : mine\nend of note\n";
  const std::string after = "#&END 1 2\n" + MenuSection("Colours", 5) + "last, without an end";
  std::string text = old;
  text.insert(text.find('\n') + 1, note);
  text.insert(text.find("vui  {"), newer);
  text.insert(text.find(FieldSection(text, 8)), lost);
  text.insert(text.rfind("end\n") + 4, other);
  text += after;
  WriteAll(home_ / "Tickets.zqv", text);

  auto session = NewSession();
  auto form = Open(*session, "Tickets");
  ASSERT_TRUE(form) << StatusText();
  CZQBaseField* pSummary = form->GetFieldInstances().FindField(8)->GetField();
  pSummary->GetDispInstList().SetPropUnsigned(kMain, ZQProp::kVisible, 0);
  ASSERT_TRUE(session->GetSchemaFactory()->SaveViewFile(*form, true));

  const std::string saved = ReadAll(home_ / "Tickets.zqv");
  const std::string summary = FieldSection(saved, 8), count = FieldSection(saved, kCount);
  ASSERT_FALSE(count.empty());
  EXPECT_NE(summary, FieldSection(text, 8));
  std::string expected = text;
  // The old end record is the file's own; the new one covers the kept lines.
  expected.erase(expected.find("#&END 1 2\n"), 10);
  expected.replace(expected.find(FieldSection(text, 8)), FieldSection(text, 8).size(), summary);
  // The view is the window's default now: its section changed too.
  auto viewSection = [](const std::string& in) {
    const size_t at = in.find("vui  {\n");
    return in.substr(at, in.find("}\n", at) + 2 - at);
  };
  expected.replace(expected.find(viewSection(text)), viewSection(text).size(), viewSection(saved));
  expected.insert(expected.rfind("end\nbegin note"), count);
  EXPECT_EQ(WithoutRecord(saved), expected + "\n");
  EXPECT_TRUE(IsCacheFileIntact(CGNString((home_ / "Tickets.zqv").c_str())));

  auto next = NewSession();
  auto again = Open(*next, "Tickets");
  ASSERT_TRUE(again) << StatusText();
  uint32_t visible = 99;
  again->GetFieldInstances().FindField(8)->GetField()->GetDisplayPropInt(kMain, ZQProp::kVisible, visible);
  EXPECT_EQ(visible, 0u);
}

TEST_F(UserViewTest, NextLoadReconcilesTheUsersViewWithTheServers)
{
  static const struct {
    const char* what;
    ZQInternalId drop;  // a field section taken out of the user's file (0: none)
    bool addGone;       // a section of Gone put in
    ZQInternalId joined;  // the field that joins (0: none)
    uint32_t visible;   // its property 4 afterwards
  } kCases[] = {
      {"the file as saved", 0, false, 0, 0},
      {"the administrator showed Count", kCount, false, kCount, 0},
      {"the administrator showed a table column", kColumn, false, kColumn, 1},
      {"the administrator took Gone away", 0, true, 0, 0},
  };
  StartCache(TicketsFixture());
  SaveUsersView();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string text = WithoutRecord(saved_);
    if (c.drop)
      text.erase(text.find(FieldSection(text, c.drop)), FieldSection(text, c.drop).size());
    if (c.addGone)
      text.insert(text.rfind("end\n"), "field {\n   id             : 536870914\n   datatype       : 2\n"
                                       "   timestamp      : 0\n display-instance : 536870912\\0\\\n}\n");
    WriteAll(home_ / "Tickets.zqv", text);
    auto session = NewSession();
    auto form = Open(*session, "Tickets");
    ASSERT_TRUE(form) << StatusText();
    CZQStatusStruct* pWarning = FindMessage(1205);
    ASSERT_EQ(pWarning != nullptr, c.joined != 0) << StatusText();
    if (pWarning) {
      EXPECT_EQ(pWarning->GetMessageType(), 1);
      EXPECT_STREQ(pWarning->GetMessageText(),
                   "New fields added or made accessible by administrator - added as hidden fields to local view "
                   "file. \n");
    }
    for (ZQInternalId id : {ZQInternalId(1), ZQInternalId(8), kCount, kColumn}) {
      SCOPED_TRACE(id);
      CZQBaseField* pField = form->GetFieldInstances().FindField(id)->GetField();
      ASSERT_TRUE(pField->HasDisplayInstance(kMain));
      uint32_t visible = 99;
      const int found = pField->GetDisplayPropInt(kMain, 4, visible);
      if (id == c.joined && c.visible == 0)
        EXPECT_TRUE(found == 0 && visible == 0);
      else
        EXPECT_TRUE(found == 1 && visible == 1) << found << " " << visible;
    }
    EXPECT_FALSE(form->GetFieldInstances().FindField(kGone)->GetField()->HasDisplayInstance(kMain));
    // The user's file stays as it is; the scratch export is gone.
    EXPECT_EQ(ReadAll(home_ / "Tickets.zqv"), text);
    EXPECT_FALSE(FileExists(home_ / "Tickets.tmp"));
  }
}

TEST_F(UserViewTest, OneViewIsExportedAloneAndMoreViewsTogether)
{
  static const struct {
    const char* form;
    const char* exported;
  } kCases[] = {
      {"Tickets", "3:Tickets tag Main"},
      {"Notes", "103:Notes tag "},
  };
  StartCache(TicketsFixture() + TicketsFixture("vui 536870915 Wide\nvuilabel 536870915 Wide\n", "Notes"));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    SaveUsersView(c.form);
    // Left by an earlier merge that failed: the next merge must not read it.
    const std::string scratch = home_ / (std::string(c.form) + ".tmp");
    WriteAll(scratch, "vui  {\n   id             : 999\n   label          : Stale\n}\n");
    const size_t before = Exports().size();
    auto session = NewSession();
    auto form = Open(*session, c.form);
    ASSERT_TRUE(form) << StatusText();
    const std::vector<std::string> exports = Exports();
    ASSERT_EQ(exports.size(), before + 1);
    EXPECT_EQ(exports.back(), c.exported);
    EXPECT_FALSE(form->GetSchema()->GetVuiList().FindVui(999));
    EXPECT_FALSE(FileExists(scratch));
  }
}

// A view saved as not the user's gets the view file's first line, so a load
// in the per-field property mode reads it back as the form's view file; a
// file of the older "#&ADMIN <label>" form is neither the user's nor
// readable, and is exported over.
TEST_F(UserViewTest, AdministratorsViewFilesReadBack)
{
  static const struct {
    const char* what;
    bool save;              // saved through SaveViewFile, else the old form
    bool exportedAgain;
  } kCases[] = {
      {"saved with the view file's first line", true, false},
      {"an old first line with the label alone", false, true},
  };
  StartCache(TicketsFixture());
  auto form = Open(*qdk_, "Tickets");
  ASSERT_TRUE(form);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    if (c.save) {
      ASSERT_TRUE(qdk_->GetSchemaFactory()->SaveViewFile(*form, false));
      EXPECT_EQ(FirstLine(home_ / "Tickets.zqv"), "#&ADMIN 4\\Main\\5\\en_US\\");
    } else {
      ASSERT_TRUE(WriteTrusted(home_ / "Tickets.zqv", "#&ADMIN Main\nvui  {\n   id             : 536870912\n}\n"));
    }
    const size_t before = Exports().size();
    auto session = NewSession();
    CCSSchema window(session.get());
    window.GetSession()->GetSchemaFactory(nullptr, nullptr)->SetMenuFactory(session->GetMenuFactory());
    ASSERT_TRUE(session->GetSchemaFactory()->GetSchema(&window, CZQNameType("Tickets"), "Main",
                                                      CZQServerNameType("localhost"), window.GetFieldInstances(),
                                                      status_, true, false, false, 0, false, true, nullptr))
        << StatusText();
    EXPECT_FALSE(session->GetSchemaFactory()->GetList().GetItem(0)->IsUserView());
    EXPECT_EQ(Exports().size() - before, c.exportedAgain ? 1u : 0u);
    EXPECT_EQ(FirstLine(home_ / "Tickets.zqv"), "#&ADMIN 4\\Main\\5\\en_US\\");
    EXPECT_EQ(window.GetVuiId(), kMain);
  }
}

// The administrator view takes the server's display of each field the
// user's view shows, matched by id: a field the form gained since does not
// fail the merge.
TEST_F(UserViewTest, AdministratorViewMergesByFieldId)
{
  StartCache(TicketsFixture());
  SaveUsersView();
  // The user renamed Summary in his view.
  std::string text = WithoutRecord(saved_);
  const std::string summary = FieldSection(text, 8);
  text.replace(text.find(summary), summary.size(),
               "field {\n   id             : 8\n display-instance : 536870912\\1\\20\\4\\4\\Mine\\\n}\n");
  WriteAll(home_ / "Tickets.zqv", text);

  static const struct {
    const char* what;
    bool gainedField;  // the field file holds one more field than the user's view knows
  } kCases[] = {{"the same fields", false}, {"a field gained", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    auto session = NewSession();
    CCSSchemaFactory* pFactory = session->GetSchemaFactory();
    auto form = Open(*session, "Tickets");
    ASSERT_TRUE(form) << StatusText();
    CCSSchemaDef* pEntry = pFactory->GetList().GetItem(0);
    ASSERT_TRUE(pEntry->IsUserView());
    CZQBaseField* pSummary = pEntry->GetFieldList()->FindById(8);
    char label[64] = {};
    pSummary->GetDisplayPropString(kMain, 20, label, sizeof label);
    EXPECT_STREQ(label, "Mine");
    const std::string fieldFile = home_ / "Tickets\\Tickets.zqf";
    if (c.gainedField) {
      std::string fields = WithoutRecord(ReadAll(fieldFile));
      fields += "field {\n   id             : 536870930\n   name           : New\n   datatype       : 4\n}\n";
      ASSERT_TRUE(WriteTrusted(fieldFile, fields));
    }
    pFactory->SetAdminView(true);
    status_.RemoveAll(true);
    EXPECT_TRUE(pEntry->MergeServerView(CGNString((home_ / "Tickets\\Tickets").c_str()), "Tickets", form.get(),
                                        "Main", "localhost", status_))
        << StatusText();
    pFactory->SetAdminView(false);
    pSummary->GetDisplayPropString(kMain, 20, label, sizeof label);
    EXPECT_STREQ(label, "Summary");
    EXPECT_EQ(pEntry->GetSchema()->GetVuiList().GetDefaultVuiId(), int32_t(kMain));
    EXPECT_FALSE(FileExists(home_ / "Tickets.tmp"));
  }

  // Reopened on the administrator view, the load itself takes the server's.
  auto session = NewSession();
  session->GetSchemaFactory()->SetAdminView(true);
  auto form = Open(*session, "Tickets");
  session->GetSchemaFactory()->SetAdminView(false);
  ASSERT_TRUE(form) << StatusText();
  char label[64] = {};
  form->GetFieldInstances().FindField(8)->GetField()->GetDisplayPropString(kMain, 20, label, sizeof label);
  EXPECT_STREQ(label, "Summary");
  EXPECT_EQ(ReadAll(home_ / "Tickets.zqv"), text);
}

// Only a file that begins with "#&USER" and a line end is the user's; a
// file that cannot be opened leaves the marker as it was.
TEST(UserViewMarker, TellsTheUsersOwnFile)
{
  static const struct {
    const char* what;
    const char* text;  // null: no file
    bool mine;
  } kCases[] = {
      {"another word", "#&USERS\nbegin schema\n", false},
      {"the marker alone", "#&USER", false},
      {"written in text mode", "#&USER\r\nbegin schema\r\n", true},
      {"an administrator's", "#&ADMIN 4\\Main\\5\\en_US\\\n", false},
      {"the user's", "#&USER\nbegin schema\n", true},
      {"no file after the user's", nullptr, true},
  };
  TempHome home;
  const std::string path = home / "Tickets.zqv";
  CCSSchemaFactory factory;
  CCSSchemaDef entry(&factory);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    DeleteFileA(path.c_str());
    if (c.text)
      WriteAll(path, c.text);
    EXPECT_EQ(entry.ReadUserViewMarker(CGNString(path.c_str())), c.text && c.mine);
    EXPECT_EQ(entry.IsUserView(), c.mine);
  }
}

}  // namespace csuserviewtest
