// Views of a form: sections of definition text read and written back,
// the default view, labels, adding and deleting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zfcvuilist.h"

namespace zfcvuilisttest {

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

const char kFinders[] =
    "vui  {\n   id             : 10\n   label          : Main\n   name           : Main\n"
    "   vui-locale     : en_US\n   vui-type       : 1\n   display-prop   : 1\\60019\\4\\4\\Home\\\n}\n"
    "vui  {\n   id             : 20\n   label          : Main\n   name           : Main DE\n"
    "   vui-locale     : de_DE\n   vui-type       : 1\n   display-prop   : 0\\\n}\n"
    "vui  {\n   id             : 30\n   label          : Main\n   name           : Main Web\n"
    "   vui-type       : 2\n   display-prop   : 0\\\n}\n"
    "vui  {\n   id             : 40\n   label          : Other\n   name           : Other\n"
    "   vui-type       : 1\n   display-prop   : 1\\20\\4\\5\\Other\\\n}\n";

void ReadFinders(CZQVuiList& list)
{
  const char* p = kFinders;
  ASSERT_TRUE(list.ReadVuis(&p));
  ASSERT_EQ(list.GetCount(), 4);
  ASSERT_TRUE(list.SetVuiCacheLabel(20, "Cached"));
  ASSERT_TRUE(list.SetVuiCacheLocale(20, "de"));
}

TEST(VuiList, Finders)
{
  CZQVuiList list;
  ReadFinders(list);
  CZQVuiList empty;
  static const struct {
    const char* name;
    int32_t (*find)(const CZQVuiList&);
    int32_t id, idWhenEmpty;
  } kCases[] = {
      {"label", [](const CZQVuiList& l) { return l.FindVuiId("Main", nullptr, false); }, 10, -1},
      {"empty label: default", [](const CZQVuiList& l) { return l.FindVuiId("", "x", false); }, 10, -1},
      {"cache label and locale", [](const CZQVuiList& l) { return l.FindVuiId("Cached", "de", false); }, 20, -1},
      {"cache label, other locale", [](const CZQVuiList& l) { return l.FindVuiId("Cached", "xx", false); }, 0, -1},
      {"cache label, own locale", [](const CZQVuiList& l) { return l.FindVuiId("Cached", "de_DE", true); }, 20, -1},
      {"label, no cache locale", [](const CZQVuiList& l) { return l.FindVuiId("Main", "fr", false); }, 10, -1},
      {"label and type", [](const CZQVuiList& l) { return l.FindVuiIdByLabelAndType("Main", 2); }, 30, -1},
      {"label, no such type", [](const CZQVuiList& l) { return l.FindVuiIdByLabelAndType("Main", 3); }, 0, -1},
      {"label, type, locale", [](const CZQVuiList& l) { return l.FindVuiIdByLabelTypeLocale("Main", "de_DE", 1); }, 20, 0},
      {"null locale", [](const CZQVuiList& l) { return l.FindVuiIdByLabelTypeLocale("Main", nullptr, 1); }, -1, -1},
      {"no view of the locale", [](const CZQVuiList& l) { return l.FindVuiIdByLabelTypeLocale("Main", "fr", 1); }, 0, 0},
      {"name", [](const CZQVuiList& l) { return l.FindVuiIdByName("Main Web"); }, 30, -1},
      {"empty name", [](const CZQVuiList& l) { return l.FindVuiIdByName(""); }, -1, -1},
      {"no such name", [](const CZQVuiList& l) { return l.FindVuiIdByName("x"); }, 0, -1},
      {"web alias exact", [](const CZQVuiList& l) { return l.FindVuiIdByWebAlias("Home", false); }, 10, -1},
      {"web alias case", [](const CZQVuiList& l) { return l.FindVuiIdByWebAlias("HOME", false); }, 0, -1},
      {"web alias folded", [](const CZQVuiList& l) { return l.FindVuiIdByWebAlias("hOmE", true); }, 10, -1},
      {"web alias longer", [](const CZQVuiList& l) { return l.FindVuiIdByWebAlias("Homes", true); }, 0, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.find(list), c.id);
    EXPECT_EQ(c.find(empty), c.idWhenEmpty);
  }
  EXPECT_TRUE(list.HasVui("Main DE", false));
  EXPECT_TRUE(list.HasVui("", false));
  EXPECT_FALSE(list.HasVui("Nope", true));
  EXPECT_FALSE(empty.HasVui("Main", true));
}

TEST(VuiList, ViewForTypeAndLocale)
{
  CZQVuiList list;
  ReadFinders(list);
  static const struct {
    uint32_t type;
    const char* locale;
    int32_t result, id;
  } kCases[] = {
      {1, "en_US", 1, 10},   // the default itself
      {1, "de_DE", 20, 20},  // the default's label in that locale
      {2, "fr", 30, 30},     // one without a locale
      {3, "fr", 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    int32_t id = -5;
    EXPECT_EQ(list.FindVuiForTypeAndLocale(c.type, c.locale, id), c.result);
    EXPECT_EQ(id, c.id);
  }
  CZQVuiList empty;
  int32_t id = -5;
  EXPECT_EQ(empty.FindVuiForTypeAndLocale(1, "en_US", id), 0);
}

TEST(VuiList, AccessorsAndTheLocaleFlag)
{
  CZQVuiList list;
  ReadFinders(list);
  static const struct {
    const char* name;
    bool (*set)(CZQVuiList&);
    bool result;
    int state;  // of view 30 afterwards
  } kCases[] = {
      {"same name", [](CZQVuiList& l) { return l.SetVuiName(30, "Main Web"); }, false, CZQVui::kRead},
      {"same locale", [](CZQVuiList& l) { return l.SetVuiLocale(30, ""); }, false, CZQVui::kRead},
      {"same type", [](CZQVuiList& l) { return l.SetVuiType(30, 2); }, false, CZQVui::kRead},
      {"cache label", [](CZQVuiList& l) { return l.SetVuiCacheLabel(30, "c"); }, true, CZQVui::kRead},
      {"no such view", [](CZQVuiList& l) { return l.SetVuiName(99, "x"); }, false, CZQVui::kRead},
      {"new name", [](CZQVuiList& l) { return l.SetVuiName(30, "Renamed"); }, true, CZQVui::kChanged},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.set(list), c.result);
    EXPECT_EQ(list.FindVui(30)->m_state, c.state);
  }
  ASSERT_TRUE(list.SetVuiWebAlias(20, "Web20"));
  CGNString text;
  ASSERT_TRUE(list.GetVuiWebAlias(20, text));
  EXPECT_STREQ(text, "Web20");
  EXPECT_EQ(list.FindVuiIdByWebAlias("Web20", false), 20);

  // Property 264 stays on at most one view of a locale.
  ASSERT_TRUE(list.SetVuiLocaleFlag(30, 1));
  ASSERT_TRUE(list.SetVuiLocaleFlag(40, 1));
  EXPECT_TRUE(list.IsLocaleFlagSetElsewhere(30, ""));
  EXPECT_FALSE(list.IsLocaleFlagSetElsewhere(30, "en_US"));
  EXPECT_EQ(list.ClearLocaleFlagOfOthers(30, ""), 1);
  EXPECT_EQ(list.GetVuiLocaleFlag(40), 0);
  EXPECT_EQ(list.FindVui(40)->m_localeFlag, 0);
  EXPECT_EQ(list.GetVuiLocaleFlag(30), 1);
  EXPECT_FALSE(list.IsLocaleFlagSetElsewhere(30, ""));
  EXPECT_EQ(list.GetVuiLocaleFlag(10), 0);  // absent

  // The cursor walks the views; the current view's properties and mark.
  std::vector<uint32_t> ids;
  for (uint32_t id = list.GetFirstVuiId(); id; id = list.GetNextVuiId())
    ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<uint32_t>{10, 20, 30, 40}));
  list.GetFirstVuiId();
  list.GetNextVuiId();
  EXPECT_EQ(list.GetCurrentVuiProps(), list.GetVuiProps(20));
  list.MarkCurrentVuiChanged();
  EXPECT_EQ(list.FindVui(20)->m_state, CZQVui::kChanged);
  list.SetVuiFieldsCreated(30, true);
  EXPECT_TRUE(list.GetVuiFieldsCreated(30));
  EXPECT_TRUE(list.SetVuiExtra(30, true));
  EXPECT_TRUE(list.GetVuiExtra(30));
  EXPECT_FALSE(list.IsVuiOnServer(30));
}

TEST(VuiList, CopiesKeepIdsStatesAndPropertiesOnly)
{
  CZQVuiList list;
  ReadFinders(list);
  list.SetVuiType(30, 1);
  CZQVuiList copy(list);
  CZQVuiList assigned;
  assigned = list;
  for (CZQVuiList* p : {&copy, &assigned}) {
    ASSERT_EQ(p->GetCount(), 4);
    EXPECT_EQ(p->GetDefaultVuiId(), -1);
    EXPECT_EQ(p->GetDeletedCount(), 0);
    EXPECT_EQ(p->FindVui(30)->m_state, CZQVui::kChanged);
    EXPECT_EQ(p->FindVui(40)->m_state, CZQVui::kRead);
    EXPECT_EQ(p->FindVui(30)->m_type, 1u);  // constructed value
    EXPECT_TRUE(p->FindVui(10)->m_name.IsEmpty());
    CGNString label;
    ASSERT_TRUE(p->GetVuiLabel(40, label));
    EXPECT_STREQ(label, "Other");  // from property 20
    EXPECT_EQ(p->FindVuiIdByWebAlias("Home", false), 10);  // from property 60019
    ASSERT_NE(p->GetVuiProps(10), nullptr);
    EXPECT_NE(p->GetVuiProps(10), list.GetVuiProps(10));
  }
}

}  // namespace zfcvuilisttest
