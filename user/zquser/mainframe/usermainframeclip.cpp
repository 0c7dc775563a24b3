// The main frame's Edit commands on the private clipboard: Copy, Cut,
// Paste and Clear act on the focused field (of a running dialog form, which
// hands them here, else of the active form window),
// Copy All and Paste All on all its fields, so a field copied in one form
// window pastes in another. A command the clipboard cannot do there is
// greyed. Undo stays with the focused editor.
#include "afxids.h"
#include "schemaview.h"
#include "usermainframe.h"
#include "zqclipboard.h"
#include "zquserres.h"

namespace {

const struct {
  UINT id;
  bool (*can)(CMDISchemaView&);
  void (*run)(CMDISchemaView&);
} kClipboardCommands[] = {
    {ID_EDIT_COPY, ZQClipBoard::CanCopy, ZQClipBoard::Copy},
    {ID_EDIT_CUT, ZQClipBoard::CanCut, ZQClipBoard::Cut},
    {ID_EDIT_PASTE, ZQClipBoard::CanPaste, ZQClipBoard::Paste},
    {ID_EDIT_CLEAR, ZQClipBoard::CanClear, ZQClipBoard::Clear},
    {ID_FORM_COPY_ALL, ZQClipBoard::CanCopyAll, [](CMDISchemaView& view) { ZQClipBoard::CopyAll(view); }},
    {ID_FORM_PASTE_ALL, ZQClipBoard::CanPasteAll, [](CMDISchemaView& view) { ZQClipBoard::PasteAll(view); }},
};

// The form view that holds the keyboard focus, if any.
CMDISchemaView* FocusedFormView()
{
  for (HWND h = ::GetFocus(); h; h = ::GetParent(h))
    if (auto* pView = dynamic_cast<CMDISchemaView*>(CWnd::FromHandlePermanent(h)))
      return pView;
  return nullptr;
}

}  // namespace

bool CUserMainFrame::RunClipboardCommand(UINT id, bool bRun)
{
  CMDISchemaView* pView = FocusedFormView();
  if (!pView)
    pView = GetActiveFormView();
  if (!pView)
    return false;
  for (const auto& command : kClipboardCommands)
    if (command.id == id) {
      if (!command.can(*pView))
        return false;
      if (bRun)
        command.run(*pView);
      return true;
    }
  return false;
}

void CUserMainFrame::OnClipboardCommand(UINT id) { RunClipboardCommand(id, true); }

void CUserMainFrame::OnUpdateClipboardCommand(CCmdUI* pUI) { pUI->Enable(RunClipboardCommand(pUI->m_nID, false)); }
