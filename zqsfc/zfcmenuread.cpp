// The "begin char menu" section of definition text: the name, refresh code
// and timestamp, then the menu as consecutive chunk lines, plain or
// enciphered with the key number of the menu's timestamp and name. The
// reader stops after the chunk lines. An enciphered menu is obfuscated,
// not protected.
#include <cstring>

#include "zfcactnkeys.h"
#include "zfcdeftext.h"
#include "zfcmenu.h"
#include "zfcmsg.h"

namespace zfcmenuread {

const char kBegin[] = "begin char menu";
const char kKeyName[] = "   name           : ";
const char kKeyRefreshCode[] = "   refresh-code   : ";
const char kKeyTimestamp[] = "   timestamp      : ";
const char kKeyPlain[] = "   char-menu      : ";
const char kKeyEnciphered[] = " encrypt-char-menu: ";
const char kEnd[] = "end";

// A plain chunk: its line and every directly following chunk line whose
// value starts with "\", appended without that "\". The cursor moves past
// them.
void ReadPlainChunk(const char*& p, CGNString& chunk)
{
  ReadDefinitionText(p, chunk);
  NextDefinitionLine(&p);
  while (MatchDefinitionKey(p, kKeyPlain) && p[kDefinitionKeyLength] == '\\') {
    CGNString more;
    ReadDefinitionText(p, more);
    chunk += static_cast<const char*>(more) + 1;
    NextDefinitionLine(&p);
  }
}

// One enciphered line is one chunk.
void ReadEncipheredChunk(const char*& p, int32_t keyNumber, CGNString& chunk)
{
  CGNString value;
  ReadDefinitionText(p, value);
  const char* pValue = value;
  DecipherDefinitionValue(&pValue, keyNumber, nullptr, chunk);
  NextDefinitionLine(&p);
}

}  // namespace zfcmenuread

bool CZQMenu::ParseCharMenuDefinition(const char** ppszCursor, CZQStatusList& status)
{
  ReleaseMenu();
  if (!ppszCursor || !*ppszCursor) {
    status.AddMessage(kMsgNoMenuText, ZQRETURN_ERROR);
    return false;
  }
  if (!MatchDefinitionLine(*ppszCursor, zfcmenuread::kBegin, int(strlen(zfcmenuread::kBegin))))
    return false;
  NextDefinitionLine(ppszCursor);
  while (*ppszCursor && **ppszCursor) {
    const char* p = *ppszCursor;
    if (MatchDefinitionKey(p, zfcmenuread::kKeyName)) {
      CGNString name;
      ReadDefinitionText(p, name);
      SetName(name);
    } else if (MatchDefinitionKey(p, zfcmenuread::kKeyRefreshCode)) {
      m_refreshCode = ReadDefinitionId(p);
    } else if (MatchDefinitionKey(p, zfcmenuread::kKeyTimestamp)) {
      m_timestamp = ReadDefinitionId(p);
    } else if (MatchDefinitionKey(p, zfcmenuread::kKeyPlain)) {
      return ReadChunks(ppszCursor, false, status);
    } else if (MatchDefinitionKey(p, zfcmenuread::kKeyEnciphered)) {
      return ReadChunks(ppszCursor, true, status);
    } else if (MatchDefinitionLine(p, zfcmenuread::kEnd, int(strlen(zfcmenuread::kEnd)))) {
      NextDefinitionLine(ppszCursor);
      return true;
    }
    NextDefinitionLine(ppszCursor);
  }
  return true;
}

// The cursor moves past each chunk that decodes. A failed chunk leaves the
// menu empty and not loaded, with the decoder's message in the list.
bool CZQMenu::ReadChunks(const char** ppszCursor, bool bEnciphered, CZQStatusList& status)
{
  const char* pszKey = bEnciphered ? zfcmenuread::kKeyEnciphered : zfcmenuread::kKeyPlain;
  int32_t keyNumber = int32_t(ZQDefinitionKeyNumber(GetName(), m_timestamp));
  CZQMenuChunkDecoder decoder(&m_menu, m_exportVersion, !bEnciphered);
  while (MatchDefinitionKey(*ppszCursor, pszKey)) {
    const char* p = *ppszCursor;
    CGNString chunk;
    if (bEnciphered)
      zfcmenuread::ReadEncipheredChunk(p, keyNumber, chunk);
    else
      zfcmenuread::ReadPlainChunk(p, chunk);
    if (int rc = decoder.Decode(chunk)) {
      ReleaseMenu();
      status.AddMessage(rc, ZQRETURN_ERROR);
      return false;
    }
    *ppszCursor = p;
  }
  m_menuType = m_menu.menuType;
  m_bLoaded = 1;
  return true;
}
