// Painting a form of 400 symbols (labelled data boxes and texts in a grid of
// rows and columns on the root list of a real form view), buffered and
// direct, against a bare GDI loop drawing the same frames and labels with the
// same font into the same window. Each frame is a full invalidate, erase and
// paint of the client area. Min and median time per frame of each over the
// runs, and the ratios of the two symbol paints to the bare loop; the
// target is both within twice it.
//   source tools/wine-env.sh; zq_start_wine; tools/wine-run build/win/bin/sympaint_bench.exe
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/user/zquser/symviewtest.h"
#include "afxapp.h"
#include "benchrun.h"
#include "symsession.h"

namespace {

constexpr int kRows = 25, kCols = 16, kCellW = 60, kCellH = 26, kLabelW = 24;
constexpr int kFrames = 20, kRuns = 5;

// A labelled data box: the label on the left, the data frame after it.
class BenchBox : public SymbolBase {
 public:
  BenchBox(SymbolList* parent, const char* label, RECT b)
      : SymbolBase(parent, label, b, RECT{0, 0, kLabelW, b.bottom - b.top},
                   RECT{kLabelW, 0, b.right - b.left, b.bottom - b.top}, RECT{}, RECT{}) {}
  int GetKind() override { return 12; }
  void Draw(CDC* dc) override {
    SymbolBase::Draw(dc);
    RECT label = m_labelRect, data = GetDataRectInParent();
    OffsetRect(&label, m_bounds.left, m_bounds.top);
    dc->Rectangle(data);
    DrawLabelText(dc, label, 0, m_label, nullptr, TRUE, TRUE);
  }
};

// A text: its label over the whole box.
class BenchText : public SymbolBase {
 public:
  BenchText(SymbolList* parent, const char* label, RECT b)
      : SymbolBase(parent, label, b, RECT{}, RECT{}, RECT{}, RECT{}) {}
  int GetKind() override { return 11; }
  void Draw(CDC* dc) override {
    SymbolBase::Draw(dc);
    DrawLabelText(dc, m_bounds, 0, m_label, nullptr, TRUE, FALSE);
  }
};

// What one cell holds, for the symbols and the bare loop alike.
struct Cell {
  std::string label;
  RECT bounds;
  bool text;
};

std::vector<Cell> Cells() {
  std::vector<Cell> cells;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      int n = r * kCols + c;
      RECT b{8 + c * kCellW, 8 + r * kCellH, 8 + c * kCellW + kCellW - 4, 8 + r * kCellH + kCellH - 4};
      bool text = n % 3 == 2;
      cells.push_back({(text ? "Text " : "F") + std::to_string(n), b, text});
    }
  return cells;
}

// The form view; with `bare` set it draws the cells with plain GDI calls.
class BenchView : public symviewtest::TestView {
 public:
  const std::vector<Cell>* cells = nullptr;
  HFONT font = nullptr;
  bool bare = false;
  void OnDraw(CDC* dc) override {
    if (!bare) return TestView::OnDraw(dc);
    HDC h = dc->m_hDC;
    HGDIOBJ oldFont = SelectObject(h, font);
    HGDIOBJ oldBrush = SelectObject(h, root->GetBackgroundBrush());
    SetBkMode(h, TRANSPARENT);
    SetTextColor(h, RGB(0, 0, 0));
    for (const Cell& c : *cells) {
      RECT r = c.bounds;
      if (c.text) {
        DrawTextA(h, c.label.c_str(), -1, &r, DT_TOP | DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        continue;
      }
      RECT label{r.left, r.top, r.left + kLabelW, r.bottom};
      Rectangle(h, r.left + kLabelW, r.top, r.right, r.bottom);
      DrawTextA(h, c.label.c_str(), -1, &label, DT_TOP | DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(h, oldBrush);
    SelectObject(h, oldFont);
  }
};

void Frame(HWND wnd) {
  RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  GdiFlush();
}

std::vector<COLORREF> Pixels(HWND wnd) {
  std::vector<COLORREF> px;
  HDC dc = GetDC(wnd);
  for (int y = 0; y < kRows * kCellH + 8; y += 2)
    for (int x = 0; x < kCols * kCellW + 8; x += 2) px.push_back(GetPixel(dc, x, y));
  ReleaseDC(wnd, dc);
  return px;
}

}  // namespace

int main() {
  CWinApp app;
  SymbolSession session(GetModuleHandleA(nullptr));
  BenchView view;
  if (!view.CreateEx(0, AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW)), "symbol paint bench",
                     WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, kCols * kCellW + 16, kRows * kCellH + 16},
                     nullptr, 0)) {
    printf("cannot create the form view\n");
    return 1;
  }
  SymbolMainList* root = new SymbolMainList(&view, &session, 0, "Bench (server)", nullptr, 0);
  view.root = root;
  const std::vector<Cell> cells = Cells();
  for (const Cell& c : cells) {
    SymbolBase* s = c.text ? static_cast<SymbolBase*>(new BenchText(root, c.label.c_str(), c.bounds))
                           : new BenchBox(root, c.label.c_str(), c.bounds);
    root->AddChild(s);
  }
  view.cells = &cells;
  view.font = root->GetFirstChild()->GetLabelFont();

  std::vector<double> perFrame[3];  // bare, direct, buffered
  for (int run = 0; run < kRuns; ++run)
    for (int mode = 0; mode < 3; ++mode) {
      view.bare = mode == 0;
      view.bufferedPaint = mode == 2;
      Frame(view);  // the first frame after a switch warms the caches
      const auto t0 = std::chrono::steady_clock::now();
      for (int f = 0; f < kFrames; ++f) Frame(view);
      perFrame[mode].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
                               kFrames);
    }
  const BenchRuns bare = BenchRunsOf(perFrame[0]), direct = BenchRunsOf(perFrame[1]),
                  buffered = BenchRunsOf(perFrame[2]);
  std::vector<COLORREF> shown[3];
  for (int mode = 0; mode < 3; ++mode) {
    view.bare = mode == 0;
    view.bufferedPaint = mode == 2;
    Frame(view);
    shown[mode] = Pixels(view);
  }
  auto differing = [&](int mode) {
    int n = 0;
    for (size_t i = 0; i < shown[0].size(); ++i) n += shown[mode][i] != shown[0][i];
    return n;
  };

  printf("%zu symbols (%d x %d), min and median of %d runs of %d frames, ms a frame\n", cells.size(), kRows, kCols,
         kRuns, kFrames);
  printf("bare GDI loop     %8.3f %8.3f\n", bare.min, bare.median);
  printf("symbols direct    %8.3f %8.3f  (%d of %zu sampled pixels differ)\n", direct.min, direct.median, differing(1),
         shown[0].size());
  printf("symbols buffered  %8.3f %8.3f  (%d of %zu sampled pixels differ)\n", buffered.min, buffered.median,
         differing(2), shown[0].size());
  BenchReport report("sympaint_bench");
  report.Ratio("paint 400 symbols, direct", "bare GDI loop", direct, bare, 2);
  report.Ratio("paint 400 symbols, buffered", "bare GDI loop", buffered, bare, 2);
  view.root = nullptr;
  delete root;
  view.DestroyWindow();
  return report.ExitCode();
}
