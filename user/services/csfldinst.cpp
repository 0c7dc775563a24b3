// The field instance: set-up for a view, values with the search operator,
// and the display characteristics with their saved sets (see csfldinst.h).
#include "csfldinst.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "csenumnames.h"
#include "csschema.h"
#include "csvalue.h"
#include "zfcschma.h"

namespace {

// Display properties read at set-up.
enum : uint32_t {
  kPropDisplayType = 1,
  kPropDisplayFlags = 2,
  kPropVisible = 4,
  kPropAccess = 5,
  kPropLabel = 20,
  kPropFont = 22,
  kPropColour = 24,
  kPropText = 80,
  kPropTextFont = 81,
  kPropAltText = 83,
  kPropFlaggedColour = 84,
  kPropControlLabel = 110,
};
const uint32_t kFlaggedControl = 0x10;
const ZQInternalId kStatusId = 7;
const ZQInternalId kStatusHistoryId = 15;
const uint32_t kFlaggedControlColour = 0xff0000;

// A text property; false when it is unset or empty.
bool ReadText(CZQBaseField* pField, uint32_t vui, uint32_t prop, CGNString& text)
{
  char* psz = nullptr;
  text.Empty();
  if (pField->GetDisplayPropStringCopy(vui, prop, &psz) == 0 && psz)
    text = psz;
  delete[] psz;
  return !text.IsEmpty();
}

int AccessFromProperty(uint32_t n) { return n == 1 ? 0 : n == 3 ? 2 : 1; }

}  // namespace

CCSFieldInstance::CCSFieldInstance() { Reset(); }

CCSFieldInstance::~CCSFieldInstance() = default;

CCSFieldInstance::CCSFieldInstance(const CCSFieldInstance& src)
  : m_pField(src.m_pField),
    m_vui(src.m_vui),
    m_pValue(src.m_pValue ? src.m_pValue->Copy() : nullptr),
    m_pForm(src.m_pForm),
    m_colourB(src.m_colourB),
    m_colour(src.m_colour),
    m_colourA(src.m_colourA),
    m_labelB(src.m_labelB),
    m_label(src.m_label),
    m_labelA(src.m_labelA),
    m_fontB(src.m_fontB),
    m_font(src.m_font),
    m_fontA(src.m_fontA),
    m_state(uint16_t(src.m_state & ~kOwnBit)),
    m_access(src.m_access),
    m_pOperator(src.m_pOperator ? new CGNString(*src.m_pOperator) : nullptr),
    m_bPreset(src.m_bPreset),
    m_limit(src.m_limit)
{
}

void CCSFieldInstance::Reset()
{
  m_pField = nullptr;
  m_pForm = nullptr;
  m_vui = 0;
  m_pValue.reset();
  m_colourB = m_colour = m_colourA = 0;
  m_labelB.Empty();
  m_label.Empty();
  m_labelA.Empty();
  m_fontB.Empty();
  m_font.Empty();
  m_fontA.Empty();
  m_state = 0x4000;  // set B read and write
  m_access = 5;      // current and set A read and write
  m_pOperator.reset();
  m_bPreset = false;
  m_limit = CZQFieldLimit();
}

void CCSFieldInstance::Attach(CCSSchema* pForm, CZQBaseField* pField)
{
  m_pForm = pForm;
  m_pField = pField;
}

ZQInternalId CCSFieldInstance::GetFieldId() const { return m_pField ? m_pField->GetFieldId() : 0; }

bool CCSFieldInstance::InitForView(CCSSchema* pForm, CZQBaseField* pField, CZQStatusList&)
{
  Attach(pForm, pField);
  if (!pField)
    return false;
  m_pValue.reset(CreateValueForField(this, pForm));
  if (pField->GetFieldType() == kFieldTypeEnum) {
    CZQNameList names;
    GetFieldLimit().GetEnumNames(names);
    if (auto* pEnum = dynamic_cast<CCSEnumValue*>(m_pValue.get()))
      pEnum->SetEnumNames(names);
  }
  if (pField->HasDisplayInstance(m_vui)) {
    uint32_t n = 1;
    pField->GetDisplayPropInt(m_vui, kPropVisible, n);
    n ? Show() : Hide();
    n = 2;
    pField->GetDisplayPropInt(m_vui, kPropAccess, n);
    SetAccess(AccessFromProperty(n));
    CGNString text;
    if (ReadText(pField, m_vui, kPropColour, text))
      SetColour(uint32_t(strtoul(text, nullptr, 0)));
  }
  const int type = pField->GetFieldType();
  uint32_t flags = 0;
  const bool bFlagged =
      type == kFieldTypeControl && pField->GetDisplayPropInt(m_vui, kPropDisplayFlags, flags) == 0 &&
      (flags & kFlaggedControl);
  CGNString label, font;
  if (type == kFieldTypeTrim || bFlagged) {
    uint32_t displayType = 0;
    if (pField->GetDisplayPropInt(m_vui, kPropDisplayType, displayType) == 0 && displayType == 3) {
      if (!ReadText(pField, m_vui, kPropAltText, label))
        ReadText(pField, m_vui, kPropText, label);
      ReadText(pField, m_vui, kPropTextFont, font);
    }
  } else {
    ReadText(pField, m_vui, type == kFieldTypeControl ? kPropControlLabel : kPropLabel, label);
    ReadText(pField, m_vui, kPropFont, font);
  }
  SetLabel(label);
  SetFont(font);
  if (bFlagged) {
    CGNString text;
    SetColour(ReadText(pField, m_vui, kPropFlaggedColour, text) ? uint32_t(strtoul(text, nullptr, 0))
                                                                  : kFlaggedControlColour);
  }
  SetModified(false);
  ClearChangeFlags(false);
  return true;
}

void CCSFieldInstance::SetViewId(uint32_t vui)
{
  if (vui == m_vui || !m_pField)
    return;
  m_vui = vui;
  if (!m_pField->HasDisplayInstance(vui)) {
    Hide();
    SetAccess(kDisabled);
    return;
  }
  uint32_t n = 1;
  m_pField->GetDisplayPropInt(vui, kPropVisible, n);
  n ? Show() : Hide();
  n = 2;
  m_pField->GetDisplayPropInt(vui, kPropAccess, n);
  SetAccess(AccessFromProperty(n));
  CGNString text;
  ReadText(m_pField, vui, m_pField->GetFieldType() == kFieldTypeControl ? kPropControlLabel : kPropLabel, text);
  SetLabel(text);
  ReadText(m_pField, vui, kPropFont, text);
  SetFont(text);
}

// ---- values ----

bool CCSFieldInstance::HoldsValue() const
{
  if (!m_pField)
    return false;
  const int type = m_pField->GetFieldType();
  return m_pField->HasValue() || type == kFieldTypeColumn || type == kFieldTypeTable ||
         type == kFieldTypeAttach || type == kFieldTypePageHolder;
}

bool CCSFieldInstance::InSearchMode() const { return m_pForm && m_pForm->IsQueryMode(); }

CCSValue* CCSFieldInstance::GetValue()
{
  if (!m_pValue) {
    m_pValue.reset(CreateValueByKind(kFieldTypeChar));
    m_pValue->Reset();
  }
  return m_pValue.get();
}

void CCSFieldInstance::SetPendingOperator(const char* pszOperator)
{
  if (pszOperator && *pszOperator)
    m_pOperator = std::make_unique<CGNString>(pszOperator);
  else
    m_pOperator.reset();
}

void CCSFieldInstance::SplitQueryOperator(CGNString& text, CGNString& op)
{
  CGNString trimmed;
  text.LeftTrim(trimmed);
  const char* p = trimmed;
  size_t n = 0;
  if (p[0] == '!' && p[1] == '=')
    n = 2;
  else if (p[0] == '<')
    n = p[1] == '=' || p[1] == '>' ? 2 : 1;
  else if (p[0] == '>')
    n = p[1] == '=' ? 2 : 1;
  else if (p[0] == '=')
    n = p[1] == '=' ? 2 : 1;
  op.Empty();
  if (!n)
    return;
  const char sz[3] = {p[0], n == 2 ? p[1] : '\0', '\0'};
  op = sz;
  CGNString rest(p + n);
  rest.LeftTrim(text);
}

void CCSFieldInstance::SetValueFromText(const char* pszText, int nFlag)
{
  if (!HoldsValue())
    return;
  std::unique_ptr<CGNString> pOld = std::move(m_pOperator);
  CGNString text(pszText ? pszText : "");
  const int type = m_pField->GetFieldType();
  if (pszText && InSearchMode() && type != kFieldTypeEnum && type != kFieldTypeView) {
    CGNString op;
    SplitQueryOperator(text, op);
    SetPendingOperator(op);
  }
  const uint32_t dataType = m_pField->GetDataType();
  if (m_pValue && (m_pValue->GetKindDataType() != dataType || type == kFieldTypeReservedChar) &&
      !m_pValue->IsNull()) {
    std::unique_ptr<CCSValue> pNew(CreateValueForField(this, m_pForm));
    pNew->Assign(*m_pValue, m_pForm, this);
    m_pValue = std::move(pNew);
  } else if (!m_pValue) {
    m_pValue.reset(CreateValueForField(this, m_pForm));
  }
  std::unique_ptr<CCSValue> pBefore(m_pValue->Copy());
  if (pszText)
    m_pValue->SetFromText(text, this, nFlag);
  else
    m_pValue->Reset();
  const bool bOperatorChanged = (pOld ? CGNString(*pOld) : CGNString()) !=
                                (m_pOperator ? CGNString(*m_pOperator) : CGNString());
  if (!m_pValue->IsEqual(*pBefore) || bOperatorChanged)
    m_state |= kModified | kChanged;
}

void CCSFieldInstance::GetValueText(CGNString& text)
{
  if (!InSearchMode())
    m_pOperator.reset();
  CGNString value;
  GetValue()->ToText(value, nullptr);
  text = m_pOperator ? *m_pOperator : CGNString();
  text += value;
}

const CZQFieldLimit& CCSFieldInstance::GetFieldLimit()
{
  CZQDataField* pData = m_pField ? m_pField->AsDataField() : nullptr;
  if (!pData || m_pField->GetFieldType() != kFieldTypeEnum || m_limit.GetDataType() != 0)
    return m_limit;
  CZQNameList names;
  pData->GetFieldLimit().GetEnumNames(names);
  if (!ReadLocalizedEnumNames(*m_pField, m_vui, names))
    return pData->GetFieldLimit();
  m_limit = pData->GetFieldLimit();
  m_limit.SetEnumNames(names);
  return m_limit;
}

void CCSFieldInstance::SetLocalizedSelectionNames(const CZQFieldLimit& limit)
{
  m_limit = limit;
  CZQDataField* pData = m_pField ? m_pField->AsDataField() : nullptr;
  if (!pData)
    return;
  CZQNameList defined, localized;
  pData->GetFieldLimit().GetEnumNames(defined);
  limit.GetEnumNames(localized);
  m_pField->SetDisplayPropText(m_vui, kPropLocalizedEnumNames, LocalizedEnumNamesText(defined, localized));
}

// ---- characteristics ----

void CCSFieldInstance::Hide()
{
  if (!(m_state & kHidden))
    m_state |= kVisibilityChanged;
  m_state |= kHidden;
}

void CCSFieldInstance::Show()
{
  // The advanced search bar's field only ever hides: the bar shows it.
  if (GetFieldId() == 1005) {
    m_state |= kHidden | kVisibilityChanged;
    return;
  }
  if (m_state & kHidden)
    m_state |= kVisibilityChanged;
  m_state &= ~kHidden;
}

void CCSFieldInstance::SetAccess(int nAccess)
{
  if (GetAccess() != nAccess)
    m_state |= kAccessChanged;
  m_access = uint16_t((m_access & ~3) | (nAccess & 3));
}

void CCSFieldInstance::SetColour(uint32_t colour)
{
  if (colour != m_colour)
    m_state |= kColourChanged;
  m_colour = colour;
}

void CCSFieldInstance::SetLabel(const char* pszLabel)
{
  if (m_label != pszLabel)
    m_state |= kLabelChanged;
  m_label = pszLabel;
}

void CCSFieldInstance::SetFont(const char* pszFont)
{
  if (m_font != pszFont)
    m_state |= kFontChanged;
  m_font = pszFont;
}

bool CCSFieldInstance::ReadViewLabel(CGNString& text) const
{
  text.Empty();
  char* psz = nullptr;
  const bool bRead = m_pField && m_pField->HasDisplayInstance(m_vui) &&
                     m_pField->GetDisplayPropStringCopy(m_vui, kPropLabel, &psz) == 0 && psz;
  if (bRead)
    text = psz;
  delete[] psz;
  return bRead;
}

void CCSFieldInstance::GetLabel(CGNString& text)
{
  text.Empty();
  if (GetFieldId() == kStatusHistoryId && m_pForm) {
    m_pForm->GetFieldInstances().GetStatusHistoryLabel(text);
    return;
  }
  CGNString label;
  ReadViewLabel(label);
  label.LeftRightTrim(text);
  if (text.IsEmpty() && m_pField) {
    char sz[32];
    snprintf(sz, sizeof sz, "(%ld)", long(GetFieldId()));
    text = m_pField->GetName();
    text += sz;
  }
}

void CCSFieldInstance::SaveDefinitionState()
{
  m_state = uint16_t((m_state & ~kHiddenA) | (m_state & kHidden ? kHiddenA : 0));
  m_access = uint16_t((m_access & 3) | (GetAccess() << 2));
  m_colourA = m_colour;
  m_labelA = m_label;
  m_fontA = m_font;
}

void CCSFieldInstance::SaveWindowState()
{
  m_state = uint16_t((m_state & ~(kHiddenB | 0xC000)) | (m_state & kHidden ? kHiddenB : 0) | (GetAccess() << 14));
  m_colourB = m_colour;
  m_labelB = m_label;
  m_fontB = m_font;
}

bool CCSFieldInstance::RestoreSet(uint16_t hiddenBit, int access, uint32_t colour, const CGNString& label,
                                  const CGNString& font)
{
  const bool bHidden = (m_state & hiddenBit) != 0;
  const bool bDiffered = bHidden != IsHidden() || access != GetAccess() || colour != m_colour ||
                         label != m_label || font != m_font;
  m_state = uint16_t((m_state & ~kHidden) | (bHidden ? kHidden : 0));
  m_access = uint16_t((m_access & ~3) | access);
  m_colour = colour;
  m_label = label;
  m_font = font;
  return bDiffered;
}

bool CCSFieldInstance::RestoreDefinitionState()
{
  const CGNString label(m_labelA), font(m_fontA);
  return RestoreSet(kHiddenA, (m_access >> 2) & 3, m_colourA, label, font);
}

bool CCSFieldInstance::RestoreWindowState()
{
  const CGNString label(m_labelB), font(m_fontB);
  return RestoreSet(kHiddenB, (m_state >> 14) & 3, m_colourB, label, font);
}

void CCSFieldInstance::SetModified(bool bModified)
{
  if (bModified) {
    m_state |= kModified;
    m_bPreset = false;
  } else {
    m_state &= ~kModified;
  }
}

void CCSFieldInstance::ClearChangeFlags(bool bFlag)
{
  const uint16_t kAll = kChanged | kVisibilityChanged | kAccessChanged | kMenuChanged | kContentsLoaded |
                        kColourChanged | kLabelChanged | kFontChanged;
  m_state = uint16_t(bFlag ? m_state | kAll : m_state & ~kAll);
}

// ---- the list ----

CCSFieldInstance* CCSFieldInstanceList::FindField(ZQInternalId id) const
{
  for (const auto& p : m_items)
    if (p->GetFieldId() == id)
      return p.get();
  return nullptr;
}

void CCSFieldInstanceList::GetStatusHistoryLabel(CGNString& text) const
{
  const CCSFieldInstance* pHistory = FindField(kStatusHistoryId);
  if (pHistory && pHistory->ReadViewLabel(text))
    return;
  const CCSFieldInstance* pStatus = FindField(kStatusId);
  if (!pStatus || !pStatus->GetField() || !pStatus->GetField()->HasDisplayInstance(pStatus->GetVui())) {
    text = "Status-History";
    return;
  }
  CGNString label;
  if (!pStatus->ReadViewLabel(label))
    label = pStatus->GetField()->GetName();
  const char kSuffix[] = "-History";
  label.LeftStringInBytes(text, unsigned(254 - (sizeof kSuffix - 1)));
  text += kSuffix;
}

void CCSFieldInstanceList::SaveFieldStates()
{
  for (const auto& p : m_items)
    p->SaveWindowState();
}
