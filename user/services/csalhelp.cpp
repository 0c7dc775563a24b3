// An active link's help block (see csalhelp.h).
#include "csalhelp.h"

#include "csmsg.h"
#include "zfcactlink.h"
#include "zfcmsgcat.h"

namespace {

CGNString HelpString(long id)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, int(id));
  return text;
}

}  // namespace

void AppendActiveLinkHelp(CGNString& text, const CZQActiveLink& link, const CActiveLinkHelpEvent* pEvents,
                          int nEvents, const CGNString& helpText)
{
  text += HelpString(IDS_HELP_ACTIVE_LINK);
  text += link.GetName();
  text += "\n";
  const CGNString execute = HelpString(IDS_HELP_EXECUTE);
  for (int i = 0; i < nEvents; ++i) {
    if (!link.IsExecuteOn(pEvents[i].eventType))
      continue;
    text += "   ";
    text += execute;
    text += HelpString(pEvents[i].nameId);
    text += "\n";
  }
  if (helpText.IsEmpty()) {
    text += "\n";
    return;
  }
  text += "   ";
  text += HelpString(IDS_HELP_TEXT);
  text += helpText;
  text += "\n\n";
}
