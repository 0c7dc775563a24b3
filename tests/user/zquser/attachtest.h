// Fixture of the attachment list tests: a form view that records what the
// lists send it (fieldhost's), an application whose message boxes are
// recorded and answered from a script, files of given sizes in a scratch
// folder, a real shell drop (a DROPFILES block) and the dialog closer.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "attachitems.h"
#include "ctltest.h"
#include "fieldhost.h"
#include "testpaths.h"

namespace attachtest {

// A width match of an attachment symbol: the part and size asked, the width
// expected; each is absolute or, with its flag, relative to the minimum.
struct WidthCase {
  const char* what;
  int part, size;
  bool sizeFromMin;
  int width;
  bool widthFromMin;
};

// Message boxes: the texts asked, answered in turn (then IDNO).
class BoxApp : public ctltest::TestUserApp {
 public:
  int DoMessageBox(const char* text, UINT type, UINT) override {
    boxes.emplace_back(text);
    types.push_back(type);
    if (answers.empty()) return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDNO;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<int> answers;
  std::vector<UINT> types;
};

// A file of `bytes` bytes in the scratch folder; its full path.
inline std::string MakeFile(const std::string& name, size_t bytes) {
  std::string path = zqtest::ScratchPath(name.c_str());
  std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
  return path;
}

inline std::string MakeFolder(const std::string& name) {
  std::string path = zqtest::ScratchPath(name.c_str());
  CreateDirectoryA(path.c_str(), nullptr);
  return path;
}

// Drops the files on the window at a client point, as the shell does.
inline void DropFiles(HWND target, const std::vector<std::string>& files, POINT at) {
  size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& f : files) size += f.size() + 1;
  HGLOBAL block = GlobalAlloc(GHND, size);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = at;
  drop->fNC = FALSE;
  drop->fWide = FALSE;
  char* names = reinterpret_cast<char*>(drop + 1);
  for (const std::string& f : files) {
    memcpy(names, f.c_str(), f.size() + 1);
    names += f.size() + 1;
  }
  *names = '\0';
  GlobalUnlock(block);
  SendMessageA(target, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
}

// The messages of the lists that reached the view, by offset from WM_USER.
inline std::vector<fieldhost::Recorded> AttachMessages(const fieldhost::HostView& view) {
  std::vector<fieldhost::Recorded> out;
  for (const fieldhost::Recorded& r : view.got)
    if (r.msg >= WM_ATTACH_CONTEXT_MENU && r.msg <= WM_ATTACH_CHANGED) out.push_back(r);
  return out;
}

// Takes the slot copies of open and save requests off the record (the
// receiver owns them).
inline std::vector<AttachItems> TakeCopies(fieldhost::HostView& view, UINT msg) {
  std::vector<AttachItems> out;
  for (fieldhost::Recorded& r : view.got)
    if (r.msg == msg && r.lp) {
      auto* copy = reinterpret_cast<AttachItems*>(r.lp);
      out.push_back(*copy);
      delete copy;
      r.lp = 0;
    }
  return out;
}

inline std::string Text(const CString& s) { return std::string(static_cast<const char*>(s)); }

// Closes the first dialog of this thread captioned `caption` with IDCANCEL
// once it shows; `seen` tells whether it did.
class CancelDialog {
 public:
  explicit CancelDialog(const char* caption)
      : step([this, c = std::string(caption)] {
          HWND dialog = ctltest::ThreadWindow({.caption = c.c_str(), .className = "#32770"});
          if (!dialog) return false;
          seen = true;
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
          return true;
        }) {}
  bool seen = false;

 private:
  fieldhost::ModalStep step;
};

}  // namespace attachtest
