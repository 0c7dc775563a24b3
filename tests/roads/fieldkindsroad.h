// Steps the roads of the form of every field kind (fixtures/fieldkinds.fixture)
// share.
#pragma once

#include <cstdio>
#include <vector>

#include "roadshot.h"
#include "roadsteps.h"
#include "roadtest.h"

namespace fieldkinds {

constexpr UINT kGetProperty = WM_USER + 1037;  // wParam field id, lParam display property
constexpr unsigned kBounds = 3, kDataRect = 151;

// A coordinate property as the program reads it in pixels ("top,left,
// bottom,right"); false when it answers none.
inline bool PixelRect(road::Road& r, HWND view, unsigned id, unsigned prop, RECT& out)
{
  const auto answer = r.Hook(view, kGetProperty, id, prop);
  int top = 0, left = 0, bottom = 0, right = 0;
  if (answer.first != 0 || sscanf(answer.second.c_str(), "%d,%d,%d,%d", &top, &left, &bottom, &right) != 4)
    return false;
  out = RECT{left, top, right, bottom};
  return true;
}

// Where the program puts a field's data box: its data rectangle placed at
// its bounds, in the form's (unscrolled) pixels.
inline bool DataBox(road::Road& r, HWND view, unsigned id, RECT& out)
{
  RECT bounds{}, data{};
  if (!PixelRect(r, view, id, kBounds, bounds) || !PixelRect(r, view, id, kDataRect, data))
    return false;
  out = data;
  OffsetRect(&out, bounds.left, bounds.top);
  return true;
}

// The pixels (0xRRGGBB, row by row) of the view's client area once they
// are still, and its width and height.
inline std::vector<DWORD> ClientPixels(HWND view, int& w, int& h)
{
  RECT client{};
  GetClientRect(view, &client);
  POINT origin{0, 0};
  ClientToScreen(view, &origin);
  w = client.right, h = client.bottom;
  return road::StillPixels(RECT{origin.x, origin.y, origin.x + w, origin.y + h});
}

// The radio glyphs drawn in an area of the view's client (a glyph's inside
// is a white patch 3 to 16 pixels wide), each as its middle, top to bottom
// and left to right.
inline std::vector<POINT> RadioGlyphs(HWND view, const RECT& area)
{
  int w = 0, h = 0;
  const std::vector<DWORD> pixels = ClientPixels(view, w, h);
  struct Patch {
    int left, right, top, bottom;
  };
  std::vector<Patch> patches;
  for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, h) && !pixels.empty(); ++y)
    for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, w);) {
      const int left = x;
      while (x < std::min<int>(area.right, w) && pixels[size_t(y) * w + x] == 0xFFFFFF)
        ++x;
      if (x == left) {
        ++x;
        continue;
      }
      if (x - left < 3 || x - left > 16)
        continue;
      // The run goes on a patch that ended on the row above and overlaps it.
      Patch* on = nullptr;
      for (Patch& p : patches)
        if (p.bottom == y && left < p.right && x > p.left)
          on = &p;
      if (on)
        on->left = std::min(on->left, left), on->right = std::max(on->right, x), on->bottom = y + 1;
      else
        patches.push_back(Patch{left, x, y, y + 1});
    }
  std::vector<POINT> glyphs;
  for (const Patch& p : patches)
    if (p.bottom - p.top >= 3)
      glyphs.push_back(POINT{(p.left + p.right) / 2, (p.top + p.bottom) / 2});
  return glyphs;
}

// The modify window of the form's first request as a user reaches it: the
// form's search window from the object list, the request's summary
// searched. The view once the request's values are shown, or null (a
// failure said why).
inline HWND OpenFirstRequest(road::Road& r, HWND main, const char* form = "FieldKinds")
{
  HWND view = road::OpenSearch(r, main, form);
  if (!view || !road::SearchFor(r, view, 8, "First kinds request"))
    return nullptr;
  if (!r.WaitForFieldValue(view, 536870914, "42")) {
    ADD_FAILURE() << "the request's count reads [" << r.FieldValue(view, 536870914) << "]";
    return nullptr;
  }
  return view;
}

}  // namespace fieldkinds
