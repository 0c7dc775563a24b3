// CZQVuiList's copies, its accessors by view id and its finders by label,
// locale, type, name and web alias (see zfcvuilist.h).
#include <cstring>
#include <new>

#include "mbutil.h"
#include "zfcpropid.h"
#include "zfcvuilist.h"
#include "zqcrypt.h"

namespace zfcvuilistfind {

constexpr int kMaxPropText = 254;

bool Equal(const CGNString& a, const char* pszB)
{
  const char* pszA = a;
  return strcmp(pszA ? pszA : "", pszB ? pszB : "") == 0;
}

bool IsEmpty(const char* psz) { return !psz || !*psz; }

// A text property cut to kMaxPropText bytes; empty when absent.
CGNString PropText(CZQPropList* pProps, uint32_t propId)
{
  char sz[kMaxPropText + 1] = "";
  if (pProps && pProps->HasProp(propId))
    pProps->GetPropText(propId, sz, sizeof sz);
  return CGNString(sz);
}

// a to z folded to upper case, equal lengths.
bool EqualFoldingAscii(const char* pszA, const char* pszB)
{
  size_t n = strlen(pszA);
  if (n != strlen(pszB))
    return false;
  for (size_t i = 0; i < n; ++i) {
    char a = pszA[i] >= 'a' && pszA[i] <= 'z' ? char(pszA[i] - 'a' + 'A') : pszA[i];
    char b = pszB[i] >= 'a' && pszB[i] <= 'z' ? char(pszB[i] - 'a' + 'A') : pszB[i];
    if (a != b)
      return false;
  }
  return true;
}

}  // namespace zfcvuilistfind

// ---- copies ----

CZQVuiList::CZQVuiList(const CZQVuiList& src)
{
  *this = src;
}

CZQVuiList& CZQVuiList::operator=(const CZQVuiList& src)
{
  if (this == &src)
    return *this;
  RemoveAll();
  memcpy(m_formName, src.m_formName, sizeof m_formName);
  m_control = src.m_control;
  m_text = src.m_text;
  m_defaultVui = -1;
  for (const auto& p : src.m_vuis) {
    if (!p)
      continue;
    std::unique_ptr<CZQVui> pVui(new (std::nothrow) CZQVui());
    if (!pVui)
      break;
    pVui->m_id = p->m_id;
    pVui->m_state = p->m_state;
    if (p->m_pProps)
      pVui->m_pProps.reset(new (std::nothrow) CZQPropList(*p->m_pProps));
    m_vuis.push_back(std::move(pVui));
  }
  return *this;
}

CZQVuiList::~CZQVuiList()
{
  WipeSecret(m_control.password, sizeof m_control.password);
}

// ---- cursor and look-ups ----

uint32_t CZQVuiList::GetFirstVuiId()
{
  m_cursor = 0;
  return GetVuiIdAt(m_cursor);
}

uint32_t CZQVuiList::GetNextVuiId()
{
  ++m_cursor;
  return GetVuiIdAt(m_cursor);
}

CZQVui* CZQVuiList::FindLeadingVui(uint32_t id) const
{
  CZQVui* pFound = nullptr;
  for (const auto& p : m_vuis) {
    if (!p || p->m_id == 0)
      break;
    if (p->m_id == id)
      pFound = p.get();
  }
  return pFound;
}

CZQVui* CZQVuiList::CurrentVui() const
{
  return m_cursor >= 0 && m_cursor < GetCount() ? m_vuis[size_t(m_cursor)].get() : nullptr;
}

CZQPropList* CZQVuiList::GetVuiProps(uint32_t id) const
{
  CZQVui* p = FindLeadingVui(id);
  return p ? p->m_pProps.get() : nullptr;
}

CZQPropList* CZQVuiList::GetCurrentVuiProps() const
{
  CZQVui* p = CurrentVui();
  return p ? GetVuiProps(p->m_id) : nullptr;
}

void CZQVuiList::MarkVuiChanged(uint32_t id)
{
  if (CZQVui* p = FindLeadingVui(id))
    p->m_state = CZQVui::kChanged;
}

void CZQVuiList::MarkCurrentVuiChanged()
{
  if (CZQVui* p = CurrentVui())
    MarkVuiChanged(p->m_id);
}

// ---- accessors ----

bool CZQVuiList::GetVuiWebAlias(uint32_t id, CGNString& alias) const
{
  CZQVui* p = FindVui(id);
  if (!p)
    return false;
  alias = zfcvuilistfind::PropText(p->m_pProps.get(), ZQProp::kWebAlias);
  return true;
}

bool CZQVuiList::SetVuiWebAlias(uint32_t id, const char* pszAlias)
{
  CZQVui* p = FindVui(id);
  if (!p || !pszAlias)
    return false;
  if (!p->m_pProps)
    p->m_pProps.reset(new (std::nothrow) CZQPropList());
  if (!p->m_pProps || p->m_pProps->SetPropText(ZQProp::kWebAlias, pszAlias) == CZQPropStruct::kRefused)
    return false;
  p->m_webAlias = pszAlias;
  MarkChanged(*p);
  return true;
}

bool CZQVuiList::GetVuiName(uint32_t id, CGNString& name) const
{
  CZQVui* p = FindVui(id);
  if (p)
    name = p->m_name;
  return p != nullptr;
}

bool CZQVuiList::SetVuiName(uint32_t id, const char* pszName)
{
  CZQVui* p = FindVui(id);
  if (!p || !pszName || zfcvuilistfind::Equal(p->m_name, pszName))
    return false;
  p->m_name = pszName;
  MarkChanged(*p);
  return true;
}

bool CZQVuiList::GetVuiLocale(uint32_t id, CGNString& locale) const
{
  CZQVui* p = FindVui(id);
  if (p)
    locale = p->m_locale;
  return p != nullptr;
}

bool CZQVuiList::SetVuiLocale(uint32_t id, const char* pszLocale)
{
  CZQVui* p = FindVui(id);
  if (!p || !pszLocale || zfcvuilistfind::Equal(p->m_locale, pszLocale))
    return false;
  p->m_locale = pszLocale;
  MarkChanged(*p);
  return true;
}

bool CZQVuiList::GetVuiType(uint32_t id, uint32_t& type) const
{
  CZQVui* p = FindVui(id);
  if (p)
    type = p->m_type;
  return p != nullptr;
}

bool CZQVuiList::SetVuiType(uint32_t id, uint32_t type)
{
  CZQVui* p = FindVui(id);
  if (!p || p->m_type == type)
    return false;
  p->m_type = type;
  MarkChanged(*p);
  return true;
}

bool CZQVuiList::GetVuiCacheLocale(uint32_t id, CGNString& locale) const
{
  CZQVui* p = FindVui(id);
  if (p)
    locale = p->m_cacheLocale;
  return p != nullptr;
}

bool CZQVuiList::SetVuiCacheLocale(uint32_t id, const char* pszLocale)
{
  CZQVui* p = FindVui(id);
  if (!p || !pszLocale)
    return false;
  p->m_cacheLocale = pszLocale;
  MarkChanged(*p);
  return true;
}

bool CZQVuiList::SetVuiCacheLabel(uint32_t id, const char* pszLabel)
{
  CZQVui* p = FindVui(id);
  if (!p || !pszLabel)
    return false;
  p->m_cacheLabel = pszLabel;
  return true;
}

unsigned char CZQVuiList::GetVuiLocaleFlag(uint32_t id) const
{
  CZQVui* p = FindVui(id);
  uint32_t n = 0;
  if (!p || !p->m_pProps || !p->m_pProps->HasProp(ZQProp::kLocaleFlag) ||
      p->m_pProps->GetPropUnsigned(ZQProp::kLocaleFlag, n) != 0)
    return 0;
  return static_cast<unsigned char>(n);
}

bool CZQVuiList::GetVuiDefaultFlag(uint32_t id, uint32_t& flag) const
{
  CZQVui* p = FindVui(id);
  flag = 0;
  return p && p->m_pProps && p->m_pProps->HasProp(ZQProp::kDefaultView) &&
         p->m_pProps->GetPropUnsigned(ZQProp::kDefaultView, flag) == 0;
}

bool CZQVuiList::SetVuiLocaleFlag(uint32_t id, unsigned char flag)
{
  CZQVui* p = FindVui(id);
  if (!p)
    return false;
  if (!p->m_pProps)
    p->m_pProps.reset(new (std::nothrow) CZQPropList());
  if (!p->m_pProps || p->m_pProps->SetPropUnsigned(ZQProp::kLocaleFlag, flag) == CZQPropStruct::kRefused)
    return false;
  p->m_localeFlag = flag;
  MarkChanged(*p);
  return true;
}

int CZQVuiList::ClearLocaleFlagOfOthers(uint32_t id, const char* pszLocale)
{
  int n = 0;
  for (auto& p : m_vuis) {
    if (!p || p->m_id == id || !zfcvuilistfind::Equal(p->m_locale, pszLocale) || GetVuiLocaleFlag(p->m_id) != 1)
      continue;
    p->m_pProps->SetPropUnsigned(ZQProp::kLocaleFlag, 0);
    p->m_localeFlag = 0;
    MarkChanged(*p);
    ++n;
  }
  return n;
}

bool CZQVuiList::IsLocaleFlagSetElsewhere(uint32_t id, const char* pszLocale) const
{
  for (const auto& p : m_vuis)
    if (p && p->m_id != id && zfcvuilistfind::Equal(p->m_locale, pszLocale) && GetVuiLocaleFlag(p->m_id) == 1)
      return true;
  return false;
}

bool CZQVuiList::IsVuiOnServer(uint32_t id) const
{
  CZQVui* p = FindVui(id);
  return p && p->m_bOnServer;
}

bool CZQVuiList::GetVuiFieldsCreated(uint32_t id) const
{
  CZQVui* p = FindVui(id);
  return p && p->m_bFieldsCreated;
}

void CZQVuiList::SetVuiFieldsCreated(uint32_t id, bool b)
{
  for (auto& p : m_vuis)
    if (p && p->m_id == id)
      p->m_bFieldsCreated = b;
}

bool CZQVuiList::GetVuiExtra(uint32_t id) const
{
  CZQVui* p = FindVui(id);
  return p && p->m_bExtra;
}

bool CZQVuiList::SetVuiExtra(uint32_t id, bool b)
{
  CZQVui* p = FindVui(id);
  if (p)
    p->m_bExtra = b;
  return p != nullptr;
}

// ---- finders ----

int32_t CZQVuiList::FindVuiId(const char* pszLabel, const char* pszLocale, bool bUseVuiLocale) const
{
  if (zfcvuilistfind::IsEmpty(pszLabel))
    return m_defaultVui;
  if (m_vuis.empty())
    return -1;
  // A view without a cache label has nothing to match in the first pass.
  for (const auto& p : m_vuis) {
    if (!p || p->m_cacheLabel.IsEmpty() || !zfcvuilistfind::Equal(p->m_cacheLabel, pszLabel))
      continue;
    if (!pszLocale || zfcvuilistfind::Equal(p->m_cacheLocale, pszLocale) || (bUseVuiLocale && zfcvuilistfind::Equal(p->m_locale, pszLocale)))
      return int32_t(p->m_id);
  }
  for (const auto& p : m_vuis) {
    if (!p || !zfcvuilistfind::Equal(LabelOf(*p), pszLabel))
      continue;
    if (!pszLocale || zfcvuilistfind::Equal(p->m_cacheLocale, pszLocale) || p->m_cacheLocale.IsEmpty())
      return int32_t(p->m_id);
  }
  return 0;
}

int32_t CZQVuiList::FindVuiIdByLabelAndType(const char* pszLabel, uint32_t type) const
{
  if (zfcvuilistfind::IsEmpty(pszLabel))
    return m_defaultVui;
  if (m_vuis.empty())
    return -1;
  for (const auto& p : m_vuis)
    if (p && p->m_type == type && zfcvuilistfind::Equal(LabelOf(*p), pszLabel))
      return int32_t(p->m_id);
  return 0;
}

int32_t CZQVuiList::FindVuiIdByLabelTypeLocale(const char* pszLabel, const char* pszLocale,
                                               uint32_t type) const
{
  if (zfcvuilistfind::IsEmpty(pszLabel) || !pszLocale)
    return -1;
  for (const auto& p : m_vuis)
    if (p && p->m_type == type && zfcvuilistfind::Equal(LabelOf(*p), pszLabel) && zfcvuilistfind::Equal(p->m_locale, pszLocale))
      return int32_t(p->m_id);
  return 0;
}

int32_t CZQVuiList::FindVuiIdByName(const char* pszName) const
{
  if (zfcvuilistfind::IsEmpty(pszName) || m_vuis.empty())
    return -1;
  for (const auto& p : m_vuis)
    if (p && zfcvuilistfind::Equal(p->m_name, pszName))
      return int32_t(p->m_id);
  return 0;
}

bool CZQVuiList::HasVui(const char* pszText, bool bByLabel) const
{
  if (zfcvuilistfind::IsEmpty(pszText))
    return true;
  for (const auto& p : m_vuis)
    if (p && (zfcvuilistfind::Equal(p->m_name, pszText) || (bByLabel && zfcvuilistfind::Equal(p->m_label, pszText))))
      return true;
  return false;
}

int32_t CZQVuiList::FindVuiIdByWebAlias(const char* pszAlias, bool bIgnoreCase) const
{
  if (zfcvuilistfind::IsEmpty(pszAlias) || m_vuis.empty())
    return -1;
  for (const auto& p : m_vuis) {
    if (!p)
      continue;
    // Views read from text carry the alias only as a property.
    CGNString alias = p->m_webAlias.IsEmpty() ? zfcvuilistfind::PropText(p->m_pProps.get(), ZQProp::kWebAlias) : p->m_webAlias;
    const char* pszOwn = alias;
    pszOwn = pszOwn ? pszOwn : "";
    if (bIgnoreCase ? zfcvuilistfind::EqualFoldingAscii(pszOwn, pszAlias) : strcmp(pszOwn, pszAlias) == 0)
      return int32_t(p->m_id);
  }
  return 0;
}

int32_t CZQVuiList::FindVuiForTypeAndLocale(uint32_t type, const char* pszLocale, int32_t& id) const
{
  id = 0;
  if (m_vuis.empty())
    return 0;
  const CZQVui* pDefault = m_defaultVui >= 0 ? FindVui(uint32_t(m_defaultVui)) : nullptr;
  if (!pDefault)
    return 0;
  uint32_t defaultType = pDefault->m_type == 0 ? 1 : pDefault->m_type;
  if (defaultType == type && zfcvuilistfind::Equal(pDefault->m_locale, pszLocale)) {
    id = m_defaultVui;
    return 1;
  }
  CGNString label = LabelOf(*pDefault);
  const CZQVui* pNoLocale = nullptr;
  const CZQVui* pLast = nullptr;
  for (const auto& p : m_vuis) {
    if (!p || p->m_type != type || !zfcvuilistfind::Equal(LabelOf(*p), label))
      continue;
    if (zfcvuilistfind::Equal(p->m_locale, pszLocale)) {
      id = int32_t(p->m_id);
      return id;
    }
    if (p->m_locale.IsEmpty())
      pNoLocale = p.get();
    pLast = p.get();
  }
  const CZQVui* pAnswer = pNoLocale ? pNoLocale : pLast;
  id = pAnswer ? int32_t(pAnswer->m_id) : 0;
  return id;
}
