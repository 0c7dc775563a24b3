// Packing lists and web services: the exact references the contents become
// (markers before each container kind), the contents read back (labels for
// groups, form data kept, a container before any marker reported), the web
// service settings, and a save and load against the stateful test server.
#include "zfcserverfixture.h"

#include <string>
#include <vector>

#include "gnassert.h"
#include "zfcpack.h"
#include "zfcvalue.h"

namespace zfcpacktest {

// Counts the programming-error reports while it lives.
class PackAssertCounter {
public:
  PackAssertCounter()
  {
    s_count = 0;
    CGNAssert::Instance()->SetNativeAssert(0);
    CGNAssert::Instance()->Init([](void*) -> unsigned char { ++s_count; return 0; }, nullptr);
  }
  ~PackAssertCounter()
  {
    CGNAssert::Instance()->Init(nullptr, nullptr);
    CGNAssert::Instance()->SetNativeAssert(1);
  }
  int Count() const { return s_count; }

private:
  static int s_count;
};
int PackAssertCounter::s_count = 0;

using Lists = CZQNameList[CZQPackingList::kContentLists];

// "type:data type:name" of every reference (the label for external ones).
std::vector<std::string> References(CZQContainer& c)
{
  std::vector<std::string> v;
  CZQReferenceList& refs = c.GetReferenceList();
  for (int i = 0; i < refs.GetCount(); ++i) {
    CZQReferenceStruct* r = refs.GetItem(i);
    v.push_back(std::to_string(r->GetType()) + ":" + std::to_string(r->GetDataType()) + ":" +
                (r->GetDataType() ? static_cast<const char*>(r->GetLabel()) : r->GetObjectName()));
  }
  return v;
}

void AddReference(CZQContainer& c, uint32_t type, const char* pszObject, const char* pszLabel = "")
{
  CZQReferenceStruct r;
  r.SetType(type);
  r.SetDataType(type >= 32768 ? 1 : 0);
  r.SetObjectName(pszObject);
  r.SetLabel(pszLabel);
  c.GetReferenceList().Add(r);
}

std::vector<std::string> Names(CZQNameList& list)
{
  std::vector<std::string> v;
  for (int i = 0; i < list.GetCount(); ++i)
    v.push_back(list.GetItem(i)->GetName());
  return v;
}

void Put(Lists& lists, int k, const char* pszName)
{
  CZQNameType name(pszName);
  lists[k].Add(&name);
}

TEST(PackingListContents, EmptyListsWriteTheFiveMarkers)
{
  CZQPackingList pack;
  EXPECT_EQ(pack.GetContainerType(), 3u);
  AddReference(pack, 2, "old");
  Lists lists;
  ASSERT_TRUE(pack.SetContents(lists));
  EXPECT_EQ(References(pack), (std::vector<std::string>{"32783:1:", "32793:1:", "32784:1:",
                                                        "32785:1:", "32801:1:"}));
  for (int i = 0; i < pack.GetReferenceList().GetCount(); ++i)
    EXPECT_TRUE(pack.GetReferenceList().GetItem(i)->GetValue().IsNull());
}

TEST(PackingListContents, EveryListRoundTrips)
{
  CZQPackingList pack;
  Lists lists;
  for (int k = 0; k < CZQPackingList::kContentLists; ++k)
    Put(lists, k, ("name " + std::to_string(k)).c_str());
  ASSERT_TRUE(pack.SetContents(lists));
  EXPECT_EQ(References(pack),
            (std::vector<std::string>{"2:0:name 0", "0:0:name 1", "5:0:name 2", "3:0:name 3",
                                      "4:0:name 4", "32783:1:", "6:0:name 5", "32793:1:",
                                      "6:0:name 6", "32784:1:", "6:0:name 7", "32785:1:",
                                      "6:0:name 8", "7:0:name 9", "32786:1:name 10",
                                      "32787:1:name 11", "32792:1:name 12", "32801:1:",
                                      "6:0:name 13"}));
  Lists back;
  Put(back, 3, "stale");
  pack.GetContents(back);
  // Form data comes back too, so a load and save keeps it.
  for (int k = 0; k < CZQPackingList::kContentLists; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Names(back[k]), std::vector<std::string>{"name " + std::to_string(k)});
  }
}

TEST(PackingListContents, MarkersChooseTheKindOfContainers)
{
  CZQPackingList pack;
  AddReference(pack, 32784, "");
  AddReference(pack, 6, "App One");
  AddReference(pack, 6, "App Two");
  AddReference(pack, 32801, "");
  AddReference(pack, 6, "Service");
  AddReference(pack, 32786, "object name", "Group Label");
  AddReference(pack, 99, "unknown type");
  Lists lists;
  PackAssertCounter asserts;
  pack.GetContents(lists);
  EXPECT_EQ(Names(lists[CZQPackingList::kApplications]),
            (std::vector<std::string>{"App One", "App Two"}));
  EXPECT_EQ(Names(lists[CZQPackingList::kWebServices]), std::vector<std::string>{"Service"});
  EXPECT_EQ(Names(lists[CZQPackingList::kGroups]), std::vector<std::string>{"Group Label"});
  EXPECT_EQ(asserts.Count(), 0);
}

TEST(PackingListContents, AContainerBeforeAnyMarkerIsReportedAndSkipped)
{
  CZQPackingList pack;
  AddReference(pack, 6, "orphan");
  AddReference(pack, 32793, "");
  AddReference(pack, 6, "Guide");
  Lists lists;
  PackAssertCounter asserts;
  pack.GetContents(lists);
  EXPECT_EQ(asserts.Count(), 1);
  EXPECT_EQ(Names(lists[CZQPackingList::kFilterGuides]), std::vector<std::string>{"Guide"});
  for (int k = 0; k < CZQPackingList::kContentLists; ++k)
    if (k != CZQPackingList::kFilterGuides) {
      EXPECT_EQ(lists[k].GetCount(), 0) << k;
    }
}

TEST(WebServiceSettings, KeptAsExternalTexts)
{
  CZQWebService ws;
  EXPECT_EQ(ws.GetContainerType(), 5u);
  CZQValueStruct op;
  op.SetChar("sentinel");
  ws.GetOperation(op);
  EXPECT_TRUE(op.IsNull());

  ASSERT_TRUE(ws.SetOperation("first"));
  ASSERT_TRUE(ws.SetOperation("replaced"));
  AddReference(ws, CZQWebService::kOperation, "");
  ws.GetReferenceList().GetItem(1)->GetValue().SetChar("last");
  ws.GetOperation(op);
  EXPECT_STREQ(op.GetCharValue(), "last");

  ASSERT_TRUE(ws.AddValue(CZQWebService::kInputMapping, "in 1"));
  ASSERT_TRUE(ws.AddValue(CZQWebService::kInputMapping, "in 2"));
  ASSERT_TRUE(ws.AddValue(CZQWebService::kOutputMapping, "out"));
  CZQValueList values;
  ws.GetValues(CZQWebService::kInputMapping, values);
  ASSERT_EQ(values.GetCount(), 2);
  EXPECT_STREQ(values.GetItem(1)->GetCharValue(), "in 2");
  ws.RemoveValues(CZQWebService::kInputMapping);
  ws.GetValues(CZQWebService::kInputMapping, values);
  EXPECT_EQ(values.GetCount(), 0);

  CGNString text("unchanged");
  EXPECT_FALSE(ws.GetText(CZQWebService::kEndpoint, text));
  EXPECT_STREQ(text, "unchanged");
  ASSERT_TRUE(ws.SetText(CZQWebService::kEndpoint, "http://a"));
  ASSERT_TRUE(ws.SetText(CZQWebService::kEndpoint, ""));
  EXPECT_TRUE(ws.GetText(CZQWebService::kEndpoint, text));
  EXPECT_STREQ(text, "");
  EXPECT_TRUE(ws.FindReference(CZQWebService::kEndpoint)->GetValue().IsNull());
  int n = 0;
  for (int i = 0; i < ws.GetReferenceList().GetCount(); ++i)
    n += ws.GetReferenceList().GetItem(i)->GetType() == CZQWebService::kEndpoint;
  EXPECT_EQ(n, 1);
}

std::string StatusText(CZQStatusList& status)
{
  CGNString text;
  status.ToText(text);
  return static_cast<const char*>(text);
}

class PackingListServerTest : public ConnectedServerTest {};

TEST_F(PackingListServerTest, SavedContentsLoadBack)
{
  Start("");
  CZQPackingList pack;
  pack.SetName("Release");
  Lists lists;
  Put(lists, CZQPackingList::kForms, "Form A");
  Put(lists, CZQPackingList::kApplications, "App");
  Put(lists, CZQPackingList::kDistPools, "Pool");
  ASSERT_TRUE(pack.SetContents(lists));
  // Form data references (type 0) are refused by the API's check of a
  // save, so this list holds none.
  CZQPermissionStruct group(7, 1);
  pack.GetPermissionList().Add(&group);
  CZQStatusList status;
  ASSERT_TRUE(pack.Save(*pServer_, status, true)) << StatusText(status);

  // The load asks for reference type 1; what the server keeps comes back
  // through the unfiltered load.
  CZQPackingList loaded;
  ASSERT_TRUE(loaded.Load(*pServer_, "Release", status)) << server_.ServerOutput();
  EXPECT_EQ(server_.OutputLines("74 reftypes ").back(), "Release 1");
  ASSERT_TRUE(loaded.LoadFromServer(*pServer_, "Release", status));
  // External references carry the container's groups.
  int nExternal = 0;
  for (int i = 0; i < loaded.GetReferenceList().GetCount(); ++i) {
    CZQReferenceStruct* pRef = loaded.GetReferenceList().GetItem(i);
    if (pRef->GetDataType() != 1)
      continue;
    ++nExternal;
    ASSERT_EQ(pRef->GetPermittedGroups().GetCount(), 1) << i;
    EXPECT_EQ(pRef->GetPermittedGroups().GetItem(0)->GetId(), 7u);
  }
  EXPECT_EQ(nExternal, 6);  // five markers and the pool
  Lists back;
  loaded.GetContents(back);
  EXPECT_EQ(Names(back[CZQPackingList::kForms]), std::vector<std::string>{"Form A"});
  EXPECT_EQ(back[CZQPackingList::kFormData].GetCount(), 0);
  EXPECT_EQ(Names(back[CZQPackingList::kApplications]), std::vector<std::string>{"App"});
  EXPECT_EQ(Names(back[CZQPackingList::kDistPools]), std::vector<std::string>{"Pool"});
  EXPECT_EQ(loaded.GetContainerType(), 3u);
}

}  // namespace zfcpacktest
