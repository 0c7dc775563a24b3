// The life of each field kind's live editor (the rich edit, the plain
// edit of a password, the number editor, the selection's combo box): Tab
// typed into it moves the focus on from inside the editor's own key
// handler, which deletes the editor there; nothing is written into the
// editor once it is deleted, also when the form window takes the key and
// moves the focus over two fields itself. The program's deletes are
// watched while the key is handled (freedwatch.h).
#include <gtest/gtest.h>
#include <malloc.h>

#include <new>
#include <string>
#include <vector>

#include "fieldhost.h"
#include "freedwatch.h"
#include "numfield.h"
#include "selecteditor.h"

void* operator new(size_t n) {
  if (void* p = malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  if (!freedwatch::Keep(p, p ? _msize(p) : 0)) free(p);
}

void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace fieldeditorlifetest {

using fieldhost::FieldHost;

// A form window that takes Tab and moves the focus to the given fields in
// turn itself; without them it lets the field move on.
class TabTakingView : public fieldhost::HostView {
 public:
  std::vector<SymbolBase*> moves;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg != WM_FIELD_TAB || moves.empty()) return HostView::WindowProc(msg, wp, lp);
    for (SymbolBase* s : moves) root->ActivateSymbol(m_hWnd, s);
    return 0;
  }
};

enum Kind { kRich, kPassword, kNumber, kSelection };

SymbolBase* AddField(FieldHost& host, Kind kind) {
  const RECT bounds{20, 20, 320, 44}, label{0, 0, 60, 20};
  if (kind == kRich || kind == kPassword) {
    EditField* f = host.Add("First", bounds, 1);
    f->SetPassword(kind == kPassword);
    return f;
  }
  SymbolBase* f = nullptr;
  if (kind == kNumber) {
    f = new NumField(host.root, "First", bounds, label, RECT{});
  } else {
    auto* select = new SelectEditor(host.root, "First", bounds, label, RECT{});
    for (const char* item : {"Low", "High"}) select->AddItem(item);
    f = select;
  }
  f->SetIndex(1);
  host.root->AddChild(f);
  return f;
}

TEST(FieldEditorLife, TabDeletesTheEditorUnderItsKeyHandlerAndNothingWritesIntoIt) {
  static const struct {
    const char* what;
    Kind kind;
    bool formMovesTwice;
  } kCases[] = {
      {"rich edit", kRich, false},
      {"rich edit, the form moving twice", kRich, true},
      {"password", kPassword, false},
      {"password, the form moving twice", kPassword, true},
      {"number", kNumber, false},
      {"number, the form moving twice", kNumber, true},
      {"selection", kSelection, false},
      {"selection, the form moving twice", kSelection, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    auto* view = new TabTakingView;
    FieldHost host(view);
    SymbolBase* first = AddField(host, c.kind);
    EditField* second = host.Add("Second", RECT{20, 60, 320, 84}, 2);
    EditField* third = host.Add("Third", RECT{20, 100, 320, 124}, 3);
    if (c.formMovesTwice) view->moves = {second, third};
    host.root->ActivateSymbol(*view, first);
    HWND editor = GetFocus();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, view->m_hWnd);

    freedwatch::Start();
    fieldhost::Char(editor, '\t');
    EXPECT_EQ(freedwatch::Stop(), 0) << "written into after it was deleted";
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_EQ(host.root->GetActiveSymbol(), c.formMovesTwice ? third : second);
    EXPECT_EQ(GetFocus(), host.Editor());
  }
}

}  // namespace fieldeditorlifetest
