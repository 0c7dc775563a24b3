// The field instance: its life cycle and copies, set-up for a view with
// its character menu, the localized selection names, and the display
// characteristics with their saved sets, display parents and position
// (see csfldinst.h). Values are in csfldval.cpp, help and menus in
// csfldinfo.cpp.
#include "csfldinst.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cscharmenu.h"
#include "csenumnames.h"
#include "csmsg.h"
#include "csschema.h"
#include "csvalue.h"
#include "zfccoord.h"
#include "zfcentlst.h"
#include "zfcmsgcat.h"
#include "zfcpropid.h"
#include "zfcschma.h"
#include "zfctable.h"

namespace {

const uint32_t kFlaggedControl = 0x10;
const ZQInternalId kStatusId = 7;
const ZQInternalId kStatusHistoryId = 15;
const uint32_t kFlaggedControlColour = 0xff0000;

int AccessFromProperty(uint32_t n) { return n == 1 ? 0 : n == 3 ? 2 : 1; }

}  // namespace

// The members' initial values are Reset's.
CCSFieldInstance::CCSFieldInstance() = default;

bool CCSFieldInstance::ReadViewText(uint32_t prop, CGNString& text) const
{
  char* psz = nullptr;
  text.Empty();
  if (m_pField && m_pField->GetDisplayPropStringCopy(m_vui, prop, &psz) == 0 && psz)
    text = psz;
  delete[] psz;
  return !text.IsEmpty();
}

CCSFieldInstance::CCSFieldInstance(const CCSFieldInstance& src)
{
  CopyMembers(src);
  m_state &= ~kOwnsDefinition;
  m_pForm = src.m_pForm;
}

CCSFieldInstance& CCSFieldInstance::operator=(const CCSFieldInstance& src)
{
  if (this == &src)
    return *this;
  const uint16_t owns = m_state & kOwnsDefinition;
  CZQBaseField* pOwned = owns ? m_pField : nullptr;
  CopyMembers(src);
  m_state = uint16_t((m_state & ~kOwnsDefinition) | owns);
  // An owner stays one: it takes its own clone of the new definition.
  if (owns) {
    delete pOwned;
    m_pField = m_pValueField = src.m_pField ? src.m_pField->Clone() : nullptr;
  }
  m_pForm = nullptr;
  m_pRows.reset();
  return *this;
}

CCSFieldInstance::~CCSFieldInstance()
{
  // A global-list copy that was never released still owns its definition.
  if (m_state & kOwnsDefinition)
    ReleaseCopy();
}

void CCSFieldInstance::CopyMembers(const CCSFieldInstance& src)
{
  m_pField = src.m_pField;
  m_pValueField = src.m_pValueField;
  m_vui = src.m_vui;
  m_colourB = src.m_colourB, m_colour = src.m_colour, m_colourA = src.m_colourA;
  m_labelB = src.m_labelB, m_label = src.m_label, m_labelA = src.m_labelA;
  m_fontB = src.m_fontB, m_font = src.m_font, m_fontA = src.m_fontA;
  m_state = src.m_state;
  m_access = src.m_access;
  m_pOperator = src.m_pOperator ? std::make_unique<CGNString>(*src.m_pOperator) : nullptr;
  m_pWindowLink = src.m_pWindowLink;
  m_pValue.reset(src.m_pValue ? src.m_pValue->Copy() : nullptr);
  m_loaded = src.m_loaded;
}

void CCSFieldInstance::Reset()
{
  m_pField = m_pValueField = nullptr;
  m_pForm = nullptr;
  m_vui = 0;
  m_pValue.reset();
  m_loaded.SetNull();
  m_pRows.reset();
  m_pWindowLink = nullptr;
  m_pHelp.reset();
  m_currentRow = 0;
  m_bCurrencyDateChanged = false;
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
  m_pLimit.reset();
}

void CCSFieldInstance::Attach(CCSSchema* pForm, CZQBaseField* pField)
{
  m_pForm = pForm;
  m_pField = m_pValueField = pField;
}

ZQInternalId CCSFieldInstance::GetFieldId() const { return m_pField ? m_pField->GetFieldId() : 0; }

CZQDataField* CCSFieldInstance::GetDataFieldOrColumnData() const
{
  if (!m_pField)
    return nullptr;
  if (CZQColumnField* pColumn = m_pField->AsColumnField())
    return pColumn->GetDataField() ? pColumn->GetDataField()->AsDataField() : nullptr;
  return m_pField->AsDataField();
}

int CCSFieldInstance::GetDataKind() const
{
  if (m_pField && m_pField->GetFieldType() == kFieldTypeAttach)
    return kFieldTypeAttach;
  const CZQDataField* pData = GetDataFieldOrColumnData();
  return pData ? pData->GetFieldType() : 0;
}

bool CCSFieldInstance::HasCharMenu() const
{
  if (!m_pField)
    return false;
  CGNString menu;
  const int type = m_pField->GetFieldType();
  CZQDataField* pData = m_pField->AsDataField();
  return type == kFieldTypeChar ||
         (type == kFieldTypeReservedChar && pData && pData->GetCharMenuName(menu) && !menu.IsEmpty());
}

void CCSFieldInstance::RegisterCharMenu()
{
  if (!m_pForm || !m_pField || !m_pField->AsDataField())
    return;
  CGNString menu;
  if (HasCharMenu())
    m_pField->AsDataField()->GetCharMenuName(menu);
  if (IsNullReference(menu))
    menu.Empty();
  m_pForm->GetMenuTable().RegisterMenu(GetFieldId(), menu);
}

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
    pField->GetDisplayPropInt(m_vui, ZQProp::kVisible, n);
    n ? Show() : Hide();
    n = 2;
    pField->GetDisplayPropInt(m_vui, ZQProp::kAccess, n);
    SetAccess(AccessFromProperty(n));
    CGNString text;
    if (ReadViewText(ZQProp::kLabelColour, text))
      SetColour(uint32_t(strtoul(text, nullptr, 0)));
  }
  const int type = pField->GetFieldType();
  uint32_t flags = 0;
  const bool bFlagged =
      type == kFieldTypeControl && pField->GetDisplayPropInt(m_vui, ZQProp::kDisplayFlags, flags) == 0 &&
      (flags & kFlaggedControl);
  // Read straight into the current label and font: the change flags they
  // would set are cleared below.
  m_label.Empty();
  m_font.Empty();
  if (type == kFieldTypeTrim || bFlagged) {
    uint32_t displayType = 0;
    if (pField->GetDisplayPropInt(m_vui, ZQProp::kDisplayType, displayType) == 0 && displayType == 3) {
      if (!ReadViewText(ZQProp::kAltText, m_label))
        ReadViewText(ZQProp::kText, m_label);
      ReadViewText(ZQProp::kTextFont, m_font);
    }
  } else {
    ReadViewText(type == kFieldTypeControl ? ZQProp::kControlLabel : ZQProp::kLabel, m_label);
    ReadViewText(ZQProp::kLabelFont, m_font);
  }
  if (bFlagged) {
    CGNString text;
    SetColour(ReadViewText(ZQProp::kFlaggedColour, text) ? uint32_t(strtoul(text, nullptr, 0))
                                                                  : kFlaggedControlColour);
  }
  RegisterCharMenu();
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
  m_pField->GetDisplayPropInt(vui, ZQProp::kVisible, n);
  n ? Show() : Hide();
  n = 2;
  m_pField->GetDisplayPropInt(vui, ZQProp::kAccess, n);
  SetAccess(AccessFromProperty(n));
  CGNString text;
  ReadViewText(m_pField->GetFieldType() == kFieldTypeControl ? ZQProp::kControlLabel : ZQProp::kLabel, text);
  SetLabel(text);
  ReadViewText(ZQProp::kLabelFont, text);
  SetFont(text);
}

// ---- localized selection names ----

const CZQFieldLimit& CCSFieldInstance::GetFieldLimit()
{
  static const CZQFieldLimit kNone;
  CZQDataField* pData = m_pField ? m_pField->AsDataField() : nullptr;
  if (!pData || m_pField->GetFieldType() != kFieldTypeEnum || (m_pLimit && m_pLimit->GetDataType() != 0))
    return m_pLimit ? *m_pLimit : kNone;
  CZQNameList names;
  pData->GetFieldLimit().GetEnumNames(names);
  if (!ReadLocalizedEnumNames(*m_pField, m_vui, names))
    return pData->GetFieldLimit();
  KeepLimit(pData->GetFieldLimit());
  m_pLimit->SetEnumNames(names);
  return *m_pLimit;
}

void CCSFieldInstance::KeepLimit(const CZQFieldLimit& limit)
{
  // Assigned in place: a reference GetFieldLimit gave stays valid.
  if (m_pLimit)
    *m_pLimit = limit;
  else
    m_pLimit = std::make_unique<CZQFieldLimit>(limit);
}

void CCSFieldInstance::SetLocalizedSelectionNames(const CZQFieldLimit& limit)
{
  KeepLimit(limit);
  CZQDataField* pData = m_pField ? m_pField->AsDataField() : nullptr;
  if (!pData)
    return;
  CZQNameList defined, localized;
  pData->GetFieldLimit().GetEnumNames(defined);
  limit.GetEnumNames(localized);
  m_pField->SetDisplayPropText(m_vui, ZQProp::kLocalizedEnumNames, LocalizedEnumNamesText(defined, localized));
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
                     m_pField->GetDisplayPropStringCopy(m_vui, ZQProp::kLabel, &psz) == 0 && psz;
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

bool CCSFieldInstance::IsVisible(bool bParents) const
{
  if (IsHidden())
    return false;
  if (!bParents || !m_pForm || !m_pField)
    return true;
  // Display parents nest as deep as the form's fields go; a parent chain
  // that loops back is cut there.
  const CCSFieldInstance* p = this;
  for (int depth = m_pForm->GetFieldInstances().GetCount(); depth > 0; --depth) {
    int32_t parentId = 0;
    if (p->m_pField->GetDisplayPropNumber(p->m_vui, ZQProp::kDisplayParent, parentId) != 0 || parentId == 0)
      return true;
    p = m_pForm->GetFieldInstances().FindField(ZQInternalId(parentId));
    if (!p || !p->m_pField)
      return true;
    if (p->IsHidden())
      return false;
  }
  return true;
}

int CCSFieldInstance::GetPositionAndSize(int32_t& x, int32_t& y, int32_t& width, int32_t& height)
{
  x = y = width = height = -1;
  if (!m_pField)
    return -1;
  CZQCoordList coords;
  const int result = m_pField->GetDisplayPropCoords(m_vui, ZQProp::kCoords, coords);
  if (coords.GetCount() == 1 || coords.GetCount() == 2)
    coords.GetPositionAndSize(x, y, width, height);
  return result;
}

void CCSFieldInstance::ReleaseCopy()
{
  if (m_state & kOwnsDefinition)
    delete m_pField;
  m_pField = m_pValueField = nullptr;
  m_state &= ~kOwnsDefinition;
  m_pValue.reset();
}

void CCSFieldInstance::CopyFrom(const CCSFieldInstance& other)
{
  if (!m_pField && other.m_pField) {
    m_pField = m_pValueField = other.m_pField->Clone();
    if (m_pField)
      m_state |= kOwnsDefinition;
  }
  m_pValue.reset(other.m_pValue ? other.m_pValue->Copy() : nullptr);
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
  const bool bDiffered = RestoreSet(kHiddenA, (m_access >> 2) & 3, m_colourA, label, font);
  if (m_state & kMenuChanged)
    RegisterCharMenu();
  return bDiffered;
}

bool CCSFieldInstance::RestoreWindowState()
{
  const CGNString label(m_labelB), font(m_fontB);
  const bool bDiffered = RestoreSet(kHiddenB, (m_state >> 14) & 3, m_colourB, label, font);
  if (m_state & kMenuChanged)
    RegisterCharMenu();
  return bDiffered;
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
    text = GetMessageText(IDS_STATUS_HISTORY_LABEL);
    return;
  }
  CGNString label;
  if (!pStatus->ReadViewLabel(label))
    label = pStatus->GetField()->GetName();
  const CGNString suffix = GetMessageText(IDS_STATUS_HISTORY_SUFFIX);
  label.LeftStringInBytes(text, suffix.GetLength() < 254 ? 254 - suffix.GetLength() : 0);
  text += suffix;
}

void CCSFieldInstanceList::SaveFieldStates()
{
  for (const auto& p : m_items)
    p->SaveWindowState();
}
