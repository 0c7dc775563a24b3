// What the search, qualification-text and entry-operation tests share: a
// form of every field kind a search meets, a host that records what the
// form asks of it (parameters, status lists, changed passwords), and a
// short text of a qualification tree to compare.
#pragma once

#include <string>
#include <vector>

#include "csfixture.h"
#include "zfcqual.h"

// The form "Search": character fields of each match option (field 1 of
// length 15 with default "HD"), a diary, a selection, an integer, a date,
// a currency, a date-time, a time of day, group list 112, a field whose
// label holds a quote, a display-only field, and three entries.
inline std::string SearchFixture()
{
  return "form Search\n"
         "field 1 char Request ID\nmaxlength 15\nqbematch 1\ndefault HD\n"
         "field 7 selection Status\nnames New|Open|Done\n"
         "field 8 char Summary\nqbematch 1\n"
         "field 112 char Assignee Group\n"
         "field 536870913 char Leading\nqbematch 2\n"
         "field 536870914 char Exact\nqbematch 3\n"
         "field 536870915 diary Notes\n"
         "field 536870916 integer Count\n"
         "field 536870917 date Day\n"
         "field 536870918 currency Price\n"
         "field 536870919 time Stamp\n"
         "field 536870920 char Quoted\nlabel 536870912 Bob's Field\n"
         "field 536870921 timeofday At\n"
         "field 536870922 char Shown\noption 4\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "entry\n7 1\n8 abc here\n112 3\n536870913 abcd\n536870914 abc\n536870915 a x b\n536870916 5\n"
         "entry\n7 0\n8 !abc\n112 1;3\n536870913 xabc\n536870914 abcd\n536870915 y\n536870916 7\n"
         "entry\n7 2\n8 %abc\n112 13\n536870914 %abc\n536870916 9\n";
}

// A host that answers the form's questions and records them.
class FormHost : public ConnectedAdapter {
public:
  using ConnectedAdapter::ConnectedAdapter;

  std::vector<std::vector<std::string>> asked;  // parameter names, per prompt
  bool answerParameters = true;
  std::vector<std::string> answers;
  std::vector<std::vector<int>> shownLists;     // message numbers, per list shown
  std::vector<std::string> passwords;           // new passwords handed over
  bool acceptPassword = true;

  bool AskMacroParameters(const CGNStringList& names, CGNStringList& values) override
  {
    std::vector<std::string> these;
    for (int i = 0; i < names.GetCount(); ++i)
      these.push_back(static_cast<const char*>(*names.GetItem(i)));
    asked.push_back(these);
    if (!answerParameters)
      return false;
    for (const std::string& a : answers)
      values.AddItem(a.c_str());
    return true;
  }
  int ShowStatusList(CZQStatusList& status, CSchemaAdapter*) override
  {
    std::vector<int> numbers;
    for (int i = 0; i < status.GetCount(); ++i)
      numbers.push_back(status.GetItem(i)->GetMessageNum());
    shownLists.push_back(numbers);
    return 0;
  }
  bool UseChangedPassword(const CGNString& password) override
  {
    passwords.push_back(static_cast<const char*>(password));
    return acceptPassword;
  }
};

// A form of a fixture opened in a window of a recording host.
class FormHostTest : public OpenFormTest {
protected:
  void OpenWith(const std::string& fixture, const char* pszForm)
  {
    StartCache(fixture);
    auto host = std::make_unique<FormHost>(home_.path(), server_.port());
    host_ = host.get();
    qdk_ = std::move(host);
    form_ = Open(*qdk_, pszForm);
    ASSERT_TRUE(form_) << StatusText();
  }
  CZQServer& Connection() { return *qdk_->GetWorkspace()->GetServer(CGNString("localhost")); }

  FormHost* host_ = nullptr;
};

// A tree as "AND(l,r)", "OR(l,r)", "NOT(x)" and "<op>(<left>,<right>)"
// with operands f<id>, c<id>.<part>, h<status>.<1|2>, "text", i<n>,
// e<n>, k<n>, NULL, and arithmetic as (<left><sign><right>).
inline std::string DescribeOperand(const CZQFieldValueOrArith& o)
{
  switch (o.GetKind()) {
  case CZQFieldValueOrArith::kField: return "f" + std::to_string(o.GetFieldId());
  case CZQFieldValueOrArith::kCurrencyField:
    return "c" + std::to_string(o.GetCurrencyFieldId()) + "." + std::to_string(o.GetCurrencyPartTag()) +
           o.GetCurrencyCode();
  case CZQFieldValueOrArith::kStatHistory:
    return "h" + std::to_string(o.GetStatHistoryEnum()) + "." + std::to_string(o.GetStatHistoryUserOrTime());
  case CZQFieldValueOrArith::kArith: {
    const CZQArithOp* a = o.GetArithOp();
    static const char* const kSigns[] = {"+", "-", "*", "/", "%", "neg"};
    return "(" + DescribeOperand(a->GetLeftOperand()) + kSigns[a->GetOperation()] +
           DescribeOperand(a->GetRightOperand()) + ")";
  }
  case CZQFieldValueOrArith::kValue: {
    const CZQValueStruct* v = o.GetValue();
    switch (v->GetDataType()) {
    case ZQDATA_TYPE_NULL: return "NULL";
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_DIARY: return std::string("\"") + v->GetCharValue() + "\"";
    case ZQDATA_TYPE_INTEGER: return "i" + std::to_string(v->GetInteger());
    case ZQDATA_TYPE_ENUM: return "e" + std::to_string(v->GetEnumValue());
    case ZQDATA_TYPE_KEYWORD: return "k" + std::to_string(v->GetKeyword());
    case ZQDATA_TYPE_DATE: return "d" + std::to_string(v->GetDateValue());
    default: return "type" + std::to_string(v->GetDataType());
    }
  }
  default: return "kind" + std::to_string(o.GetKind());
  }
}

inline std::string Describe(const CZQQualifier& q)
{
  static const char* const kOps[] = {"", "=", ">", ">=", "<", "<=", "!=", "LIKE", "IN"};
  switch (q.GetOperation()) {
  case ZQCOND_AND: return "AND(" + Describe(*q.GetLeft()) + "," + Describe(*q.GetRight()) + ")";
  case ZQCOND_OR: return "OR(" + Describe(*q.GetLeft()) + "," + Describe(*q.GetRight()) + ")";
  case ZQCOND_NOT: return "NOT(" + Describe(*q.GetNot()) + ")";
  case ZQCOND_REL_OP: {
    const CZQRelOp& r = *q.GetRelOp();
    return std::string(kOps[r.GetOperator()]) + "(" + DescribeOperand(r.GetLeftOperand()) + "," +
           DescribeOperand(r.GetRightOperand()) + ")";
  }
  default: return "";
  }
}

// One relation: the field compared with a value by the operator.
inline CZQQualifier Relation(int nOperator, const CZQFieldValueOrArith& left, const CZQValueStruct& value)
{
  CZQFieldValueOrArith right;
  right.SetValue(value);
  CZQRelOp op;
  if (nOperator == ZQREL_OP_GREATER)
    op.SetGreater(left, right);
  else if (nOperator == ZQREL_OP_LIKE)
    op.SetLike(left, right);
  else
    op.SetEqual(left, right);
  CZQQualifier q;
  q.SetRelOp(op);
  return q;
}

inline CZQQualifier FieldEquals(ZQInternalId id, const char* pszText)
{
  CZQFieldValueOrArith field;
  field.SetField(id);
  CZQValueStruct v;
  v.SetChar(pszText);
  return Relation(ZQREL_OP_EQUAL, field, v);
}
