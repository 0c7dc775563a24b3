// Arrow-key nudging of the design selection: every marked symbol moves by
// the user's step size, in ascending z-order, never to a coordinate of 0
// or less; there is no limit to the right or downwards.
#include "cappenv.h"
#include "symmain.h"

namespace {

BOOL NudgeOne(SymbolBase* symbol, void* data) {
  const int direction = *static_cast<int*>(data);
  const int step = CAppEnv::GetArrowKeyStepSize();
  const RECT old = symbol->GetBoundsRect();
  int x = old.left, y = old.top;
  switch (direction) {
    case kNudgeLeft: if (x > step) x -= step; break;
    case kNudgeRight: x += step; break;
    case kNudgeUp: if (y > step) y -= step; break;
    case kNudgeDown: y += step; break;
    default: return FALSE;
  }
  symbol->MoveTo(x, y);
  RECT area, before = GrownRect(old, 11, 11), after = GrownRect(symbol->GetBoundsRect(), 11, 11);
  UnionRect(&area, &before, &after);
  if (SymbolList* parent = symbol->GetParent()) {
    // The areas are the parent's logical coordinates; its window is scrolled.
    POINT scroll = parent->GetScrollPosition();
    OffsetRect(&area, -scroll.x, -scroll.y);
    if (HWND window = parent->GetHostWindow()) ::InvalidateRect(window, &area, TRUE);
  }
  return TRUE;
}

}  // namespace

BOOL SymbolMainList::NudgeSelection(int direction) {
  if (direction < kNudgeLeft || direction > kNudgeDown || !m_selection.m_count) return FALSE;
  ForEachSelected(NudgeOne, &direction, TRUE);
  return TRUE;
}
