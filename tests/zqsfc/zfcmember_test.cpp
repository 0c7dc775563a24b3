// Window and guide members of actions read from action blocks: Open Dialog
// (required and optional keys, defaults, sort order, bounded values), Close
// Window, Exit Guide, Goto Guide Label, Wait and Call Guide; copies through
// the API, and the list of guide calls.
#include <gtest/gtest.h>

#include <string>

#include "zfcactn.h"
#include "zfclist.h"
#include "zfcmember.h"
#include "zfcstatustest.h"

namespace zfcmembertest {

const char kOpenHead[] =
  "      open-server : srv\n      open-schema : Form\n      open-vui    : View\n"
  "      open-close  : 1\n      open-input  : 1\\7\\101\\2\n      open-input  : \\5\\\n"
  "      open-output : 0\\\n";

bool ReadOpen(CZQOpenDlgStruct& open, const std::string& rest, CZQStatusList& status)
{
  std::string text = std::string(kOpenHead) + rest;
  return open.ParseDefinition(text.c_str() + 20, &status, 6);
}

TEST(OpenDialog, EndingAfterTheOutputTakesTheDefaults)
{
  CZQOpenDlgStruct open;
  CZQStatusList status;
  ASSERT_TRUE(ReadOpen(open, "   }\n", status));
  EXPECT_STREQ(open.GetServerName(), "srv");
  EXPECT_STREQ(open.GetFormName(), "Form");
  EXPECT_STREQ(open.GetViewLabel(), "View");
  EXPECT_TRUE(open.GetCloseBox());
  ASSERT_EQ(open.GetInputMapping().GetCount(), 1);
  EXPECT_EQ(open.GetInputMapping().GetFieldAssignAt(0)->GetFieldId(), 7u);
  EXPECT_EQ(open.GetOutputMapping().GetCount(), 0);
  EXPECT_EQ(open.GetWindowMode(), 0);
  EXPECT_EQ(open.GetPollingInterval(), 0);
  EXPECT_FALSE(open.GetContinue());
  EXPECT_FALSE(open.GetSuppress());
  EXPECT_TRUE(open.GetTargetLocation().IsEmpty());
  EXPECT_EQ(status.GetCount(), 0);
  CZQOpenDlgStruct fresh;
  EXPECT_STREQ(fresh.GetTargetLocation(), "New");
  EXPECT_TRUE(fresh.GetContinue());
}

TEST(OpenDialog, FullDefinition)
{
  CZQOpenDlgStruct open;
  CZQStatusList status;
  ASSERT_TRUE(ReadOpen(open,
                       "      open-winmod : 3\n      open-target : Current\n      open-pollint: 30\n"
                       "      open-sortord: 2\\7\\1\\8\\2\\\n      open-query  : 0\\\n"
                       "      open-continu: 1\n      open-suppres: 0\n      open-msgtype: 2\n"
                       "      open-msgnum : 44\n      open-msgpane: 1\n      open-msgtext: one\x01\n"
                       "      open-msgtext: two\n      open-rptstr : r\x01s\x04t\n   }\n",
                       status));
  EXPECT_EQ(open.GetWindowMode(), 3);
  EXPECT_STREQ(open.GetTargetLocation(), "Current");
  EXPECT_EQ(open.GetPollingInterval(), 30);
  ASSERT_EQ(open.GetSortList().GetCount(), 2);
  EXPECT_EQ(open.GetSortList().GetSortAt(0)->GetFieldId(), 7u);
  EXPECT_EQ(open.GetSortList().GetSortAt(0)->GetSortOrder(), 1u);
  EXPECT_EQ(open.GetSortList().GetSortAt(1)->GetFieldId(), 8u);
  EXPECT_EQ(open.GetSortList().GetSortAt(1)->GetSortOrder(), 2u);
  EXPECT_TRUE(open.GetContinue());
  EXPECT_FALSE(open.GetSuppress());
  EXPECT_EQ(open.GetMessage().GetMessageType(), 2u);
  EXPECT_EQ(open.GetMessage().GetMessageNum(), 44);
  EXPECT_TRUE(open.GetMessage().GetPromptingPane());
  EXPECT_STREQ(open.GetMessage().GetMessageText(), "one\r\ntwo");
  EXPECT_STREQ(open.GetReportString(), "r\ns\x01t");

  // Through the API and back.
  ZQOpenDlgStruct api;
  ASSERT_TRUE(open.ExportTo(&api));
  EXPECT_STREQ(api.schemaName, "Form");
  EXPECT_EQ(api.sortOrderList.numItems, 2u);
  CZQOpenDlgStruct back(api);
  EXPECT_EQ(back.GetPollingInterval(), 30);
  EXPECT_EQ(back.GetInputMapping().GetCount(), 1);
  EXPECT_STREQ(back.GetMessage().GetMessageText(), "one\r\ntwo");
}

TEST(OpenDialog, MissingAndMalformedKeys)
{
  static const struct {
    const char* rest;
    int message;
  } kCases[] = {
    {"      open-winmod : 3\n      open-target : x\n   }\n", 190},
    {"      open-winmod : 3\n      open-pollint: 1\n      open-continu: 1\n   }\n", 190},
    {"      open-winmod : 3\n      open-pollint: 1\n      open-sortord: 2\n", 190},
    {"      open-winmod : 3\n      open-pollint: 1\n      open-sortord: 9999\\1\\1\\\n", 190},
    {"      open-winmod : 3\n      open-pollint: 1\n      open-sortord: -1\\1\\1\\\n", 190},
    {"      open-winmod : 3\n      open-pollint: 1", 190},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rest);
    CZQOpenDlgStruct open;
    CZQStatusList status;
    EXPECT_FALSE(ReadOpen(open, c.rest, status));
    EXPECT_EQ(FirstMessage(status), c.message);
  }
  // Required keys of the head, and a mapping count past its text.
  static const char* const kHeads[] = {
    "      open-server : srv\n      open-vui    : View\n",
    "      open-server : srv\n      open-schema : F\n      open-vui    : V\n      open-close  : 1\n"
    "      open-output : 0\\\n",
    "      open-server : srv\n      open-schema : F\n      open-vui    : V\n      open-close  : 1\n"
    "      open-input  : 99999999999\\7\\101\\2\\5\\\n      open-output : 0\\\n",
    "      open-server : srv",
  };
  for (const char* head : kHeads) {
    SCOPED_TRACE(head);
    CZQOpenDlgStruct open;
    CZQStatusList status;
    EXPECT_FALSE(open.ParseDefinition(head + 20, &status, 6));
  }
  CZQStatusList status;
  CZQOpenDlgStruct open;
  EXPECT_FALSE(open.ParseDefinition(nullptr, &status, 6));
  EXPECT_EQ(FirstMessage(status), 190);
}

TEST(OpenDialog, LongValuesAreCutToTheLineBuffer)
{
  std::string longName(400, 'n');
  std::string text = "      open-server : " + longName + "\n      open-schema : " + longName +
                     "\n      open-vui    : v\n      open-close  : 0\n      open-input  : 0\\\n"
                     "      open-output : 0\\\n";
  CZQOpenDlgStruct open;
  CZQStatusList status;
  ASSERT_TRUE(open.ParseDefinition(text.c_str() + 20, &status, 6));
  EXPECT_EQ(std::string(open.GetServerName()), std::string(64, 'n'));
  EXPECT_EQ(std::string(open.GetFormName()), std::string(254, 'n'));
  EXPECT_FALSE(open.GetCloseBox());
}

TEST(GuideMembers, LastLineMembers)
{
  std::string label300(300, 'L');
  static const struct {
    std::string block;
    bool ok;
    uint32_t type;
  } kCases[] = {
    {"      exit guide  : 1\n   }\n", true, CZQActionStruct::kExitGuide},
    {"      exit guide  : 0\n   }\n", true, CZQActionStruct::kExitGuide},
    {"      exit guide  : \n   }\n", true, CZQActionStruct::kExitGuide},
    {"      wait        : Continue\n   }\n", true, CZQActionStruct::kWait},
    {"      wait        : Continue\n      focus       : 1\n   }\n", false, CZQActionStruct::kWait},
    {"      goto guide  : " + label300 + "\n   }\n", true, CZQActionStruct::kGotoGuideLabel},
    {"      goto guide  : no line end", false, CZQActionStruct::kGotoGuideLabel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.block);
    std::string text = "   action {\n" + c.block;
    CZQActionStruct action;
    CZQStatusList status;
    const char* p = text.c_str();
    EXPECT_EQ(action.ParseActionDefinition(&p, &status), c.ok);
    EXPECT_EQ(action.GetType(), c.type);
    if (!c.ok)
      continue;
    EXPECT_STREQ(p, "");
    if (action.GetExitGuide()) {
      EXPECT_EQ(action.GetExitGuide()->GetCloseAll(), c.block[20] != '0');
    }
    if (action.GetWait()) {
      EXPECT_STREQ(action.GetWait()->GetContinueButtonTitle(), "Continue");
    }
    if (action.GetGotoGuideLabel()) {
      EXPECT_EQ(std::string(action.GetGotoGuideLabel()->GetLabel()), std::string(254, 'L'));
    }
  }
}

TEST(GuideMembers, CloseWindowLooksAtTheNextLine)
{
  static const struct {
    const char* block;
    bool closeAll;
  } kCases[] = {
    {"      close-wnd   : x\n      close-all   : 1\n   }\n", true},
    {"      close-wnd   : x\n      close-all   : 0\n   }\n", false},
    {"      close-wnd   : x\n   }\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.block);
    std::string text = std::string("   action {\n") + c.block;
    CZQActionStruct action;
    CZQStatusList status;
    const char* p = text.c_str();
    ASSERT_TRUE(action.ParseActionDefinition(&p, &status));
    ASSERT_NE(action.GetCloseWindow(), nullptr);
    EXPECT_EQ(action.GetCloseWindow()->GetCloseAll(), c.closeAll);
    ZQActiveLinkActionStruct api;
    ASSERT_TRUE(action.ExportToActiveLinkAction(&api));
    EXPECT_EQ(api.u.closeWnd.closeAll, c.closeAll ? 1 : 0);
  }
}

TEST(GuideMembers, CallGuideKeys)
{
  const char* text =
    "   action {\n      call-server : srv\n      call-guide  : Guide\n"
    "      call-input  : 2\\7\\101\\2\\5\\\n      call-input  : 8\\101\\2\\6\\\n"
    "      call-mode   : 3\n      call-tableid: 9\n      call-output : 0\\\n   }\nnext\n";
  CZQActionStruct action;
  CZQStatusList status;
  const char* p = text;
  ASSERT_TRUE(action.ParseActionDefinition(&p, &status));
  EXPECT_STREQ(p, "next\n");
  CZQCallGuideStruct* pGuide = action.GetCallGuide();
  ASSERT_NE(pGuide, nullptr);
  EXPECT_STREQ(pGuide->GetServerName(), "srv");
  EXPECT_STREQ(pGuide->GetGuideName(), "Guide");
  EXPECT_EQ(pGuide->GetGuideMode(), 3u);
  EXPECT_EQ(pGuide->GetGuideTableId(), 9u);
  ASSERT_EQ(pGuide->GetInputMapping().GetCount(), 2);
  EXPECT_EQ(pGuide->GetInputMapping().GetFieldAssignAt(1)->GetFieldId(), 8u);
  ZQActiveLinkActionStruct api;
  ASSERT_TRUE(action.ExportToActiveLinkAction(&api));
  EXPECT_EQ(api.action, 13u);
  EXPECT_EQ(api.u.callGuide.inputValueFieldPairs.numItems, 2u);
  EXPECT_STREQ(api.u.callGuide.guideName, "Guide");

  const char* bad = "   action {\n      call-server : srv\n      call-input  : 3\\7\\101\\2\\5\\\n   }\n";
  CZQActionStruct failed;
  p = bad;
  EXPECT_FALSE(failed.ParseActionDefinition(&p, &status));
}

TEST(GuideMembers, CallGuideList)
{
  CZQCallGuideStructList list;
  CZQCallGuideStruct a, b;
  a.SetGuideName("A");
  b.SetGuideName("B");
  ASSERT_TRUE(list.AddItem(a));
  ASSERT_TRUE(list.InsertItem(0, b));
  EXPECT_FALSE(list.InsertItem(5, a));
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(list.GetItem(0)->GetGuideName(), "B");
  CZQCallGuideStructList copy(list);
  list.DeleteItem(0);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_STREQ(list.GetItem(0)->GetGuideName(), "A");
  EXPECT_STREQ(copy.GetItem(0)->GetGuideName(), "B");
  copy = list;
  EXPECT_EQ(copy.GetCount(), 1);
  list.DeleteItem(7);
  EXPECT_EQ(list.GetCount(), 1);
}

}  // namespace zfcmembertest
