// The view base's tooltip over the form: it is switched on only at the
// second mouse move over the same symbol with a tip, and off at every other
// move, as the tooltip control's messages show.
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <vector>

#include "formtest.h"

namespace schemaviewinputtest {

// A stand-in field with a tip all over it.
class TipField : public symviewtest::Field {
public:
  using Field::Field;
  const char* GetTextAt(int, int) override { return "tip"; }
};

// The TTM_ACTIVATE requests the tooltip control received.
std::vector<WPARAM> g_activations;
WNDPROC g_tooltipProc = nullptr;

LRESULT CALLBACK RecordingTooltipProc(HWND hWnd, UINT msg, WPARAM wp, LPARAM lp)
{
  if (msg == TTM_ACTIVATE)
    g_activations.push_back(wp);
  return CallWindowProcA(g_tooltipProc, hWnd, msg, wp, lp);
}

using ToolTipTest = formtest::HostedFormTest;

TEST_F(ToolTipTest, ATipOnlyAtTheSecondMoveOverTheSameSymbol)
{
  auto* first = new TipField(view_->GetSymbolList(), "a", RECT{10, 10, 150, 30});
  auto* second = new TipField(view_->GetSymbolList(), "b", RECT{10, 50, 150, 70});
  view_->GetSymbolList()->AddChild(first);
  view_->GetSymbolList()->AddChild(second);
  Add(RECT{10, 90, 150, 110});  // no tip
  HWND hTip = view_->GetToolTipWindow();
  ASSERT_TRUE(hTip);
  g_activations.clear();
  g_tooltipProc = WNDPROC(SetWindowLongPtrA(hTip, GWLP_WNDPROC, LONG_PTR(&RecordingTooltipProc)));
  static const POINT kMoves[] = {{60, 20}, {70, 22}, {200, 150}, {60, 20}, {60, 25}, {60, 60}, {60, 61}, {60, 100},
                                 {60, 101}};
  for (const POINT& p : kMoves)
    SendMessageA(view_->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  SetWindowLongPtrA(hTip, GWLP_WNDPROC, LONG_PTR(g_tooltipProc));
  EXPECT_EQ((std::vector<WPARAM>{0, 1, 0, 0, 1, 0, 1, 0, 0}), g_activations);
}

}  // namespace schemaviewinputtest
