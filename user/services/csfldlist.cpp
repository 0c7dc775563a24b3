// The field instance list's adding, look-ups and symbol order, copying
// values between two lists of one form, and the preparation of a
// qualification against a window before it is evaluated on the client or
// sent to a server (see csfldinst.h).
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "csadapter.h"
#include "csfldinst.h"
#include "csschema.h"
#include "csvalue.h"
#include "cswfkeyword.h"
#include "csworkspace.h"
#include "gndate.h"
#include "gndttm.h"
#include "zfcpropid.h"
#include "zfcqual.h"
#include "zfcschma.h"
#include "zfcserver.h"

namespace {

const uint32_t kFlagButton = 0x2;
const uint32_t kButtonStyleFlat = 5;

// The field type code the window works with: reserved ids are group lists.
int KindOf(const CCSFieldInstance& field)
{
  const CZQBaseField* p = field.GetField();
  return p ? FieldTypeForFieldId(p->GetFieldId(), p->GetFieldType()) : kFieldTypeNone;
}

bool ReadDisplayInt(const CCSFieldInstance& field, uint32_t prop, uint32_t& n)
{
  return field.GetField() && field.GetField()->GetDisplayPropInt(field.GetVui(), prop, n) == 0;
}

// Fields whose symbols others live in, and the flagged buttons, come first.
bool IsFrontField(CCSFieldInstance& field, int nServerMajor)
{
  switch (KindOf(field)) {
  case kFieldTypeTable: case kFieldTypeColumn: case kFieldTypePage: case kFieldTypePageHolder:
  case kFieldTypeAttachPool: case kFieldTypeView:
    return true;
  case kFieldTypeAttach:
    return nServerMajor >= 5;
  case kFieldTypeControl: {
    uint32_t flags = 0, style = 0;
    return ReadDisplayInt(field, ZQProp::kDisplayFlags, flags) && (flags & kFlagButton) &&
           ReadDisplayInt(field, ZQProp::kButtonStyle, style) && style == kButtonStyleFlat;
  }
  default:
    return false;
  }
}

int ServerMajorVersion(CCSSchema* pForm)
{
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(pForm->GetServerName().GetName()) : nullptr;
  return pServer ? pServer->GetMajorVersion() : 0;
}

bool IsTimeKeyword(int n) { return n == kKeywordTimestamp || n == kKeywordTime || n == kKeywordDate; }

// The local day number of a time stamp.
int32_t DayNumberOf(long t)
{
  tm local = {};
  CGNDateTime(t).ToTM(&local);
  return CGNDate::DateToJulianDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int32_t SecondsSinceMidnight(long t)
{
  CGNDateTime stamp(t);
  return stamp.GetHour() * 3600 + stamp.GetMinute() * 60 + stamp.GetSecond();
}

}  // namespace

bool CCSFieldInstanceList::AddCopy(const CCSFieldInstance& field)
{
  return InsertCopy(GetCount(), field);
}

bool CCSFieldInstanceList::InsertCopy(int nIndex, const CCSFieldInstance& field)
{
  if (nIndex < 0 || nIndex > GetCount())
    return false;
  Item p(new (std::nothrow) CCSFieldInstance(field));
  if (!p)
    return false;
  try {
    m_items.insert(m_items.begin() + nIndex, std::move(p));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool CCSFieldInstanceList::AddItem(CCSFieldInstance* pField)
{
  Item p(pField);
  try {
    m_items.push_back(std::move(p));
  } catch (const std::bad_alloc&) {
    // The list took ownership: the instance goes even when it cannot stay.
    return false;
  }
  return true;
}

void CCSFieldInstanceList::DeleteAt(int nIndex)
{
  if (nIndex >= 0 && nIndex < GetCount())
    m_items.erase(m_items.begin() + nIndex);
}

CCSFieldInstance* CCSFieldInstanceList::FindFieldByText(const char* pszText, bool bDataOnly) const
{
  if (!pszText)
    return nullptr;
  auto holdsData = [](CCSFieldInstance& f) {
    CZQBaseField* p = f.GetField();
    return p && (p->AsDataField() || p->AsAttachField());
  };
  for (const auto& p : m_items) {
    CGNString label;
    if ((!bDataOnly || holdsData(*p)) && p->ReadViewLabel(label) && label == pszText)
      return p.get();
  }
  for (const auto& p : m_items) {
    if ((!bDataOnly || holdsData(*p)) && p->GetField() && strcmp(p->GetField()->GetName(), pszText) == 0)
      return p.get();
  }
  return nullptr;
}

CCSSchema* CCSFieldInstanceList::GetForm() const
{
  return m_items.empty() ? nullptr : m_items.front()->GetOwnerForm();
}

bool CCSFieldInstanceList::SortForSymbols()
{
  if (m_items.empty())
    return false;
  const int nMajor = ServerMajorVersion(GetForm());
  std::vector<Item> front, back;
  try {
    front.reserve(m_items.size());
    back.reserve(m_items.size());
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (auto& p : m_items)
    (IsFrontField(*p, nMajor) ? front : back).push_back(std::move(p));
  // Each pass moves parents in front of their children; parents that form
  // a cycle would move for ever, so the passes end after one per field.
  for (size_t nPass = 0; nPass < front.size(); ++nPass) {
    bool bMoved = false;
    for (size_t i = 0; i < front.size(); ++i) {
      uint32_t parent = 0;
      if (!ReadDisplayInt(*front[i], ZQProp::kDisplayParent, parent))
        continue;
      auto it = std::find_if(front.begin() + long(i) + 1, front.end(),
                             [parent](const Item& p) { return p->GetFieldId() == parent; });
      if (it == front.end())
        continue;
      std::rotate(front.begin() + long(i), it, it + 1);
      bMoved = true;
      ++i;  // on after the field that was here
    }
    if (!bMoved)
      break;
  }
  m_items.clear();
  for (auto& p : front)
    m_items.push_back(std::move(p));
  for (auto& p : back)
    m_items.push_back(std::move(p));
  return true;
}

bool CCSFieldInstanceList::CopyValuesFrom(CCSFieldInstanceList& other, int nFlag)
{
  if (m_items.empty() || other.GetCount() != GetCount())
    return false;
  for (auto& p : m_items) {
    CCSFieldInstance* pOther = other.FindField(p->GetFieldId());
    if (!pOther || KindOf(*pOther) != KindOf(*p))
      return false;
    if (p->GetField()->AsDataField() && pOther->GetField()->AsDataField()) {
      CGNString text;
      pOther->GetValueText(text);
      p->SetValueFromText(text, nFlag);
    }
  }
  return true;
}

void CCSFieldInstanceList::ResolveQualifier(CZQQualifier& qualifier, int nTag, CCSSchema* pForm, bool bEmptyText,
                                            CZQBaseFieldList* pFields)
{
  qualifier.ForEachLeaf([&](CZQQualifier& node) {
    if (CZQRelOp* pOp = node.GetOperation() == ZQCOND_REL_OP ? node.GetRelOp() : nullptr) {
      ResolveOperand(pOp->GetLeftOperand(), pOp->GetRightOperand(), nTag, pForm, bEmptyText, pFields);
      ResolveOperand(pOp->GetRightOperand(), pOp->GetLeftOperand(), nTag, pForm, bEmptyText, pFields);
    }
  });
}

void CCSFieldInstanceList::ResolveOperand(CZQFieldValueOrArith& operand, CZQFieldValueOrArith& other, int nTag,
                                          CCSSchema* pForm, bool bEmptyText, CZQBaseFieldList* pFields)
{
  if (operand.GetKind() == nTag) {
    ReplaceByWindowValue(operand, nTag, pForm, bEmptyText);
    return;
  }
  if (CZQArithOp* pArith = operand.GetArithOp()) {
    ResolveOperand(pArith->GetLeftOperand(), pArith->GetRightOperand(), nTag, pForm, bEmptyText, nullptr);
    ResolveOperand(pArith->GetRightOperand(), pArith->GetLeftOperand(), nTag, pForm, bEmptyText, nullptr);
    return;
  }
  CZQValueStruct* pValue = operand.GetValue();
  if (!pValue || pValue->GetDataType() != ZQDATA_TYPE_KEYWORD)
    return;
  const int nKeyword = int(pValue->GetKeyword());
  ResolveKeywordValue(*pValue, pForm, true, nullptr);
  uint32_t comparedType = 0;
  if (other.GetKind() == CZQFieldValueOrArith::kField) {
    CZQBaseField* pField = pFields ? pFields->FindById(other.GetFieldId()) : nullptr;
    if (pField) {
      comparedType = DataTypeFromFieldType(pField->GetFieldType());
    } else if (CCSFieldInstance* pInstance = FindField(other.GetFieldId())) {
      comparedType = DataTypeFromFieldType(KindOf(*pInstance));
    }
  } else if (CZQValueStruct* pOther = other.GetValue()) {
    comparedType = pOther->GetDataType();
  } else {
    return;
  }
  if (pValue->GetDataType() != ZQDATA_TYPE_TIME)
    return;
  if (comparedType == ZQDATA_TYPE_DATE)
    pValue->SetDate(DayNumberOf(pValue->GetTimeValue()));
  else if (comparedType == ZQDATA_TYPE_TIME_OF_DAY && IsTimeKeyword(nKeyword))
    pValue->SetTimeOfDay(SecondsSinceMidnight(pValue->GetTimeValue()));
}

void CCSFieldInstanceList::ReplaceByWindowValue(CZQFieldValueOrArith& operand, int nTag, CCSSchema* pForm,
                                                bool bEmptyText)
{
  const bool bCurrency =
      nTag == CZQFieldValueOrArith::kCurrencyField || nTag == CZQFieldValueOrArith::kCurrencyFieldCurrentScreen;
  const bool bScreen =
      nTag == CZQFieldValueOrArith::kFieldCurrentScreen || nTag == CZQFieldValueOrArith::kCurrencyFieldCurrentScreen;
  CCSFieldInstance* pField = FindField(bCurrency ? operand.GetCurrencyFieldId() : operand.GetFieldId());
  if (!pField || !pField->GetField())
    return;
  const uint32_t part = bCurrency ? operand.GetCurrencyPartTag() : 0;
  std::unique_ptr<CCSValue> pCopy(pField->GetValue()->Copy());
  int nKind = KindOf(*pField);
  if (nKind == kFieldTypeColumn) {
    // A column holds the values of its data field's type.
    nKind = FieldTypeFromDataType(pField->GetField()->GetDataType());
  }
  CGNString text;
  pField->GetValueText(text);
  CZQValueStruct value;
  const bool bText = nKind == kFieldTypeChar || nKind == kFieldTypeDiary;
  if (bEmptyText && text.IsEmpty() && bText) {
    if (nKind == kFieldTypeDiary)
      value.SetDiary(bScreen ? " " : "");
    else
      value.SetChar(bScreen ? " " : "", false);
  } else if (nKind == kFieldTypeReservedChar) {
    CGNString groups;
    pCopy->ToText(groups, pForm);
    if (!bEmptyText || !groups.IsEmpty()) {
      value.SetChar(groups, true);
    } else {
      uint32_t shown = 0;
      const bool bBlank = bScreen && ReadDisplayInt(*pField, ZQProp::kVisible, shown) && shown;
      value.SetChar(bBlank ? " " : "", false);
    }
  } else if (!pCopy->IsNull() || text.IsEmpty()) {
    if (nKind == kFieldTypeChar || nKind == kFieldTypeAttach || nKind == kFieldTypeDiary) {
      CGNString display;
      pCopy->FormatForDisplay(display);
      display.ServerFormat();
      if (nKind == kFieldTypeDiary)
        value.SetDiary(display);
      else
        value.SetChar(display, true);
    } else if (bCurrency && part >= 1 && part <= 3) {
      CGNString amount, code;
      int32_t date = 0;
      pCopy->GetCurrencyParts(amount, code, date);
      if (part == 1)
        value.SetDecimalFromText(amount);
      else if (part == 2)
        value.SetChar(code, false);
      else
        value.SetTime(date);
    } else {
      value = *pCopy;
    }
    ResolveKeywordValue(value, pForm, false, nullptr);
  } else {
    std::unique_ptr<CCSValue> pParsed(CreateValueByKind(nKind));
    if (!pParsed)
      return;
    CGNString serverText(text);
    serverText.ServerFormat();
    pParsed->SetFromText(serverText, pField, 1);
    value = *pParsed;
  }
  operand.SetValue(value);
}

void CCSFieldInstanceList::ResolveKeywordsInQualifier(CZQQualifier& qualifier, CCSSchema* pForm)
{
  struct Operands {
    CCSSchema* pForm;
    void Resolve(CZQFieldValueOrArith& operand)
    {
      if (CZQValueStruct* pValue = operand.GetValue()) {
        ResolveKeywordValue(*pValue, pForm, false, nullptr);
      } else if (CZQArithOp* pArith = operand.GetArithOp()) {
        Resolve(pArith->GetLeftOperand());
        Resolve(pArith->GetRightOperand());
      }
    }
  } operands{pForm};
  qualifier.ForEachLeaf([&](CZQQualifier& node) {
    if (CZQRelOp* pOp = node.GetOperation() == ZQCOND_REL_OP ? node.GetRelOp() : nullptr) {
      operands.Resolve(pOp->GetLeftOperand());
      operands.Resolve(pOp->GetRightOperand());
    }
  });
}
