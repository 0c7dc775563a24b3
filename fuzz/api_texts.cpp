// Texts the client API reads line by line: menu files (every line into the
// tree until one is refused, then the singletons collapsed or not, as the
// expansions do) and the report lines of active-link actions (collected
// and rewritten with support-file markers, then put back: every text must
// read as it was). The first byte picks the reader and its options; report
// texts are separated by NUL bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zqfree.h"
#include "zqheap.h"
#include "zqmenu.h"
#include "zqmenutree.h"
#include "zqreportfiles.h"
#include "zqstatus.h"

// The report files' server steps and status messages: a store that is
// never applied and memory that never runs out reach none of them.
int AddStatus(ZQStatusList *, uint32_t, int32_t, const char *) { abort(); }
ZQStatusList *MergeStatusLists(ZQStatusList *, ZQStatusList *, ZQStatusList *) { abort(); }
const char *GetErrnoText(const char *) { abort(); }
int ZQDeleteSupportFile(ZQControlStruct *, uint32_t, const char *, ZQInternalId, ZQInternalId, ZQStatusList *) {
  abort();
}
int ZQSetSupportFile(ZQControlStruct *, uint32_t, const char *, ZQInternalId, ZQInternalId, FILE *,
                     ZQStatusList *) {
  abort();
}

namespace {

void MenuFile(const std::string &text, bool collapse) {
  ZQCharMenuStruct menu{};
  menu.menuType = ZQCHAR_MENU_LIST;
  ZQCharMenuStruct *menus[kMenuFileLevels] = {&menu};
  int level = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    if (ParseMenuFileLine(text.substr(at, end - at).c_str(), &level, menus, &menu)) break;
    at = end;
  }
  if (collapse) CollapseMenuSingletons(&menu);
  FreeZQCharMenuStruct(&menu, 0);
}

void ReportTexts(const std::string &input, uint8_t kinds) {
  std::vector<std::string> texts;
  for (size_t at = 0; texts.size() < 6;) {
    const size_t end = input.find('\0', at);
    texts.push_back(input.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  const size_t half = (texts.size() + 1) / 2;
  ZQActiveLinkActionStruct items[6] = {};
  for (size_t i = 0; i < texts.size(); i++) {
    const bool macro = (kinds >> i) & 1;
    items[i].action = macro ? ZQACTIVE_LINK_ACTION_MACRO : ZQACTIVE_LINK_ACTION_OPENDLG;
    (macro ? items[i].u.macro.macroText : items[i].u.openDlg.reportString) = ZQStrDup(texts[i].c_str());
  }
  auto text = [&](size_t i) {
    return items[i].action == ZQACTIVE_LINK_ACTION_MACRO ? items[i].u.macro.macroText
                                                         : items[i].u.openDlg.reportString;
  };
  ZQActiveLinkActionList actions{static_cast<uint32_t>(half), items};
  ZQActiveLinkActionList elseActions{static_cast<uint32_t>(texts.size() - half), items + half};
  ZQStatusList status{};
  ReportSupportFile *list = nullptr;
  CollectReportSupportFiles(&actions, &elseActions, &list, &status);
  RestoreReportTexts(list);
  FreeReportSupportList(list);
  FreeZQStatusList(&status, 0);
  for (size_t i = 0; i < texts.size(); i++) {
    if (texts[i] != text(i)) abort();
    ZQFree(text(i));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  if (data[0] & 1)
    ReportTexts(text, data[0] >> 1);
  else
    MenuFile(text, data[0] & 2);
  return 0;
}
