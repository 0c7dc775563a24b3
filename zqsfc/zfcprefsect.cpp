// The section texts of a preference set: the text of the definition the
// section names, read and written through the section-text functions.
#include "zfcpref.h"
#include "zfcsecttext.h"

long CZQPreferenceSet::GetSectionValue(const char* key, CGNString& value, const char* section)
{
  CGNString text;
  GetPreferenceValue(section, text, nullptr, nullptr, nullptr);
  return zfc::GetSectionTextValue(text, CGNString(key), value) ? 1 : 0;
}

long CZQPreferenceSet::SetSectionValue(const char* key, const CGNString& value,
                                       const char* section)
{
  CGNString text;
  GetPreferenceValue(section, text, nullptr, nullptr, nullptr);
  if (!zfc::SetSectionTextValue(text, CGNString(key), value))
    return 0;
  return SetPreferenceValue(section, text, nullptr, nullptr);
}
