// Message text sources and placeholder filling (see zfcmsg.h).
#include "zfcmsg.h"

#include <cstring>

#include "genstr.h"
#include "oskeepawake.h"
#include "osres.h"
#include "zqapi.h"
#include "zqstatus.h"

namespace {

// What the catalog answers while no server may be asked: a status list
// filled before anything built the catalog still shows the client's own
// wording, not the API's note of a missing text.
void ProgramStringTable(CGNString& text, int nMessageNum)
{
  OSLoadString(text, nMessageNum);
}

ZQMessageTextSource g_pfnClient = ProgramStringTable;

}  // namespace

void SetClientMessageSource(ZQMessageTextSource pfnSource)
{
  g_pfnClient = pfnSource ? pfnSource : ProgramStringTable;
}

void GetClientMessageText(CGNString& text, int nMessageNum)
{
  text.Empty();
  g_pfnClient(text, nMessageNum);
}

void GetApiMessageText(CGNString& text, int nMessageNum)
{
  text.Empty();
  OSKeepAwake awake(1);
  if (char* pszText = ZQGetTextForErrorMessage(nMessageNum)) {
    text = pszText;
    ZQFree(pszText);
  }
}

void FillMessageText(CGNString& out, const char* pszTemplate, const char* const* ppszArgs,
                     int nArgs)
{
  out.Empty();
  if (!pszTemplate)
    return;
  int nNext = 0;
  const char* p = pszTemplate;
  while (*p) {
    const char* pPct = strchr(p, '%');
    if (!pPct) {
      out += p;
      break;
    }
    CGNString part;
    part.CopyNBytes(p, unsigned(pPct - p));
    out += part;
    if (pPct[1] == 's') {
      if (nNext < nArgs && ppszArgs[nNext])
        out += ppszArgs[nNext];
      ++nNext;
      p = pPct + 2;
    } else if (pPct[1] == '%') {
      out += '%';
      p = pPct + 2;
    } else {
      out += '%';
      p = pPct + 1;
    }
  }
}
