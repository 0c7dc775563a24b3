// Workflow actions: the action block reader (keys, type opening, refused
// plain values, hostile counts), the access option numbering, the API
// codes of every type in both directions, and deep copies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zfcactn.h"
#include "zfcassertcount.h"
#include "zfclist.h"
#include "zfcstatustest.h"

namespace zfcactntest {

// Reads one block; the cursor's rest comes back in rest ("<null>" at the end).
bool ReadBlock(CZQActionStruct& action, const std::string& text, CZQStatusList& status, std::string& rest,
               uint32_t version = 4)
{
  action.SetExportVersion(version);
  const char* p = text.c_str();
  bool bRead = action.ParseActionDefinition(&p, &status);
  rest = p ? p : "<null>";
  return bRead;
}

TEST(ActionBlock, BlockBoundaries)
{
  static const struct {
    const char* text;
    bool ok;
    const char* rest;
  } kCases[] = {
    {"   action {\n   }\nnext\n", true, "next\n"},
    {"   else {\n   }\n", true, ""},
    {"   action {\n      message-type: 2\n", true, "<null>"},
    {"   action {\n      unknown key : 1\n   }\nz", true, "z"},
    {"   action {", false, "   action {"},
    {"   actions\n   }\n", false, "   actions\n   }\n"},
    {"", false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQActionStruct action;
    CZQStatusList status;
    std::string rest;
    EXPECT_EQ(ReadBlock(action, c.text, status, rest), c.ok);
    EXPECT_EQ(rest, c.rest);
  }
  const char* p = nullptr;
  CZQActionStruct action;
  EXPECT_FALSE(action.ParseActionDefinition(&p, nullptr));
  EXPECT_FALSE(action.ParseActionDefinition(nullptr, nullptr));
}

TEST(ActionBlock, MessageTextsJoin)
{
  CZQActionStruct action;
  CZQStatusList status;
  std::string rest;
  ASSERT_TRUE(ReadBlock(action,
                        "   action {\n      message-type: 2\n      message-num : 10\n"
                        "      message-text: first\x01line\n      message-text:  second\n"
                        "      message-pane: 1\n   }\n",
                        status, rest));
  ASSERT_EQ(action.GetType(), uint32_t(CZQActionStruct::kMessage));
  ASSERT_NE(action.GetMessage(), nullptr);
  EXPECT_EQ(action.GetMessage()->GetMessageType(), 2u);
  EXPECT_EQ(action.GetMessage()->GetMessageNum(), 10);
  EXPECT_STREQ(action.GetMessage()->GetMessageText(), "first\r\nline second");
  EXPECT_TRUE(action.GetMessage()->GetPromptingPane());
  ZQActiveLinkActionStruct api;
  ASSERT_TRUE(action.ExportToActiveLinkAction(&api));
  EXPECT_EQ(api.action, 4u);
  EXPECT_STREQ(api.u.message.messageText, "first\r\nline second");
}

TEST(ActionBlock, MemberKeysBeforeTheirTypeAreIgnored)
{
  CZQActionStruct action;
  CZQStatusList status;
  std::string rest;
  ASSERT_TRUE(ReadBlock(action,
                        "   action {\n      message-num : 7\n      char-menu   : menu\n"
                        "      macro-text  : text\n      message-type: 1\n   }\n",
                        status, rest));
  ASSERT_EQ(action.GetType(), uint32_t(CZQActionStruct::kMessage));
  EXPECT_EQ(action.GetMessage()->GetMessageNum(), 0);

  // A key of another type after the opening key does not change this one.
  CZQActionStruct macro;
  ASSERT_TRUE(ReadBlock(macro,
                        "   action {\n      macro-name  : M\n      focus       : 1\n"
                        "      message-text: x\n   }\n",
                        status, rest));
  EXPECT_EQ(macro.GetType(), uint32_t(CZQActionStruct::kMacro));
  EXPECT_STREQ(macro.GetMacroName(), "M");
  EXPECT_TRUE(macro.GetMacroText().IsEmpty());
}

TEST(ActionBlock, OpeningAnotherTypeFreesTheFirst)
{
  CZQActionStruct action;
  CZQStatusList status;
  std::string rest;
  ASSERT_TRUE(ReadBlock(action,
                        "   action {\n      macro-name  : M\n      macro-parms : 1\\a\\b\n"
                        "      id          : 536870913\n      char-menu   : Menu\n   }\n",
                        status, rest));
  EXPECT_EQ(action.GetType(), uint32_t(CZQActionStruct::kCharacteristics));
  EXPECT_EQ(action.GetMacroParms().GetCount(), 0);
  CZQInternalId id;
  CZQNameType menu;
  CZQPropList props;
  int32_t focus = -1;
  uint32_t access = 99, option = 99;
  action.GetFieldCharacteristics(id, menu, props, focus, access, option);
  EXPECT_EQ(id.GetId(), 536870913u);
  EXPECT_STREQ(menu.GetName(), "Menu");
  EXPECT_EQ(focus, 0);
  EXPECT_EQ(access, 3u);
  EXPECT_EQ(option, 0u);
}

TEST(ActionBlock, AccessOptionNumbering)
{
  static const struct {
    const char* value;
    uint32_t held;
    uint32_t exported;
  } kCases[] = {{"1", 0, 1}, {"2", 2, 2}, {"3", 1, 3}, {"0", 3, 0}, {"7", 3, 0}, {"-1", 3, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    CZQActionStruct action;
    CZQStatusList status;
    std::string rest;
    ASSERT_TRUE(ReadBlock(action,
                          std::string("   action {\n      id          : 5\n      access-opt  : ") + c.value +
                              "\n      focus       : 1\n   }\n",
                          status, rest));
    EXPECT_EQ(action.GetAccessOption(), c.held);
    ZQActiveLinkActionStruct api;
    ASSERT_TRUE(action.ExportToActiveLinkAction(&api));
    EXPECT_EQ(api.action, 5u);
    EXPECT_EQ(api.u.characteristics.accessOption, c.exported);
    EXPECT_EQ(api.u.characteristics.focus, 1u);
    EXPECT_EQ(api.u.characteristics.fieldId, 5u);
    // Back from the API: the same numbering.
    CZQActionStruct back(&api);
    EXPECT_EQ(back.GetAccessOption(), c.held);
  }
}

TEST(ActionBlock, MacroTextsAndParameters)
{
  CZQActionStruct action;
  CZQStatusList status;
  std::string rest;
  ASSERT_TRUE(ReadBlock(action,
                        "   action {\n      macro-name  : Mac\n      macro-text  : a\x01"
                        "b\x04"
                        "c\n      macro-text  : d\n      macro-parms : 3\\abc\\x y\n"
                        "      macro-parms : 0\\\\empty name\n   }\n",
                        status, rest));
  ASSERT_EQ(action.GetType(), uint32_t(CZQActionStruct::kMacro));
  EXPECT_STREQ(action.GetMacroText(), "a\nb\x01" "cd");
  ASSERT_EQ(action.GetMacroParms().GetCount(), 2);
  EXPECT_STREQ(action.GetMacroParms().GetMacroParmAt(0)->GetNameItem().GetName(), "abc");
  EXPECT_STREQ(action.GetMacroParms().GetMacroParmAt(0)->GetValue(), "x y");
  EXPECT_STREQ(action.GetMacroParms().GetMacroParmAt(1)->GetValue(), "empty name");
  ZQActiveLinkActionStruct api;
  ASSERT_TRUE(action.ExportToActiveLinkAction(&api));
  EXPECT_EQ(api.action, 1u);
  EXPECT_STREQ(api.u.macro.macroName, "Mac");
  ASSERT_EQ(api.u.macro.macroParms.numItems, 2u);
  EXPECT_STREQ(api.u.macro.macroParms.items[0].value, "x y");
  EXPECT_EQ(action.GetMacroParms().GetExportArray(), api.u.macro.macroParms.items);
}

TEST(ActionBlock, HostileMacroParameters)
{
  static const char* const kValues[] = {
    "-1\\abc\\x", "99\\abc\\x", "abc", "4294967299\\ab\\x", "9999999999999999999999\\ab\\x", "",
  };
  for (const char* value : kValues) {
    SCOPED_TRACE(value);
    CZQActionStruct action;
    CZQStatusList status;
    std::string rest;
    EXPECT_FALSE(ReadBlock(action,
                           std::string("   action {\n      macro-name  : M\n      macro-parms : ") + value +
                               "\n   }\n",
                           status, rest));
    EXPECT_EQ(action.GetMacroParms().GetCount(), 0);
  }
}

TEST(ActionBlock, PlainValuesAreRefusedFromVersion5)
{
  static const struct {
    const char* line;
    uint32_t version;
    bool ok;
    uint32_t type;
  } kCases[] = {
    {"      set-field   : 0\\7\\101\\2\\5\\\n", 4, true, CZQActionStruct::kSetFields},
    {"      set-field   : 0\\7\\101\\2\\5\\\n", 5, false, 0},
    {"      command     : run me\n", 4, true, CZQActionStruct::kProcess},
    {"      command     : run me\n", 6, false, 0},
    {"      direct-sql  : 3\\srv\\6\\select\\\n", 4, true, CZQActionStruct::kSQL},
    {"      direct-sql  : 3\\srv\\6\\select\\\n", 5, false, 0},
    {"      push-field  : 0\\0\\\\0\\\\1\\7\\0\\1\\1\\101\\2\\5\\\n", 5, true, CZQActionStruct::kPushFields},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.line) + std::to_string(c.version));
    CZQActionStruct action;
    CZQStatusList status;
    std::string rest;
    EXPECT_EQ(ReadBlock(action, std::string("   action {\n") + c.line + "   }\n", status, rest, c.version), c.ok);
    EXPECT_EQ(FirstMessage(status), c.ok ? 0 : 402);
    if (c.ok) {
      EXPECT_EQ(action.GetType(), c.type);
    }
  }
}

TEST(ActionBlock, SetFieldRuns)
{
  CZQActionStruct action;
  CZQStatusList status;
  std::string rest;
  // One assignment over three lines, a second one, then a new run from 0
  // that starts the list again.
  ASSERT_TRUE(ReadBlock(action,
                        "   action {\n      set-field   : 0\\7\\10\n      set-field   : 0\\3\\3\\\n"
                        "      set-field   : 0\\ab\x01\\\n      set-field   : 1\\8\\101\\2\\5\\\n"
                        "      set-field   : 0\\9\\101\\2\\6\\\n   }\n",
                        status, rest));
  ASSERT_EQ(action.GetType(), uint32_t(CZQActionStruct::kSetFields));
  CZQFieldAssignList* pList = action.GetFieldAssignments();
  ASSERT_NE(pList, nullptr);
  ASSERT_EQ(pList->GetCount(), 1);
  EXPECT_EQ(pList->GetFieldAssignAt(0)->GetFieldId(), 9u);

  CZQActionStruct two;
  ASSERT_TRUE(ReadBlock(two,
                        "   action {\n      set-field   : 0\\7\\10\n      set-field   : 0\\3\\3\\\n"
                        "      set-field   : 0\\ab\x01\\\n      set-field   : 1\\8\\101\\2\\5\\\n   }\n",
                        status, rest));
  ASSERT_EQ(two.GetFieldAssignments()->GetCount(), 2);
  CZQFieldAssignStruct* pFirst = two.GetFieldAssignments()->GetFieldAssignAt(0);
  EXPECT_EQ(pFirst->GetFieldId(), 7u);
  ASSERT_NE(pFirst->GetAssign().GetProcess(), nullptr);
  EXPECT_STREQ(pFirst->GetAssign().GetProcess(), "ab\n");
  EXPECT_EQ(status.GetCount(), 0);

  // A line without a separator, or a bad assignment, fails the block.
  for (const char* bad : {"      set-field   : 0 no separator\n", "      set-field   : 0\\7\\999\\\n"}) {
    SCOPED_TRACE(bad);
    CZQActionStruct failed;
    EXPECT_FALSE(ReadBlock(failed, std::string("   action {\n") + bad + "   }\n", status, rest));
  }
}

TEST(ActionBlock, GotoAndRepeatedDdeLines)
{
  static const struct {
    const char* value;
    uint32_t tag, number;
  } kCases[] = {{"5", 5, 0}, {"1\\12", 1, 12}, {"x", 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    CZQActionStruct action;
    CZQStatusList status;
    std::string rest;
    ASSERT_TRUE(ReadBlock(action, std::string("   action {\n      goto action : ") + c.value + "\n   }\n",
                          status, rest));
    uint32_t tag = 99, number = 99;
    action.GetGoto(tag, number);
    EXPECT_EQ(tag, c.tag);
    EXPECT_EQ(number, c.number);
    ZQActiveLinkActionStruct api;
    EXPECT_TRUE(action.ExportToActiveLinkAction(&api));
    EXPECT_EQ(api.action, 17u);
    ZQFilterActionStruct filter;
    EXPECT_TRUE(action.ExportToFilterAction(&filter));
    EXPECT_EQ(filter.action, 8u);
    EXPECT_EQ(filter.u.gotoAction.fieldIdOrValue, c.number);
  }

  CZQActionStruct dde;
  CZQStatusList status;
  std::string rest;
  ASSERT_TRUE(ReadBlock(dde,
                        "   action {\n      dde-service : svc\n      dde-topic   : top\n"
                        "      dde-command : one\n      dde-command : two\x01\n      dde-command : three\n"
                        "      dde-item    : it\x01m\n      dde-action  : 2\n      dde-file    : c:\\p.exe\n"
                        "   }\n",
                        status, rest));
  EXPECT_EQ(dde.GetType(), uint32_t(CZQActionStruct::kDDE));
  EXPECT_STREQ(dde.GetDDEService(), "svc");
  EXPECT_STREQ(dde.GetDDETopic(), "top");
  EXPECT_STREQ(dde.GetDDECommand(), "onetwo\r\nthree");
  EXPECT_STREQ(dde.GetDDEItem(), "it\r\nm");
  EXPECT_EQ(dde.GetDDEAction(), 2u);
  EXPECT_STREQ(dde.GetDDEPath(), "c:\\p.exe");
  EXPECT_EQ(rest, "");
}

TEST(ActionBlock, FirstCommandOfABlockWins)
{
  CZQActionStruct action;
  CZQStatusList status;
  std::string rest;
  ASSERT_TRUE(ReadBlock(action,
                        "   action {\n      command     : a\x01\n      command     : b\n"
                        "   }\n   action {\n",
                        status, rest));
  EXPECT_STREQ(action.GetCommand(), "a\r\nb");
  EXPECT_EQ(rest, "   action {\n");
}

// Every type reaches its active-link and filter codes, and comes back from
// the active-link code as the same type.
TEST(ActionApi, CodesOfEveryType)
{
  CZQMessageStruct message;
  message.SetMessageType(1);
  message.SetMessageText("hi");
  CZQCallGuideStruct guide;
  guide.SetGuideName("G");
  CZQGotoGuideLabelStruct label;
  label.SetLabel("L");
  CZQWaitStruct wait;
  wait.SetContinueButtonTitle("Go");
  CZQExitGuideStruct exitGuide;
  exitGuide.SetCloseAll(true);
  CZQCloseWndStruct close;
  close.SetCloseAll(true);
  CZQAutomationStruct automation;
  CZQOpenDlgStruct open;
  open.SetFormName("F");

  struct Case {
    const char* name;
    void (*set)(CZQActionStruct&, void*);
    void* arg;
    uint32_t alCode;  // 0xFF: none
    uint32_t filterCode;
  };
  const Case kCases[] = {
    {"message", [](CZQActionStruct& a, void* p) { a.SetMessage(*static_cast<CZQMessageStruct*>(p)); }, &message, 4, 2},
    {"set fields", [](CZQActionStruct& a, void*) { a.SetFieldAssignments(CZQFieldAssignList()); }, nullptr, 2, 4},
    {"process", [](CZQActionStruct& a, void*) { a.SetProcess("cmd"); }, nullptr, 3, 5},
    {"characteristics",
     [](CZQActionStruct& a, void*) {
       a.SetCharacteristics(CZQInternalId(3), CZQNameType("m"), CZQPropList(), 1, 1, 2);
     },
     nullptr, 5, 0xFF},
    {"dde", [](CZQActionStruct& a, void*) { a.SetDDE("s", "t", "i", 1, "p", "c"); }, nullptr, 6, 0xFF},
    {"macro", [](CZQActionStruct& a, void*) { a.SetMacro("m", "t", CZQMacroParmList()); }, nullptr, 1, 0xFF},
    {"push fields", [](CZQActionStruct& a, void*) { a.SetPushFields(CZQPushFieldsList()); }, nullptr, 7, 6},
    {"sql", [](CZQActionStruct& a, void*) { a.SetSQL(CZQSQLStruct()); }, nullptr, 8, 7},
    {"open dialog", [](CZQActionStruct& a, void* p) { a.SetOpenDialog(*static_cast<CZQOpenDlgStruct*>(p)); }, &open, 10, 0xFF},
    {"commit", [](CZQActionStruct& a, void*) { a.SetCommitChanges(nullptr); }, nullptr, 11, 0xFF},
    {"close", [](CZQActionStruct& a, void* p) { a.SetCloseWindow(*static_cast<CZQCloseWndStruct*>(p)); }, &close, 12, 0xFF},
    {"automation", [](CZQActionStruct& a, void* p) { a.SetAutomation(*static_cast<CZQAutomationStruct*>(p)); }, &automation, 9, 0xFF},
    {"goto label", [](CZQActionStruct& a, void* p) { a.SetGotoGuideLabel(*static_cast<CZQGotoGuideLabelStruct*>(p)); }, &label, 15, 11},
    {"call guide", [](CZQActionStruct& a, void* p) { a.SetCallGuide(*static_cast<CZQCallGuideStruct*>(p)); }, &guide, 13, 9},
    {"wait", [](CZQActionStruct& a, void* p) { a.SetWait(*static_cast<CZQWaitStruct*>(p)); }, &wait, 16, 0xFF},
    {"exit guide", [](CZQActionStruct& a, void* p) { a.SetExitGuide(*static_cast<CZQExitGuideStruct*>(p)); }, &exitGuide, 14, 10},
    {"goto", [](CZQActionStruct& a, void*) { a.SetGoto(3, 4); }, nullptr, 17, 8},
  };
  AssertCount asserts;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQActionStruct action;
    c.set(action, c.arg);
    uint32_t type = action.GetType();
    ZQActiveLinkActionStruct al;
    ASSERT_TRUE(action.ExportToActiveLinkAction(&al));
    EXPECT_EQ(al.action, c.alCode);
    CZQActionStruct back(&al);
    EXPECT_EQ(back.GetType(), type);
    ZQFilterActionStruct filter;
    EXPECT_EQ(action.ExportToFilterAction(&filter), c.filterCode != 0xFF);
    if (c.filterCode != 0xFF) {
      EXPECT_EQ(filter.action, c.filterCode);
      CZQActionStruct fromFilter(&filter, true);
      EXPECT_EQ(fromFilter.GetType(), type);
    }
  }
  EXPECT_EQ(asserts.Count(), 8);  // the types without a filter code
}

TEST(ActionApi, UnknownCodesLeaveTheActionEmpty)
{
  AssertCount asserts;
  ZQActiveLinkActionStruct al = {};
  al.action = 99;
  CZQActionStruct fromLink(&al);
  EXPECT_EQ(fromLink.GetType(), 0u);
  ZQFilterActionStruct filter = {};
  for (uint32_t code : {3u, 12u}) {
    filter.action = code;
    CZQActionStruct fromFilter(&filter, true);
    EXPECT_EQ(fromFilter.GetType(), 0u);
  }
  filter.action = ZQFILTER_ACTION_NOTIFY;
  CZQActionStruct notify(&filter, true);
  EXPECT_EQ(notify.GetType(), 0u);
  EXPECT_EQ(asserts.Count(), 3);
  CZQActionStruct fromNull(static_cast<const ZQActiveLinkActionStruct*>(nullptr));
  EXPECT_EQ(fromNull.GetType(), 0u);

  // A client-only type exports no code but succeeds.
  CZQActionStruct server;
  server.SetServerProcess("srv", "cmd");
  EXPECT_TRUE(server.ExportToActiveLinkAction(&al));
  EXPECT_EQ(al.action, 0u);
  EXPECT_FALSE(server.ExportToFilterAction(&filter));
  EXPECT_FALSE(server.ExportToActiveLinkAction(nullptr));
}

TEST(ActionApi, FilterMessageForm)
{
  ZQFilterActionStruct filter = {};
  filter.action = ZQFILTER_ACTION_MESSAGE;
  filter.u.message.messageType = 2;
  filter.u.message.messageNum = 77;
  char text[] = "failed";
  filter.u.message.messageText = text;
  CZQActionStruct action(&filter, true);
  EXPECT_TRUE(action.IsFilterForm());
  EXPECT_EQ(action.GetType(), 1u);
  EXPECT_EQ(action.GetFilterMessageNum(), 77);
  CZQActionStruct copy(action);
  ZQFilterActionStruct out;
  ASSERT_TRUE(copy.ExportToFilterAction(&out));
  EXPECT_EQ(out.action, 2u);
  EXPECT_EQ(out.u.message.messageType, 2u);
  EXPECT_STREQ(out.u.message.messageText, "failed");
}

TEST(ActionCopy, CopiesOutliveTheirSource)
{
  CZQStatusList status;
  std::string rest;
  static const char* const kBlocks[] = {
    "   action {\n      set-field   : 0\\7\\103\\3\\abc\\\n   }\n",
    "   action {\n      macro-name  : M\n      macro-parms : 1\\a\\b\n   }\n",
    "   action {\n      id          : 5\n   display-prop   : 1\\20\\4\\3\\abc\\\n   }\n",
    "   action {\n      goto guide  : Label\n   }\n",
    "   action {\n      auto-server : Srv\n      auto-visible: 1\n      auto-clsId  : {1}\n   }\n",
  };
  for (const char* block : kBlocks) {
    SCOPED_TRACE(block);
    CZQActionStruct* pSource = new CZQActionStruct();
    pSource->SetKeyNumber(12);
    ASSERT_TRUE(ReadBlock(*pSource, block, status, rest));
    uint32_t type = pSource->GetType();
    ZQActiveLinkActionStruct before;
    ASSERT_TRUE(pSource->ExportToActiveLinkAction(&before));
    CZQActionStruct copy(*pSource);
    CZQActionStruct assigned;
    assigned = *pSource;
    CZQListItemStruct* pClone = pSource->Clone(pSource);
    delete pSource;
    for (CZQActionStruct* p : {&copy, &assigned, static_cast<CZQActionStruct*>(pClone)}) {
      EXPECT_EQ(p->GetType(), type);
      EXPECT_EQ(p->GetKeyNumber(), 12);
      ZQActiveLinkActionStruct after;
      ASSERT_TRUE(p->ExportToActiveLinkAction(&after));
      EXPECT_EQ(after.action, before.action);
    }
    EXPECT_EQ(copy.GetType(), type);
    delete pClone;
  }
}

TEST(ActionCopy, ServerProcessExtensionIsReadAgain)
{
  CZQActionStruct action;
  action.SetExportVersion(6);
  ASSERT_TRUE(action.SetServerProcess("srv", "0\\3\\ext\\1\\2\\3\\4\\5\\8\\1\\7\\2\\5\\\\2\\0\\\\"));
  EXPECT_STREQ(action.GetExtensionText(), "ext");
  EXPECT_EQ(action.GetExtensionNumber(4), 5);
  ASSERT_EQ(action.GetExtensionList1().numItems, 1u);
  CZQActionStruct* pCopy = new CZQActionStruct(action);
  EXPECT_STREQ(pCopy->GetServerName(), "srv");
  ASSERT_EQ(pCopy->GetExtensionList1().numItems, 1u);
  EXPECT_NE(pCopy->GetExtensionList1().items, action.GetExtensionList1().items);
  delete pCopy;
  EXPECT_EQ(action.GetExtensionList1().items[0].fieldId, 7u);

  // Hostile extensions keep what was read before the fault, and no more.
  static const struct {
    const char* command;
    const char* text;
    uint32_t firstCount;
  } kCases[] = {
    {"0\\-3\\ext\\", "", 0},
    {"0\\99999999999\\ext", "", 0},
    {"-1\\3\\ext\\", "", 0},
    {"0\\3\\ext\\1\\2\\3\\4\\5\\4000000000\\1\\7\\", "ext", 0},
    {"0\\3\\ext\\1\\2\\3\\4\\5\\8\\1\\7\\2\\5\\\\2\\0\\x", "ext", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    CZQActionStruct hostile;
    hostile.SetExportVersion(6);
    hostile.SetServerProcess("srv", c.command);
    EXPECT_STREQ(hostile.GetExtensionText(), c.text);
    EXPECT_EQ(hostile.GetExtensionList1().numItems, c.firstCount);
  }

  CZQActionStruct old;
  old.SetExportVersion(5);
  old.SetServerProcess("srv", "0\\3\\ext\\");
  EXPECT_TRUE(old.GetExtensionText().IsEmpty());
}

}  // namespace zfcactntest
