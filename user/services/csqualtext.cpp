// A qualification written as the advanced search bar shows it: fields by
// their labels in single quotes, values in double quotes where the parser
// needs them, parentheses wherever a child's operation differs from its
// parent's. Quotes inside labels and texts are doubled, the way the
// parser reads them, so that the text reads back as the same tree.
#include <memory>
#include <string>

#include "csfldinst.h"
#include "csmsg.h"
#include "csschema.h"
#include "csvalue.h"
#include "zfcmsgcat.h"
#include "zfcqual.h"
#include "zfcschma.h"

namespace {

constexpr ZQInternalId kHistoryField = 15;

// text between the quote characters, each quote inside doubled.
void AppendQuoted(CGNString& out, const char* pszText, char quote)
{
  out += quote;
  for (const char* p = pszText; *p; ++p) {
    if (*p == quote)
      out += quote;
    out += *p;
  }
  out += quote;
}

class QualifierWriter {
public:
  QualifierWriter(CCSSchema& form, CGNString& out) : m_form(form), m_out(out) {}

  void Node(const CZQQualifier& node)
  {
    switch (node.GetOperation()) {
    case ZQCOND_AND:
    case ZQCOND_OR:
      Child(node.GetLeft(), node.GetOperation());
      m_out += node.GetOperation() == ZQCOND_AND ? " AND " : " OR ";
      Child(node.GetRight(), node.GetOperation());
      break;
    case ZQCOND_NOT:
      m_out += "NOT (";
      if (node.GetNot())
        Node(*node.GetNot());
      m_out += ")";
      break;
    case ZQCOND_REL_OP:
      if (node.GetRelOp())
        Relation(*node.GetRelOp());
      break;
    default:
      break;
    }
  }

private:
  void Child(const CZQQualifier* pChild, int nParent)
  {
    if (!pChild)
      return;
    const bool bSame = pChild->GetOperation() == nParent;
    if (!bSame)
      m_out += "(";
    Node(*pChild);
    if (!bSame)
      m_out += ")";
  }

  void Relation(const CZQRelOp& relation)
  {
    static const char* const kOperators[] = {"", " = ", " > ", " >= ", " < ", " <= ", " != ", " LIKE "};
    const int nOperator = relation.GetOperator();
    if (nOperator < ZQREL_OP_EQUAL || nOperator > ZQREL_OP_LIKE)
      return;  // IN has no text form in the bar
    const CZQFieldValueOrArith& left = relation.GetLeftOperand();
    CCSFieldInstance* pLeftField = left.GetKind() == CZQFieldValueOrArith::kField
                                       ? m_form.FindFieldInstance(left.GetFieldId())
                                       : nullptr;
    Operand(left, nullptr);
    m_out += kOperators[nOperator];
    Operand(relation.GetRightOperand(), pLeftField);
  }

  // The label of the field in the form's view, else its name.
  bool FieldLabel(ZQInternalId id, CGNString& label)
  {
    CCSFieldInstance* pField = m_form.FindFieldInstance(id);
    if (!pField || !pField->GetField())
      return false;
    if (!pField->ReadViewLabel(label) || label.IsEmpty())
      label = pField->GetField()->GetName();
    return true;
  }

  void Operand(const CZQFieldValueOrArith& operand, CCSFieldInstance* pComparedField)
  {
    CGNString label;
    switch (operand.GetKind()) {
    // A field of the current screen reads as the field itself: the search
    // bar has no words of its own for it.
    case CZQFieldValueOrArith::kField:
    case CZQFieldValueOrArith::kFieldCurrentScreen:
      if (FieldLabel(operand.GetFieldId(), label))
        AppendQuoted(m_out, label, '\'');
      break;
    case CZQFieldValueOrArith::kValue:
      if (const CZQValueStruct* pValue = operand.GetValue())
        Value(*pValue, pComparedField);
      break;
    case CZQFieldValueOrArith::kArith:
      if (const CZQArithOp* pArith = operand.GetArithOp())
        Arithmetic(*pArith);
      break;
    case CZQFieldValueOrArith::kStatHistory: {
      char sz[64];
      snprintf(sz, sizeof sz, "'%ld.%lu.%u'", long(kHistoryField), (unsigned long)operand.GetStatHistoryEnum(),
               operand.GetStatHistoryUserOrTime() == ZQSTAT_HISTORY_USER ? 1u : 2u);
      m_out += sz;
      break;
    }
    case CZQFieldValueOrArith::kCurrencyField:
    case CZQFieldValueOrArith::kCurrencyFieldCurrentScreen:
      CurrencyField(operand);
      break;
    default:
      break;
    }
  }

  void Value(const CZQValueStruct& value, CCSFieldInstance* pComparedField)
  {
    CGNString text;
    switch (value.GetDataType()) {
    case ZQDATA_TYPE_NULL:
      m_out += "$NULL$";
      return;
    case ZQDATA_TYPE_CHAR:
    case ZQDATA_TYPE_DIARY:
      AppendQuoted(m_out, value.GetCharValue(), '"');
      return;
    case ZQDATA_TYPE_TIME:
    case ZQDATA_TYPE_DATE:
    case ZQDATA_TYPE_TIME_OF_DAY:
    case ZQDATA_TYPE_ENUM:
      DisplayText(value, pComparedField, text);
      AppendQuoted(m_out, text, '"');
      return;
    default:
      DisplayText(value, nullptr, text);
      m_out += text;
      return;
    }
  }

  // The display text, as the compared field shows it when there is one
  // (selection names come from it).
  void DisplayText(const CZQValueStruct& value, CCSFieldInstance* pField, CGNString& text)
  {
    std::unique_ptr<CCSValue> pShown(pField ? CreateValueForField(pField, &m_form) : nullptr);
    if (pShown && pShown->Assign(value, &m_form, pField)) {
      pShown->GetDisplayText(text, 0, -1, 0);
      return;
    }
    CZQValueStruct copy(value);
    copy.GetDisplayText(text);
  }

  void Arithmetic(const CZQArithOp& op)
  {
    static const char* const kSigns[] = {" + ", " - ", " * ", " / ", " % "};
    if (op.GetOperation() == CZQArithOp::kNegate) {
      m_out += "-";
      Operand(op.GetRightOperand(), nullptr);
      return;
    }
    if (op.GetOperation() < CZQArithOp::kAdd || op.GetOperation() > CZQArithOp::kModulo)
      return;
    Operand(op.GetLeftOperand(), nullptr);
    m_out += kSigns[op.GetOperation()];
    Operand(op.GetRightOperand(), nullptr);
  }

  void CurrencyField(const CZQFieldValueOrArith& operand)
  {
    CGNString label;
    if (!FieldLabel(operand.GetCurrencyFieldId(), label))
      return;
    CGNString name(label);
    const uint32_t part = operand.GetCurrencyPartTag();
    static const int kParts[] = {IDS_CURRENCY_PART_VALUE, IDS_CURRENCY_PART_TYPE, IDS_CURRENCY_PART_DATE};
    if (part >= 1 && part <= 3) {
      CGNString word;
      GetMessageTextByNumber(GetMessageCatalog(), word, kParts[part - 1]);
      name += ".";
      name += word;
    } else if (part == 4) {
      name += ".";
      name += operand.GetCurrencyCode();
    }
    AppendQuoted(m_out, name, '\'');
  }

  CCSSchema& m_form;
  CGNString& m_out;
};

}  // namespace

void CCSSchema::GetQualifierText(const CZQQualifier& qualifier, CGNString& text)
{
  text.Empty();
  QualifierWriter(*this, text).Node(qualifier);
}
