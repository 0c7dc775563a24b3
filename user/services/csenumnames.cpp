// Selection names localized by a view (see csenumnames.h).
#include "csenumnames.h"

#include <cstdio>
#include <cstring>

#include "zfcschma.h"
#include "zfclist.h"
#include "zfcpropid.h"

bool ReadLocalizedEnumNames(CZQBaseField& field, uint32_t vui, CZQNameList& names)
{
  char* pszText = nullptr;
  if (field.GetDisplayPropStringCopy(vui, ZQProp::kLocalizedEnumNames, &pszText) != 0 || !pszText) {
    delete[] pszText;
    return false;
  }
  // Element 0 is the count, then position and name by turns; empties stay
  // in place so that positions keep their names.
  CGNStringList parts;
  CGNString(pszText).Split(parts, '\\');
  delete[] pszText;
  for (int i = 0; i < names.GetCount(); ++i) {
    const CGNString* pName = parts.GetItem(2 + 2 * i);
    if (pName && !pName->IsEmpty())
      names.GetItem(i)->SetName(*pName);
  }
  return true;
}

CGNString LocalizedEnumNamesText(CZQNameList& defined, CZQNameList& localized)
{
  char sz[32];
  snprintf(sz, sizeof sz, "%d", localized.GetCount());
  CGNString text(sz);
  for (int i = 0; i < localized.GetCount(); ++i) {
    snprintf(sz, sizeof sz, "\\%d\\", i);
    text += sz;
    const char* pszName = localized.GetItem(i)->GetName();
    CZQNameType* pDefined = defined.GetItem(i);
    if (!pDefined || strcmp(pDefined->GetName(), pszName) != 0)
      text += pszName;
  }
  return text;
}
