// Documents of another writer through the API's XML calls: members in
// another order, unknown elements and attributes, comments and blanks are
// read as ours; entry data for import (complex entry creation, lock
// blocks, form data) is read; a missing member the object cannot do
// without gives 9953 naming it, a number that is not one 9955, malformed
// text 9951 and a document type 9952, and every output stays as the caller
// left it. Run privately by xmlutil_test.cpp's driver, beside a copy of
// the library.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "privaterun.h"
#include "xmlcases.h"
#include "zqapi.h"

namespace xmlforeigntest {

struct Parsed : ZQXMLParsedStream {
  Status status;
  int result;
  Parsed(ZQControlStruct *control, const std::string &text) : ZQXMLParsedStream{} {
    ZQXMLInputDoc in = Input(text);
    result = ZQParseXMLDocument(control, &in, nullptr, nullptr, this, nullptr, &status);
  }
  ~Parsed() { FreeZQXMLParsedStream(this, FALSE); }
};

const char kEntryData[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- written elsewhere -->
<zqdocument version="1" writer="other">
  <application name="Import">
    <formData name="Caf&#xE9; &amp; Co" extra="1">
      <entries>
        <fieldValues><fieldValue id="8"><value type="4">first &lt;one&gt;</value></fieldValue></fieldValues>
        <fieldValues><fieldValue id="8"><value type="4">second</value></fieldValue>
          <fieldValue id="2" unknown="x"><value type="2">-7</value></fieldValue></fieldValues>
      </entries>
      <vendorNote>ignored</vendorNote>
      <entryIds><entryId><id>000000000000001</id></entryId><entryId><id>000000000000002</id></entryId></entryIds>
      <fieldIds><id>8</id><id>2</id></fieldIds>
    </formData>
  </application>
  <lockBlock>
    <objects><object type="2" name="Filter &quot;a&quot;"><element>one</element><element>two</element></object>
      <object type="5" name="Menu"/></objects>
    <lockType>2</lockType>
    <lockKey>key &amp; 'lock'</lockKey>
  </lockBlock>
  <complexEntryCreate>
    <entries>
      <fieldValues><fieldValue id="536870913"><value type="4">parent</value></fieldValue></fieldValues>
      <fieldValues><fieldValue id="536870914"><value type="4">child &gt; 1</value></fieldValue>
        <fieldValue id="7"><value type="6">3</value></fieldValue></fieldValues>
    </entries>
  </complexEntryCreate>
</zqdocument>
)";

PRIVATE_TEST(XMLLibraryChild, EntryDataOfAnotherWriterIsRead) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  Parsed parsed(&control, kEntryData);
  ASSERT_EQ(parsed.result, 0) << parsed.status.Text();
  {
    ZQFieldValueListList entries{};
    uint32_t version = 0;
    ASSERT_EQ(ZQGetComplexEntryCreateFromXML(&control, &parsed, &entries, &version, &status), 0) << status.Text();
    ASSERT_EQ(entries.numItems, 2u);
    ASSERT_EQ(entries.items[1].numItems, 2u);
    EXPECT_EQ(entries.items[0].items[0].fieldId, 536870913u);
    EXPECT_STREQ(entries.items[1].items[0].value.u.charVal, "child > 1");
    EXPECT_EQ(entries.items[1].items[1].value.u.enumVal, 3u);
    EXPECT_EQ(version, 1u);
    FreeZQFieldValueListList(&entries, FALSE);
  }
  {
    char *key = nullptr;
    uint32_t type = 0;
    ZQStructItemList objects{};
    ASSERT_EQ(ZQGetLockBlockFromXML(&control, &parsed, &key, &type, &objects, nullptr, &status), 0) << status.Text();
    EXPECT_STREQ(key, "key & 'lock'");
    EXPECT_EQ(type, 2u);
    ASSERT_EQ(objects.numItems, 2u);
    EXPECT_EQ(objects.items[0].type, 2u);
    EXPECT_STREQ(objects.items[0].name, "Filter \"a\"");
    ASSERT_EQ(objects.items[0].selectedElements.numItems, 2u);
    EXPECT_STREQ(objects.items[0].selectedElements.items[1], "two");
    EXPECT_STREQ(objects.items[1].name, "Menu");
    ZQFree(key);
    FreeZQStructItemList(&objects, FALSE);
  }
  {
    ZQInternalIdList ids{};
    ZQEntryIdListList entryIds{};
    ZQFieldValueListList entries{};
    ASSERT_EQ(ZQGetSchemaDataFromXML(&control, &parsed, "Caf\xE9 & Co", &ids, &entryIds, &entries, nullptr, &status),
              0) << status.Text();
    ASSERT_EQ(ids.numItems, 2u);
    EXPECT_EQ(ids.items[1], 2u);
    ASSERT_EQ(entryIds.numItems, 2u);
    EXPECT_STREQ(entryIds.items[1].items[0], "000000000000002");
    ASSERT_EQ(entries.numItems, 2u);
    EXPECT_STREQ(entries.items[0].items[0].value.u.charVal, "first <one>");
    EXPECT_EQ(entries.items[1].items[1].value.u.intVal, -7);
    FreeZQInternalIdList(&ids, FALSE);
    FreeZQEntryIdListList(&entryIds, FALSE);
    FreeZQFieldValueListList(&entries, FALSE);
  }
  EXPECT_EQ(status.numItems, 0u);
  ZQTermination(&control, &status);
}

// A filter of another writer: its members in another order, with elements
// and attributes the library does not know.
const char kForeignFilter[] = R"(<zqdocument>
  <filter name="F" vendor="x">
    <actions>
      <action type="2" priority="high"><messageText>m</messageText><messageNum>5</messageNum><messageType>1</messageType></action>
      <action type="4"><sampleForm>S</sampleForm><fieldList>
        <fieldAssign id="8"><assign type="5"><function code="14"><assign type="1"><value type="4">x</value></assign></function></assign></fieldAssign>
      </fieldList><other/></action>
    </actions>
    <unknown><nested>1</nested></unknown>
    <forms><form>B</form><form>A</form></forms>
    <enable>1</enable>
    <order> 7 </order>
  </filter>
</zqdocument>)";

PRIVATE_TEST(XMLLibraryChild, WorkflowOfAnotherWriterIsRead) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  Parsed parsed(&control, kForeignFilter);
  ASSERT_EQ(parsed.result, 0) << parsed.status.Text();
  uint32_t order = 0, enable = 0, opSet = 9;
  ZQWorkflowConnectStruct forms{};
  ZQFilterActionList actions{}, elseActions{};
  char *help = Mutable("untouched");
  ASSERT_EQ(ZQGetFilterFromXML(&control, &parsed, "F", nullptr, &order, &forms, &opSet, &enable, nullptr, &actions,
                               &elseActions, &help, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status), 0)
      << status.Text();
  EXPECT_EQ(order, 7u);
  EXPECT_EQ(enable, 1u);
  EXPECT_EQ(opSet, 0u);  // absent: empty
  EXPECT_EQ(help, nullptr);
  ASSERT_EQ(forms.u.schemaList->numItems, 2u);
  EXPECT_STREQ(forms.u.schemaList->items[0], "B");
  ASSERT_EQ(actions.numItems, 2u);
  EXPECT_EQ(actions.items[0].u.message.messageNum, 5);
  EXPECT_STREQ(actions.items[0].u.message.messageText, "m");
  const ZQAssignStruct &assign = actions.items[1].u.setFields.fieldList.items[0].assignment;
  ASSERT_EQ(assign.assignType, static_cast<uint32_t>(ZQASSIGN_TYPE_FUNCTION));
  EXPECT_EQ(assign.u.function->functionCode, 14u);
  ASSERT_EQ(assign.u.function->numItems, 1u);
  EXPECT_STREQ(assign.u.function->parameterList[0].u.value.u.charVal, "x");
  EXPECT_EQ(elseActions.numItems, 0u);
  FreeZQWorkflowConnectStruct(&forms, FALSE);
  FreeZQFilterActionList(&actions, FALSE);
  FreeZQFilterActionList(&elseActions, FALSE);
  ZQTermination(&control, &status);
}

std::string Nested(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; i++) {
    open += "<assign type=\"5\"><function code=\"14\">";
    close = "</function></assign>" + close;
  }
  return open + "<assign type=\"1\"><value type=\"2\">1</value></assign>" + close;
}

enum Kind { kFilter, kEscalation, kActiveLink, kContainer, kMapping, kPool, kComplex, kLock, kFormData };

// Reads the document's object of that kind into outputs preset to
// sentinels; expects every output untouched when the call fails.
int ReadInto(ZQControlStruct *control, ZQXMLParsedStream *stream, Kind kind, ZQStatusList *status) {
  const uint32_t kSentinel = 0xDEAD;
  ZQNameType name = "sentinel";
  uint32_t number = kSentinel;
  int32_t interval = 77;
  char *text = Mutable("sentinel");
  ZQFilterActionList filterActions{kSentinel, nullptr};
  ZQActiveLinkActionList linkActions{kSentinel, nullptr};
  ZQStructItemList objects{kSentinel, nullptr};
  ZQFieldValueListList entries{kSentinel, nullptr};
  ZQInternalIdList ids{kSentinel, nullptr};
  int result = -1;
  switch (kind) {
    case kFilter:
      result = ZQGetFilterFromXML(control, stream, "O", name, &number, nullptr, nullptr, nullptr, nullptr,
                                  &filterActions, nullptr, &text, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, status);
      break;
    case kEscalation:
      result = ZQGetEscalationFromXML(control, stream, "O", name, &interval, nullptr, nullptr, nullptr,
                                      &filterActions, nullptr, &text, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, status);
      break;
    case kActiveLink:
      result = ZQGetActiveLinkFromXML(control, stream, "O", name, &number, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, &linkActions, nullptr, &text, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, status);
      break;
    case kContainer:
      result = ZQGetContainerFromXML(control, stream, "O", name, nullptr, nullptr, nullptr, &text, nullptr, &number,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
      break;
    case kMapping:
      result = ZQGetDSOMappingFromXML(control, stream, "O", name, nullptr, nullptr, nullptr, nullptr, &number,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, &text, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, status);
      break;
    case kPool:
      result = ZQGetDSOPoolFromXML(control, stream, "O", name, &number, nullptr, nullptr, nullptr, &text, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, status);
      break;
    case kComplex:
      result = ZQGetComplexEntryCreateFromXML(control, stream, &entries, &number, status);
      break;
    case kLock:
      result = ZQGetLockBlockFromXML(control, stream, &text, &number, &objects, nullptr, status);
      break;
    case kFormData:
      result = ZQGetSchemaDataFromXML(control, stream, "O", &ids, nullptr, &entries, &number, status);
      break;
  }
  if (result != 0) {
    EXPECT_STREQ(name, "sentinel");
    EXPECT_EQ(number, kSentinel);
    EXPECT_EQ(interval, 77);
    EXPECT_STREQ(text, "sentinel");
    EXPECT_EQ(filterActions.numItems, kSentinel);
    EXPECT_EQ(linkActions.numItems, kSentinel);
    EXPECT_EQ(objects.numItems, kSentinel);
    EXPECT_EQ(entries.numItems, kSentinel);
    EXPECT_EQ(ids.numItems, kSentinel);
  }
  return result;
}

PRIVATE_TEST(XMLLibraryChild, BrokenObjectsAreRefusedAndOutputsKept) {
  ZQControlStruct control{};
  Status initStatus;
  ASSERT_EQ(ZQInitialization(&control, &initStatus), 0);
  const std::string kAction = "<action type=\"3\"><process>p</process></action>";
  const std::string kFilterOk = "<order>1</order><actions>" + kAction + "</actions>";
  const std::string kSetFields = "<action type=\"4\"><fieldList><fieldAssign id=\"8\">";
  const struct {
    const char *what;
    Kind kind;
    std::string body;  // inside the document element
    int32_t message;
    const char *appended;
  } kCases[] = {
      {"filter whole", kFilter, "<filter name=\"O\">" + kFilterOk + "</filter>", 0, ""},
      {"filter without order", kFilter, "<filter name=\"O\"><actions>" + kAction + "</actions></filter>", 9953, "order"},
      {"filter without actions", kFilter, "<filter name=\"O\"><order>1</order></filter>", 9953, "actions"},
      {"order not a number", kFilter, "<filter name=\"O\"><order>ten</order><actions/></filter>", 9955, "order"},
      {"order out of range", kFilter, "<filter name=\"O\"><order>4294967296</order><actions/></filter>", 9955,
       "order"},
      {"no filter of that name", kFilter, "<filter name=\"P\">" + kFilterOk + "</filter>", 9953, "O"},
      {"action of no kind", kFilter, "<filter name=\"O\"><order>1</order><actions><action type=\"99\"/></actions></filter>",
       9955, "action 99"},
      {"action without type", kFilter, "<filter name=\"O\"><order>1</order><actions><action/></actions></filter>",
       9953, "action"},
      {"late failure", kFilter, "<filter name=\"O\"><order>1</order><actions>" + kAction + kAction +
                                    "<action type=\"2\"><messageNum>x</messageNum></action></actions></filter>",
       9955, "messageNum"},
      {"assignment without its source", kFilter,
       "<filter name=\"O\"><order>1</order><actions>" + kSetFields + "</fieldAssign></fieldList></action></actions></filter>",
       9953, "fieldAssign"},
      {"value assignment without value", kFilter,
       "<filter name=\"O\"><order>1</order><actions>" + kSetFields +
           "<assign type=\"1\"/></fieldAssign></fieldList></action></actions></filter>",
       9953, "value"},
      {"assignments nested deep", kFilter,
       "<filter name=\"O\"><order>1</order><actions>" + kSetFields + Nested(110) +
           "</fieldAssign></fieldList></action></actions></filter>",
       9953, "assign too deep"},
      {"escalation without interval", kEscalation, "<escalation name=\"O\"><actions/></escalation>", 9953, "interval"},
      {"escalation whole", kEscalation, "<escalation name=\"O\"><interval>-1</interval><actions/></escalation>", 0, ""},
      {"link without actions", kActiveLink, "<activeLink name=\"O\"><order>1</order></activeLink>", 9953, "actions"},
      {"link macro parm unnamed", kActiveLink,
       "<activeLink name=\"O\"><order>1</order><actions><action type=\"1\"><macroParms><parm>v</parm></macroParms>"
       "</action></actions></activeLink>",
       9953, "parm name"},
      {"container without type", kContainer, "<container name=\"O\"><label>l</label></container>", 9953, "type"},
      {"container reference of no kind", kContainer,
       "<container name=\"O\"><type>1</type><references><reference dataType=\"7\"/></references></container>", 9955,
       "reference dataType 7"},
      {"mapping without target", kMapping, "<dsoMapping name=\"O\"><fromForm>A</fromForm></dsoMapping>", 9953, "toForm"},
      {"pool without connection", kPool, "<dsoPool name=\"O\"><enabled>1</enabled></dsoPool>", 9953, "connection"},
      {"pool connection too long", kPool,
       "<dsoPool name=\"O\"><connection>" + std::string(300, 'c') + "</connection></dsoPool>", 9955, "connection"},
      {"no complex creation", kComplex, "<lockBlock><lockKey>k</lockKey></lockBlock>", 9953, "complexEntryCreate"},
      {"complex creation without entries", kComplex, "<complexEntryCreate/>", 9953, "entries"},
      {"complex creation with a bad value", kComplex,
       "<complexEntryCreate><entries><fieldValues><fieldValue id=\"1\"><value type=\"4\">a</value></fieldValue>"
       "</fieldValues><fieldValues><fieldValue id=\"2\"/></fieldValues></entries></complexEntryCreate>",
       9953, "fieldValue"},
      {"lock block without key", kLock, "<lockBlock><lockType>1</lockType></lockBlock>", 9953, "lockKey"},
      {"lock type negative", kLock, "<lockBlock><lockKey>k</lockKey><lockType>-1</lockType></lockBlock>", 9955,
       "lockType"},
      {"lock object without type", kLock,
       "<lockBlock><lockKey>k</lockKey><objects><object name=\"a\"/></objects></lockBlock>", 9953, "object type"},
      {"form data without field ids", kFormData, "<formData name=\"O\"><entries/></formData>", 9953, "fieldIds"},
      {"form data whole", kFormData, "<formData name=\"O\"><fieldIds><id>1</id></fieldIds></formData>", 0, ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Parsed parsed(&control, "<zqdocument>" + c.body + "</zqdocument>");
    ASSERT_EQ(parsed.result, 0) << parsed.status.Text();
    Status status;
    int result = ReadInto(&control, &parsed, c.kind, &status);
    EXPECT_EQ(result, c.message ? 2 : 0);
    EXPECT_EQ(status.First(), c.message) << status.Text();
    if (c.message) {
      EXPECT_STREQ(status.items[0].appendedText, c.appended);
    }
  }
  // Malformed text and a document type never reach a reader.
  for (const auto &[text, message] : {std::pair<std::string, int32_t>{"<zqdocument><filter name=\"O\">", 9951},
                                      {"<!DOCTYPE zqdocument [<!ENTITY e \"x\">]><zqdocument/>", 9952}}) {
    Parsed parsed(&control, text);
    EXPECT_EQ(parsed.result, 2);
    EXPECT_EQ(parsed.status.First(), message) << text;
    EXPECT_EQ(parsed.document, nullptr);
  }
  ZQTermination(&control, &initStatus);
}

}  // namespace xmlforeigntest
