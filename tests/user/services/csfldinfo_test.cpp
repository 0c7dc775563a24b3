// What field instances tell about their fields on a form opened through
// the session from the stateful test server: the help information with
// the field's active links, the character menus the form registers,
// visibility through display parents, and positions.
#include "csfixture.h"

#include "csalengine.h"
#include "cscharmenu.h"
#include "zfcactlink.h"
#include "zfcmenu.h"

namespace csfldinfotest {

const ZQInternalId kColourField = 536870913;

std::string InfoFixture()
{
  return "form Info\n"
         "field 1 char Request ID\n"
         "field 536870913 char Colour\ncharmenu Colours\n"
         "field 536870914 integer Count\ndisplayprop 536870912 3 coords:10,20 110,45\n"
         "field 536870915 integer Spot\ndisplayprop 536870912 3 coords:7,8\n"
         "field 536870916 char Child\ndisplayprop 536870912 170 uint:536870917\n"
         "field 536870917 char Parent\n"
         "field 536870918 char Grandchild\ndisplayprop 536870912 170 uint:536870916\n"
         "field 536870919 char Orphan\ndisplayprop 536870912 170 uint:536870999\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "menu Colours\nitem Red=r\nitem Blue=b\n"
         "menu Shades\nitem Dark=d\n"
         "localized 5 Info Type a colour.\n"
         "activelink Paint Info order=1 help=Paints the field.\n"
         "activelink Quiet Info order=2\n"
         "activelink Off Info order=3 help=Never listed.\n"
         "activelink Elsewhere Info order=4 help=Another field's.\n";
}

// The execute-mask bit of an event, as the active link reads it.
uint32_t MaskBit(uint32_t event)
{
  for (uint32_t bit = 1; bit; bit <<= 1) {
    CZQActiveLink probe;
    probe.SetExecuteOn(bit, true);
    if (probe.IsExecuteOn(event))
      return bit;
  }
  ADD_FAILURE() << "no bit for event " << event;
  return 0;
}

class FieldInfoTest : public OpenFormTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenForm(InfoFixture(), "Info");
  }
  CZQActiveLink* Link(const char* pszName)
  {
    CZQActiveLinkList& links = form_->GetActiveLinkEngine()->GetActiveLinkList();
    for (int i = 0; i < links.GetCount(); ++i)
      if (strcmp(links.GetItem(i)->GetName(), pszName) == 0)
        return links.GetItem(i);
    ADD_FAILURE() << pszName;
    return nullptr;
  }
  // The link is enabled, runs on the events and watches the field as its
  // focus (or, with bControl, its control) field.
  void Arm(const char* pszName, std::initializer_list<uint32_t> events, bool bEnabled, ZQInternalId field,
           bool bControl = false)
  {
    CZQActiveLink* p = Link(pszName);
    ASSERT_TRUE(p);
    p->SetEnable(bEnabled);
    p->SetExecuteOn(~0u, false);
    for (uint32_t e : events)
      p->SetExecuteOn(MaskBit(e), true);
    p->SetFocusField(bControl ? 0 : field);
    p->SetControlField(bControl ? field : 0);
  }
};

TEST_F(FieldInfoTest, HelpNamesTheFieldsEnabledActiveLinksInEventOrderAndIsBuiltOnce)
{
  ASSERT_TRUE(form_->GetActiveLinkEngine());
  Arm("Paint", {CZQActiveLink::kOnEvent, CZQActiveLink::kOnSubmit, CZQActiveLink::kOnControl,
                CZQActiveLink::kOnReturn},
      true, kColourField);
  Arm("Quiet", {CZQActiveLink::kOnGainFocus}, true, kColourField, true);
  Arm("Off", {CZQActiveLink::kOnReturn}, false, kColourField);
  Arm("Elsewhere", {CZQActiveLink::kOnReturn}, true, 1);

  CCSFieldInstance& colour = Field(kColourField);
  CGNString text;
  EXPECT_TRUE(colour.GetHelpInfo(text, false));
  EXPECT_STREQ(text,
               "Type a colour.\n\n"
               "Active Link : Paint\n"
               "   Execute : On Return\n"
               "   Execute : On Control\n"
               "   Execute : On Submit\n"
               "   Execute : On Event\n"
               "   Help Text : Paints the field.\n\n"
               "Active Link : Quiet\n"
               "   Execute : On Gain Focus\n\n");

  // Built once: later changes to the links do not show, and later calls
  // answer the brief flag.
  Arm("Off", {CZQActiveLink::kOnReturn}, true, kColourField);
  const std::string first(text);
  EXPECT_FALSE(colour.GetHelpInfo(text, false));
  EXPECT_EQ(std::string(text), first);
  EXPECT_TRUE(colour.GetHelpInfo(text, true));
  EXPECT_STREQ(text, "Type a colour.");

  // A field no active link watches: the help text alone.
  CCSFieldInstance& count = Field(536870914);
  EXPECT_TRUE(count.GetHelpInfo(text, false));
  EXPECT_STREQ(text, "Type a colour.");
}

TEST_F(FieldInfoTest, FormRegistersCharacterMenusAndTheWindowReplacesThem)
{
  CCSFieldInstance& colour = Field(kColourField);
  CGNString text;
  colour.GetMenuText(text);
  EXPECT_STREQ(text, "Colours");
  CZQStatusList status;
  CZQMenu* pMenu = colour.GetMenu(status);
  ASSERT_TRUE(pMenu) << status.GetCount();
  EXPECT_STREQ(pMenu->GetName(), "Colours");
  EXPECT_EQ(colour.GetMenu(status), pMenu);  // asked for once

  // A field without a menu has none.
  Field(536870914).GetMenuText(text);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(Field(536870914).GetMenu(status), nullptr);

  // Workflow gives the field another menu, then none.
  CCSCharMenuTable& table = form_->GetMenuTable();
  table.CacheMenu(kColourField, "Shades");
  EXPECT_NE(colour.GetState() & CCSFieldInstance::kMenuChanged, 0);
  colour.GetMenuText(text);
  EXPECT_STREQ(text, "Shades");
  pMenu = colour.GetMenu(status);
  ASSERT_TRUE(pMenu);
  EXPECT_STREQ(pMenu->GetName(), "Shades");
  table.CacheMenu(kColourField, "$NULL$");
  colour.GetMenuText(text);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(colour.GetMenu(status), nullptr);

  // Restoring the definition's set brings the field's own menu back.
  EXPECT_FALSE(colour.RestoreDefinitionState());
  colour.GetMenuText(text);
  EXPECT_STREQ(text, "Colours");
}

TEST_F(FieldInfoTest, DisplayParentsHideTheirChildren)
{
  const ZQInternalId kChild = 536870916, kParent = 536870917, kGrandchild = 536870918, kOrphan = 536870919;
  Field(kParent).Hide();
  const struct {
    ZQInternalId id;
    bool visible;
    bool withParents;
  } kCases[] = {
      {kChild, true, false},      {kGrandchild, true, false}, {kOrphan, true, true},
      {kParent, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Field(c.id).IsVisible(false), c.visible);
    EXPECT_EQ(Field(c.id).IsVisible(true), c.withParents);
  }
  Field(kParent).Show();
  EXPECT_TRUE(Field(kGrandchild).IsVisible(true));
}

TEST_F(FieldInfoTest, PositionsFromTheCoordinateProperty)
{
  const struct {
    ZQInternalId id;
    int32_t x, y, width, height;
  } kCases[] = {
      {536870914, 10, 20, 100, 25},
      {536870915, 7, 8, -1, -1},
      {1, -1, -1, -1, -1},  // no coordinates
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    int32_t x = 0, y = 0, width = 0, height = 0;
    Field(c.id).GetPositionAndSize(x, y, width, height);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
}

}  // namespace csfldinfotest
