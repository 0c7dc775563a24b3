// The XML library's readers and writers linked with the API's objects,
// whose heap counts blocks and fails the allocation a test asks for
// (heapcheck.h): every object kind is read with each of its allocations
// failing in turn until it reads, and each failed read gives back every
// block it took and leaves its outputs as they were; a writer whose
// document cannot grow leaves the document as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../api/heapcheck.h"
#include "xmlworkflowcases.h"
#include "zqxmlutil.h"

namespace xmlheapitest {

class XmlHeap : public HeapTest {
 protected:
  void SetUp() override {
    HeapTest::SetUp();
    ASSERT_EQ(CreateXMLParserHandle(&parser_, &status_), 0);
  }
  void TearDown() override {
    FreeZQXMLParsedStreamInternal(&stream_, FALSE);
    FreeZQXMLParserHandleInternal(&parser_, FALSE);
    status_.Clear();
    HeapTest::TearDown();
  }
  void Parse(const std::string &text) {
    ZQXMLInputDoc in = Input(text);
    ASSERT_EQ(ParseXMLDocument(&parser_, &in, nullptr, nullptr, &stream_, nullptr, &status_), 0) << status_.Text();
  }
  // Reads with the n-th allocation failing, n = 0, 1, ..., until the read
  // succeeds; read returns the call's result and whether its outputs are
  // as they were, and releases them when it succeeds.
  void FailInTurn(const char *what, const std::function<int(ZQStatusList *, bool *)> &read) {
    SCOPED_TRACE(what);
    for (long n = 0; n < 100000; n++) {
      long live = Live();
      Status status;
      bool kept = false;
      FailAllocationAfter(n);
      int result = read(&status, &kept);
      FailAllocationAfter(-1);
      if (result == 0) {
        EXPECT_GT(n, 0) << "nothing allocated";
        return;
      }
      ASSERT_EQ(status.First(), 154) << n;
      EXPECT_TRUE(kept) << n;
      status.Clear();
      ASSERT_EQ(Live(), live) << "blocks kept after failing allocation " << n;
    }
    ADD_FAILURE() << "never read";
  }

  ZQXMLParserHandle parser_ = nullptr;
  ZQXMLParsedStream stream_{};
  Status status_;
};

TEST_F(XmlHeap, EveryFailedReadGivesBackWhatItTook) {
  if (!kCounting) GTEST_SKIP();
  WorkflowCases c;
  std::string text;
  {
    Output out;
    ASSERT_EQ(SetDocHeaderToXML(&out, 1, &status_), 0);
    ASSERT_EQ(SetFilterToXML(&out, 0, nullptr, "F", 1, &c.forms, 2, 1, &c.qualification.root, &c.filterActions,
                             &c.filterElse, "help", 3, "Demo", "Admin", "diary", &c.props, &status_), 0);
    ASSERT_EQ(SetActiveLinkToXML(&out, 0, nullptr, "L", 1, &c.forms, &c.groups, 1, 2, 3, 1, &c.qualification.root,
                                 &c.linkActions, &c.linkElse, "help", 3, "Demo", "Admin", "diary", &c.props, 1,
                                 &status_), 0);
    ZQContainerOwnerObj owner{2, "Owner"};
    ZQContainerOwnerObjList owners{1, &owner};
    ZQInternalId permitted = 3;
    ZQReferenceStruct refs[2]{};
    refs[0] = {Mutable("label"), Mutable("desc"), 2, ZQREF_DATA_SERVER_OBJECT, {}};
    refs[1] = {Mutable("l"), nullptr, 32, ZQREF_DATA_EXTERNAL, {}};
    refs[1].u.extRef = {{1, &permitted}, {ZQDATA_TYPE_CHAR, {.charVal = Mutable("http://x")}}};
    ZQReferenceList references{2, refs};
    ASSERT_EQ(SetContainerToXML(&out, 0, nullptr, "C", nullptr, &c.groups, &owners, "label", "desc", 1, &references,
                                "help", 3, "Demo", "Admin", "diary", &c.props, &status_), 0);
    ASSERT_EQ(SetDSOMappingToXML(&out, 0, nullptr, "M", "A", "s", "B", "t", 1, 2, 3, 4, 5, 6, 7, 8, 9, &c.props,
                                 &c.qualification.root, "help", 3, "Demo", "Admin", "diary", &c.props, 1, 0,
                                 &status_), 0);
    ASSERT_EQ(SetDSOPoolToXML(&out, 0, nullptr, "P", 1, 0, 4, "DSN=x", "help", 3, "Demo", "Admin", "diary", &c.props,
                              &status_), 0);
    ASSERT_EQ(SetDocFooterToXML(&out, 1, &status_), 0);
    text = out.str();
  }
  // The entry data of another writer, inside the same document.
  text.insert(text.rfind("</zqdocument>"),
              "<complexEntryCreate><entries><fieldValues><fieldValue id=\"8\"><value type=\"4\">a</value>"
              "</fieldValue></fieldValues><fieldValues/></entries></complexEntryCreate>"
              "<lockBlock><lockKey>k</lockKey><objects><object type=\"2\" name=\"F\"><element>e</element></object>"
              "</objects></lockBlock>"
              "<formData name=\"D\"><fieldIds><id>8</id></fieldIds><entryIds><entryId><id>1</id></entryId>"
              "</entryIds><entries><fieldValues><fieldValue id=\"8\"><value type=\"4\">v</value></fieldValue>"
              "</fieldValues></entries></formData>");
  Parse(text);

  const uint32_t kSentinel = 0xDEAD;
  FailInTurn("filter", [&](ZQStatusList *status, bool *kept) {
    ZQWorkflowConnectStruct forms{kSentinel, {}};
    ZQQualifierStruct query{};
    ZQFilterActionList actions{kSentinel, nullptr}, elseActions{};
    char *help = nullptr, *diary = nullptr;
    ZQPropList props{};
    int result = GetFilterFromXML(&stream_, "F", nullptr, nullptr, &forms, nullptr, nullptr, &query, &actions,
                                  &elseActions, &help, nullptr, nullptr, nullptr, &diary, &props, nullptr, status);
    *kept = forms.type == kSentinel && actions.numItems == kSentinel && !help && !diary && !props.numItems;
    if (result == 0) {
      FreeZQWorkflowConnectStruct(&forms, FALSE);
      FreeZQQualifierStruct(&query, FALSE);
      FreeZQFilterActionList(&actions, FALSE);
      FreeZQFilterActionList(&elseActions, FALSE);
      ZQFree(help);
      ZQFree(diary);
      FreeZQPropList(&props, FALSE);
    }
    return result;
  });
  FailInTurn("active link", [&](ZQStatusList *status, bool *kept) {
    ZQInternalIdList groups{kSentinel, nullptr};
    ZQActiveLinkActionList actions{kSentinel, nullptr}, elseActions{};
    int result = GetActiveLinkFromXML(&stream_, "L", nullptr, nullptr, nullptr, &groups, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, &actions, &elseActions, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, status);
    *kept = groups.numItems == kSentinel && actions.numItems == kSentinel;
    if (result == 0) {
      FreeZQInternalIdList(&groups, FALSE);
      FreeZQActiveLinkActionList(&actions, FALSE);
      FreeZQActiveLinkActionList(&elseActions, FALSE);
    }
    return result;
  });
  FailInTurn("container", [&](ZQStatusList *status, bool *kept) {
    ZQContainerOwnerObjList owners{kSentinel, nullptr};
    ZQReferenceList references{kSentinel, nullptr};
    char *label = nullptr;
    int result = GetContainerFromXML(&stream_, "C", nullptr, nullptr, nullptr, &owners, &label, nullptr, nullptr,
                                     &references, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     status);
    *kept = owners.numItems == kSentinel && references.numItems == kSentinel && !label;
    if (result == 0) {
      FreeZQContainerOwnerObjList(&owners, FALSE);
      FreeZQReferenceList(&references, FALSE);
      ZQFree(label);
    }
    return result;
  });
  FailInTurn("mapping", [&](ZQStatusList *status, bool *kept) {
    ZQPropList mapping{kSentinel, nullptr};
    ZQQualifierStruct match{kSentinel, {}};
    int result = GetDSOMappingFromXML(&stream_, "M", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &mapping, &match,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      status);
    *kept = mapping.numItems == kSentinel && match.operation == kSentinel;
    if (result == 0) {
      FreeZQPropList(&mapping, FALSE);
      FreeZQQualifierStruct(&match, FALSE);
    }
    return result;
  });
  FailInTurn("pool", [&](ZQStatusList *status, bool *kept) {
    ZQPropList props{kSentinel, nullptr};
    char *help = nullptr;
    int result = GetDSOPoolFromXML(&stream_, "P", nullptr, nullptr, nullptr, nullptr, nullptr, &help, nullptr,
                                   nullptr, nullptr, nullptr, &props, nullptr, status);
    *kept = props.numItems == kSentinel && !help;
    if (result == 0) {
      FreeZQPropList(&props, FALSE);
      ZQFree(help);
    }
    return result;
  });
  FailInTurn("complex entry creation", [&](ZQStatusList *status, bool *kept) {
    ZQFieldValueListList entries{kSentinel, nullptr};
    int result = GetComplexEntryCreateFromXML(&stream_, &entries, 0, nullptr, status);
    *kept = entries.numItems == kSentinel;
    if (result == 0) FreeZQFieldValueListList(&entries, FALSE);
    return result;
  });
  FailInTurn("lock block", [&](ZQStatusList *status, bool *kept) {
    char *key = nullptr;
    ZQStructItemList objects{kSentinel, nullptr};
    int result = GetLockBlockFromXML(&stream_, &key, nullptr, &objects, nullptr, status);
    *kept = !key && objects.numItems == kSentinel;
    if (result == 0) {
      ZQFree(key);
      FreeZQStructItemList(&objects, FALSE);
    }
    return result;
  });
  FailInTurn("form data", [&](ZQStatusList *status, bool *kept) {
    ZQInternalIdList ids{kSentinel, nullptr};
    ZQEntryIdListList entryIds{kSentinel, nullptr};
    ZQFieldValueListList entries{kSentinel, nullptr};
    int result = GetSchemaDataFromXML(&stream_, "D", &ids, &entryIds, &entries, nullptr, status);
    *kept = ids.numItems == kSentinel && entryIds.numItems == kSentinel && entries.numItems == kSentinel;
    if (result == 0) {
      FreeZQInternalIdList(&ids, FALSE);
      FreeZQEntryIdListList(&entryIds, FALSE);
      FreeZQFieldValueListList(&entries, FALSE);
    }
    return result;
  });
}

TEST_F(XmlHeap, AWriterWhoseDocumentCannotGrowLeavesIt) {
  if (!kCounting) GTEST_SKIP();
  WorkflowCases c;
  Output out;
  ASSERT_EQ(SetDSOPoolToXML(&out, 0, nullptr, "P", 1, 0, 4, "DSN=x", nullptr, 0, nullptr, nullptr, nullptr, nullptr,
                            &status_), 0);
  const std::string before = out.str();
  Status status;
  FailAllocationAfter(0);
  EXPECT_EQ(SetFilterToXML(&out, ZQXML_WITH_HEADER, "App", "F", 1, &c.forms, 2, 1, &c.qualification.root,
                           &c.filterActions, &c.filterElse, nullptr, 0, nullptr, nullptr, nullptr, nullptr, &status),
            2);
  FailAllocationAfter(-1);
  EXPECT_EQ(status.First(), 154);
  EXPECT_EQ(out.str(), before);
}

}  // namespace xmlheapitest
