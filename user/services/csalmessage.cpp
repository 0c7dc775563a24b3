// The Message action (see csalengine.h): the author's text with the
// window's values put in, shown in a dialog, in the window's prompt bar, or
// (for prompts) in the prompt bar shown for it. Error, fatal and bad-status
// messages stop their action list. Running guides take prompts into their
// own pane once guides exist.
#include "csalengine.h"

#include "csadapter.h"
#include "csexpand.h"
#include "csmsg.h"
#include "cswinadapter.h"
#include "zfcactn.h"
#include "zfclist.h"

namespace {

constexpr uint32_t kTypeError = 2;
constexpr uint32_t kTypeBadStatus = 4;
constexpr uint32_t kTypePrompt = 5;
constexpr uint32_t kTypeNotShown = 6;
// A prompt of this number shows without it.
constexpr int32_t kUnnumberedPrompt = 99999;

void AppendNumber(CGNString& text, int32_t number)
{
  CGNString part;
  part.sprintf(" [%u]", unsigned(number));
  text += part;
}

// The held text of an earlier message goes first, then the new one holds.
void ShowInPromptPane(CPromptPaneAdapter& pane, const CGNString& text, uint32_t type)
{
  pane.ShowMessageText(CGNString(), int(kTypePrompt), false);
  pane.ShowMessageText(text, int(type), true);
}

}  // namespace

bool CActiveLinkEngine::PerformMessageAction(CZQActiveLink& link, int nNumber, CZQActionStruct& action,
                                             CSchemaAdapter& window, CCSFieldInstanceList&, CZQStatusList&,
                                             CZQCallGuideStruct*)
{
  const CZQMessageStruct message = action.GetMessage() ? *action.GetMessage() : CZQMessageStruct();
  const uint32_t type = message.GetMessageType();
  if (type == kTypeNotShown)
    return true;
  CGNString shown = message.GetMessageText(), traced = shown;
  if (CCSSchema* pForm = window.GetSchema()) {
    ExpandFieldReferences(message.GetMessageText(), *pForm, false, true, shown, false);
    if (IsTraceOn())
      ExpandFieldReferences(message.GetMessageText(), *pForm, false, true, traced, false, true);
  }

  CZQStatusList local;
  local.AddEntryWithText(message.GetMessageNum(), int(type), shown);
  const bool bNote = IsAdministratorOfWindow(window);
  if (bNote)
    AddActionNote(local, link.GetName(), nNumber);
  CAppAdapter* pApp = window.GetAppAdapter();

  if (type == kTypePrompt) {
    TraceMessage(IDS_PROMPT_TEXT, 12, false, static_cast<const char*>(traced));
    if (message.GetMessageNum() != kUnnumberedPrompt)
      AppendNumber(shown, message.GetMessageNum());
    CPromptPaneAdapter* pPane = window.GetPromptPaneAdapter();
    if (!pPane)
      pPane = window.TogglePromptBar();
    if (pPane) {
      ShowInPromptPane(*pPane, shown, type);
      return true;
    }
  }
  TraceMessage(IDS_MESSAGE_TEXT, 12, false, static_cast<const char*>(traced));
  CPromptPaneAdapter* pPane = message.GetPromptingPane() ? window.GetPromptPaneAdapter() : nullptr;
  if (message.GetPromptingPane()) {
    AppendNumber(shown, message.GetMessageNum());
    if (bNote) {
      CGNString note;
      local.GetItem(1)->FormatText(note);
      note.ClientFormat();
      shown += note;
    }
  }
  if (pPane)
    ShowInPromptPane(*pPane, shown, type);
  else if (pApp)
    pApp->ShowStatusList(local, &window);
  if (type >= kTypeError && type <= kTypeBadStatus) {
    TraceMessage(IDS_ADMIN_DEFINED_ERROR, 12, false, static_cast<const char*>(traced));
    return false;
  }
  return true;
}
