// EXTERNAL qualifications expanded from a window's fields: encoded texts
// decoded directly, other texts sent to the stateful test server as the
// application command, failures and loops made into false comparisons.
#include "csfixture.h"

#include "csmsg.h"
#include "cswfexternal.h"
#include "zfcqual.h"
#include "zqencode.h"

namespace cswfexternaltest {

// The encoded text of 8 = "from server", as the server answers it.
const char kFromServer[] = "4\\1\\1\\8\\2\\4\\11\\from server\\";
const ZQInternalId kOuter = 536870913, kInner = 536870914, kCount = 536870915;

std::string ExternalFixture(const std::string& extra)
{
  return "form Lists\n"
         "field 1 char Request ID\n"
         "field 8 char Short Description\n"
         "field 536870913 char Outer\n"
         "field 536870914 char Inner\n"
         "field 536870915 integer Count\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n" +
         extra;
}

// "8 = <text>".
CZQQualifier ShortDescriptionIs(const char* pszText)
{
  CZQFieldValueOrArith field, value;
  field.SetField(8);
  CZQValueStruct v;
  v.SetChar(pszText, false);
  value.SetValue(v);
  CZQRelOp op;
  op.SetEqual(field, value);
  CZQQualifier q;
  q.SetRelOp(op);
  return q;
}

CZQQualifier External(ZQInternalId id)
{
  CZQQualifier q;
  q.SetFromField(id);
  return q;
}

class ExternalTest : public CacheTest {
protected:
  void OpenLists(const std::string& extra = "")
  {
    StartCache(ExternalFixture(extra));
    form_ = Open(*qdk_, "Lists");
    ASSERT_TRUE(form_) << StatusText();
  }
  void TearDown() override
  {
    form_.reset();
    CacheTest::TearDown();
  }
  // The API's encoded text of a qualification, through the session.
  std::string Encoded(CZQQualifier q)
  {
    ZQControlStruct control{};
    qdk_->GetWorkspace()->GetSession().FillControl(control);
    ZQStatusList status{};
    char* psz = nullptr;
    EXPECT_EQ(ZQEncodeZQQualifierStruct(&control, q.GetZQQualifierStruct(), &psz, &status), 0);
    std::string text = psz ? psz : "";
    ZQFree(psz);
    FreeZQStatusList(&status, FALSE);
    return text;
  }
  void Set(ZQInternalId id, const std::string& text)
  {
    form_->GetFieldInstances().FindField(id)->SetValueFromText(text.c_str(), 1);
  }
  // The expanded qualification's display text.
  std::string Expand(CZQQualifier& q, CCSSchema* pForm = nullptr)
  {
    status_.RemoveAll(true);
    ExpandExternalQualifiers(form_->GetFieldInstances(), q, pForm ? pForm : form_.get(), nullptr, false,
                             status_, nullptr);
    CGNString text;
    q.GetDisplayText(text);
    return std::string(text);
  }
  std::unique_ptr<CCSSchema> form_;
};

TEST_F(ExternalTest, FieldsThatGiveNothingMakeTheNodeTrue)
{
  OpenLists();
  Set(kCount, "5");
  for (ZQInternalId id : {kOuter, kCount, ZQInternalId(77)}) {  // empty, not character, missing
    SCOPED_TRACE(id);
    CZQQualifier q = External(id);
    Expand(q);
    EXPECT_EQ(q.GetOperation(), ZQCOND_REL_OP);
    EXPECT_TRUE(q.Evaluate());
    EXPECT_EQ(status_.GetCount(), 0);
  }
  // Without a form only the replacement happens.
  CZQQualifier q = External(kOuter);
  Set(kOuter, "anything");
  status_.RemoveAll(true);
  ExpandExternalQualifiers(form_->GetFieldInstances(), q, nullptr, nullptr, false, status_, nullptr);
  EXPECT_TRUE(q.Evaluate());
}

TEST_F(ExternalTest, NestedEncodedQualificationsExpandBothLevels)
{
  OpenLists();
  CZQQualifier outer;
  outer.SetAnd(External(kInner), ShortDescriptionIs("b"));
  Set(kOuter, Encoded(outer));
  Set(kInner, Encoded(ShortDescriptionIs("a")));
  CZQQualifier q;
  q.SetNot(External(kOuter));
  CZQQualifier expected;
  CZQQualifier both;
  both.SetAnd(ShortDescriptionIs("a"), ShortDescriptionIs("b"));
  expected.SetNot(both);
  Expand(q);
  EXPECT_TRUE(q.IsEqual(expected)) << Expand(q);
  EXPECT_TRUE(server_.OutputLines("117 ").empty());
}

TEST_F(ExternalTest, OtherTextsGoToTheServerAsTheApplicationCommand)
{
  OpenLists("process 0 " + std::string(kFromServer) + "\n");
  EXPECT_EQ(Encoded(ShortDescriptionIs("from server")), kFromServer);
  Set(kOuter, "open items");
  CZQQualifier q = External(kOuter);
  Expand(q);
  EXPECT_TRUE(q.IsEqual(ShortDescriptionIs("from server"))) << Expand(q);
  const std::vector<std::string> lines = server_.OutputLines("117 ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, lines[0].find(" wanted")),
            "*ZorvicApplicationCommand 9999 0 0 time 0 keywords 0 parameters 3");
  EXPECT_EQ(server_.OutputLines("params 117 "),
            std::vector<std::string>{"0:int 2|0:char \"Lists\"|0:char open items"});
}

TEST_F(ExternalTest, ServerFailuresMakeTheNodeFalse)
{
  OpenLists("fail 117 4558 also 1200\n");
  Set(kOuter, "open items");
  CZQQualifier q = External(kOuter);
  Expand(q);
  EXPECT_EQ(q.GetOperation(), ZQCOND_REL_OP);
  EXPECT_FALSE(q.Evaluate());
  ASSERT_EQ(status_.GetCount(), 1);
  CZQStatusStruct& warning = *status_.GetItem(0);
  EXPECT_EQ(warning.GetMessageNum(), IDS_EXTERNAL_EXPANSION);
  EXPECT_EQ(warning.GetMessageType(), 1);
  const std::string text = warning.GetMessageText();
  EXPECT_NE(text.find("Refused by the fixture"), std::string::npos) << text;
  EXPECT_NE(text.find("Second status of the fixture more"), std::string::npos) << text;

  // Another failure is copied as it is.
  CZQStatusList call, mine;
  call.AddMessage(1200, 2);
  ReportApplicationCommandErrors(mine, call);
  ASSERT_EQ(mine.GetCount(), 1);
  EXPECT_EQ(mine.GetItem(0)->GetMessageNum(), 1200);
}

TEST_F(ExternalTest, NoConnectionMakesTheNodeFalse)
{
  OpenLists();
  Set(kOuter, "open items");
  CCSSchema unopened(qdk_.get());  // no server to ask
  CZQQualifier q = External(kOuter);
  status_.RemoveAll(true);
  ExpandExternalQualifiers(form_->GetFieldInstances(), q, &unopened, &form_->GetFieldInstances(), false, status_,
                           nullptr);
  EXPECT_EQ(q.GetOperation(), ZQCOND_REL_OP);
  EXPECT_FALSE(q.Evaluate());
}

TEST_F(ExternalTest, AFieldLeadingBackToItselfEndsFalseWithAWarning)
{
  OpenLists();
  CZQQualifier loop;
  loop.SetOr(ShortDescriptionIs("a"), External(kOuter));
  Set(kOuter, Encoded(loop));
  CZQQualifier q = External(kOuter);
  Expand(q);
  ASSERT_EQ(q.GetOperation(), ZQCOND_OR);
  EXPECT_FALSE(q.GetRight()->Evaluate());
  ASSERT_EQ(status_.GetCount(), 1);
  EXPECT_EQ(status_.GetItem(0)->GetMessageNum(), IDS_EXTERNAL_EXPANSION);
  EXPECT_TRUE(server_.OutputLines("117 ").empty());
}

}  // namespace cswfexternaltest
