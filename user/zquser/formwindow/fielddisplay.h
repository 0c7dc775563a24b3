// A field's display properties in the view its window shows, as the
// symbol factory and the appearance services read them: a property that is
// not set, or cannot be read, gives the caller's default.
#pragma once

#include <cstdint>

#include "csfldinst.h"
#include "genstr.h"
#include "zfcschma.h"

// Form coordinates are hundredths of a reference cell of 9 by 13.
inline constexpr int kFormRefX = 9, kFormRefY = 13;
// Display property 145: 1 draws trims, pages and page holders without
// their background.
inline constexpr uint32_t kPropTransparent = 145;

inline int32_t ReadDisplayNumber(CCSFieldInstance& field, uint32_t prop, int32_t def)
{
  int32_t n = def;
  return field.GetField()->GetDisplayPropNumber(field.GetVui(), prop, n) == 0 ? n : def;
}

// False (and an empty text) when the property is not set.
inline bool ReadDisplayText(CCSFieldInstance& field, uint32_t prop, CGNString& text)
{
  char* psz = nullptr;
  const bool bSet = field.GetField()->GetDisplayPropStringCopy(field.GetVui(), prop, &psz) == 0 && psz;
  text = bSet ? psz : "";
  delete[] psz;
  return bSet;
}

// The character field's pattern text (a keyword reference such as "$-101$"
// for DIGIT); empty without one.
inline CGNString GetCharPattern(CZQDataField& field)
{
  const ZQFieldLimitStruct& limit = field.GetFieldLimit().GetLimitStruct();
  const char* psz = limit.dataType == ZQDATA_TYPE_CHAR ? limit.u.charLimits.pattern : nullptr;
  return CGNString(psz ? psz : "");
}
