// Display instances: where a view's property comes from, the common
// setters, positions, the instance lines with their continuations, and the
// export through the API's copy and Free functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zfcdispinst.h"
#include "zfclist.h"
#include "zqcopy.h"

namespace zfcdispinsttest {

CZQCoordList Points(std::initializer_list<ZQCoordStruct> points)
{
  CZQCoordList list;
  ZQCoordList api{uint32_t(points.size()), const_cast<ZQCoordStruct*>(points.begin())};
  list.Copy(api);
  return list;
}

void ExpectPoints(const CZQCoordList& list, std::initializer_list<ZQCoordStruct> points)
{
  ASSERT_EQ(list.GetCount(), points.size());
  uint32_t i = 0;
  for (const ZQCoordStruct& p : points) {
    EXPECT_EQ(list.GetPoint(i)->x, p.x) << i;
    EXPECT_EQ(list.GetPoint(i)->y, p.y) << i;
    ++i;
  }
}

TEST(DispInstList, LookupOrder)
{
  CZQDispInstList list;
  ASSERT_TRUE(list.AddUnique(CZQDispInstStruct(5)));
  ASSERT_TRUE(list.AddUnique(CZQDispInstStruct(6)));
  EXPECT_FALSE(list.AddUnique(CZQDispInstStruct(5)));
  char sz[16];
  // VUI 0, a VUI without an instance, an instance without a property list.
  EXPECT_EQ(list.GetPropText(0, 20, sz, sizeof sz), -1);
  EXPECT_EQ(list.GetPropText(9, 20, sz, sizeof sz), -1);
  list.SetCommonPropText(20, "Common");
  EXPECT_EQ(list.GetPropText(5, 20, sz, sizeof sz), -1);

  // Own, then common, then default.
  EXPECT_EQ(list.SetPropText(5, 20, "Own"), 4);
  EXPECT_EQ(list.SetPropText(6, 8, "x"), 4);
  EXPECT_EQ(list.GetPropText(5, 20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "Own");
  EXPECT_EQ(list.GetPropText(6, 20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "Common");
  EXPECT_EQ(list.GetPropText(6, 22, sz, sizeof sz), 1);
  EXPECT_STREQ(sz, "");
  char* psz = nullptr;
  EXPECT_EQ(list.GetPropTextPtr(6, 20, &psz), 0);
  EXPECT_STREQ(psz, "Common");
  delete[] psz;

  // A common set takes the property from every instance.
  EXPECT_EQ(list.SetCommonPropText(20, "All"), 3);
  EXPECT_EQ(list.GetPropText(5, 20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "All");
  EXPECT_FALSE(list.GetItem(0)->GetPropList()->HasProp(20));

  EXPECT_TRUE(list.SetCurrentVui(5));
  EXPECT_TRUE(list.RemoveDispInst(5));
  EXPECT_EQ(list.GetCurrentVui(), 0u);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(list.GetCommonProps().HasProp(20));
}

TEST(DispInstList, Positions)
{
  CZQDispInstList list;
  list.AddUnique(CZQDispInstStruct(5));
  list.AddUnique(CZQDispInstStruct(6));
  list.SetPropCoords(5, 3, Points({{10, 10}, {30, 110}}));
  EXPECT_EQ(list.SetPosition(5, 7, 9), 3);
  CZQCoordList out;
  EXPECT_EQ(list.GetPropCoords(5, 3, out), 0);
  ExpectPoints(out, {{7, 9}, {27, 109}});
  int32_t x = 0, y = 0;
  list.GetCachedPosition(x, y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 9);

  // VUI 6 has no own position and the common properties none: one point.
  list.SetPropText(6, 20, "x");
  EXPECT_EQ(list.SetPosition(6, 4, 5), 4);
  CZQCoordList six;
  list.GetPropCoords(6, 3, six);
  ExpectPoints(six, {{4, 5}});
}

TEST(DispInstStruct, DefinitionLines)
{
  CZQDispInstList list;
  CZQDispInstStruct inst(5);
  inst.SetPropText(20, "Status");
  list.AddUnique(inst);
  EXPECT_EQ(std::string(list.ToDefinitionText()), " display-instance : 5\\1\\20\\4\\6\\Status\\\n");

  // Texts of 325 and 326 characters, and a rest of exactly 304 after a cut.
  // Around a label of three-digit length " display-instance : 5\1\20\4\<n>\"
  // and the "\" behind take 34 characters.
  static const struct {
    size_t label;
    size_t lines;
  } kCases[] = {{325 - 34, 1}, {326 - 34, 2}, {324 + 304 - 34, 2}, {324 + 305 - 34, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    CZQDispInstStruct one(5);
    std::string label(c.label, 'a');
    one.SetPropText(20, label.c_str());
    std::string text = one.ToDefinitionText();
    size_t nLines = 1;
    size_t at = 0;
    while ((at = text.find('\n', at)) != std::string::npos) {
      EXPECT_EQ(text[at - 1], '&');
      ++nLines;
      ++at;
    }
    EXPECT_EQ(nLines, c.lines);
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos)
        end = text.size();
      EXPECT_LE(end - start, 325u);
      EXPECT_EQ(text.compare(start, 20, " display-instance : "), 0);
      start = end + 1;
    }
    std::string whole = text + "\n";
    CZQDispInstList back;
    CZQStatusList status;
    const char* p = whole.c_str();
    ASSERT_TRUE(back.ParseDefinitionText(&p, &status, false));
    EXPECT_STREQ(p, "");
    ASSERT_EQ(back.GetCount(), 1);
    char* psz = nullptr;
    back.GetPropTextPtr(5, 20, &psz);
    EXPECT_EQ(std::string(psz ? psz : ""), label);
    delete[] psz;
  }
}

TEST(DispInstList, ReadingLines)
{
  // An instance without a property list writes nothing after its id.
  const char* p = " display-instance : 5\\\n display-instance : 6\\1\\20\\4\\1\\x\\\nrest";
  CZQDispInstList list;
  CZQStatusList status;
  ASSERT_TRUE(list.ParseDefinitionText(&p, &status, false));
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(p, "rest");

  p = " display-instance : 5\\1\\20\\4\\1\\x\\\n display-instance : 6\\1\\20\\4\\\n";
  CZQDispInstList bad;
  EXPECT_FALSE(bad.ParseDefinitionText(&p, &status, false));
  EXPECT_EQ(bad.GetCount(), 1);
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 108);
  EXPECT_EQ(status.GetItem(0)->GetMessageType(), ZQRETURN_ERROR);
}

TEST(DispInstList, ExportsRoundTripThroughTheApi)
{
  CZQDispInstList list;
  list.SetCommonPropText(20, "Common");
  list.AddUnique(CZQDispInstStruct(5));  // no property list: exports empty
  CZQDispInstStruct six(6);
  six.SetPropCoords(3, Points({{1, 2}}));
  list.AddUnique(six);

  ZQDisplayInstanceList view{};
  ASSERT_TRUE(list.Export(&view));
  ASSERT_EQ(view.numItems, 2u);
  EXPECT_EQ(view.items[0].props.numItems, 0u);
  ZQDisplayInstanceList copy{};
  ASSERT_EQ(CopyZQDisplayInstanceList(&copy, &view), 0);
  CZQDispInstList back(copy);
  FreeZQDisplayInstanceList(&copy, 0);
  ASSERT_EQ(back.GetCount(), 2);
  CZQCoordList out;
  EXPECT_EQ(back.GetPropCoords(6, 3, out), 0);
  ExpectPoints(out, {{1, 2}});
  char sz[16];
  EXPECT_EQ(back.GetPropText(6, 20, sz, sizeof sz), 0);
  EXPECT_STREQ(sz, "Common");
}

}  // namespace zfcdispinsttest
