// Message text sources and placeholder filling (see zfcmsg.h).
#include "zfcmsg.h"

#include <cstring>

#include "genstr.h"
#include "oskeepawake.h"
#include "zqapi.h"
#include "zqstatus.h"

namespace {
ZQMessageTextSource g_pfnClient = nullptr;
}  // namespace

void SetClientMessageSource(ZQMessageTextSource pfnSource)
{
  g_pfnClient = pfnSource;
}

void GetClientMessageText(CGNString& text, int nMessageNum)
{
  text.Empty();
  if (g_pfnClient)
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
