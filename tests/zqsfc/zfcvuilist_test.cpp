// Views of a form: sections of definition text read and written back,
// the default view, labels, adding and deleting.
#include <gtest/gtest.h>

#include <string>

#include "zfcvuilist.h"

namespace {

const char kViews[] =
    "vui  {\n"
    "   id             : 536870912\n"
    "   label          : Default Admin View\n"
    "   name           : Admin\n"
    "   vui-locale     :    \n"
    "   vui-type       : 2\n"
    "   timestamp      : 5\n"
    "   display-prop   : 1\\20\\4\\5\\Ad&\n"
    "   display-prop   : min\\\n"
    "}\n"
    "vui  {\n"
    "   id             : 536870915\n"
    "   vui-locale     : de_DE\n"
    "   display-prop   : 2\\20\\4\\4\\Web1\\161\\6\\1\\\n"
    "   other-key      : x\n"
    "}\n"
    "active link {\n";

TEST(VuiList, ReadsSectionsAndTheFirstIsTheDefault)
{
  CZQVuiList list;
  const char* p = kViews;
  ASSERT_TRUE(list.ReadVuis(&p));
  EXPECT_STREQ(p, "active link {\n");
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetDefaultVuiId(), 536870912);
  CZQVui* pFirst = list.FindVui(536870912);
  ASSERT_NE(pFirst, nullptr);
  EXPECT_STREQ(pFirst->m_name, "Admin");
  EXPECT_STREQ(pFirst->m_locale, "NOLOCALE");
  EXPECT_EQ(pFirst->m_type, 2u);
  CGNString label;
  ASSERT_TRUE(list.GetVuiLabel(536870915, label));
  EXPECT_STREQ(label, "Web1");  // property 20 without a label line
  EXPECT_EQ(list.FindVuiIdByLabel("Web1"), 536870915);
  EXPECT_EQ(list.FindVuiIdByLabel(""), 536870912);
  EXPECT_EQ(list.FindVuiIdByLabel("none"), 0);
  char sz[16];
  EXPECT_EQ(pFirst->m_pProps->GetPropText(20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "Admin");  // the continued value joined
}

TEST(VuiList, WrittenViewsReadBackWhole)
{
  CZQVuiList list;
  const char* p = kViews;
  ASSERT_TRUE(list.ReadVuis(&p));
  std::string text = list.ToText();
  EXPECT_EQ(text.substr(0, text.find('\n', 40) + 1),
            "vui  {\n   id             : 536870912\n   timestamp      : 0\n");
  EXPECT_NE(text.find("   display-prop   : 1\\20\\4\\5\\Admin\\}\nvui  {\n"), std::string::npos);
  // "}" right behind the properties still ends each view.
  CZQVuiList back;
  p = text.c_str();
  ASSERT_TRUE(back.ReadVuis(&p));
  EXPECT_EQ(back.GetCount(), 2);
  EXPECT_EQ(*p, '\0');
  EXPECT_EQ(back.GetVuiIdAt(1), 536870915u);
  EXPECT_EQ(back.ToText(), text);

  // ReadVui replaces a view of the same id, and property 161 makes it the default.
  const char kOne[] = "vui  {\n   id             : 536870915\n   display-prop   : 1\\161\\6\\1\\}\n";
  p = kOne;
  ASSERT_TRUE(back.ReadVui(&p));
  EXPECT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.GetDefaultVuiId(), 536870915);
}

TEST(VuiList, AddDeleteAndDefault)
{
  CZQVuiList list;
  const char* p = kViews;
  ASSERT_TRUE(list.ReadVuis(&p));
  uint32_t id = 0;
  EXPECT_EQ(list.AddVui("web1", id, true, true), 2);  // equal ignoring case
  EXPECT_EQ(list.GetCount(), 2);
  ASSERT_EQ(list.AddVui("New", id, true, true), 0);
  EXPECT_GT(id, 536870915u);
  EXPECT_EQ(list.FindVui(id)->m_state, CZQVui::kNew);
  // A new view is dropped; a read one waits to be deleted on the server.
  EXPECT_TRUE(list.DeleteVui(id));
  EXPECT_EQ(list.GetDeletedCount(), 0);
  EXPECT_TRUE(list.DeleteVui(536870915));
  EXPECT_EQ(list.GetDeletedCount(), 1);
  EXPECT_FALSE(list.DeleteVui(536870915));
  EXPECT_FALSE(list.SetDefaultVui(536870915, false));
  EXPECT_TRUE(list.SetVuiLabel(536870912, "Main"));
  CGNString label;
  ASSERT_TRUE(list.GetVuiLabel(536870912, label));
  EXPECT_STREQ(label, "Main");

  // A property of an unknown type fails the read.
  CZQVuiList bad;
  const char kBad[] = "vui  {\n   display-prop   : 1\\20\\77\\1\\\n}\n";
  p = kBad;
  EXPECT_FALSE(bad.ReadVuis(&p));
}

}  // namespace
