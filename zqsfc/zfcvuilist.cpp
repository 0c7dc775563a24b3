// Views of a form in the client (see zfcvuilist.h).
#include "zfcvuilist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "mbutil.h"
#include "zfcdeftext.h"
#include "zfcpropid.h"

namespace zfcvuilist {

const char kVuiStart[] = "vui  {";
const char kVuiIdKey[] = "   id             : ";
const char kVuiLabelKey[] = "   label          : ";
const char kVuiNameKey[] = "   name           : ";
const char kVuiLocaleKey[] = "   vui-locale     : ";
const char kVuiTypeKey[] = "   vui-type       : ";
const char kVuiPropsKey[] = "   display-prop   : ";

// A text key's value; a last line without a line feed carries none.
bool VuiTextValue(const char* pLine, CGNString& value)
{
  if (!strchr(pLine, '\n'))
    return false;
  ReadDefinitionText(pLine, value);
  return true;
}

const char* VuiText(const CGNString& s)
{
  const char* p = s;
  return p ? p : "";
}

}  // namespace zfcvuilist

// ---- CZQVui ----

bool CZQVui::Parse(const char** ppszCursor)
{
  m_pProps.reset(new (std::nothrow) CZQPropList());
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!m_pProps || !p || strncmp(p, zfcvuilist::kVuiStart, 6) != 0)
    return false;
  NextDefinitionLine(&p);
  CGNString value;
  while (p && *p && *p != '}') {
    if (MatchDefinitionKey(p, zfcvuilist::kVuiIdKey)) {
      m_id = ReadDefinitionId(p);
    } else if (MatchDefinitionKey(p, zfcvuilist::kVuiLabelKey)) {
      zfcvuilist::VuiTextValue(p, m_label);
    } else if (MatchDefinitionKey(p, zfcvuilist::kVuiNameKey)) {
      zfcvuilist::VuiTextValue(p, m_name);
    } else if (MatchDefinitionKey(p, zfcvuilist::kVuiLocaleKey)) {
      CGNString trimmed;
      if (zfcvuilist::VuiTextValue(p, value)) {
        value.LeftTrim(trimmed);
        m_locale = trimmed.IsEmpty() ? CGNString("NOLOCALE") : trimmed;
      }
    } else if (MatchDefinitionKey(p, zfcvuilist::kVuiTypeKey)) {
      m_type = ReadDefinitionId(p);
    } else if (MatchDefinitionKey(p, zfcvuilist::kVuiPropsKey)) {
      const char* pLine = p;
      ReadContinuedDefinitionValue(&p, zfcvuilist::kVuiPropsKey, value);
      const char* q = value;
      if (!q || !m_pProps->ParseDefinitionText(&q))
        return false;
      if (p == pLine)
        NextDefinitionLine(&p);
      // The list's own writer puts "}" right behind the properties.
      if (*q == '}') {
        *ppszCursor = p;
        return true;
      }
      continue;
    }
    NextDefinitionLine(&p);
  }
  if (p && *p == '}')
    NextDefinitionLine(&p);
  *ppszCursor = p;
  return true;
}

const char* CZQVui::ToText()
{
  char sz[96];
  snprintf(sz, sizeof sz, "vui  {\n   id             : %ld\n   timestamp      : %ld\n",
           long(int32_t(m_id)), long(m_timestamp));
  m_text = sz;
  m_text += zfcvuilist::kVuiPropsKey;
  if (m_pProps)
    m_text += m_pProps->ToDefinitionText();
  else
    m_text += "0\\";
  m_text += "}";
  return m_text;
}

// ---- CZQVuiList ----

void CZQVuiList::RemoveAll()
{
  m_vuis.clear();
  m_deleted.clear();
  m_cursor = 0;
}

uint32_t CZQVuiList::GetVuiIdAt(int nIndex) const
{
  return nIndex >= 0 && nIndex < GetCount() && m_vuis[size_t(nIndex)] ? m_vuis[size_t(nIndex)]->m_id
                                                                      : 0;
}

CZQVui* CZQVuiList::FindVui(uint32_t id) const
{
  for (const auto& p : m_vuis)
    if (p && p->m_id == id)
      return p.get();
  return nullptr;
}

void CZQVuiList::MarkChanged(CZQVui& vui)
{
  if (vui.m_state != CZQVui::kNew)
    vui.m_state = CZQVui::kChanged;
}

bool CZQVuiList::SetDefaultVui(uint32_t id, bool bUpdate161)
{
  if (m_defaultVui >= 0 && uint32_t(m_defaultVui) == id)
    return true;
  if (!FindVui(id))
    return false;
  m_defaultVui = int32_t(id);
  for (auto& p : m_vuis) {
    p->m_state = CZQVui::kChanged;
    if (bUpdate161)
      SetDefaultFlag(*p, p->m_id == id);
  }
  return true;
}

void CZQVuiList::SetDefaultFlag(CZQVui& vui, bool bDefault)
{
  if (!vui.m_pProps)
    return;
  vui.m_pProps->RemoveProp(ZQProp::kDefaultView);
  if (bDefault)
    vui.m_pProps->SetPropUnsigned(ZQProp::kDefaultView, 1);
}

bool CZQVuiList::DeleteVui(uint32_t id)
{
  for (size_t i = 0; i < m_vuis.size(); ++i) {
    if (!m_vuis[i] || m_vuis[i]->m_id != id)
      continue;
    if (m_vuis[i]->m_state != CZQVui::kNew)
      m_deleted.push_back(std::move(m_vuis[i]));
    m_vuis.erase(m_vuis.begin() + std::ptrdiff_t(i));
    if (int(i) == m_cursor)
      --m_cursor;
    return true;
  }
  return false;
}

uint32_t CZQVuiList::NewVuiId() const
{
  uint32_t top = 1000;
  for (const auto* pList : {&m_vuis, &m_deleted})
    for (const auto& p : *pList)
      if (p && p->m_id > top)
        top = p->m_id;
  srand(unsigned(time(nullptr)));
  return top + 1 + uint32_t(rand() % 10000);
}

int CZQVuiList::AddVui(const char* pszLabel, uint32_t& id, bool bSave, bool bUnique)
{
  const char* pszNew = pszLabel ? pszLabel : "";
  if (bUnique)
    for (const auto& p : m_vuis)
      if (p && mbstricmp(zfcvuilist::VuiText(LabelOf(*p)), pszNew) == 0)
        return 2;
  std::unique_ptr<CZQVui> pVui(new (std::nothrow) CZQVui());
  if (!pVui)
    return 2;
  pVui->m_pProps.reset(new (std::nothrow) CZQPropList());
  if (!pVui->m_pProps)
    return 2;
  pVui->m_pProps->SetPropText(ZQProp::kLabel, pszNew);
  pVui->m_id = id = NewVuiId();
  pVui->m_state = CZQVui::kNew;
  pVui->m_bSave = bSave;
  m_vuis.push_back(std::move(pVui));
  return 0;
}

CGNString CZQVuiList::LabelOf(const CZQVui& vui)
{
  if (!vui.m_label.IsEmpty())
    return vui.m_label;
  CGNString label;
  char* psz = nullptr;
  if (vui.m_pProps && vui.m_pProps->HasProp(ZQProp::kLabel) &&
      vui.m_pProps->GetPropTextPtr(ZQProp::kLabel, &psz) == 0 && psz)
    label = psz;
  delete[] psz;
  return label;
}

bool CZQVuiList::GetVuiLabel(uint32_t id, CGNString& label) const
{
  const CZQVui* p = FindVui(id);
  if (!p)
    return false;
  label = LabelOf(*p);
  if (label.IsEmpty())
    label = p->m_name;
  return true;
}

bool CZQVuiList::SetVuiLabel(uint32_t id, const char* pszLabel)
{
  CZQVui* p = FindVui(id);
  if (!p || !pszLabel)
    return false;
  if (!p->m_pProps)
    p->m_pProps.reset(new (std::nothrow) CZQPropList());
  if (!p->m_pProps)
    return false;
  p->m_pProps->SetPropText(ZQProp::kLabel, pszLabel);
  p->m_label = pszLabel;
  MarkChanged(*p);
  return true;
}

const char* CZQVuiList::ToText()
{
  m_text.Empty();
  for (auto& p : m_vuis) {
    m_text += p->ToText();
    m_text += "\n";
  }
  return m_text;
}

bool CZQVuiList::ReadVuis(const char** ppszCursor)
{
  RemoveAll();
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  while (p && *p && strncmp(p, zfcvuilist::kVuiStart, 6) == 0) {
    std::unique_ptr<CZQVui> pVui(new (std::nothrow) CZQVui());
    if (!pVui || !pVui->Parse(&p)) {
      *ppszCursor = p;
      return false;
    }
    m_vuis.push_back(std::move(pVui));
    if (m_vuis.size() == 1)
      SetDefaultVui(m_vuis[0]->m_id, false);
  }
  if (ppszCursor)
    *ppszCursor = p;
  return true;
}

bool CZQVuiList::ReadVui(const char** ppszCursor)
{
  std::unique_ptr<CZQVui> pVui(new (std::nothrow) CZQVui());
  if (!pVui || !pVui->Parse(ppszCursor))
    return false;
  DeleteVui(pVui->m_id);
  uint32_t n = 0;
  bool bDefault = pVui->m_pProps->GetPropUnsigned(ZQProp::kDefaultView, n) == 0 && n != 0;
  uint32_t id = pVui->m_id;
  m_vuis.push_back(std::move(pVui));
  if (bDefault)
    SetDefaultVui(id, false);
  return true;
}
