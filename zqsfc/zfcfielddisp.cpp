// A field's display properties, the reader of its display lines and the
// writer of its section of a form's view text. A frozen form keeps them in
// its property store; every other field keeps them in its own list.
#include <cstdio>
#include <cstring>

#include "zfcdeftext.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcutil.h"

namespace {

const char kFieldDispSource[] = "zfcschma";
const char kFieldInstanceKey[] = " display-instance : ";
const char kFieldCommonKey[] = "   display-prop   : ";

CZQPropStore* FrozenStore(CZQSchema* pSchema)
{
  return pSchema && pSchema->IsFrozen() == 1 ? pSchema->GetPropStore() : nullptr;
}

}  // namespace

int CZQBaseField::GetDisplayPropInt(uint32_t vui, uint32_t propId, uint32_t& n)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->GetPropUnsigned(m_fieldId, vui, propId, n);
  return m_dispInsts.GetPropUnsigned(vui, propId, n);
}

int CZQBaseField::GetDisplayPropNumber(uint32_t vui, uint32_t propId, int32_t& n)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->GetPropLong(m_fieldId, vui, propId, n);
  return m_dispInsts.GetPropLong(vui, propId, n);
}

int CZQBaseField::GetDisplayPropStringCopy(uint32_t vui, uint32_t propId, char** ppszText)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->GetPropTextCopy(m_fieldId, vui, propId, ppszText);
  return m_dispInsts.GetPropTextPtr(vui, propId, ppszText);
}

int CZQBaseField::GetDisplayPropString(uint32_t vui, uint32_t propId, char* pszBuffer, int nSize)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->GetPropText(m_fieldId, vui, propId, pszBuffer, nSize);
  return m_dispInsts.GetPropText(vui, propId, pszBuffer, nSize);
}

int CZQBaseField::GetDisplayPropCoords(uint32_t vui, uint32_t propId, CZQCoordList& coords)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->GetPropCoords(m_fieldId, vui, propId, coords);
  return m_dispInsts.GetPropCoords(vui, propId, coords);
}

int CZQBaseField::GetDisplayPropBytes(uint32_t vui, uint32_t propId, CZQByteList& bytes)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->GetPropBytes(m_fieldId, vui, propId, bytes);
  return m_dispInsts.GetPropBytes(vui, propId, bytes);
}

bool CZQBaseField::SetDisplayPropLong(uint32_t vui, uint32_t propId, int32_t n)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->SetPropLong(m_fieldId, vui, propId, n);
  return m_dispInsts.SetPropLong(vui, propId, n) >= 0;
}

bool CZQBaseField::SetDisplayPropCoords(uint32_t vui, uint32_t propId, const CZQCoordList& coords)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->SetPropCoords(m_fieldId, vui, propId, coords);
  return m_dispInsts.SetPropCoords(vui, propId, coords) >= 0;
}

bool CZQBaseField::SetDisplayPropText(uint32_t vui, uint32_t propId, const char* pszText)
{
  // The store has no room for a changed text.
  if (FrozenStore(m_pSchema))
    return false;
  return m_dispInsts.SetPropText(vui, propId, pszText) >= 0;
}

bool CZQBaseField::HasDisplayInstance(uint32_t vui)
{
  if (CZQPropStore* pStore = FrozenStore(m_pSchema))
    return pStore->HasDisplayInstance(m_fieldId, vui);
  return m_dispInsts.HasDispInst(vui);
}

CZQDispInstList& CZQBaseField::GetDispInstList()
{
  if (FrozenStore(m_pSchema))
    ZFC_REPORT(kFieldDispSource);
  return m_dispInsts;
}

const CZQDispInstList& CZQBaseField::GetDispInstList() const
{
  if (FrozenStore(m_pSchema))
    ZFC_REPORT(kFieldDispSource);
  return m_dispInsts;
}

void CZQBaseField::SetCurrentVui(uint32_t vui)
{
  if (FrozenStore(m_pSchema)) {
    m_bInCurrentView = HasDisplayInstance(vui);
  } else if (m_dispInsts.HasDispInst(vui)) {
    m_dispInsts.SetCurrentVui(vui);
    m_bInCurrentView = true;
  } else {
    m_dispInsts.SetCurrentVui(0);
    m_bInCurrentView = false;
  }
}

bool CZQBaseField::ReadDisplayDefinition(const char** ppszCursor, CZQStatusList* pStatus,
                                         bool bKeep)
{
  if (!ppszCursor || !*ppszCursor || strncmp(*ppszCursor, "field {", 7) != 0)
    return false;
  CZQPropStore* pStore = FrozenStore(m_pSchema);
  if (!bKeep) {
    m_dispInsts.Clear();
    m_dispInsts.GetCommonProps().RemoveAll(true);
  }
  const char* p = *ppszCursor;
  NextDefinitionLine(&p);
  while (p && *p && *p != '}') {
    if (MatchDefinitionKey(p, kFieldInstanceKey)) {
      // Both readers take every display-instance line in a row.
      bool bRead = pStore ? pStore->ReadDisplayInstances(m_fieldId, &p, pStatus)
                          : m_dispInsts.ParseDefinitionText(&p, pStatus, true);
      if (!bRead) {
        *ppszCursor = p;
        return false;
      }
      continue;
    }
    if (MatchDefinitionKey(p, kFieldCommonKey)) {
      const char* pLine = p;
      CGNString value;
      ReadContinuedDefinitionValue(&p, kFieldCommonKey, value);
      const char* q = value;
      bool bRead = q && (pStore ? pStore->ReadCommonProps(m_fieldId, &q)
                                : m_dispInsts.GetCommonProps().ParseDefinitionText(&q));
      if (!bRead) {
        *ppszCursor = p;
        return false;
      }
      // A continued value has moved the cursor past its lines already.
      if (p != pLine)
        continue;
    }
    NextDefinitionLine(&p);
  }
  *ppszCursor = p;
  return true;
}

const char* CZQBaseField::WriteDefinition()
{
  char sz[96];
  snprintf(sz, sizeof sz,
           "field {\n   id             : %ld\n   datatype       : %lu\n"
           "   timestamp      : %ld\n",
           long(int32_t(m_fieldId)), static_cast<unsigned long>(GetDataType()), long(m_timestamp));
  m_definitionText = sz;
  m_definitionText += m_dispInsts.ToDefinitionText();
  m_definitionText += "}\n";
  return m_definitionText;
}
