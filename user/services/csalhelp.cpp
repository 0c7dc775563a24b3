// Active-link blocks of help texts (see csalhelp.h).
#include "csalhelp.h"

#include "csmsg.h"
#include "genlist.h"
#include "zfcactlink.h"
#include "zfclist.h"
#include "zfcmsgcat.h"
#include "zfcserver.h"

namespace {

struct EventName {
  uint32_t event;
  int message;
  bool bForm;  // listed in the form's help too
};

// In the order a help text lists them.
const EventName kEvents[] = {
    {CZQActiveLink::kOnReturn, IDS_ON_RETURN, false},
    {CZQActiveLink::kOnMenuChoice, IDS_ON_MENU_CHOICE, false},
    {CZQActiveLink::kOnControl, IDS_ON_CONTROL, true},
    {CZQActiveLink::kOnAfterSubmit, IDS_ON_AFTER_SUBMIT, true},
    {CZQActiveLink::kOnModify, IDS_ON_MODIFY, true},
    {CZQActiveLink::kOnAfterModify, IDS_ON_AFTER_MODIFY, true},
    {CZQActiveLink::kOnWindowOpen, IDS_ON_WINDOW_OPEN, true},
    {CZQActiveLink::kOnWindowClose, IDS_ON_WINDOW_CLOSE, true},
    {CZQActiveLink::kOnSetDefault, IDS_ON_SET_DEFAULT, true},
    {CZQActiveLink::kOnLoseFocus, IDS_ON_LOSE_FOCUS, false},
    {CZQActiveLink::kOnGainFocus, IDS_ON_GAIN_FOCUS, false},
    {CZQActiveLink::kOnQuery, IDS_ON_QUERY, true},
    {CZQActiveLink::kOnDisplay, IDS_ON_DISPLAY, true},
    {CZQActiveLink::kOnSubmit, IDS_ON_SUBMIT, true},
    {CZQActiveLink::kOnCopyToNew, IDS_ON_COPY_TO_NEW, true},
    {CZQActiveLink::kOnLoaded, IDS_ON_LOADED, false},
    {CZQActiveLink::kOnEvent, IDS_ON_EVENT, false},
};

void AppendMessage(CGNString& text, int nMessage)
{
  CGNString part;
  GetMessageTextByNumber(GetMessageCatalog(), part, nMessage);
  text += part;
}

}  // namespace

void AppendActiveLinkHelp(CGNString& text, CZQActiveLink& link, const CGNString& help, ActiveLinkEvents events)
{
  AppendMessage(text, IDS_ACTIVE_LINK);
  text += link.GetName();
  text += "\n";
  for (const EventName& e : kEvents) {
    if ((events == ActiveLinkEvents::kForm && !e.bForm) || !link.IsExecuteOn(e.event))
      continue;
    text += "   ";
    AppendMessage(text, IDS_EXECUTE);
    AppendMessage(text, e.message);
    text += "\n";
  }
  if (help.IsEmpty()) {
    text += "\n";
    return;
  }
  text += "   ";
  AppendMessage(text, IDS_HELP_TEXT);
  text += help;
  text += "\n\n";
}

void ReadActiveLinkHelpTexts(CZQServer& server, const std::vector<CZQActiveLink*>& links,
                             std::vector<CGNString>& texts)
{
  texts.assign(links.size(), CGNString());
  CZQStatusList status;
  if (!server.IsAtLeastVersion5()) {
    for (size_t i = 0; i < links.size(); ++i)
      links[i]->GetHelpText(links[i]->GetName(), server, texts[i], status);
    return;
  }
  CGNStringList names, found;
  for (CZQActiveLink* p : links)
    names.AddItem(p->GetName());
  server.GetActiveLinkHelpTexts(names, found, status);
  for (size_t i = 0; i < links.size() && int(i) < found.GetCount(); ++i)
    texts[i] = *found.GetItem(int(i));
}
