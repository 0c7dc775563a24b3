// The stored background colours of the form windows (see formcolors.h).
#include "formcolors.h"

#include <cstdlib>
#include <cstring>

namespace {

const WindowColorDefault kDefaults[] = {
    {"Submit Window", RGB(192, 220, 192),
     ",0 0 0,255 251 240,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,0 128 128"},
    {"Query Window", RGB(164, 200, 240),
     ",0 0 0,255 255 255,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,0 128 128"},
    {"Display Window", RGB(192, 192, 192),
     ",0 0 0,255 255 255,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,0 128 128"},
    {"Modify Individual Window", RGB(192, 220, 192),
     ",0 0 0,255 255 232,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,0 128 128"},
    {"Modify All Window", RGB(0, 128, 128),
     ",128 128 128,255 255 232,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,0 128 128"},
    {"Customize View Window", RGB(192, 220, 192),
     ",0 0 0,255 255 255,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,128 0 8"},
    {"Customize Default Window", RGB(164, 200, 240),
     ",0 0 0,255 255 255,0 0 0,0 0 0,128 128 128,192 192 192,0 0 0,0 128 128"},
    {"Query List Window", RGB(255, 255, 255),
     ",255 255 255,255 255 255,255 255 255,255 255 255,255 255 255,255 255 255,0 0 0,255 255 255"},
};

}  // namespace

const WindowColorDefault* FindWindowColorDefault(const char* pszName)
{
  for (const WindowColorDefault& d : kDefaults)
    if (pszName && strcmp(pszName, d.name) == 0)
      return &d;
  return nullptr;
}

COLORREF ParseStoredColor(const char* value)
{
  int rgb[3] = {};
  const char* p = value;
  for (int i = 0; i < 3 && p; ++i) {
    rgb[i] = atoi(p);
    p = strchr(p, ' ');
    if (p)
      ++p;
  }
  return RGB(rgb[0], rgb[1], rgb[2]);
}

int ParseColorNumber(const char* pszText, COLORREF& colour)
{
  if (!pszText)
    return 0;
  const unsigned long n = strtoul(pszText, nullptr, 0);
  if (n == 0)
    return 0;
  colour = COLORREF(n);
  return 1;
}
