// The File menu of the popup editors, their button layout and their size.
#include "editorfiles.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "afxcomdlg.h"
#include "editfield.h"
#include "tabedit.h"

namespace {

enum : UINT {
  kStrFileFilter = 40043,
  kStrReadFile = 40044,
  kStrIncludeFile = 40045,
  kStrFileReadError = 40046,
  kStrFileWriteError = 40047,
  kStrSaveAs = 40048,
};

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Closes a stream once.
struct FileCloser {
  void operator()(FILE* f) const { fclose(f); }
};

}  // namespace

BOOL PopupEditorFiles::PromptFileName(HWND owner, BOOL open, const CString& title, CString& path) {
  DWORD flags = open ? OFN_EXPLORER : OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  CString filter = LoadText(kStrFileFilter);
  CFileDialog dialog(open, open ? nullptr : "txt", path.IsEmpty() ? nullptr : static_cast<const char*>(path), flags,
                     filter, CWnd::FromHandlePermanent(owner));
  dialog.m_ofn.lpstrTitle = title;
  if (dialog.DoModal() != IDOK) return FALSE;
  path = dialog.GetPathName();
  return TRUE;
}

void PopupEditorFiles::ReadFile(HWND owner, CTabEdit& pane, int limit, BOOL include) {
  limit = std::max(0, limit);
  std::unique_ptr<char[]> buffer(new char[size_t(limit) + 1]);
  CString title = LoadText(include ? kStrIncludeFile : kStrReadFile);
  for (;;) {
    CString path;
    if (!PromptFileName(owner, TRUE, title, path)) return;
    std::unique_ptr<FILE, FileCloser> file(fopen(path, "rb"));
    if (!file) {
      ShowEditorMessage(owner, kStrFileReadError);
      continue;
    }
    long room = limit;
    if (include) {
      long start = 0, end = 0;
      pane.GetSel(start, end);
      long outside = PaneTextLength(pane) - std::max(0L, end - start);
      // A pane already over its limit takes nothing more.
      room = std::clamp(limit - outside, 0L, long(limit));
    }
    size_t got = fread(buffer.get(), 1, size_t(room), file.get());
    buffer[got] = '\0';
    if (include)
      pane.SendMessage(EM_REPLACESEL, TRUE, LPARAM(buffer.get()));
    else
      pane.SetWindowText(buffer.get());
    return;
  }
}

BOOL PopupEditorFiles::WriteTo(const char* path, CTabEdit& pane) {
  int fd = _open(path, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return FALSE;
  CString text = pane.GetWindowText();
  int written = text.IsEmpty() ? 0 : _write(fd, static_cast<const char*>(text), unsigned(text.GetLength()));
  BOOL ok = _close(fd) == 0 && written == text.GetLength();
  return ok;
}

void PopupEditorFiles::Save(HWND owner, CTabEdit& pane) {
  if (m_path.IsEmpty()) return SaveAs(owner, pane);
  if (WriteTo(m_path, pane)) return;
  ShowEditorMessage(owner, kStrFileWriteError);
  SaveAs(owner, pane);
}

void PopupEditorFiles::SaveAs(HWND owner, CTabEdit& pane) {
  CString path = m_path;
  if (!PromptFileName(owner, FALSE, LoadText(kStrSaveAs), path)) return;
  m_path = path;
  if (!WriteTo(m_path, pane)) ShowEditorMessage(owner, kStrFileWriteError);
}

void PlaceEditorButtons(HWND dialog, int w, int h, int left, int bottom, int bw, int bh, BOOL shrinking) {
  int y = h - bottom + (bottom - bh) / 2;
  HWND ok = GetDlgItem(dialog, IDOK), cancel = GetDlgItem(dialog, IDCANCEL);
  auto place = [&](HWND button, int x) {
    SetWindowPos(button, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  if (shrinking) {
    place(ok, w - left - 2 * bw - 10);
    place(cancel, w - left - bw);
  } else {
    place(cancel, w - left - bw);
    place(ok, w - left - 2 * bw - 10);
  }
}

void SaveEditorOuterSize(EditField* field, int kind, int w, int h) {
  if (!field) return;
  field->SaveEditorSize(kind, w + 2 * GetSystemMetrics(SM_CXFRAME),
                        h + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) +
                            GetSystemMetrics(SM_CYMENU));
}

void LoadEditorOuterSize(HWND dialog, EditField* field, int kind) {
  int w = 0, h = 0;
  if (field) field->LoadEditorSize(kind, w, h);
  if (w > 0 && h > 0) SetWindowPos(dialog, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowEditorMessage(HWND owner, UINT id) { MessageBoxA(owner, LoadText(id), nullptr, MB_OK); }

long PaneTextLength(HWND pane) {
  GETTEXTLENGTHEX how{GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
  LRESULT n = SendMessageA(pane, EM_GETTEXTLENGTHEX, WPARAM(&how), 0);
  return n == E_INVALIDARG ? long(GetWindowTextLengthA(pane)) : long(n);
}
