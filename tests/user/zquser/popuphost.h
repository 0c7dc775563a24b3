// Host of the popup editor and picker tests: the form window of the field
// tests with a field that opens the real popup editors and pickers, keeps
// the sizes its editors leave, formats a fixed diary history and reports a
// chosen window kind; an editor and a diary whose file prompts the test
// answers; and the helpers that find and read the popups.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "diary.h"
#include "editor.h"
#include "fieldhost.h"
#include "threadwindows.h"

namespace popuphost {

class PopupField : public EditField {
 public:
  PopupField(SymbolList* parent, const char* label, RECT bounds)
      : EditField(parent, label, bounds, RECT{0, 0, 80, 20}, RECT{}, RECT{}, RECT{}, 0, FALSE) {}

  void SaveEditorSize(int kind, int w, int h) override { saved.push_back({kind, w, h}); }
  void LoadEditorSize(int kind, int& w, int& h) override {
    w = h = 0;
    for (const Size& s : saved)
      if (s.kind == kind) w = s.w, h = s.h;
  }
  BOOL FormatDiaryHistory(CGNString& text, int, int mostRecentFirst) override {
    text = mostRecentFirst ? history[1].c_str() : history[0].c_str();
    return !history[0].empty();
  }
  int GetWindowKind() override { return kind; }
  int RefreshDiaryHistory() override { return ++refreshed; }

  struct Size {
    int kind, w, h;
  };
  std::vector<Size> saved;
  std::string history[2];  // oldest first, most recent first
  int kind = 0;
  int refreshed = 0;
};

// The file prompt answered by the test: it sees the title and the proposed
// path and sets the chosen one; false cancels.
using Prompt = std::function<bool(bool open, const std::string& title, CString& path)>;

template <class Base>
class Prompted : public Base {
 public:
  using Base::Base;
  BOOL PromptFileName(HWND, BOOL open, const CString& title, CString& path) override {
    titles.emplace_back(static_cast<const char*>(title));
    proposed.emplace_back(static_cast<const char*>(path));
    return prompt && prompt(open, titles.back(), path);
  }
  Prompt prompt;
  std::vector<std::string> titles, proposed;
};
using TestEditor = Prompted<CEditor>;
using TestDiary = Prompted<CDiary>;

struct Host {
  fieldhost::FieldHost form;
  PopupField* Add(const char* label = "Due Date", const char* text = "") {
    auto* f = new PopupField(form.root, label, RECT{20, 20, 420, 44});
    f->SetIndex(1);
    form.root->AddChild(f);
    f->SetText(text);
    return f;
  }
};

// The menu command `id` of a dialog, as the menu bar sends it.
inline void Command(HWND dialog, UINT id) {
  SendMessageA(dialog, WM_COMMAND, id, 0);
  fieldhost::Pump();
}

inline std::string ReadBytes(const std::string& path) {
  std::string bytes;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    fclose(f);
  }
  return bytes;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// Answers the next message box ("Error" caption) with OK, keeping its text.
class BoxCatcher {
 public:
  BoxCatcher()
      : step([this] {
          HWND w = zqtest::ThreadWindow({.caption = "Error", .className = "#32770", .visible = true});
          if (!w) return false;
          char text[1024] = "";
          GetDlgItemTextA(w, 0xFFFF, text, sizeof text);
          texts.emplace_back(text);
          PostMessageA(w, WM_COMMAND, IDOK, 0);
          return false;  // keeps answering
        }) {}
  std::vector<std::string> texts;

 private:
  fieldhost::ModalStep step;
};

}  // namespace popuphost
