// The form window's numbered texts with printf arguments (see formtext.h).
#include "formtext.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "osres.h"

CGNString FormatResourceText(UINT id, ...)
{
  CGNString format;
  OSLoadString(format, long(id));
  va_list args, copy;
  va_start(args, id);
  va_copy(copy, args);
  const int n = vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> text(n > 0 ? size_t(n) + 1 : 1, '\0');
  if (n > 0)
    vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  return CGNString(text.data());
}
