// A field's display properties in the view its window shows, as the
// symbol factory and the appearance services read them: a property that is
// not set, or cannot be read, gives the caller's default.
#pragma once

#include <cstdint>

#include "csfldinst.h"
#include "genstr.h"
#include "zfcform.h"
#include "zfcprop.h"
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

// Writes a number property of the view as the property's kind wants it:
// an unsigned one (enum, bitmask, unsigned) as unsigned, any other signed;
// the field's list refuses a number of the other kind. A frozen form's
// store overwrites the stored word, whatever its kind. False when nothing
// was written.
inline bool WriteDisplayNumber(CZQBaseField& field, uint32_t vui, uint32_t prop, int32_t n)
{
  CZQSchema* pForm = field.GetSchema();
  if (pForm && pForm->IsFrozen() == 1)
    return field.SetDisplayPropLong(vui, prop, n);
  const uint32_t kind = GetDisplayPropertyType(prop);
  if (kind == ZQDATA_TYPE_ENUM || kind == ZQDATA_TYPE_BITMASK || kind == ZQDATA_TYPE_ULONG)
    return field.GetDispInstList().SetPropUnsigned(vui, prop, uint32_t(n)) >= 0;
  return field.SetDisplayPropLong(vui, prop, n);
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
