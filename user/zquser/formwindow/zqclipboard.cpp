// The Edit commands on a form view (see zqclipboard.h).
#include "zqclipboard.h"

#include <cstring>
#include <string>

#include "csfldinst.h"
#include "csschema.h"
#include "formdoc.h"
#include "schemaview.h"
#include "zfcopenwnd.h"
#include "zfcschma.h"

namespace {

// The focused window when it is an edit control inside the view: the
// field's live editor.
HWND FocusedEditor(CMDISchemaView& view)
{
  HWND hFocus = ::GetFocus();
  if (!hFocus || !view.m_hWnd || !::IsChild(view.m_hWnd, hFocus))
    return nullptr;
  char className[32] = "";
  ::GetClassNameA(hFocus, className, sizeof className);
  return _stricmp(className, "Edit") == 0 || _strnicmp(className, "RichEdit", 8) == 0 ? hFocus : nullptr;
}

bool EditorHasSelection(CMDISchemaView& view)
{
  HWND hEditor = FocusedEditor(view);
  DWORD start = 0, end = 0;
  if (hEditor)
    ::SendMessageA(hEditor, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return hEditor && start != end;
}

void SendToEditor(CMDISchemaView& view, UINT msg)
{
  if (HWND hEditor = FocusedEditor(view))
    ::SendMessageA(hEditor, msg, 0, 0);
}

CCSSchema* FormOf(CMDISchemaView& view)
{
  CMDIFormDoc* pDoc = view.GetDocument();
  return pDoc ? pDoc->GetSchema() : nullptr;
}

bool IsDataField(CCSFieldInstance& field) { return field.GetField() && field.GetField()->AsDataField(); }

// The view's data fields that hold a value, as query pairs.
void CollectValues(CMDISchemaView& view, CFieldIdTextList& pairs)
{
  CCSSchema* pForm = FormOf(view);
  if (!pForm)
    return;
  CCSFieldInstanceList& fields = pForm->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance* pField = fields.GetItem(i);
    CGNString text;
    if (!IsDataField(*pField) || !view.GetFieldText(pField, text) || text.IsEmpty())
      continue;
    pairs.AddItem(CZQInternalId(pField->GetFieldId()), text);
  }
}

HGLOBAL CopyToGlobal(const char* pszText)
{
  const size_t nBytes = strlen(pszText) + 1;
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
  if (void* p = h ? ::GlobalLock(h) : nullptr) {
    memcpy(p, pszText, nBytes);
    ::GlobalUnlock(h);
  }
  return h;
}

}  // namespace

UINT ZQClipBoard::GetFormat() { return ::RegisterClipboardFormatA("ZQ32-Clipboard"); }

bool ZQClipBoard::CanCopy(CMDISchemaView& view) { return EditorHasSelection(view); }
bool ZQClipBoard::CanCut(CMDISchemaView& view) { return EditorHasSelection(view); }
bool ZQClipBoard::CanClear(CMDISchemaView& view) { return EditorHasSelection(view); }

bool ZQClipBoard::CanPaste(CMDISchemaView& view)
{
  return FocusedEditor(view) && ::IsClipboardFormatAvailable(CF_TEXT);
}

bool ZQClipBoard::CanUndo(CMDISchemaView& view)
{
  HWND hEditor = FocusedEditor(view);
  return hEditor && ::SendMessageA(hEditor, EM_CANUNDO, 0, 0);
}

void ZQClipBoard::Copy(CMDISchemaView& view) { SendToEditor(view, WM_COPY); }
void ZQClipBoard::Cut(CMDISchemaView& view) { SendToEditor(view, WM_CUT); }
void ZQClipBoard::Paste(CMDISchemaView& view) { SendToEditor(view, WM_PASTE); }
void ZQClipBoard::Clear(CMDISchemaView& view) { SendToEditor(view, WM_CLEAR); }
void ZQClipBoard::Undo(CMDISchemaView& view) { SendToEditor(view, EM_UNDO); }

bool ZQClipBoard::CanCopyAll(CMDISchemaView& view)
{
  CFieldIdTextList pairs;
  CollectValues(view, pairs);
  return pairs.GetCount() > 0;
}

bool ZQClipBoard::CanPasteAll(CMDISchemaView& view)
{
  return FormOf(view) && view.GetWindowMode() != 3 && ::IsClipboardFormatAvailable(GetFormat());
}

bool ZQClipBoard::CopyAll(CMDISchemaView& view)
{
  view.CommitSymbolText(nullptr);
  CFieldIdTextList pairs;
  CollectValues(view, pairs);
  CGNString lines;
  for (int i = 0; i < pairs.GetCount(); ++i) {
    CZQInternalId id;
    CGNString text, line;
    pairs.GetAt(i, id, text);
    line.sprintf("%lu=%s\r\n", static_cast<unsigned long>(id.GetId()), static_cast<const char*>(text));
    lines += line;
  }
  if (!::OpenClipboard(view.m_hWnd))
    return false;
  ::EmptyClipboard();
  HGLOBAL hPrivate = CopyToGlobal(pairs.Format());
  HGLOBAL hText = CopyToGlobal(lines);
  const bool bPrivate = hPrivate && ::SetClipboardData(GetFormat(), hPrivate);
  const bool bText = hText && ::SetClipboardData(CF_TEXT, hText);
  // Data the clipboard did not take stays the caller's to free.
  if (hPrivate && !bPrivate)
    ::GlobalFree(hPrivate);
  if (hText && !bText)
    ::GlobalFree(hText);
  ::CloseClipboard();
  return bPrivate;
}

bool ZQClipBoard::PasteAll(CMDISchemaView& view)
{
  if (!CanPasteAll(view) || !::OpenClipboard(view.m_hWnd))
    return false;
  CGNString text;
  HANDLE h = ::GetClipboardData(GetFormat());
  const char* p = h ? static_cast<const char*>(::GlobalLock(h)) : nullptr;
  if (p) {
    // The data need not end in a zero: read no further than its size.
    const size_t nSize = ::GlobalSize(h);
    text = CGNString(std::string(p, strnlen(p, nSize)).c_str());
    ::GlobalUnlock(h);
  }
  ::CloseClipboard();
  if (!p)
    return false;
  CFieldIdTextList pairs;
  pairs.Parse(text, false);
  CCSSchema* pForm = FormOf(view);
  for (int i = 0; i < pairs.GetCount(); ++i) {
    CZQInternalId id;
    CGNString value;
    pairs.GetAt(i, id, value);
    CCSFieldInstance* pField = pForm->FindFieldInstance(id.GetId());
    if (pField && IsDataField(*pField))
      view.SetFieldText(pField, value);
  }
  return true;
}
