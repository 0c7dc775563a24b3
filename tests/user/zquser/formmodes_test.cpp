// What the form window reports without a form: the modes' names, kinds
// and main toolbars and the scroll steps that bring a symbol into view.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schemaview.h"

namespace {

TEST(FormModes, NamesAndKinds)
{
  static const struct {
    int mode;
    const char* operation;
    int kind;
    UINT toolbar;
  } kCases[] = {{0, "UNKNOWN", 12, 0},   {1, "CREATE", 0, 5000}, {2, "QUERY", 2, 5410}, {3, "GET", 1, 5000},
                {4, "SET", 3, 5412},     {5, "SET ALL", 4, 5412}, {6, "", 5, 5418},     {7, "", 9, 5418},
                {8, "DIALOG", 13, 0},    {9, "", 12, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    EXPECT_STREQ(c.operation, GetFormModeInfo(c.mode).operation);
    EXPECT_EQ(c.kind, GetFormModeInfo(c.mode).kind);
    EXPECT_EQ(c.toolbar, GetMainToolBarForMode(c.mode));
  }
}

TEST(ScrollSymbolIntoView, OverhangSteps)
{
  static const struct {
    int lead, trail, step;
  } kCases[] = {{0, 0, 0}, {5, 5, 0}, {-3, 10, -3}, {-3, -4, -3}, {10, -4, 4}, {2, -4, 2}, {4, -4, 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.lead) + " " + std::to_string(c.trail));
    EXPECT_EQ(c.step, GetOverhangStep(c.lead, c.trail));
  }
}

}  // namespace
