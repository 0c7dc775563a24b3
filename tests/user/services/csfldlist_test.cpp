// The field instance list: ownership, look-ups, the order of symbol
// creation, copying values between two windows of a form, and the
// preparation of qualifications against a window.
#include "csfixture.h"

#include "csvalue.h"
#include "cswfkeyword.h"
#include "gndate.h"
#include "gndttm.h"
#include "zfcdispinst.h"
#include "zfcopenwnd.h"
#include "zfcqual.h"
#include "zfcschma.h"

namespace csfldlisttest {

std::string ListFixture()
{
  return "form Lists\n"
         "field 1 char Request ID\nlabel 536870912 Request ID\n"
         "field 8 char Short Description\nlabel 536870912 Title\n"
         "field 536870913 char Title\nlabel 536870912 Headline\n"
         "field 536870914 date Due\nlabel 536870912 Due\n"
         "field 536870915 timeofday At\nlabel 536870912 At\n"
         "field 536870916 trim Caption\nlabel 536870912 Summary\n"
         "field 536870917 integer Count\nlabel 536870912 Count\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

class FieldListTest : public CacheTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    StartCache(ListFixture());
    form_ = Open(*qdk_, "Lists");
    ASSERT_TRUE(form_) << StatusText();
  }
  void TearDown() override
  {
    form_.reset();
    CacheTest::TearDown();
  }
  CCSFieldInstanceList& Fields() { return form_->GetFieldInstances(); }
  std::unique_ptr<CCSSchema> form_;
};

// Ids of a list in order.
std::vector<ZQInternalId> Ids(const CCSFieldInstanceList& list)
{
  std::vector<ZQInternalId> ids;
  for (int i = 0; i < list.GetCount(); ++i)
    ids.push_back(list.GetItem(i)->GetFieldId());
  return ids;
}

TEST_F(FieldListTest, CopiesAreOwnedAndIndependent)
{
  CCSFieldInstanceList list;
  EXPECT_EQ(list.GetForm(), nullptr);
  CCSFieldInstance& title = *Fields().FindField(8);
  title.SetValueFromText("first", 1);
  ASSERT_TRUE(list.AddCopy(title));
  ASSERT_TRUE(list.InsertCopy(0, *Fields().FindField(1)));
  EXPECT_FALSE(list.InsertCopy(5, title));
  ASSERT_TRUE(list.AddItem(new CCSFieldInstance(*Fields().FindField(536870917))));
  EXPECT_EQ(Ids(list), (std::vector<ZQInternalId>{1, 8, 536870917}));
  EXPECT_EQ(list.GetForm(), form_.get());

  // The copy has its own value.
  list.FindField(8)->SetValueFromText("second", 1);
  CGNString text;
  title.GetValueText(text);
  EXPECT_STREQ(text, "first");
  list.FindField(8)->GetValueText(text);
  EXPECT_STREQ(text, "second");

  for (int outside : {-1, 3, 100}) {
    list.DeleteAt(outside);
    EXPECT_EQ(list.GetCount(), 3) << outside;
  }
  list.DeleteAt(1);
  EXPECT_EQ(Ids(list), (std::vector<ZQInternalId>{1, 536870917}));
}

TEST_F(FieldListTest, FindFieldByTextTakesLabelsBeforeNames)
{
  static const struct {
    const char* text;
    bool dataOnly;
    ZQInternalId id;
  } kCases[] = {
      {"Title", false, 8},                // field 8's label, before field 536870913's name
      {"Headline", false, 536870913},
      {"Short Description", false, 8},    // a name
      {"Summary", false, 536870916},      // the trim field's label
      {"Summary", true, 0},               // a trim field holds no data
      {"Caption", true, 0},
      {"title", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + (c.dataOnly ? " data only" : ""));
    CCSFieldInstance* p = Fields().FindFieldByText(c.text, c.dataOnly);
    EXPECT_EQ(p ? p->GetFieldId() : 0, c.id);
  }
  EXPECT_EQ(Fields().FindFieldByText(nullptr, false), nullptr);
}

TEST_F(FieldListTest, CopyValuesFromAnotherWindowOfTheForm)
{
  auto other = Open(*qdk_, "Lists");
  ASSERT_TRUE(other);
  other->GetFieldInstances().FindField(8)->SetValueFromText("copied", 1);
  other->GetFieldInstances().FindField(536870917)->SetValueFromText("42", 1);
  ASSERT_TRUE(Fields().CopyValuesFrom(other->GetFieldInstances(), 1));
  CGNString text;
  Fields().FindField(8)->GetValueText(text);
  EXPECT_STREQ(text, "copied");
  Fields().FindField(536870917)->GetValueText(text);
  EXPECT_STREQ(text, "42");

  CCSFieldInstanceList shorter;
  shorter.AddCopy(*Fields().FindField(8));
  EXPECT_FALSE(Fields().CopyValuesFrom(shorter, 1));
  CCSFieldInstanceList empty;
  EXPECT_FALSE(empty.CopyValuesFrom(empty, 1));
}

TEST_F(FieldListTest, NameFormOfFieldIdTexts)
{
  CFieldIdTextList qbe;
  qbe.AddItem(CZQInternalId(8), "abc");
  qbe.AddItem(CZQInternalId(99), "x=y");
  CGNString text;
  qbe.FormatWithFieldNames(Fields(), text);
  EXPECT_STREQ(text, "Short Description=abc, =x=y");
}

// A relational node "left = right".
CZQQualifier Compare(const CZQFieldValueOrArith& left, const CZQFieldValueOrArith& right)
{
  CZQRelOp op;
  op.SetEqual(left, right);
  CZQQualifier q;
  q.SetRelOp(op);
  return q;
}

CZQFieldValueOrArith FieldOperand(ZQInternalId id, int kind = CZQFieldValueOrArith::kField)
{
  CZQFieldValueOrArith a;
  a.SetFieldOfKind(kind, id);
  return a;
}

CZQFieldValueOrArith KeywordOperand(int keyword)
{
  CZQValueStruct v;
  v.SetKeyword(keyword);
  CZQFieldValueOrArith a;
  a.SetValue(v);
  return a;
}

int32_t TodaysDayNumber()
{
  tm local = {};
  CGNDateTime(CGNDateTime::GetLocalMidnightToday()).ToTM(&local);
  return CGNDate::DateToJulianDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TEST_F(FieldListTest, DateKeywordAgainstADateFieldBecomesTodaysDayNumber)
{
  // Tag 10 leaves the field operand: its type comes from the window.
  CZQQualifier q = Compare(FieldOperand(536870914), KeywordOperand(kKeywordDate));
  Fields().ResolveQualifier(q, CZQFieldValueOrArith::kFieldCurrentScreen, form_.get(), false, nullptr);
  CZQValueStruct* pValue = q.GetRelOp()->GetRightOperand().GetValue();
  ASSERT_TRUE(pValue);
  EXPECT_EQ(pValue->GetDataType(), uint32_t(ZQDATA_TYPE_DATE));
  EXPECT_EQ(pValue->GetDateValue(), TodaysDayNumber());
  EXPECT_EQ(q.GetRelOp()->GetLeftOperand().GetKind(), int(CZQFieldValueOrArith::kField));

  // Tag 1: the field becomes the window's value, the keyword is compared
  // with that value's type.
  Fields().FindField(536870914)->SetValueFromText("01/02/2020", 1);
  CZQQualifier run = Compare(FieldOperand(536870914), KeywordOperand(kKeywordDate));
  Fields().ResolveQualifier(run, CZQFieldValueOrArith::kField, form_.get(), false, nullptr);
  ASSERT_TRUE(run.GetRelOp()->GetLeftOperand().GetValue());
  EXPECT_EQ(run.GetRelOp()->GetLeftOperand().GetValue()->GetDataType(), uint32_t(ZQDATA_TYPE_DATE));
  ASSERT_TRUE(run.GetRelOp()->GetRightOperand().GetValue());
  EXPECT_EQ(run.GetRelOp()->GetRightOperand().GetValue()->GetDateValue(), TodaysDayNumber());

  // Against a time of day the time keywords become seconds since midnight.
  CZQQualifier at = Compare(KeywordOperand(kKeywordDate), FieldOperand(536870915));
  Fields().ResolveQualifier(at, CZQFieldValueOrArith::kFieldCurrentScreen, form_.get(), false, nullptr);
  pValue = at.GetRelOp()->GetLeftOperand().GetValue();
  ASSERT_TRUE(pValue);
  EXPECT_EQ(pValue->GetDataType(), uint32_t(ZQDATA_TYPE_TIME_OF_DAY));
  EXPECT_EQ(pValue->GetTimeOfDayValue(), 0);
}

TEST_F(FieldListTest, WindowValuesReplaceFieldOperands)
{
  Fields().FindField(8)->SetValueFromText("abc", 1);
  static const struct {
    ZQInternalId id;
    int tag;
    bool emptyText;
    uint32_t type;
    const char* text;
  } kCases[] = {
      {8, CZQFieldValueOrArith::kField, false, ZQDATA_TYPE_CHAR, "abc"},
      {536870913, CZQFieldValueOrArith::kField, true, ZQDATA_TYPE_CHAR, ""},
      {536870913, CZQFieldValueOrArith::kFieldCurrentScreen, true, ZQDATA_TYPE_CHAR, " "},
      {536870913, CZQFieldValueOrArith::kField, false, ZQDATA_TYPE_NULL, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.id) + " tag " + std::to_string(c.tag));
    CZQQualifier q = Compare(FieldOperand(c.id, c.tag), KeywordOperand(kKeywordNo));
    Fields().ResolveQualifier(q, c.tag, form_.get(), c.emptyText, nullptr);
    CZQValueStruct* pValue = q.GetRelOp()->GetLeftOperand().GetValue();
    ASSERT_TRUE(pValue);
    EXPECT_EQ(pValue->GetDataType(), c.type);
    if (c.text) {
      EXPECT_STREQ(pValue->GetCharValue(), c.text);
    }
  }
  // A field the window lacks stays a field.
  CZQQualifier missing = Compare(FieldOperand(77), KeywordOperand(kKeywordNo));
  Fields().ResolveQualifier(missing, CZQFieldValueOrArith::kField, form_.get(), false, nullptr);
  EXPECT_EQ(missing.GetRelOp()->GetLeftOperand().GetFieldId(), 77u);
}

TEST_F(FieldListTest, KeywordsInQualifiersBecomeTheirTexts)
{
  CZQArithOp sum;
  sum.SetLeftValue([] { CZQValueStruct v; v.SetKeyword(kKeywordClientType); return v; }());
  sum.SetRightValue([] { CZQValueStruct v; v.SetInteger(1); return v; }());
  CZQFieldValueOrArith arith;
  arith.SetArithOp(sum);
  CZQQualifier left = Compare(FieldOperand(8), KeywordOperand(kKeywordNo));
  CZQQualifier right = Compare(arith, KeywordOperand(kKeywordBrowser));
  CZQQualifier both;
  both.SetAnd(left, right);
  CZQQualifier q;
  q.SetNot(both);
  Fields().ResolveKeywordsInQualifier(q, form_.get());
  CZQQualifier& a = *q.GetNot()->GetLeft();
  CZQQualifier& b = *q.GetNot()->GetRight();
  EXPECT_STREQ(a.GetRelOp()->GetRightOperand().GetValue()->GetCharValue(), "NO");
  EXPECT_STREQ(b.GetRelOp()->GetLeftOperand().GetArithOp()->GetLeftOperand().GetValue()->GetCharValue(), "3");
  EXPECT_EQ(b.GetRelOp()->GetRightOperand().GetValue()->GetDataType(), uint32_t(ZQDATA_TYPE_NULL));
}

// Fields without a server, of the type code and with a display parent in
// the view the instances show.
class SortFixture {
public:
  static const uint32_t kView = 536870912;
  void Add(ZQInternalId id, int type, ZQInternalId parent = 0)
  {
    CZQBaseField* p = CreateFieldByDataType(type);
    ASSERT_TRUE(p);
    p->SetFieldId(id);
    if (parent) {
      CZQDispInstStruct view(kView);
      view.SetPropUnsigned(170, parent);
      ASSERT_TRUE(p->GetDispInstList().AddUnique(view));
    }
    defs_.emplace_back(p);
    auto field = std::make_unique<CCSFieldInstance>();
    field->Attach(nullptr, p);
    field->SetVui(kView);
    list.Append(std::move(field));
  }
  CCSFieldInstanceList list;

private:
  std::vector<std::unique_ptr<CZQBaseField>> defs_;
};

TEST(FieldListOrder, ParentsComeBeforeTheirChildrenAndDataFieldsLast)
{
  SortFixture f;
  f.Add(1, kFieldTypeChar);
  f.Add(20, kFieldTypePage, 40);
  f.Add(2, kFieldTypeInteger);
  f.Add(30, kFieldTypeTable);
  f.Add(40, kFieldTypePageHolder);
  f.Add(31, kFieldTypeColumn, 30);
  f.Add(3, kFieldTypeTrim);
  f.Add(21, kFieldTypePage, 40);
  ASSERT_TRUE(f.list.SortForSymbols());
  EXPECT_EQ(Ids(f.list), (std::vector<ZQInternalId>{40, 20, 30, 31, 21, 1, 2, 3}));

  CCSFieldInstanceList empty;
  EXPECT_FALSE(empty.SortForSymbols());
}

TEST(FieldListOrder, ParentsInACycleEndThePasses)
{
  SortFixture f;
  f.Add(1, kFieldTypeChar);
  f.Add(20, kFieldTypePage, 21);
  f.Add(21, kFieldTypePage, 20);
  f.Add(22, kFieldTypePage, 22);  // its own parent
  ASSERT_TRUE(f.list.SortForSymbols());
  std::vector<ZQInternalId> ids = Ids(f.list);
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids.back(), 1u);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<ZQInternalId>{1, 20, 21, 22}));
}

// A form's instances come in one block; single ones join them. Deleting,
// sorting and moving whole lists keep every instance and its value, and
// each is freed once (a block's instance by its block).
TEST(FieldListBlocks, BlockInstancesMixWithSingleOnes)
{
  std::vector<std::unique_ptr<CZQBaseField>> defs;
  auto define = [&defs](ZQInternalId id, int type) {
    defs.emplace_back(CreateFieldByDataType(type));
    defs.back()->SetFieldId(id);
    return defs.back().get();
  };
  auto fill = [&define](CCSFieldInstanceList& list, ZQInternalId first) {
    CCSFieldInstance* pBlock = list.AppendBlock(3);
    EXPECT_NE(pBlock, nullptr);
    for (int i = 0; pBlock && i < 3; ++i) {
      pBlock[i].Attach(nullptr, define(first + ZQInternalId(i), i == 1 ? kFieldTypePage : kFieldTypeChar));
      pBlock[i].SetValueFromText(std::to_string(first + i).c_str(), 0);
    }
  };
  auto text = [](CCSFieldInstanceList& list, ZQInternalId id) {
    CGNString value("unset");
    if (CCSFieldInstance* p = list.FindField(id))
      p->GetValueText(value);
    return std::string(static_cast<const char*>(value));
  };

  CCSFieldInstanceList list;
  EXPECT_EQ(list.AppendBlock(0), nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  fill(list, 10);
  auto single = std::make_unique<CCSFieldInstance>();
  single->Attach(nullptr, define(5, kFieldTypeChar));
  single->SetValueFromText("five", 0);
  ASSERT_TRUE(list.AddItem(single.release()));
  ASSERT_TRUE(list.InsertCopy(0, *list.FindField(10)));
  fill(list, 20);
  EXPECT_EQ(Ids(list), (std::vector<ZQInternalId>{10, 10, 11, 12, 5, 20, 21, 22}));

  list.DeleteAt(2);  // a block's instance
  list.DeleteAt(0);  // a single copy
  ASSERT_TRUE(list.SortForSymbols());
  EXPECT_EQ(Ids(list), (std::vector<ZQInternalId>{21, 10, 12, 5, 20, 22}));

  CCSFieldInstanceList other;
  fill(other, 30);
  other = std::move(list);  // other's own block goes first
  EXPECT_EQ(Ids(other), (std::vector<ZQInternalId>{21, 10, 12, 5, 20, 22}));
  static const struct {
    ZQInternalId id;
    const char* value;
  } kValues[] = {{10, "10"}, {12, "12"}, {5, "five"}, {20, "20"}, {22, "22"}, {11, "unset"}, {30, "unset"}};
  for (const auto& c : kValues) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(text(other, c.id), c.value);
  }

  CCSFieldInstanceList moved(std::move(other));
  EXPECT_EQ(moved.GetCount(), 6);
  moved.Free();
  EXPECT_EQ(moved.GetCount(), 0);
  fill(moved, 40);  // a freed list takes new blocks
  EXPECT_EQ(text(moved, 42), "42");
}

}  // namespace csfldlisttest
