// The client's value arithmetic: operation codes and their messages, the
// running sums of statistics, operation trees, and the report statistics'
// accumulator.
#include <string>

#include "csstatacc.h"
#include "csvalarith.h"
#include "csvaluetest.h"
#include "zfcqual.h"

namespace csvalarithtest {

CZQValueStruct IntValue(int32_t n)
{
  CZQValueStruct v;
  v.SetInteger(n);
  return v;
}

std::string TypeAndText(CZQValueStruct& v)
{
  CGNString text("sentinel");
  v.FormatForDisplay(text);
  return std::to_string(v.GetDataType()) + ":" + static_cast<const char*>(text);
}

std::string MessageNumbers(CZQStatusList& status)
{
  std::string out;
  for (int i = 0; i < status.GetCount(); ++i)
    out += std::to_string(status.GetItem(i)->GetMessageNum()) + " ";
  return out;
}

TEST_F(ValueTest, ArithmeticCodesAndTheirMessages)
{
  CZQValueStruct text, date;
  text.SetChar("abc");
  date.SetDate(100);
  CZQValueStruct null;
  const struct {
    const char* what;
    int op;
    CZQValueStruct left, right;
    const char* result;  // data type:display, or the messages
    bool ok;
  } kCases[] = {
      {"7 + 2", 0, IntValue(7), IntValue(2), "2:9", true},
      {"7 - 2", 1, IntValue(7), IntValue(2), "2:5", true},
      {"7 * 2", 2, IntValue(7), IntValue(2), "2:14", true},
      {"7 / 2", 3, IntValue(7), IntValue(2), "3:3.500000", true},
      {"7 % 2", 4, IntValue(7), IntValue(2), "2:1", true},
      {"- 2", 5, IntValue(7), IntValue(2), "2:-2", true},
      {"null + 5", 0, null, IntValue(5), "2:5", true},
      {"7 / 0", 3, IntValue(7), IntValue(0), "350 ", false},
      {"text + 2", 0, text, IntValue(2), "4:abc2", true},
      {"date * date", 2, date, date, "312 ", false},
      {"code 6", 6, IntValue(7), IntValue(2), "312 ", false},
      {"code -1", -1, IntValue(7), IntValue(2), "312 ", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CZQValueStruct left(c.left), right(c.right), result;
    result.SetInteger(-99);
    CZQStatusList status;
    bool ok = ComputeValueArithmetic(result, c.op, left, right, status);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(ok ? TypeAndText(result) : MessageNumbers(status), c.result);
  }
}

TEST_F(ValueTest, AddValuesOfStatistics)
{
  CZQValueStruct two, three, sel1, sel2, null, real;
  two.SetChar("2");
  three.SetChar("3");
  sel1.SetEnum(1);
  sel2.SetEnum(2);
  real.SetReal(1.5);
  const struct {
    const char* what;
    CZQValueStruct running, value;
    const char* sum;
    bool ok;
  } kCases[] = {
      {"null + 5", null, IntValue(5), "2:5", true},
      {"5 + null", IntValue(5), null, "2:5", true},
      {"\"2\" + \"3\"", two, three, "4:5.000000", true},
      {"\"2\" + 1.5", two, real, "4:3.500000", true},
      {"selections 1 + 2", sel1, sel2, "2:3", true},
      {"1 + 1.5", IntValue(1), real, "3:2.500000", true},
      {"null + null", null, null, "0:", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CZQValueStruct running(c.running), value(c.value), sum;
    CZQStatusList status;
    EXPECT_EQ(AddValues(sum, running, value, status), c.ok);
    EXPECT_EQ(TypeAndText(sum), c.sum);
  }
  // Sums of keywords, date-times, attachments, dates and times of day are
  // no sums.
  CZQValueStruct keyword, time, attach, date, tod;
  keyword.SetKeyword(1);
  time.SetTime(1000);
  attach.SetAttachment("C:\\a.txt", 1, 1, 1);
  date.SetDate(10);
  tod.SetTimeOfDay(10);
  for (CZQValueStruct* p : {&keyword, &time, &attach, &date, &tod}) {
    SCOPED_TRACE(p->GetDataType());
    CZQValueStruct running(*p), value(IntValue(1)), sum;
    CZQStatusList status;
    EXPECT_FALSE(AddValues(sum, running, value, status));
    EXPECT_TRUE(sum.IsNull());
  }
  // The running value may be the sum itself.
  CZQValueStruct total(IntValue(1)), four(IntValue(4));
  CZQStatusList status;
  EXPECT_TRUE(AddValues(total, total, four, status));
  EXPECT_EQ(TypeAndText(total), "2:5");
}

TEST_F(ValueTest, OperationTreesComputeNestedOperationsFirst)
{
  // (7 - 2) * 3
  CZQArithOp inner, outer;
  inner.SetOperation(CZQArithOp::kSubtract);
  inner.SetLeftValue(IntValue(7));
  inner.SetRightValue(IntValue(2));
  outer.SetOperation(CZQArithOp::kMultiply);
  outer.SetLeftArithOp(inner);
  outer.SetRightValue(IntValue(3));
  CZQValueStruct result;
  CZQStatusList status;
  ASSERT_TRUE(ComputeArithmeticOperation(outer, result, status));
  EXPECT_EQ(TypeAndText(result), "2:15");
  // A field operand not replaced by its value cannot be computed.
  outer.GetRightOperand().SetField(536870913);
  EXPECT_FALSE(ComputeArithmeticOperation(outer, result, status));
  EXPECT_EQ(MessageNumbers(status), "312 ");
  // An endless nesting is cut off.
  CZQArithOp deep;
  deep.SetLeftValue(IntValue(1));
  deep.SetRightValue(IntValue(1));
  for (int i = 0; i < 80; ++i) {
    CZQArithOp next;
    next.SetLeftArithOp(deep);
    next.SetRightValue(IntValue(1));
    deep = next;
  }
  status.RemoveAll(true);
  EXPECT_FALSE(ComputeArithmeticOperation(deep, result, status));
  EXPECT_EQ(MessageNumbers(status), "312 ");
}

TEST_F(ValueTest, StatisticsOverValuesAndNulls)
{
  static const struct {
    int op;
    bool expression;
    const char* result;
  } kCases[] = {
      {CStatAccumulator::kMinimum, true, "2:3"},  {CStatAccumulator::kMaximum, true, "2:7"},
      {CStatAccumulator::kCount, true, "2:2"},    {CStatAccumulator::kAverage, true, "3:5.000000"},
      {CStatAccumulator::kSum, true, "2:10"},     {CStatAccumulator::kCount, false, "2:3"},
      {CStatAccumulator::kSum, false, "2:10"},    {CStatAccumulator::kAverage, false, "3:3.333333"},
      {9, true, "0:"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.op) + (c.expression ? " with expression" : ""));
    CStatAccumulator acc;
    EXPECT_EQ(acc.GetOperation(), CStatAccumulator::kCount);
    acc.SetOperation(c.op);
    acc.Add(IntValue(3), c.expression);
    acc.Add(CZQValueStruct(), c.expression);
    acc.Add(IntValue(7), c.expression);
    EXPECT_EQ(acc.HasMetNull(), c.expression);
    CZQValueStruct result;
    result.SetInteger(-99);
    acc.GetResult(result);
    EXPECT_EQ(TypeAndText(result), c.result);
    // A copy keeps everything; a reset forgets it.
    CStatAccumulator copy(acc);
    EXPECT_EQ(copy.GetOperation(), c.op);
    EXPECT_EQ(copy.GetCount(), acc.GetCount());
    EXPECT_EQ(copy.HasMetNull(), acc.HasMetNull());
    copy.GetResult(result);
    EXPECT_EQ(TypeAndText(result), c.result);
    acc.Reset();
    EXPECT_EQ(acc.GetCount(), 0);
    EXPECT_FALSE(acc.HasMetNull());
  }
  CStatAccumulator average;
  average.SetOperation(CStatAccumulator::kAverage);
  CZQValueStruct result;
  result.SetInteger(-99);
  average.GetResult(result);
  EXPECT_TRUE(result.IsNull());
  average.Add(IntValue(1), false);
  average.Reset();
  average.GetResult(result);
  EXPECT_TRUE(result.IsNull());
}

}  // namespace csvalarithtest
