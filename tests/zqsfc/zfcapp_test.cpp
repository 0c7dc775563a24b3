// Applications: the packed permission text (exact texts, hostile parts),
// settings kept in references (pictures, forms, flags, named images, help
// entries), and against the stateful test server the display load's filter,
// the lazy help-content fetch and the save that keeps the stored
// permission text.
#include "zfcserverfixture.h"

#include <string>

#include "genlist.h"
#include "zfcapp.h"

namespace zfcapptest {

constexpr unsigned kProcGetContainer = 74;

const char* PermissionText(CZQApplication& app)
{
  CZQReferenceList& refs = app.GetReferenceList();
  int i = refs.FindType(32835);
  return i >= 0 ? static_cast<const char*>(refs.GetItem(i)->GetValue().GetCharString()) : nullptr;
}

void SetPermissionText(CZQApplication& app, const char* pszText)
{
  CZQReferenceStruct r;
  r.SetType(32835);
  r.SetDataType(ZQREF_DATA_EXTERNAL);
  r.GetValue().SetChar(pszText);
  app.GetReferenceList().Add(r);
}

std::string ListText(CZQPermissionList& list)
{
  std::string s;
  for (int i = 0; i < list.GetCount(); ++i)
    s += std::to_string(list.GetItem(i)->GetGroupId()) + ":" + std::to_string(list.GetItem(i)->GetPermission()) + " ";
  return s;
}

CZQByteList Bytes(const char* psz)
{
  CZQByteList b;
  b.Set(1, uint32_t(strlen(psz)), reinterpret_cast<const unsigned char*>(psz));
  return b;
}

std::string Text(const CZQByteList& b) { return std::string(b.GetBytesAsText(), b.GetCount()); }

TEST(ApplicationPermissions, BuildsTheExactText)
{
  CZQApplication app;
  EXPECT_EQ(app.GetContainerType(), 2u);
  app.BuildPermissionText();
  EXPECT_STREQ(PermissionText(app), "0/;1/;2/;3/0/;4/;5/;6/;7/;");

  CZQPermissionList one, three;
  CZQPermissionStruct g12(12, 2), g5(5, 1);
  one.Add(&g12);
  three.Add(&g5);
  app.SetPermissionList(1, one, 0);
  app.SetPermissionList(3, three, 7);
  app.BuildPermissionText();
  EXPECT_STREQ(PermissionText(app), "0/;1/12/2/;2/;3/7/5/1/;4/;5/;6/;7/;");

  CZQApplication back;
  SetPermissionText(back, "0/;1/12/2/;2/;3/7/5/1/;4/;5/;6/;7/;");
  uint8_t extra = 0;
  EXPECT_EQ(ListText(*back.GetPermissionList(3, &extra)), "5:1 ");
  EXPECT_EQ(extra, 7);
  EXPECT_EQ(ListText(*back.GetPermissionList(1)), "12:2 ");
  EXPECT_TRUE(back.ListsInStep());
  EXPECT_EQ(back.GetPermissionList(8), nullptr);
}

TEST(ApplicationPermissions, ReadsHostileTextsWithoutHarm)
{
  static const struct {
    const char* text;
    int list;
    const char* items;
    int extra;
  } kCases[] = {
      {"0/;1/;2/;3/0/;4/;5/;6/;7/;", 3, "", 0},
      {"3/300/;", 3, "", 44},
      {"3/1/4/2/9/;", 3, "4:2 ", 1},
      // An unpaired last number is skipped.
      {"1/4/2/9/;", 1, "4:2 ", 0},
      // Indexes outside 0 to 7 are skipped.
      {"8/4/2/;-1/4/2/;99999999999/1/1/;2/6/6/;", 2, "6:6 ", 0},
      {";;;;", 0, "", 0},
      // Numbers read as atol reads them.
      {"x/y/z/;", 0, "0:0 ", 0},
      {"", 0, "", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQApplication app;
    SetPermissionText(app, c.text);
    uint8_t extra = 0;
    for (int i = 0; i < 8; ++i) {
      CZQPermissionList* p = app.GetPermissionList(i, &extra);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(ListText(*p), i == c.list ? c.items : "");
    }
    EXPECT_EQ(extra, c.extra);
  }
}

TEST(ApplicationSettings, PicturesFormsFlagsAndImages)
{
  CZQApplication app;
  EXPECT_TRUE(app.IsEnabled());
  app.SetEnabled(false);
  EXPECT_FALSE(app.IsEnabled());
  bool flag = true;
  EXPECT_FALSE(app.GetMaximizeFlag(flag));
  EXPECT_FALSE(flag);
  app.SetMaximizeFlag(true);
  EXPECT_TRUE(app.GetMaximizeFlag(flag));
  EXPECT_TRUE(flag);

  CZQReferenceList& refs = app.GetReferenceList();
  app.SetPicture(Bytes("pic"));
  app.SetPictureForm("PicForm");
  EXPECT_EQ(refs.FindType(32772), -1);
  CGNString form;
  ASSERT_TRUE(app.GetPictureForm(form));
  EXPECT_STREQ(form, "PicForm");
  app.SetPicture(Bytes("pic2"));
  EXPECT_EQ(refs.FindType(32773), -1);
  EXPECT_EQ(refs.FindType(2), -1);
  CZQByteList bytes;
  ASSERT_TRUE(app.GetLocalPicture(bytes));
  EXPECT_EQ(Text(bytes), "pic2");

  app.SetSmallIcon(Bytes("a"));
  CZQReferenceStruct second(*refs.GetItem(refs.FindType(32769)));
  refs.Add(second);
  app.RemoveSmallIcon();
  EXPECT_EQ(refs.FindType(32769), -1);

  app.AddNamedImage("Logo", Bytes("L"));
  app.AddNamedImage("Banner", Bytes("B"));
  app.GetNamedImage("LOGO", bytes);
  EXPECT_EQ(Text(bytes), "L");
  app.RenameNamedImage("banner", "Top");
  app.RemoveNamedImage("logo");
  CGNStringList names;
  app.GetNamedImageNames(names);
  ASSERT_EQ(names.GetCount(), 1);
  EXPECT_STREQ(*names.GetItem(0), "Top");
}

TEST(ApplicationSettings, FormsKeepNamesAndLabelsInStep)
{
  CZQApplication app;
  CGNStringList names, labels, outNames, outLabels;
  names.AddItem("F1");
  names.AddItem("F2");
  labels.AddItem("Label 1");
  // A shorter label list gives a null label value.
  app.SetForms("Main", "Main label", names, labels);
  CGNString primary, primaryLabel;
  app.GetForms(primary, primaryLabel, outNames, outLabels);
  EXPECT_STREQ(primary, "Main");
  EXPECT_STREQ(primaryLabel, "Main label");
  ASSERT_EQ(outNames.GetCount(), 2);
  ASSERT_EQ(outLabels.GetCount(), 2);
  EXPECT_STREQ(*outNames.GetItem(1), "F2");
  EXPECT_STREQ(*outLabels.GetItem(0), "Label 1");
  EXPECT_STREQ(*outLabels.GetItem(1), "");
  EXPECT_EQ(app.GetReferenceList().GetCount(), 9);

  // Rewriting without a primary form drops its run.
  app.SetForms("", "", names, labels);
  EXPECT_EQ(app.GetReferenceList().FindType(32777), -1);
  EXPECT_EQ(app.GetReferenceList().GetCount(), 6);
  CZQApplication copy(app);
  copy.GetForms(primary, primaryLabel, outNames, outLabels);
  EXPECT_EQ(outNames.GetCount(), 2);
  EXPECT_FALSE(copy.ListsInStep());
}

class ApplicationServerTest : public ConnectedServerTest {};

TEST_F(ApplicationServerTest, DisplayLoadFilterLazyHelpAndSave)
{
  Start("");
  CZQApplication app;
  app.SetName("App1");
  app.SetHelpBaseName("guide", 0);
  app.SetHelpFileExtension("html", 0);
  app.SetHelpFileContent(Bytes("<p>help</p>"), 0);
  app.SetCompanionContent(Bytes("companion"), 2);
  CZQPermissionList one;
  CZQPermissionStruct g12(12, 2);
  one.Add(&g12);
  app.SetPermissionList(1, one, 0);
  CZQStatusList status;
  ASSERT_TRUE(app.Save(*pServer_, status, true));

  CZQApplication shown;
  ASSERT_TRUE(shown.LoadForDisplay(*pServer_, "App1", status));
  std::vector<std::string> asked = server_.OutputLines("74 reftypes ");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "App1 2 32768 32769 32770 32771 32772 32773 32788 32775 32777 32778 32779 32780 "
                      "32782 32806 32803 32811 32808 32816 32813 32821 32818 32804 32809 32814 32819 "
                      "32823 32824 32825 32826 32827 32835 32839 32831");
  CGNString text;
  ASSERT_TRUE(shown.GetHelpBaseName(text, 0));
  EXPECT_STREQ(text, "guide");
  CZQByteList bytes;
  EXPECT_FALSE(shown.GetHelpFileContent(bytes, 0));

  // Unsaved edits of the lists survive a fetch.
  uint8_t extra = 9;
  EXPECT_EQ(ListText(*shown.GetPermissionList(1, &extra)), "12:2 ");
  CZQPermissionList none;
  shown.SetPermissionList(1, none, 0);
  bool bLocalized = true;
  ASSERT_TRUE(shown.FetchHelpFileContent(pServer_, bytes, bLocalized, 0));
  EXPECT_FALSE(bLocalized);
  EXPECT_EQ(Text(bytes), "<p>help</p>");
  EXPECT_EQ(shown.GetPermissionList(1)->GetCount(), 0);
  // Fetched once: the local reference serves from now on.
  int gets = server_.CallCount(kProcGetContainer);
  ASSERT_TRUE(shown.FetchHelpFileContent(pServer_, bytes, bLocalized, 0));
  EXPECT_EQ(server_.CallCount(kProcGetContainer), gets);

  shown.ClearHelpEntry(2);
  EXPECT_FALSE(shown.FetchCompanionContent(pServer_, bytes, bLocalized, 2));
  EXPECT_EQ(server_.CallCount(kProcGetContainer), gets);

  // The first help file is asked for once, when its extension is there.
  CZQApplication helped;
  ASSERT_TRUE(helped.LoadForDisplay(*pServer_, "App1", status));
  EXPECT_TRUE(helped.HasHelp(*pServer_));
  EXPECT_TRUE(helped.GetHelpFileContent(bytes, 0));
  EXPECT_EQ(Text(bytes), "<p>help</p>");

  // A save right after a load writes the stored lists back, not empty ones.
  CZQApplication again;
  ASSERT_TRUE(again.LoadForDisplay(*pServer_, "App1", status));
  ASSERT_TRUE(again.Save(*pServer_, status, false));
  EXPECT_STREQ(PermissionText(again), "0/;1/12/2/;2/;3/0/;4/;5/;6/;7/;");

}

}  // namespace zfcapptest
