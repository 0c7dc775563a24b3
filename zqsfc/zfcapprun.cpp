// An application's further settings (texts, flags and a number kept in
// references of their own types) and its runs of references: a text, a
// second text, a number and a form per run, or a container per pair.
#include <cstdio>
#include <cstdlib>

#include "genlist.h"
#include "zfcapp.h"

namespace zfcapprun {

constexpr uint32_t kRefForm = 2;
constexpr uint32_t kRefContainer = 6;
constexpr uint32_t kRefNumberSetting = 32839;
constexpr uint32_t kRefRunText = 32833;
constexpr uint32_t kRefRunSecondText = 32841;
constexpr uint32_t kRefRunNumber = 32842;
constexpr uint32_t kRefContainerRun = 32840;

bool IsTextSetting(uint32_t type)
{
  return type == CZQApplication::kTextSetting1 || type == CZQApplication::kTextSetting2 ||
         type == CZQApplication::kTextSetting3;
}

bool IsFlagSetting(uint32_t type)
{
  return type == CZQApplication::kFlagSetting1 || type == CZQApplication::kFlagSetting2;
}

// Item i, or an empty text past the end of a shorter list.
const char* ItemOr(const CGNStringList& list, int i)
{
  return i < list.GetCount() ? static_cast<const char*>(*list.GetItem(i)) : "";
}

// The value's text; a value of another type (a null one among them) has
// none.
const char* ValueText(const CZQReferenceStruct* p)
{
  const CZQValueStruct& value = p->GetValue();
  return value.GetDataType() == ZQDATA_TYPE_CHAR ? static_cast<const char*>(value.GetCharString()) : "";
}

}  // namespace zfcapprun

uint32_t CZQApplication::TypeAt(int i) const
{
  return i >= 0 && i < m_references.GetCount() ? m_references.GetItem(i)->GetType() : 0;
}

// ---- further settings ----

bool CZQApplication::GetTextSetting(uint32_t type, CGNString& text)
{
  CZQReferenceStruct* p = zfcapprun::IsTextSetting(type) ? FirstOf(type) : nullptr;
  if (!p)
    return false;
  text = zfcapprun::ValueText(p);
  return true;
}

void CZQApplication::SetTextSetting(uint32_t type, const char* pszText)
{
  if (!zfcapprun::IsTextSetting(type))
    return;
  RemoveEvery(type);
  SetText(type, pszText);
}

bool CZQApplication::GetFlagSetting(uint32_t type, bool& bFlag)
{
  if (!zfcapprun::IsFlagSetting(type)) {
    bFlag = false;
    return false;
  }
  return GetFlag(type, bFlag);
}

void CZQApplication::SetFlagSetting(uint32_t type, bool bFlag)
{
  if (zfcapprun::IsFlagSetting(type))
    SetInteger(type, bFlag ? 1 : 0);
}

int32_t CZQApplication::GetNumberSetting()
{
  bool bAppended = false;
  CZQReferenceStruct* p = SetOrAppend(zfcapprun::kRefNumberSetting, &bAppended);
  if (!p)
    return 1;
  if (bAppended)
    p->GetValue().SetInteger(1);
  return p->GetValue().GetInteger();
}

void CZQApplication::SetNumberSetting(int32_t n) { SetInteger(zfcapprun::kRefNumberSetting, n); }

// ---- runs ----

void CZQApplication::GetFormRuns(CGNStringList& names, CGNStringList& texts, CGNStringList& secondTexts,
                                 CGNStringList& numbers)
{
  names.Free();
  texts.Free();
  secondTexts.Free();
  numbers.Free();
  for (int i = m_references.FindType(zfcapprun::kRefRunText); i >= 0; i = m_references.FindType(zfcapprun::kRefRunText, i + 1)) {
    texts.AddItem(zfcapprun::ValueText(m_references.GetItem(i)));
    if (TypeAt(i + 1) == zfcapprun::kRefRunSecondText)
      secondTexts.AddItem(zfcapprun::ValueText(m_references.GetItem(i + 1)));
    if (TypeAt(i + 2) == zfcapprun::kRefRunNumber) {
      char number[16];
      snprintf(number, sizeof number, "%ld", long(m_references.GetItem(i + 2)->GetValue().GetInteger()));
      numbers.AddItem(number);
    }
    if (TypeAt(i + 3) == zfcapprun::kRefForm)
      names.AddItem(m_references.GetItem(i + 3)->GetObjectName());
  }
}

void CZQApplication::SetFormRuns(const CGNStringList& names, const CGNStringList& texts,
                                 const CGNStringList& secondTexts, const CGNStringList& numbers)
{
  for (int i = m_references.FindType(zfcapprun::kRefRunText); i >= 0; i = m_references.FindType(zfcapprun::kRefRunText, i)) {
    m_references.RemoveAt(i);
    for (uint32_t follower : {zfcapprun::kRefRunSecondText, zfcapprun::kRefRunNumber, zfcapprun::kRefForm})
      if (TypeAt(i) == follower)
        m_references.RemoveAt(i);
  }
  for (int j = 0; j < names.GetCount(); ++j) {
    CZQReferenceStruct text, secondText, number;
    text.SetType(zfcapprun::kRefRunText);
    text.GetValue().SetChar(zfcapprun::ItemOr(texts, j), true);
    secondText.SetType(zfcapprun::kRefRunSecondText);
    secondText.GetValue().SetChar(zfcapprun::ItemOr(secondTexts, j), true);
    number.SetType(zfcapprun::kRefRunNumber);
    number.GetValue().SetInteger(int32_t(atol(zfcapprun::ItemOr(numbers, j))));
    for (CZQReferenceStruct* p : {&text, &secondText, &number}) {
      p->SetDataType(ZQREF_DATA_EXTERNAL);
      m_references.Add(*p);
    }
    AppendObject(zfcapprun::kRefForm, ZQREF_DATA_SERVER_OBJECT, *names.GetItem(j));
  }
}

void CZQApplication::GetContainerRuns(CGNStringList& names)
{
  names.Free();
  for (int i = m_references.FindType(zfcapprun::kRefContainerRun); i >= 0;
       i = m_references.FindType(zfcapprun::kRefContainerRun, i + 1))
    if (TypeAt(i + 1) == zfcapprun::kRefContainer)
      names.AddItem(m_references.GetItem(i + 1)->GetObjectName());
}

void CZQApplication::SetContainerRuns(const CGNStringList& names)
{
  for (int i = m_references.FindType(zfcapprun::kRefContainerRun); i >= 0; i = m_references.FindType(zfcapprun::kRefContainerRun, i))
    RemoveWithFollower(i, zfcapprun::kRefContainer);
  for (int j = 0; j < names.GetCount(); ++j) {
    AppendObject(zfcapprun::kRefContainerRun, ZQREF_DATA_EXTERNAL, nullptr);
    AppendObject(zfcapprun::kRefContainer, ZQREF_DATA_SERVER_OBJECT, *names.GetItem(j));
  }
}
