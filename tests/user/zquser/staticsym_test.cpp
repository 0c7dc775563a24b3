// The trim symbols: hit tests of lines and boxes as tables, the line's
// orientation and thickness, the polygons of raised boxes read from
// metafile records, and pictures copied or stretched read from pixels,
// including bytes the picture layer refuses.
#include <gtest/gtest.h>

#include "fieldhost.h"
#include "staticsym.h"
#include "staticsymtest.h"

namespace staticsymtest {

using fieldhost::FieldHost;
using trimtest::Canvas;

template <class T>
T* Add(FieldHost& host, T* symbol) {
  symbol->SetIndex(host.root->GetChildCount());
  host.root->AddChild(symbol);
  return symbol;
}

TEST(StaticLineHit, ThinLinesAreHitAcrossThickOnesOnlyInside) {
  FieldHost host;
  auto* thin = Add(host, new StaticLine(host.root, "thin", RECT{100, 100, 200, 101}));
  auto* thick = Add(host, new StaticLine(host.root, "thick", RECT{100, 200, 200, 204}));
  auto* upright = Add(host, new StaticLine(host.root, "upright", RECT{300, 100, 400, 101}));
  upright->SetOrientation(StaticSymbol::kVertical);  // now 300,100 to 301,200
  static const struct {
    int line;  // 0 thin, 1 thick, 2 upright
    int x, y;
    bool hit;
  } kCases[] = {
      {0, 150, 97, true},   {0, 150, 96, false},  {0, 150, 103, true},  {0, 150, 104, false},
      {0, 92, 100, true},   {0, 91, 100, false},  {0, 207, 100, true},  {0, 208, 100, false},
      {1, 150, 199, false}, {1, 150, 200, true},  {1, 150, 203, true},  {1, 150, 204, false},
      {1, 92, 202, true},   {1, 207, 202, true},  {1, 208, 202, false}, {2, 297, 150, true},
      {2, 296, 150, false}, {2, 303, 150, true},  {2, 300, 92, true},   {2, 300, 91, false},
  };
  StaticLine* lines[] = {thin, thick, upright};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.line) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(c.hit, lines[c.line]->PtInSymbol(c.x, c.y) != 0);
    EXPECT_EQ(c.hit, lines[c.line]->PtInBorderZone(c.x, c.y) != 0);
  }
}

TEST(StaticBoxHit, FrameBandOfLargeBoxesWholeOfNarrowOnes) {
  FieldHost host;
  auto* square = Add(host, new StaticBox(host.root, "square", RECT{100, 100, 180, 180}, RECT{}, RECT{}));
  auto* narrow = Add(host, new StaticBox(host.root, "narrow", RECT{300, 100, 360, 300}, RECT{}, RECT{}));
  static const struct {
    bool square;
    int x, y;
    bool hit;
  } kCases[] = {
      {true, 140, 140, false}, {true, 132, 132, false}, {true, 131, 140, true}, {true, 148, 140, true},
      {true, 101, 101, true},  {true, 92, 92, true},    {true, 91, 140, false}, {true, 187, 140, true},
      {true, 188, 140, false}, {false, 330, 200, true}, {false, 292, 200, true}, {false, 291, 200, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.square ? "80 x 80" : "60 x 200") + " at " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    StaticBox* box = c.square ? square : narrow;
    EXPECT_EQ(c.hit, box->PtInSymbol(c.x, c.y) != 0);
    EXPECT_EQ(c.hit, box->PtInBorderZone(c.x, c.y) != 0);
  }
}

TEST(StaticLineGeometry, OrientationTurnsTheBoundsOnce) {
  FieldHost host;
  auto* line = Add(host, new StaticLine(host.root, "line", RECT{10, 20, 110, 23}));
  EXPECT_EQ(kHandleLeft | kHandleRight, line->GetHandleMask());
  EXPECT_EQ(100, line->GetLength());
  EXPECT_EQ(3, line->GetLineWidth());
  line->SetOrientation(StaticSymbol::kVertical);
  const RECT turned{10, 20, 13, 120};
  EXPECT_TRUE(EqualRect(&line->GetBoundsRect(), &turned));
  EXPECT_EQ(80, line->GetHandleMask());
  line->SetOrientation(StaticSymbol::kVertical);
  EXPECT_EQ(13, line->GetBoundsRect().right);
  EXPECT_EQ(120, line->GetBoundsRect().bottom);
  EXPECT_EQ(100, line->GetLength());
  line->SetLineWidth(5);
  EXPECT_EQ(15, line->GetBoundsRect().right);
  // A vertical line takes no part in same-size.
  EXPECT_EQ(0, line->GetPartSize(1));
  EXPECT_TRUE(line->MatchSize(1, 300, TRUE));
  EXPECT_EQ(15, line->GetBoundsRect().right);
}

// The polygons drawn, each with the colour of the brush selected for it.
struct Poly {
  COLORREF colour;
  std::vector<POINT> points;
};
std::vector<Poly> Polygons(const std::vector<trimtest::Record>& records) {
  std::vector<Poly> out;
  COLORREF brush = CLR_INVALID;
  for (const trimtest::Record& r : records) {
    if (r.type == EMR_CREATEBRUSHINDIRECT) brush = r.As<EMRCREATEBRUSHINDIRECT>().lb.lbColor;
    if (r.type == EMR_POLYGON16) {
      const auto& p = r.As<EMRPOLYLINE16>();
      Poly poly{brush, {}};
      for (DWORD i = 0; i < p.cpts; ++i) poly.points.push_back(POINT{p.apts[i].x, p.apts[i].y});
      out.push_back(poly);
    } else if (r.type == EMR_POLYGON) {
      const auto& p = r.As<EMRPOLYLINE>();
      Poly poly{brush, {}};
      for (DWORD i = 0; i < p.cptl; ++i) poly.points.push_back(POINT{p.aptl[i].x, p.aptl[i].y});
      out.push_back(poly);
    }
  }
  return out;
}

std::string Points(const std::vector<POINT>& points) {
  std::string s;
  for (const POINT& p : points) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return s;
}

TEST(StaticBoxDraw, RaisedAndSunkenBandsAsPolygons) {
  FieldHost host;
  auto* box = Add(host, new StaticBox(host.root, "box", RECT{10, 20, 60, 50}, RECT{}, RECT{}));
  const ColorScheme* scheme = host.session->GetDrawScheme(0);
  const COLORREF light = scheme->current[kColorLight], dark = scheme->current[kColorShadow];
  const COLORREF frame = scheme->current[kColorFrame];
  static const struct {
    int style, width;
    bool lightFirst, flat;
    const char* first;
    const char* second;
  } kCases[] = {
      {StaticSymbol::kRaised, 1, true, false, "(10,20)(10,50)(10,50)(10,20)(60,20)(60,20)",
       "(60,50)(10,50)(10,50)(60,50)(60,20)(60,20)"},
      {StaticSymbol::kSunken, 3, false, false, "(10,20)(10,50)(12,48)(12,22)(58,22)(60,20)",
       "(60,50)(10,50)(12,48)(58,48)(58,22)(60,20)"},
      {StaticSymbol::kFlat, 1, false, true, "(10,20)(10,50)(10,50)(10,20)(60,20)(60,20)",
       "(60,50)(10,50)(10,50)(60,50)(60,20)(60,20)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.style);
    box->SetStyle3D(c.style);
    box->SetLineWidth(c.width);
    const std::vector<Poly> polys = Polygons(trimtest::Recorded(box));
    ASSERT_EQ(2u, polys.size());
    EXPECT_EQ(c.first, Points(polys[0].points));
    EXPECT_EQ(c.second, Points(polys[1].points));
    EXPECT_EQ(c.flat ? frame : c.lightFirst ? light : dark, polys[0].colour);
    EXPECT_EQ(c.flat ? frame : c.lightFirst ? dark : light, polys[1].colour);
  }
  // Greyed, every colour is the grey text.
  box->SetStyle3D(StaticSymbol::kRaised);
  box->SetAccessMode(*host.view, 0);
  for (const Poly& p : Polygons(trimtest::Recorded(box))) EXPECT_EQ(scheme->current[kColorGrayText], p.colour);
}

TEST(StaticLineDraw, RaisedHorizontalLineAsTwoPolygons) {
  FieldHost host;
  auto* line = Add(host, new StaticLine(host.root, "line", RECT{10, 20, 110, 24}));
  line->SetStyle3D(StaticSymbol::kRaised);
  const std::vector<Poly> polys = Polygons(trimtest::Recorded(line));
  ASSERT_EQ(2u, polys.size());
  EXPECT_EQ("(10,20)(10,24)(12,22)(108,22)(110,20)", Points(polys[0].points));
  EXPECT_EQ("(110,24)(10,24)(12,22)(108,22)(110,20)", Points(polys[1].points));
}

std::vector<uint8_t> BitmapFile(int w, int h, COLORREF colour) {
  return ZQWriteBmp(trimtest::Picture(w, h, [&](int, int) { return colour; }));
}

TEST(StaticImageDraw, CopiedAtTheTopLeftOrStretchedWhenLarger) {
  FieldHost host;
  const std::vector<uint8_t> file = BitmapFile(40, 30, RGB(255, 0, 0));
  static const struct {
    const char* what;
    RECT bounds;
    POINT red[2], white[2];
  } kCases[] = {
      {"100 x 100: at the top-left", {10, 10, 110, 110}, {{10, 10}, {49, 39}}, {{50, 10}, {10, 40}}},
      {"100 x 20: stretched", {10, 10, 110, 30}, {{10, 10}, {109, 29}}, {{110, 10}, {10, 30}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    auto* image = Add(host, new StaticImage(host.root, file.size(), file.data(), c.bounds, RECT{}, RECT{}));
    image->SetOpaque(0);
    Canvas canvas(140, 140);
    canvas.Draw(image);
    EXPECT_TRUE(image->GetBitmap());
    EXPECT_FALSE(image->HasImageBytes());  // given up once the bitmap is made
    for (POINT p : c.red) EXPECT_EQ(RGB(255, 0, 0), canvas.At(p.x, p.y)) << p.x << "," << p.y;
    for (POINT p : c.white) EXPECT_EQ(RGB(255, 255, 255), canvas.At(p.x, p.y)) << p.x << "," << p.y;
    host.root->RemoveChild(image, TRUE);
    delete image;
  }
}

TEST(StaticImageDraw, RefusedBytesDrawABoxOrNothing) {
  FieldHost host;
  const std::vector<uint8_t> good = BitmapFile(4, 4, RGB(0, 0, 255));
  auto cut = [](std::vector<uint8_t> b, size_t n) { return b.resize(n), b; };
  auto spoilt = [](std::vector<uint8_t> b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    return b;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    bool box;  // false: nothing drawn at all
  } kCases[] = {
      {"no bitmap signature", spoilt(good, 0, 0x0000'5050), false},
      {"the signature alone", cut(good, 2), true},
      {"file header cut", cut(good, 13), true},
      {"rows cut", cut(good, good.size() - 1), true},
      {"bits offset past the end", spoilt(good, 10, 0x7FFF'FFFF), true},
      {"info header size past the end", spoilt(good, 14, 0xFFFF'FFF0), true},
      {"info header size too small", spoilt(good, 14, 16), true},
      {"absurd width", spoilt(good, 18, 0x7FFF'FFFF), true},
      {"height of the most negative int", spoilt(good, 22, 0x8000'0000), true},
      {"eight bits with 65536 colours", spoilt(spoilt(good, 28, 8), 46, 0x10000), true},
      {"eight bits, colour table past the end", spoilt(good, 28, 8), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // An exact-size copy: a read past it is a heap fault.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[c.bytes.size()]);
    memcpy(copy.get(), c.bytes.data(), c.bytes.size());
    auto* image = Add(host, new StaticImage(host.root, c.bytes.size(), copy.get(), RECT{10, 10, 50, 50}, RECT{}, RECT{}));
    copy.reset();
    const auto records = trimtest::Recorded(image);
    EXPECT_EQ(c.box ? 2u : 0u, Polygons(records).size());
    EXPECT_TRUE(trimtest::OfType(records, EMR_BITBLT).empty());
    EXPECT_TRUE(trimtest::OfType(records, EMR_STRETCHBLT).empty());
    EXPECT_FALSE(image->GetBitmap());
    host.root->RemoveChild(image, TRUE);
    delete image;
  }
}

}  // namespace staticsymtest
