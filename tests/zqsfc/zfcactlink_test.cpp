// Active links without a server: the event tests over every event type, the
// "begin active link" reader (keys, interval, a qualification over three
// lines, actions with the definition's key number, hostile and cut texts),
// the rule's setters, copies, and the owning list with its run order.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zfcactlink.h"
#include "zfcassertcount.h"
#include "zfclist.h"
#include "zfcstatustest.h"
#include "zqcrypt.h"

namespace zfcactlinktest {

const char kQuery[] = "1\\4\\1\\1\\8\\2\\4\\3\\abc\\4\\2\\1\\7\\2\\2\\1\\";

// A section with every key, the qualification cut over three lines, one If
// and one Else action.
std::string FullSection()
{
  std::string q(kQuery);
  return std::string("begin active link\n") +
         "   name           : AL1\n"
         "   timestamp      : 1000\n"
         "   actlink-order  : 7\n"
         "   schema-name    : Form1\n"
         "   actlink-mask   : 258\n"
         "   actlink-control: 536870913\n"
         "   actlink-focus  : 536870914\n"
         "   enable         : 5\n"
         "   interval       : 1\\2\\3\\60\\\n"
         "   actlink-query  : " + q.substr(0, 10) + "\n"
         "   actlink-query  : " + q.substr(10, 12) + "\n"
         "   actlink-query  : " + q.substr(22) + "\n"
         "   unknown-key    : 1\n"
         "   action {\n"
         "      command     : run me\n"
         "   }\n"
         "   else {\n"
         "      message-type: 2\n"
         "      message-num : 10\n"
         "   }\n"
         "end\n"
         "begin active link\n";
}

// An enciphered value of one block, as a server writes it: the length of
// the hexadecimal body, the characters to drop, the flags, the body.
std::string Envelope(const std::string& plain, uint32_t keyNumber)
{
  char block[40] = {};
  memcpy(block, plain.data(), plain.size());
  ScrambleSecret(keyNumber, block);
  std::string hex;
  char pair[3];
  for (int i = 0; i < 30; ++i) {
    snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(block[i]));
    hex += pair;
  }
  return "60\\" + std::to_string(29 - plain.size()) + "\\01\\" + hex;
}

bool Parse(CZQActiveLink& link, const std::string& text, std::string& rest, CZQStatusList& status)
{
  const char* p = text.c_str();
  bool bRead = link.ParseActiveLinkDefinition(&p, &status);
  rest = p ? p : "<null>";
  return bRead;
}

// Counts the active links deleted.
int g_deleted = 0;
class CountedLink : public CZQActiveLink {
public:
  CountedLink(const char* pszName, uint32_t order) : CZQActiveLink(pszName) { SetOrder(order); }
  ~CountedLink() override { ++g_deleted; }
};

TEST(ActiveLinkEvents, EveryEventTypeWithItsField)
{
  static const struct {
    uint32_t event;
    uint32_t bit;
    char field;  // 'f' the focus field, 'c' the control field, '-' none
  } kCases[] = {
      {0, 2, 'f'},       {1, 1, 'c'},       {2, 128, 'f'},     {3, 4, '-'},        {4, 4096, '-'},
      {5, 16384, '-'},   {6, 32768, '-'},   {7, 512, '-'},     {8, 8, '-'},        {9, 2048, '-'},
      {10, 256, 'f'},    {11, 8192, 'f'},   {12, 1024, '-'},   {13, 16, '-'},      {14, 65536, '-'},
      {15, 131072, '-'}, {16, 262144, '-'}, {17, 524288, '-'}, {18, 1048576, '-'},
  };
  const ZQInternalId kFocus = 11, kControl = 12, kOther = 13;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.event);
    CZQActiveLink link("AL");
    link.SetFocusField(kFocus);
    link.SetControlField(kControl);
    // Every other bit set: the event's own bit decides.
    link.SetExecuteOn(0x1FFFFF & ~c.bit, true);
    EXPECT_FALSE(link.IsExecuteOn(c.event));
    for (ZQInternalId id : {kFocus, kControl, kOther})
      EXPECT_FALSE(link.IsExecuteOnField(c.event, id));
    link.SetExecuteOn(c.bit, true);
    EXPECT_TRUE(link.IsExecuteOn(c.event));
    EXPECT_EQ(link.IsExecuteOnField(c.event, kFocus), c.field == 'f' || c.field == '-');
    EXPECT_EQ(link.IsExecuteOnField(c.event, kControl), c.field == 'c' || c.field == '-');
    EXPECT_EQ(link.IsExecuteOnField(c.event, kOther), c.field == '-');
  }
  CZQActiveLink all("AL");
  all.SetExecuteOn(0xFFFFFFFF, true);
  for (uint32_t event : {19u, 20u, 0xFFFFFFFFu}) {
    EXPECT_FALSE(all.IsExecuteOn(event)) << event;
    EXPECT_FALSE(all.IsExecuteOnField(event, 0)) << event;
  }
  // Bits 32 and 64 belong to no event.
  CZQActiveLink none("AL");
  none.SetExecuteOn(32 | 64, true);
  for (uint32_t event = 0; event < 19; ++event)
    EXPECT_FALSE(none.IsExecuteOn(event)) << event;
}

TEST(RuleBasedObject, OrderMaskAndEnable)
{
  AssertCount asserts;
  CZQActiveLink link;
  EXPECT_TRUE(link.SetOrder(1000));
  EXPECT_FALSE(link.SetOrder(1001));
  EXPECT_EQ(link.GetOrder(), 1000u);
  EXPECT_EQ(asserts.Count(), 1);
  link.SetExecuteOn(2 | 8 | 256, true);
  link.SetExecuteOn(8 | 16, false);
  EXPECT_EQ(link.GetExecuteMask(), 2u | 256u);
  link.SetEnable(0x102);
  EXPECT_EQ(link.GetEnable(), 2u);
  // Nothing to reload: a report, and true.
  EXPECT_TRUE(link.Refresh());
  EXPECT_EQ(asserts.Count(), 2);
}

TEST(ActiveLinkDefinition, EveryKey)
{
  CZQActiveLink link;
  // Plain commands are read up to export version 4.
  link.SetExportVersion(4);
  CZQStatusList status;
  std::string rest;
  ASSERT_TRUE(Parse(link, FullSection(), rest, status));
  EXPECT_EQ(rest, "begin active link\n");
  EXPECT_STREQ(link.GetName(), "AL1");
  EXPECT_STREQ(link.GetStoredName(), "");
  EXPECT_EQ(link.GetTimestamp(), 1000u);
  EXPECT_EQ(link.GetExecutionOrder(), 7u);
  EXPECT_STREQ(link.GetFormName(), "Form1");
  EXPECT_EQ(link.GetExecuteMask(), 258u);
  EXPECT_EQ(link.GetControlField(), ZQInternalId(536870913));
  EXPECT_EQ(link.GetFocusField(), ZQInternalId(536870914));
  EXPECT_EQ(link.GetEnable(), 1u);
  EXPECT_EQ(link.GetInterval(), 60u);

  CZQQualifier expected;
  const char* q = kQuery;
  ASSERT_TRUE(expected.ParseText(&q, &status));
  EXPECT_TRUE(link.GetQualifier().IsEqual(expected));

  ASSERT_EQ(link.GetIfActions().GetCount(), 1);
  ASSERT_EQ(link.GetElseActions().GetCount(), 1);
  CZQActionStruct* pIf = link.GetIfActions().GetActionAt(0);
  EXPECT_EQ(pIf->GetType(), uint32_t(CZQActionStruct::kProcess));
  EXPECT_STREQ(pIf->GetCommand(), "run me");
  EXPECT_EQ(link.GetElseActions().GetActionAt(0)->GetType(), uint32_t(CZQActionStruct::kMessage));
  // The key number: the timestamp plus the name's bytes.
  for (CZQActionStruct* pAction : {pIf, link.GetElseActions().GetActionAt(0)}) {
    EXPECT_EQ(pAction->GetKeyNumber(), 1000 + 'A' + 'L' + '1');
    EXPECT_EQ(pAction->GetExportVersion(), 4u);
  }
  EXPECT_EQ(status.GetCount(), 0);
}

// From export version 5 on the server enciphers commands with the key
// number of the definition: its timestamp and its name (bytes of 0x80 and
// above count as negative, the sum wraps at 32 bits).
TEST(ActiveLinkDefinition, EncipheredCommandWithTheDefinitionsKey)
{
  const char kName[] = "Link\xe9\xff";
  static const struct {
    uint32_t version;
    uint32_t keyTimestamp;
    bool bRead;
    const char* command;
  } kCases[] = {
      {6, 4294967000u, true, "secret"},
      {6, 4294966999u, true, nullptr},  // another key: not the text
      {4, 4294967000u, true, "secret"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keyTimestamp);
    std::string text = std::string("begin active link\n   name           : ") + kName +
                       "\n   timestamp      : 4294967000\n   action {\n    encrypt-cmd   : " +
                       Envelope("secret", ZQDefinitionKeyNumber(kName, c.keyTimestamp)) + "\n   }\nend\n";
    CZQActiveLink link;
    link.SetExportVersion(c.version);
    CZQStatusList status;
    std::string rest;
    ASSERT_EQ(Parse(link, text, rest, status), c.bRead);
    ASSERT_EQ(link.GetIfActions().GetCount(), 1);
    const char* pszCommand = link.GetIfActions().GetActionAt(0)->GetCommand();
    if (c.command)
      EXPECT_STREQ(pszCommand, c.command);
    else
      EXPECT_STRNE(pszCommand, "secret");
  }
  // A plain command from version 5 on fails the whole definition.
  CZQActiveLink plain;
  plain.SetExportVersion(5);
  CZQStatusList status;
  std::string rest;
  EXPECT_FALSE(Parse(plain, FullSection(), rest, status));
}

TEST(ActiveLinkDefinition, IntervalIsTheNumberAfterTheThirdSeparator)
{
  static const struct {
    const char* value;
    uint32_t interval;
  } kCases[] = {
      {"1\\2\\3\\60\\", 60}, {"0\\0\\0\\15", 15},  {"\\\\\\7", 7},   {"1\\2\\3\\4\\5\\", 4},
      {"1\\2\\60", 0},       {"60", 0},           {"", 0},          {"1\\2\\3\\", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    CZQActiveLink link;
    CZQStatusList status;
    std::string rest;
    // The next line holds a third separator that must not count.
    ASSERT_TRUE(Parse(link, std::string("begin active link\n   interval       : ") + c.value +
                                "\n   schema-name    : a\\b\\c\\99\nend\n",
                      rest, status));
    EXPECT_EQ(link.GetInterval(), c.interval);
    EXPECT_STREQ(link.GetFormName(), "a\\b\\c\\99");
  }
}

TEST(ActiveLinkDefinition, QualificationOnOneLineAndOverSeveral)
{
  std::string q(kQuery);
  static const struct {
    std::vector<size_t> cuts;
  } kCases[] = {{{}}, {{5}}, {{3, 17}}, {{1, 2, 3}}};
  CZQQualifier expected;
  CZQStatusList status;
  const char* pq = kQuery;
  ASSERT_TRUE(expected.ParseText(&pq, &status));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cuts.size());
    std::string text = "begin active link\n";
    size_t at = 0;
    for (size_t cut : c.cuts) {
      text += "   actlink-query  : " + q.substr(at, cut - at) + "\n";
      at = cut;
    }
    text += "   actlink-query  : " + q.substr(at) + "\n   actlink-order  : 9\nend\n";
    CZQActiveLink link;
    std::string rest;
    ASSERT_TRUE(Parse(link, text, rest, status));
    EXPECT_TRUE(link.GetQualifier().IsEqual(expected));
    // The line after the run is read.
    EXPECT_EQ(link.GetOrder(), 9u);
    EXPECT_EQ(rest, "");
  }
}

TEST(ActiveLinkDefinition, ActionsAreAppendedWithTheKeyNumberOfTheirDefinition)
{
  CZQActiveLink link;
  std::string rest;
  CZQStatusList status;
  const std::string block = "   action {\n      command     : x\n   }\n";
  ASSERT_TRUE(Parse(link,
                    "begin active link\n   name           : N\xe9\xff\n   timestamp      : 4294967295\n" + block +
                        "end\n",
                    rest, status));
  ASSERT_TRUE(Parse(link, "begin active link\n" + block + block + "end\n", rest, status));
  ASSERT_EQ(link.GetIfActions().GetCount(), 3);
  int32_t key = int32_t(ZQDefinitionKeyNumber("N\xe9\xff", 4294967295u));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(link.GetIfActions().GetActionAt(i)->GetKeyNumber(), key) << i;
}

TEST(ActiveLinkDefinition, BoundariesAndFailures)
{
  static const struct {
    const char* text;
    bool bRead;
    const char* rest;
  } kCases[] = {
      {"begin active link\n   name           : A\nend\nnext\n", true, "next\n"},
      {"begin active link\n   name           : A\n", true, ""},
      {"begin active link\n   name           : A", true, "<null>"},
      {"begin active link", true, "<null>"},
      {"begin active lin\nend\n", false, "begin active lin\nend\n"},
      {" begin active link\nend\n", false, " begin active link\nend\n"},
      {"", false, ""},
      // An action block that does not end, or a broken qualification.
      {"begin active link\n   action {", false, "begin active link\n   action {"},
      {"begin active link\n   actlink-query  : 4\\1\\1\\8\\", false, "begin active link\n   actlink-query  : 4\\1\\1\\8\\"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQActiveLink link;
    CZQStatusList status;
    std::string rest;
    EXPECT_EQ(Parse(link, c.text, rest, status), c.bRead);
    if (c.bRead || strncmp(c.text, "begin", 5) != 0) {
      EXPECT_EQ(rest, c.rest);
    }
  }
  CZQActiveLink link;
  EXPECT_FALSE(link.ParseActiveLinkDefinition(nullptr, nullptr));
  const char* pNull = nullptr;
  EXPECT_FALSE(link.ParseActiveLinkDefinition(&pNull, nullptr));
}

// Every cut of a full section, each in a buffer of its own size, reads or
// fails without reading past its end.
TEST(ActiveLinkDefinition, EveryCutOfASection)
{
  std::string full = FullSection();
  for (size_t n = 0; n <= full.size(); ++n) {
    std::unique_ptr<char[]> buffer(new char[n + 1]);
    memcpy(buffer.get(), full.data(), n);
    buffer[n] = '\0';
    CZQActiveLink link;
    CZQStatusList status;
    const char* p = buffer.get();
    bool bRead = link.ParseActiveLinkDefinition(&p, &status);
    if (n >= 17 && bRead) {
      EXPECT_TRUE(p == nullptr || (p >= buffer.get() && p <= buffer.get() + n)) << n;
    }
  }
}

TEST(ActiveLinkDefinition, HostileValues)
{
  static const char* const kLines[] = {
      "   actlink-order  : 99999999999999999999\n",
      "   actlink-mask   : -1\n",
      "   actlink-focus  : 0xFFFFFFFFFFFF\n",
      "   timestamp      : -5\n",
      "   interval       : \\\\\\99999999999999999999\n",
      "   actlink-query  : 99999\\\n",
      "   actlink-query  : 1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\1\\\n",
      "   actlink-query  : 4\\1\\1\\4\\2\\4\\99999999\\abc\\\n",
      "   actlink-query  : \n",
      "   name           : " /* a name longer than 254 bytes is cut */,
  };
  for (const char* pszLine : kLines) {
    SCOPED_TRACE(pszLine);
    std::string line = pszLine;
    if (line == "   name           : ")
      line += std::string(600, 'n') + "\n";
    CZQActiveLink link;
    CZQStatusList status;
    std::string rest;
    bool bRead = Parse(link, "begin active link\n" + line + "end\n", rest, status);
    if (bRead) {
      EXPECT_EQ(rest, "");
    }
    EXPECT_LE(strlen(link.GetName()), 254u);
  }
}

TEST(ActiveLinkCopy, CopiesAreIndependent)
{
  CZQActiveLink* pSource = new CZQActiveLink();
  CZQStatusList status;
  std::string rest;
  pSource->SetExportVersion(4);
  ASSERT_TRUE(Parse(*pSource, FullSection(), rest, status));
  pSource->SetStoredName("Stored");
  CZQNameType f1("Form1"), f2("Form2");
  ZQNameType names[2];
  f1.Export(names[0]);
  f2.Export(names[1]);
  ZQNameList list{2, names};
  ZQWorkflowConnectStruct forms{ZQWORKFLOW_CONN_SCHEMA_LIST, {&list}};
  pSource->SetFormList(forms);
  CZQInternalId g(3);
  pSource->GetGroupList().Add(&g);
  pSource->GetChangeRecord().SetOwner("Owner");

  CZQActiveLink copy(*pSource);
  CZQActiveLink assigned;
  ASSERT_TRUE(Parse(assigned, "begin active link\n   interval       : 1\\1\\1\\5\nend\n", rest, status));
  assigned = *pSource;
  delete pSource;

  for (CZQActiveLink* p : {&copy, &assigned}) {
    EXPECT_STREQ(p->GetName(), "AL1");
    EXPECT_STREQ(p->GetStoredName(), "Stored");
    EXPECT_EQ(p->GetOrder(), 7u);
    EXPECT_EQ(p->GetTimestamp(), 1000u);
    EXPECT_EQ(p->GetExportVersion(), 4u);
    EXPECT_EQ(p->GetFocusField(), ZQInternalId(536870914));
    EXPECT_EQ(p->GetFormListKind(), uint32_t(ZQWORKFLOW_CONN_SCHEMA_LIST));
    ASSERT_EQ(p->GetFormNameCount(), 2);
    EXPECT_STREQ(p->GetFormNameAt(1), "Form2");
    EXPECT_EQ(p->GetGroupList().GetCount(), 1);
    ASSERT_EQ(p->GetIfActions().GetCount(), 1);
    EXPECT_STREQ(p->GetIfActions().GetActionAt(0)->GetCommand(), "run me");
    EXPECT_EQ(p->GetElseActions().GetCount(), 1);
    EXPECT_NE(p->GetQualifier().GetOperation(), ZQCOND_NONE);
  }
  // The interval is not copied: a new copy has none, an assigned one its own.
  EXPECT_EQ(copy.GetInterval(), 0u);
  EXPECT_EQ(assigned.GetInterval(), 5u);
  // A missing name list gives none.
  ZQWorkflowConnectStruct noNames{ZQWORKFLOW_CONN_SCHEMA_LIST, {nullptr}};
  copy.SetFormList(noNames);
  EXPECT_EQ(copy.GetFormNameCount(), 0);
  EXPECT_EQ(assigned.GetFormNameCount(), 2);
}

TEST(ActiveLinkList, OwnsSortsAndRemoves)
{
  CountedLink outside("o", 0);
  g_deleted = 0;
  {
    CZQActiveLinkList list;
    ASSERT_TRUE(list.AddItem(new CountedLink("x", 2)));
    ASSERT_TRUE(list.AddItem(new CountedLink("b", 1)));
    ASSERT_TRUE(list.AddItem(new CountedLink("a", 1)));
    EXPECT_FALSE(list.AddItem(nullptr));
    EXPECT_FALSE(list.InsertItem(0, nullptr));
    EXPECT_FALSE(list.InsertItem(5, &outside));
    ASSERT_TRUE(list.InsertItem(0, new CountedLink("gone", 0)));
    // A slot emptied behind the list's back.
    delete list.GetItem(0);
    ASSERT_TRUE(list.SetItem(0, 0));
    g_deleted = 0;
    ASSERT_TRUE(list.AddItem(new CountedLink("c", 1000)));
    ASSERT_TRUE(list.AddItem(new CountedLink("a", 0)));
    list.Sort();
    static const struct {
      const char* name;
      uint32_t order;
    } kOrder[] = {{"a", 0}, {"a", 1}, {"b", 1}, {"x", 2}, {"c", 1000}};
    ASSERT_EQ(list.GetCount(), 6);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      ASSERT_NE(list.GetItem(i), nullptr);
      EXPECT_STREQ(list.GetItem(i)->GetName(), kOrder[i].name);
      EXPECT_EQ(list.GetItem(i)->GetExecutionOrder(), kOrder[i].order);
    }
    // A missing link sorts last.
    EXPECT_EQ(list.GetItem(5), nullptr);
    list.RemoveAt(-1);
    list.RemoveAt(6);
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(g_deleted, 0);
    list.RemoveAt(0);
    EXPECT_EQ(g_deleted, 1);
    EXPECT_STREQ(list.GetItem(0)->GetName(), "a");
    EXPECT_EQ(list.GetItem(0)->GetOrder(), 1u);
    list.Free();
    EXPECT_EQ(g_deleted, 5);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_TRUE(list.AddItem(new CountedLink("z", 3)));
  }
  EXPECT_EQ(g_deleted, 6);
}

}  // namespace zfcactlinktest
