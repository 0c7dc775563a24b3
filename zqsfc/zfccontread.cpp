// Reads a container from the "begin container" section of a server's
// definition text. Owner counts come from the text and are checked against
// what the text can hold before any array is made.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "mbutil.h"
#include "zfccontainer.h"
#include "zfcdeftext.h"
#include "zfcutil.h"

namespace zfccontread {

constexpr uint32_t kOwnerNamed = 2;

const char kKeyName[] = "   name           : ";
const char kKeyType[] = "   type           : ";
const char kKeyTimestamp[] = "   timestamp      : ";
const char kKeyLabel[] = "   label          : ";
const char kKeyDescription[] = "   description    : ";
const char kKeyNumOwners[] = "   num-owning-obj : ";
const char kKeyOwnerKind[] = "   owning-obj-type: ";
const char kKeyOwnerName[] = "   owning-obj-name: ";
const char kKeyOwners[] = "   owning-obj     : ";
const char kKeyProps[] = "   object-prop    : ";
const char kKeyDataType[] = "   datatype       : ";
const char kKeyObject[] = "   object         : ";
const char kKeyValue[] = "   value          : ";

// A decimal number followed by "\\"; false without one.
bool ReadNumber(const char*& p, long& n)
{
  char* pEnd = nullptr;
  n = strtol(p, &pEnd, 10);
  if (pEnd == p || *pEnd != '\\')
    return false;
  p = pEnd + 1;
  return true;
}

// The value of the line at p, joined over "&" continuations; p moves to
// the line after.
void ReadJoinedValue(const char*& p, const char* pszKey, CGNString& value)
{
  CGNString joined;
  const char* pRead = zfc::JoinContinuedLines(p, pszKey, kDefinitionKeyLength, joined);
  ReadDefinitionText(pRead, value);
  if (pRead != joined)
    NextDefinitionLine(&p);
}

}  // namespace zfccontread

bool CZQContainer::ParseOwners(const char* pszValue)
{
  const char* p = pszValue;
  long nCount = 0;
  // Each owner takes at least five characters: kind, "\\", length, "\\"
  // and the closing "\\".
  if (!zfccontread::ReadNumber(p, nCount) || nCount < 0 || size_t(nCount) > strlen(p) / 5)
    return false;
  if (!MakeOwnerSlots(int(nCount)))
    return false;
  for (long i = 0; i < nCount; ++i) {
    long kind = 0;
    if (!zfccontread::ReadNumber(p, kind))
      return false;
    m_ownerKind = uint32_t(kind);
    CGNString name;
    if (!zfc::ReadCountedText(p, name) || *p != '\\')
      return false;
    ++p;
    if (uint32_t(kind) != zfccontread::kOwnerNamed)
      continue;
    CZQNameType& slot = m_pOwners[m_nOwners++];
    slot.SetName(name);
  }
  return true;
}

bool CZQContainer::ParseReference(const char** ppszCursor)
{
  std::unique_ptr<CZQReferenceStruct> pRef(new (std::nothrow) CZQReferenceStruct());
  if (!pRef)
    return false;
  const char* p = *ppszCursor;
  NextDefinitionLine(&p);
  CGNString text;
  while (p && *p && !MatchDefinitionLine(p, "}", 1)) {
    if (MatchDefinitionKey(p, zfccontread::kKeyType)) {
      pRef->SetType(uint32_t(ReadDefinitionNumber(p)));
    } else if (MatchDefinitionKey(p, zfccontread::kKeyDataType)) {
      pRef->SetDataType(uint32_t(ReadDefinitionNumber(p)));
    } else if (MatchDefinitionKey(p, zfccontread::kKeyLabel)) {
      ReadDefinitionText(p, text);
      pRef->SetLabel(text);
    } else if (MatchDefinitionKey(p, zfccontread::kKeyObject)) {
      ReadDefinitionText(p, text);
      pRef->SetObjectName(text);
    } else if (MatchDefinitionKey(p, zfccontread::kKeyValue)) {
      CZQStatusList status;
      const char* pValue = p + kDefinitionKeyLength;
      // A value never spans lines (line breaks in it are coded): a count
      // that reaches past its line is malformed.
      const char* pLineEnd = strchr(pValue, '\n');
      if (!pRef->GetValue().ParseDefinitionText(&pValue, &status) || (pLineEnd && pValue > pLineEnd))
        return false;
    }
    NextDefinitionLine(&p);
  }
  if (p && *p)
    NextDefinitionLine(&p);
  if (!m_references.AddNoCopy(pRef.get()))
    return false;
  pRef.release();
  *ppszCursor = p;
  return true;
}

bool CZQContainer::ParseContainerDefinition(const char** ppszCursor)
{
  const char* p = ppszCursor ? *ppszCursor : nullptr;
  if (!p || strncmp(p, "begin container", 15) != 0)
    return false;
  NextDefinitionLine(&p);
  CGNString text;
  while (p && *p) {
    *ppszCursor = p;
    if (MatchDefinitionLine(p, "end", 3)) {
      NextDefinitionLine(ppszCursor);
      return true;
    }
    if (MatchDefinitionKey(p, zfccontread::kKeyOwners)) {
      do {
        zfccontread::ReadJoinedValue(p, zfccontread::kKeyOwners, text);
        if (!ParseOwners(text))
          return false;
      } while (p && MatchDefinitionKey(p, zfccontread::kKeyOwners));
      continue;
    }
    if (MatchDefinitionKey(p, zfccontread::kKeyProps)) {
      const char* pStart = p;
      ReadContinuedDefinitionValue(&p, zfccontread::kKeyProps, text);
      if (p == pStart)
        NextDefinitionLine(&p);
      const char* pValue = text;
      if (!m_props.ParseDefinitionText(&pValue))
        return false;
      continue;
    }
    if (MatchDefinitionLine(p, "reference {", 11)) {
      if (!ParseReference(&p))
        return false;
      continue;
    }
    if (MatchDefinitionKey(p, zfccontread::kKeyName)) {
      ReadDefinitionText(p, text);
      SetName(text);
      SetStoredName(GetName());
    } else if (MatchDefinitionKey(p, zfccontread::kKeyType)) {
      m_type = uint32_t(ReadDefinitionNumber(p));
    } else if (MatchDefinitionKey(p, zfccontread::kKeyTimestamp)) {
      m_timestamp = ReadDefinitionId(p);
    } else if (MatchDefinitionKey(p, zfccontread::kKeyLabel)) {
      ReadDefinitionText(p, m_label);
    } else if (MatchDefinitionKey(p, zfccontread::kKeyDescription)) {
      ReadDefinitionText(p, m_description);
    } else if (MatchDefinitionKey(p, zfccontread::kKeyNumOwners)) {
      int32_t n = ReadDefinitionNumber(p);
      // Each announced owner needs a line of its own in what follows.
      if (n > 0 && (size_t(n) > strlen(p) / kDefinitionKeyLength || !MakeOwnerSlots(n)))
        return false;
    } else if (MatchDefinitionKey(p, zfccontread::kKeyOwnerKind)) {
      m_ownerKind = uint32_t(ReadDefinitionNumber(p));
      const char* pNext = p;
      if (m_ownerKind == zfccontread::kOwnerNamed && NextDefinitionLine(&pNext) && MatchDefinitionKey(pNext, zfccontread::kKeyOwnerName)) {
        if (m_nOwners < m_nOwnerSlots) {
          ReadDefinitionText(pNext, text);
          m_pOwners[m_nOwners++].SetName(text);
        }
        p = pNext;
      }
    }
    NextDefinitionLine(&p);
  }
  *ppszCursor = p;
  return true;
}
