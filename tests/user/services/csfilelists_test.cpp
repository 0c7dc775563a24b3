// The macro and report lists over temporary folders and a central file
// list made in memory: what each scan lists and leaves out, the central
// entries first (found in a later folder, missing, or clashing with
// another macro's file), the report list's order, Crystal reports listed
// unopened, styles that do not read shown only when asked, and entries
// that inherit nothing from the one before.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "csfilelists.h"
#include "csfixture.h"
#include "zfccentral.h"
#include "zfcentry.h"

namespace csfileliststest {

std::string S(const char* p) { return p ? p : "(null)"; }

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

CGNStringList Folders(std::initializer_list<std::string> paths)
{
  CGNStringList list;
  for (const std::string& p : paths)
    list.AddItem(p.c_str());
  return list;
}

// One entry of the central file list: its object name and the file name
// its "File Content" attachment carries.
void AddCentral(CZQPreferenceFileListList& lists, int nKind, const char* pszName, const char* pszFile)
{
  if (!lists.FindList(nKind)) {
    CentralFileType type{};
    type.type = nKind;
    ASSERT_TRUE(lists.Add(type));
  }
  CZQPreferenceFileList* pList = lists.FindList(nKind);
  auto* pFile = new CZQPreferenceFile(pList);
  pFile->GetKnownFieldIds().AddUnique(CZQInternalId(20020));
  pFile->GetKnownFieldIds().AddUnique(CZQInternalId(20030));
  CZQFieldValueStruct content, name;
  content.SetFieldId(20020);
  content.GetValue().SetAttachment((std::string("C:\\server copy\\") + pszFile).c_str(), 0, 0, ZQLOC_FILENAME);
  name.SetFieldId(20030);
  name.GetValue().SetChar(pszName, false);
  CZQFieldValueList values;
  values.Add(content);
  values.Add(name);
  CZQEntryId id;
  id.SetFromText(CGNString("000000000000001"));
  ZQStatusList none{};
  pFile->TakeListedEntry(id, values, CGNString("srv"), none);
  ASSERT_TRUE(pList->AddFile(pFile));
}

// The new file name of a clashing central macro, marked so the test sees
// the step was taken.
void NameMacroFile(const CGNString& name, const CGNString&, const char* pszExtension, CGNString& fileName)
{
  fileName = "new-";
  fileName += name;
  fileName += pszExtension;
}

std::vector<std::string> Entries(CMacroFileList& list)
{
  std::vector<std::string> out;
  for (int i = 0; i < list.GetCount(); ++i)
    out.push_back(S(list.GetName(i)) + "|" + S(list.GetFolder(i)) + "|" + S(list.GetFileName(i)) + "|" +
                  S(list.GetHelpText(i)));
  return out;
}

class FileListTest : public ::testing::Test {
protected:
  TempHome a_, b_;
  CZQPreferenceFileListList central_;
};

TEST_F(FileListTest, MacroFolderScan)
{
  Write(a_ / "alpha.zqq", "Alpha\r\nstep\r\nend\r\nhelp line\r\nmore");
  Write(a_ / "noend.zqq", "NoEnd\nstep\nend \nending\n");
  Write(a_ / "empty.zqq", "");
  Write(a_ / "bare.zqq", "Bare\nend");
  Write(a_ / "long.zqq", "Long\nend\n" + std::string(5000, 'h'));
  Write(a_ / "other.txt", "Other\nend\n");
  Write(b_ / "alpha.zqq", "Alpha\nend\n");
  CMacroFileList list;
  list.Add(CGNString("stale"), CGNString(), CGNString(), CGNString());
  ASSERT_TRUE(BuildMacroList(Folders({a_.path(), b_.path(), a_ / "missing"}), list, CCentralFileLookup()));
  std::vector<std::string> entries = Entries(list);
  ASSERT_EQ(4u, entries.size());
  // The file system's order within a folder; folder by folder.
  std::sort(entries.begin(), entries.begin() + 3);
  EXPECT_EQ("Alpha|" + a_.path() + "|alpha.zqq|help line\nmore", entries[0]);
  EXPECT_EQ("Bare|" + a_.path() + "|bare.zqq|", entries[1]);
  EXPECT_EQ("Long|" + a_.path() + "|long.zqq|" + std::string(4096, 'h'), entries[2]);
  EXPECT_EQ("Alpha|" + b_.path() + "|alpha.zqq|", entries[3]);
}

TEST_F(FileListTest, CentralMacrosComeFirst)
{
  Write(a_ / "taken.zqq", "Alpha\nend\nalpha help");
  Write(b_ / "beta.zqq", "Beta\nsteps\nend\nbeta help");
  AddCentral(central_, 0, "Beta", "beta.zqq");      // in the second folder
  AddCentral(central_, 0, "Gamma", "gamma.zqq");    // in no folder yet
  AddCentral(central_, 0, "Delta", "taken.zqq");    // the name another macro's file holds
  AddCentral(central_, 0, "", "epsilon.zqq");       // no object name
  AddCentral(central_, 1, "A style", "style.zqr");  // another kind
  const CGNStringList folders = Folders({a_.path(), b_.path()});
  CCentralFileLookup central;
  central.pFiles = &central_;
  central.pFolders = &folders;
  central.pfnNameMacroFile = NameMacroFile;
  CMacroFileList list;
  ASSERT_TRUE(BuildMacroList(folders, list, central));
  const std::vector<std::string> expected = {
      "Beta|" + b_.path() + "|beta.zqq|beta help",
      "Gamma|" + a_.path() + "|gamma.zqq|",
      "Delta|" + a_.path() + "|new-Delta.zqq|",
      "epsilon|" + a_.path() + "|epsilon.zqq|",
      // The other macro is still listed by the scan; Beta only once.
      "Alpha|" + a_.path() + "|taken.zqq|alpha help",
  };
  EXPECT_EQ(expected, Entries(list));

  // Without macro folders the central macros have an empty folder.
  const CGNStringList none;
  central.pFolders = &none;
  ASSERT_TRUE(BuildMacroList(none, list, central));
  ASSERT_EQ(4, list.GetCount());
  EXPECT_EQ("Beta||beta.zqq|", Entries(list)[0]);
}

TEST_F(FileListTest, MacroListEdits)
{
  CMacroFileList list;
  ASSERT_TRUE(list.Add(CGNString("b"), CGNString("hb"), CGNString("f"), CGNString("b.zqq")));
  ASSERT_TRUE(list.InsertAt(0, CGNString(std::string(300, 'n').c_str()), CGNString("ha"), CGNString("f"),
                            CGNString("a.zqq")));
  EXPECT_EQ(254u, strlen(list.GetName(0)));
  EXPECT_STREQ("hb", list.GetHelpText(1));
  EXPECT_EQ(nullptr, list.GetName(2));
  EXPECT_EQ(nullptr, list.GetFolder(-1));
  list.RemoveAt(0);
  EXPECT_STREQ("b.zqq", list.GetFileName(0));
  list.Clear();
  EXPECT_EQ(0, list.GetCount());
}

// A host that records the message numbers of each list it shows.
class ShowingHost : public RecordingAdapter {
public:
  std::vector<std::vector<int>> shown;
  std::vector<std::string> texts;  // of every message shown
  int ShowStatusList(CZQStatusList& status, CSchemaAdapter*) override
  {
    std::vector<int> numbers;
    for (int i = 0; i < status.GetCount(); ++i) {
      numbers.push_back(status.GetItem(i)->GetMessageNum());
      texts.push_back(static_cast<const char*>(status.GetItem(i)->GetMessageText()));
    }
    shown.push_back(numbers);
    return 0;
  }
};

const char kStyle[] = "Sales\r\nReport: \x01" "10=80\x01" "2=8\x03\x03Owner\x03" "0\x03" "20\x02\x01\r\n"
                      "Statistics: \r\nend\r\nnote";

std::vector<std::string> Entries(CSavedReportList& list)
{
  std::vector<std::string> out;
  for (int i = 0; i < list.GetCount(); ++i)
    out.push_back(S(list.GetName(i)) + "|" + S(list.GetFolder(i)) + "|" + S(list.GetFileName(i)) + "|" +
                  std::to_string(list.GetKind(i)) + "|" + S(list.GetComment(i)) + "|" +
                  std::to_string(list.GetDefinition(i)->m_columns.GetCount()));
  return out;
}

TEST_F(FileListTest, ReportListWithoutFolders)
{
  CSavedReportList list;
  ShowingHost host;
  ASSERT_TRUE(BuildReportList(CGNStringList(), list, true, CCentralFileLookup(), &host));
  EXPECT_EQ(std::vector<std::string>{"<< New Style >>|||0||0"}, Entries(list));
}

TEST_F(FileListTest, ReportFolderScan)
{
  Write(a_ / "Sales.zqr", kStyle);
  Write(a_ / "bad.zqr", "Bad\nreport-sort: 0|1|8|\n");
  Write(a_ / "Monthly.rpt", "not a style");
  Write(b_ / "Other.zqr", "Other\nStatistics: \nend\n");
  static const struct {
    bool showErrors;
    std::vector<std::vector<int>> shown;
  } kCases[] = {{true, {{25038}}}, {false, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.showErrors);
    CSavedReportList list;
    ShowingHost host;
    ASSERT_TRUE(BuildReportList(Folders({a_.path(), b_.path()}), list, c.showErrors, CCentralFileLookup(), &host));
    const std::vector<std::string> expected = {
        "<< New Style >>|||0||0",
        "Sales|" + a_.path() + "|Sales.zqr|0|note|1",
        "Monthly|" + a_.path() + "|Monthly.rpt|1|-- Seagate Crystal Report --|0",
        "Other|" + b_.path() + "|Other.zqr|0||0",
    };
    EXPECT_EQ(expected, Entries(list));
    EXPECT_EQ(c.shown, host.shown);
    // The refused style is named by its file.
    for (const std::string& text : host.texts)
      EXPECT_EQ("The report style file " + (a_ / "bad.zqr") + " could not be read: a sort item has no order.", text);
  }
}

TEST_F(FileListTest, CentralReportsComeFirstAndInheritNothing)
{
  Write(a_ / "Sales.zqr", kStyle);
  Write(a_ / "Monthly.rpt", "");
  Write(b_ / "Late.rpt", "");
  AddCentral(central_, 1, "Central Sales", "Sales.zqr");  // read: the file's own name
  AddCentral(central_, 1, "Pending", "pending.zqr");      // not yet copied here
  AddCentral(central_, 2, "ignored", "Quarter.rpt");
  AddCentral(central_, 2, "", "Late.rpt");                // in the second folder
  const CGNStringList folders = Folders({a_.path(), b_.path()});
  CCentralFileLookup central;
  central.pFiles = &central_;
  central.pFolders = &folders;
  CSavedReportList list;
  ShowingHost host;
  ASSERT_TRUE(BuildReportList(folders, list, true, central, &host));
  const std::vector<std::string> expected = {
      "<< New Style >>|||0||0",
      "Sales|" + a_.path() + "|Sales.zqr|0|note|1",
      "Pending|" + a_.path() + "|pending.zqr|0||0",
      "Quarter|" + a_.path() + "|Quarter.rpt|1|-- Seagate Crystal Report --|0",
      "Late|" + b_.path() + "|Late.rpt|1|-- Seagate Crystal Report --|0",
      "Monthly|" + a_.path() + "|Monthly.rpt|1|-- Seagate Crystal Report --|0",
  };
  EXPECT_EQ(expected, Entries(list));
  // A file that could not be opened shows nothing.
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(-1, list.GetDefinition(2)->m_nCharsPerLine);
}

}  // namespace csfileliststest
