// Display instances and their lists (see zfcdispinst.h).
#include "zfcdispinst.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "zfclist.h"
#include "zfcmsg.h"
#include "zfcpropid.h"
#include "zfcutil.h"

namespace zfcdispinst {

const char kInstSource[] = "zfcstrct";
const char kListSource[] = "zfclist";

const char kKey[] = " display-instance : ";
const unsigned kKeyLength = 20;
// A definition line holds at most this many characters.
const unsigned kMaxLine = 325;
const unsigned kRestPerLine = kMaxLine - kKeyLength - 1;

}  // namespace zfcdispinst

// ---- CZQDispInstStruct ----

CZQDispInstStruct::CZQDispInstStruct(uint32_t vui)
    : CZQListItemStruct(int(sizeof(ZQDisplayInstanceStruct))), m_vui(vui)
{
}

CZQDispInstStruct::CZQDispInstStruct(const CZQDispInstStruct& src)
    : CZQListItemStruct(src), m_vui(src.m_vui)
{
  if (src.m_pProps)
    m_pProps = new (std::nothrow) CZQPropList(*src.m_pProps);
}

CZQDispInstStruct::CZQDispInstStruct(const ZQDisplayInstanceStruct& src)
    : CZQDispInstStruct(src.vui)
{
  m_pProps = new (std::nothrow) CZQPropList(src.props);
  if (!m_pProps)
    ZFC_REPORT(zfcdispinst::kInstSource);
}

CZQDispInstStruct::~CZQDispInstStruct()
{
  delete m_pProps;
}

CZQDispInstStruct& CZQDispInstStruct::operator=(const CZQDispInstStruct& src)
{
  if (this == &src)
    return *this;
  m_vui = src.m_vui;
  if (src.m_pProps) {
    delete m_pProps;
    m_pProps = new (std::nothrow) CZQPropList(*src.m_pProps);
    if (!m_pProps)
      ZFC_REPORT(zfcdispinst::kInstSource);
  }
  return *this;
}

CZQListItemStruct* CZQDispInstStruct::Clone(const CZQListItemStruct* pSource) const
{
  return CloneListItem<CZQDispInstStruct>(pSource);
}

bool CZQDispInstStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  auto* p = static_cast<ZQDisplayInstanceStruct*>(pRecord);
  memset(p, 0, sizeof *p);
  p->vui = m_vui;
  return !m_pProps || m_pProps->Export(&p->props);
}

CZQPropList* CZQDispInstStruct::EnsureProps()
{
  if (!m_pProps)
    m_pProps = new (std::nothrow) CZQPropList();
  return m_pProps;
}

#define ZFC_INST_SET(call)              \
  CZQPropList* pProps = EnsureProps(); \
  return pProps ? pProps->call : -1

int CZQDispInstStruct::SetPropText(uint32_t id, const char* pszText) { ZFC_INST_SET(SetPropText(id, pszText)); }
int CZQDispInstStruct::SetPropLong(uint32_t id, int32_t n) { ZFC_INST_SET(SetPropLong(id, n)); }
int CZQDispInstStruct::SetPropUnsigned(uint32_t id, uint32_t n) { ZFC_INST_SET(SetPropUnsigned(id, n)); }
int CZQDispInstStruct::SetPropTime(uint32_t id, int32_t n) { ZFC_INST_SET(SetPropTime(id, n)); }
int CZQDispInstStruct::SetPropReal(uint32_t id, double d) { ZFC_INST_SET(SetPropReal(id, d)); }
int CZQDispInstStruct::SetPropCoords(uint32_t id, const CZQCoordList& c) { ZFC_INST_SET(SetPropCoords(id, c)); }
int CZQDispInstStruct::SetPropBytes(uint32_t id, const CZQByteList& b) { ZFC_INST_SET(SetPropBytes(id, b)); }

#define ZFC_INST_GET(call) return m_pProps ? m_pProps->call : -1

int CZQDispInstStruct::SetPropDefault(uint32_t id) { ZFC_INST_GET(SetPropDefault(id)); }
int CZQDispInstStruct::RemoveProp(uint32_t id) { ZFC_INST_GET(RemoveProp(id)); }
int CZQDispInstStruct::GetPropText(uint32_t id, char* psz, int n) const { ZFC_INST_GET(GetPropText(id, psz, n)); }
int CZQDispInstStruct::GetPropTextPtr(uint32_t id, char** pp) const { ZFC_INST_GET(GetPropTextPtr(id, pp)); }
int CZQDispInstStruct::GetPropLong(uint32_t id, int32_t& n) const { ZFC_INST_GET(GetPropLong(id, n)); }
int CZQDispInstStruct::GetPropUnsigned(uint32_t id, uint32_t& n) const { ZFC_INST_GET(GetPropUnsigned(id, n)); }
int CZQDispInstStruct::GetPropTime(uint32_t id, int32_t& n) const { ZFC_INST_GET(GetPropTime(id, n)); }
int CZQDispInstStruct::GetPropReal(uint32_t id, double& d) const { ZFC_INST_GET(GetPropReal(id, d)); }
int CZQDispInstStruct::GetPropCoords(uint32_t id, CZQCoordList& c) const { ZFC_INST_GET(GetPropCoords(id, c)); }
int CZQDispInstStruct::GetPropBytes(uint32_t id, CZQByteList& b) const { ZFC_INST_GET(GetPropBytes(id, b)); }

int CZQDispInstStruct::GetPositionAndSize(int32_t& x, int32_t& y, int32_t& width,
                                          int32_t& height) const
{
  x = y = width = height = -1;
  CZQCoordList coords;
  int nResult = GetPropCoords(ZQProp::kCoords, coords);
  if (nResult == 0 && (coords.GetCount() == 1 || coords.GetCount() == 2))
    coords.GetPositionAndSize(x, y, width, height);
  return nResult;
}

const char* CZQDispInstStruct::ToDefinitionText()
{
  CGNString whole(zfcdispinst::kKey);
  char sz[16];
  snprintf(sz, sizeof sz, "%lu\\", static_cast<unsigned long>(m_vui));
  whole += sz;
  if (m_pProps)
    whole += m_pProps->ToDefinitionText();
  if (whole.GetNumChars() <= zfcdispinst::kMaxLine) {
    m_text = whole;
    return m_text;
  }
  // First line: 324 characters and "&"; then the key and up to 304
  // characters a line, "&" on every line but the last.
  CGNString piece;
  whole.SubStr(piece, 0, zfcdispinst::kMaxLine - 1);
  m_text = piece;
  m_text += '&';
  unsigned nChars = whole.GetNumChars();
  for (unsigned nAt = zfcdispinst::kMaxLine - 1; nAt < nChars; nAt += zfcdispinst::kRestPerLine) {
    whole.SubStr(piece, int(nAt), zfcdispinst::kRestPerLine);
    m_text += '\n';
    m_text += zfcdispinst::kKey;
    m_text += piece;
    if (nAt + zfcdispinst::kRestPerLine < nChars)
      m_text += '&';
  }
  return m_text;
}

bool CZQDispInstStruct::ParseDefinitionText(const char** ppszCursor)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p || strncmp(p, zfcdispinst::kKey, zfcdispinst::kKeyLength) != 0)
    return false;
  p += zfcdispinst::kKeyLength;
  m_vui = uint32_t(strtoul(p, nullptr, 10));
  p = zfc::PastSeparator(p);
  delete m_pProps;
  m_pProps = new (std::nothrow) CZQPropList();
  *ppszCursor = p;
  return m_pProps && m_pProps->ParseDefinitionText(ppszCursor);
}

// ---- CZQDispInstList ----

CZQDispInstList::CZQDispInstList(const CZQDispInstList& src)
    : CZQCoreList(src), m_x(src.m_x), m_y(src.m_y), m_currentVui(src.m_currentVui),
      m_common(src.m_common)
{
  RelinkCurrent();
}

CZQDispInstList::CZQDispInstList(const ZQDisplayInstanceList& src)
{
  m_common.Assign(src.commonProps);
  if (!AssignEntries<CZQDispInstStruct>(src))
    ZFC_REPORT(zfcdispinst::kListSource);
}

CZQDispInstList& CZQDispInstList::operator=(const CZQDispInstList& src)
{
  if (this == &src)
    return *this;
  CZQCoreList::operator=(src);
  m_x = src.m_x;
  m_y = src.m_y;
  m_currentVui = src.m_currentVui;
  m_pCurrent = nullptr;
  m_common = src.m_common;
  RelinkCurrent();
  return *this;
}

void CZQDispInstList::RelinkCurrent()
{
  m_pCurrent = nullptr;
  if (m_currentVui == 0)
    return;
  m_pCurrent = FindDispInstIndex(m_currentVui);
  if (!m_pCurrent) {
    ZFC_REPORT(zfcdispinst::kListSource);
    m_currentVui = 0;
  }
}

void CZQDispInstList::ClearCurrent()
{
  m_currentVui = 0;
  m_pCurrent = nullptr;
}

void CZQDispInstList::Clear()
{
  RemoveAll(true);
  ClearCurrent();
  m_x = m_y = 0;
}

CZQDispInstStruct* CZQDispInstList::FindDispInstIndex(uint32_t vui, int* pIndex)
{
  if (vui == 0)
    return nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    CZQDispInstStruct* p = GetItem(i);
    if (!p) {
      ZFC_REPORT(zfcdispinst::kListSource);
      return nullptr;
    }
    if (p->GetVuiId() == vui) {
      if (pIndex)
        *pIndex = i;
      return p;
    }
  }
  return nullptr;
}

CZQDispInstStruct* CZQDispInstList::FindDispInst(uint32_t vui)
{
  if (vui == 0)
    return nullptr;
  if (vui == m_currentVui && m_pCurrent)
    return m_pCurrent;
  return FindDispInstIndex(vui);
}

bool CZQDispInstList::SetCurrentVui(uint32_t vui)
{
  ClearCurrent();
  CZQDispInstStruct* p = FindDispInstIndex(vui);
  if (!p)
    return false;
  m_currentVui = vui;
  m_pCurrent = p;
  RefreshPosition(p);
  return true;
}

bool CZQDispInstList::AddUnique(const CZQDispInstStruct& inst)
{
  return !FindDispInstIndex(inst.GetVuiId()) && Add(&inst);
}

bool CZQDispInstList::CopyDispInst(uint32_t sourceVui, uint32_t targetVui)
{
  CZQDispInstStruct* pSource = FindDispInst(sourceVui);
  if (!pSource || FindDispInstIndex(targetVui))
    return false;
  CZQDispInstStruct copy(*pSource);
  copy.SetVuiId(targetVui);
  return Add(&copy);
}

bool CZQDispInstList::RemoveDispInst(uint32_t vui)
{
  int i = 0;
  CZQDispInstStruct* p = FindDispInstIndex(vui, &i);
  if (!p)
    return false;
  bool bCurrent = vui == m_currentVui || p == m_pCurrent;
  if (!RemoveAt(i))
    return false;
  if (bCurrent) {
    ClearCurrent();
    m_x = m_y = 0;
  }
  return true;
}

// ---- reading a view's property ----

template <class TGet>
int CZQDispInstList::GetWith(uint32_t vui, TGet get)
{
  CZQDispInstStruct* pInst = FindDispInst(vui);
  if (!pInst)
    return -1;
  // An instance without a property list answers -1.
  CZQPropList* pOwn = pInst->GetPropList();
  int nResult = pOwn ? get(*pOwn, true) : -1;
  if (nResult != CZQPropStruct::kDefault)
    return nResult;
  return get(m_common, false);
}

#define ZFC_LIST_GET(call) return GetWith(vui, [&](CZQPropList& list, bool) { return list.call; })

int CZQDispInstList::GetPropText(uint32_t vui, uint32_t id, char* pszBuffer, int nSize)
{
  if (!pszBuffer)
    return -1;
  ZFC_LIST_GET(GetPropText(id, pszBuffer, nSize));
}

int CZQDispInstList::GetPropTextPtr(uint32_t vui, uint32_t id, char** ppszText)
{
  return GetWith(vui, [&](CZQPropList& list, bool bOwn) {
    int nResult = list.GetPropTextPtr(id, ppszText);
    if (bOwn && nResult == CZQPropStruct::kDefault) {
      // The common properties are asked next: drop the default's copy.
      delete[] *ppszText;
      *ppszText = nullptr;
    }
    return nResult;
  });
}

int CZQDispInstList::GetPropLong(uint32_t vui, uint32_t id, int32_t& n) { ZFC_LIST_GET(GetPropLong(id, n)); }
int CZQDispInstList::GetPropUnsigned(uint32_t vui, uint32_t id, uint32_t& n) { ZFC_LIST_GET(GetPropUnsigned(id, n)); }
int CZQDispInstList::GetPropTime(uint32_t vui, uint32_t id, int32_t& n) { ZFC_LIST_GET(GetPropTime(id, n)); }
int CZQDispInstList::GetPropReal(uint32_t vui, uint32_t id, double& d) { ZFC_LIST_GET(GetPropReal(id, d)); }
int CZQDispInstList::GetPropCoords(uint32_t vui, uint32_t id, CZQCoordList& c) { ZFC_LIST_GET(GetPropCoords(id, c)); }
int CZQDispInstList::GetPropBytes(uint32_t vui, uint32_t id, CZQByteList& b) { ZFC_LIST_GET(GetPropBytes(id, b)); }

// ---- setting a view's property ----

template <class TSet>
int CZQDispInstList::SetWith(uint32_t vui, uint32_t id, TSet set)
{
  CZQDispInstStruct* pInst = FindDispInst(vui);
  if (!pInst)
    return -1;
  int nResult = set(*pInst);
  if (nResult != -1 && id == ZQProp::kCoords)
    RefreshPosition(pInst);
  return nResult;
}

#define ZFC_LIST_SET(call) return SetWith(vui, id, [&](CZQDispInstStruct& inst) { return inst.call; })

int CZQDispInstList::SetPropText(uint32_t vui, uint32_t id, const char* psz) { ZFC_LIST_SET(SetPropText(id, psz)); }
int CZQDispInstList::SetPropLong(uint32_t vui, uint32_t id, int32_t n) { ZFC_LIST_SET(SetPropLong(id, n)); }
int CZQDispInstList::SetPropUnsigned(uint32_t vui, uint32_t id, uint32_t n) { ZFC_LIST_SET(SetPropUnsigned(id, n)); }
int CZQDispInstList::SetPropTime(uint32_t vui, uint32_t id, int32_t n) { ZFC_LIST_SET(SetPropTime(id, n)); }
int CZQDispInstList::SetPropReal(uint32_t vui, uint32_t id, double d) { ZFC_LIST_SET(SetPropReal(id, d)); }
int CZQDispInstList::SetPropCoords(uint32_t vui, uint32_t id, const CZQCoordList& c) { ZFC_LIST_SET(SetPropCoords(id, c)); }
int CZQDispInstList::SetPropBytes(uint32_t vui, uint32_t id, const CZQByteList& b) { ZFC_LIST_SET(SetPropBytes(id, b)); }
int CZQDispInstList::SetPropDefault(uint32_t vui, uint32_t id) { ZFC_LIST_SET(SetPropDefault(id)); }

template <class TSet>
int CZQDispInstList::SetCommonWith(uint32_t id, TSet set)
{
  int nResult = set(m_common);
  if (nResult != -1)
    RemovePropFromInstances(id);
  return nResult;
}

#define ZFC_COMMON_SET(call) return SetCommonWith(id, [&](CZQPropList& list) { return list.call; })

int CZQDispInstList::SetCommonPropText(uint32_t id, const char* psz) { ZFC_COMMON_SET(SetPropText(id, psz)); }
int CZQDispInstList::SetCommonPropLong(uint32_t id, int32_t n) { ZFC_COMMON_SET(SetPropLong(id, n)); }
int CZQDispInstList::SetCommonPropUnsigned(uint32_t id, uint32_t n) { ZFC_COMMON_SET(SetPropUnsigned(id, n)); }
int CZQDispInstList::SetCommonPropTime(uint32_t id, int32_t n) { ZFC_COMMON_SET(SetPropTime(id, n)); }
int CZQDispInstList::SetCommonPropReal(uint32_t id, double d) { ZFC_COMMON_SET(SetPropReal(id, d)); }
int CZQDispInstList::SetCommonPropBytes(uint32_t id, const CZQByteList& b) { ZFC_COMMON_SET(SetPropBytes(id, b)); }

int CZQDispInstList::SetCommonPropCoords(uint32_t id, const CZQCoordList& coords)
{
  return SetCommonWith(id, [&](CZQPropList& list) {
    int nResult = list.SetPropCoords(id, coords);
    if (nResult != -1 && id == ZQProp::kCoords)
      RefreshPosition(&list);
    return nResult;
  });
}

bool CZQDispInstList::RemoveProp(uint32_t vui, uint32_t id)
{
  CZQDispInstStruct* p = FindDispInstIndex(vui);
  return p && p->RemoveProp(id) != -1;
}

int CZQDispInstList::RemovePropFromInstances(uint32_t id)
{
  int nCount = GetCount();
  for (int i = 0; i < nCount; ++i)
    if (CZQDispInstStruct* p = GetItem(i))
      p->RemoveProp(id);
  return nCount;
}

bool CZQDispInstList::RefreshPosition(CZQPropList* pProps)
{
  if (!pProps)
    return false;
  CZQCoordList coords;
  if (pProps->GetPropCoords(ZQProp::kCoords, coords) != 0 ||
      (coords.GetCount() != 1 && coords.GetCount() != 2))
    return false;
  int32_t w = 0, h = 0;
  return coords.GetPositionAndSize(m_x, m_y, w, h);
}

int CZQDispInstList::SetPosition(uint32_t vui, int32_t x, int32_t y)
{
  CZQCoordList coords;
  if (GetPropCoords(vui, ZQProp::kCoords, coords) != 0) {
    if (!coords.SetPositionAndSize(x, y, -1, -1))
      return -1;
  } else if (coords.GetCount() != 1 && coords.GetCount() != 2) {
    return -1;
  } else if (!coords.MoveTo(x, y)) {
    return -1;
  }
  return SetPropCoords(vui, ZQProp::kCoords, coords);
}

bool CZQDispInstList::PropagateDispInst(uint32_t vui)
{
  CZQDispInstStruct* pSource = FindDispInst(vui);
  if (!pSource)
    return false;
  for (int i = 0; i < GetCount(); ++i) {
    CZQDispInstStruct* p = GetItem(i);
    if (!p || p->GetVuiId() == pSource->GetVuiId())
      continue;
    uint32_t ownValue = 0;
    if (p->GetPropUnsigned(ZQProp::kInstanceOwn, ownValue) != 0)
      ownValue = 0;
    uint32_t ownVui = p->GetVuiId();
    *p = *pSource;
    if (ownValue != 0)
      p->SetPropUnsigned(ZQProp::kInstanceOwn, ownValue);
    p->SetVuiId(ownVui);
  }
  return true;
}

int CZQDispInstList::GetLabelFromAnyVui(uint32_t vui, char* pszBuffer, int nSize)
{
  int nResult = GetPropText(vui, ZQProp::kLabel, pszBuffer, nSize);
  if (nResult != CZQPropStruct::kDefault)
    return nResult;
  for (int i = 0; i < GetCount(); ++i) {
    CZQDispInstStruct* p = GetItem(i);
    if (p && p->GetPropText(ZQProp::kLabel, pszBuffer, nSize) == 0)
      return 0;
  }
  return CZQPropStruct::kDefault;
}

bool CZQDispInstList::Export(ZQDisplayInstanceList* pList)
{
  if (!pList || !m_common.Export(&pList->commonProps))
    return false;
  pList->numItems = uint32_t(GetCount());
  pList->items = static_cast<ZQDisplayInstanceStruct*>(BuildExportArray());
  return pList->items || GetCount() == 0;
}

const char* CZQDispInstList::ToDefinitionText()
{
  m_text.Empty();
  for (int i = 0; i < GetCount(); ++i)
    if (CZQDispInstStruct* p = GetItem(i)) {
      m_text += p->ToDefinitionText();
      m_text += '\n';
    }
  return m_text;
}

bool CZQDispInstList::ParseDefinitionText(const char** ppszCursor, CZQStatusList* pStatus,
                                          bool bKeep)
{
  if (!bKeep)
    Clear();
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  while (p && strncmp(p, zfcdispinst::kKey, zfcdispinst::kKeyLength) == 0) {
    CGNString joined;
    const char* pRead = zfc::JoinContinuedLines(p, zfcdispinst::kKey, zfcdispinst::kKeyLength, joined);
    CZQDispInstStruct* pInst = new (std::nothrow) CZQDispInstStruct();
    if (!pInst || !AddNoCopy(pInst)) {
      delete pInst;
      pInst = nullptr;
    }
    const char* pCursor = pRead;
    if (!pInst || !pInst->ParseDefinitionText(&pCursor)) {
      if (pInst)
        RemoveAt(GetCount() - 1);
      if (pStatus)
        pStatus->AddMessage(kMsgBadDisplayInstance, ZQRETURN_ERROR);
      *ppszCursor = p;
      return false;
    }
    if (pRead == p)
      p = pCursor;
  }
  if (ppszCursor)
    *ppszCursor = p;
  return true;
}
