// Texts the client API reads line by line: menu files (every line into the
// tree until one is refused, then the singletons collapsed or not, as the
// expansions do) and the report lines of active-link actions (collected
// and rewritten with support-file markers, then put back: every text must
// read as it was); and the menus built from the rows of an SQL menu (every
// item of the tree at most five levels deep, no list empty). The first
// byte picks the reader and its options; report texts are separated by
// NUL bytes; rows are spelled value by value (see Rows).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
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

// The rows an SQL menu's query answers: the label columns and the value
// column, then per row a count of values and each value's type and bytes.
class Rows {
 public:
  Rows(const uint8_t *data, size_t size) : at_(data), end_(data + size) {}

  void Build() {
    int32_t labels[5];
    for (int32_t &column : labels) column = Byte() % 8;
    const int32_t value = Byte() % 8;
    std::vector<ZQValueList> rows;
    while (at_ < end_ && rows.size() < 64) {
      ZQValueList row{Byte() % 8u, nullptr};
      if (row.numItems) row.items = static_cast<ZQValueStruct *>(ZQCalloc(row.numItems, sizeof(ZQValueStruct)));
      for (uint32_t i = 0; i < row.numItems; i++) Value(&row.items[i]);
      rows.push_back(row);
    }
    ZQValueListList list{static_cast<uint32_t>(rows.size()), rows.data()};
    ZQCharMenuStruct menu{};
    if (BuildMenuFromRows(&list, labels, value, &menu) != 0) abort();
    if (list.numItems && menu.menuType == ZQCHAR_MENU_LIST && menu.u.menuList.numItems) Check(menu, 0);
    FreeZQCharMenuStruct(&menu, 0);
    for (ZQValueList &row : rows) FreeZQValueList(&row, 0);
  }

 private:
  uint8_t Byte() { return at_ < end_ ? *at_++ : 0; }
  std::string Text() {
    const size_t length = std::min<size_t>(Byte(), end_ - at_);
    std::string text(reinterpret_cast<const char *>(at_), length);
    at_ += length;
    return text;
  }
  void Value(ZQValueStruct *v) {
    static const uint32_t kTypes[] = {ZQDATA_TYPE_NULL,     ZQDATA_TYPE_INTEGER, ZQDATA_TYPE_REAL,
                                      ZQDATA_TYPE_CHAR,     ZQDATA_TYPE_DIARY,   ZQDATA_TYPE_DECIMAL,
                                      ZQDATA_TYPE_ENUM,     ZQDATA_TYPE_TIME,    ZQDATA_TYPE_DATE,
                                      ZQDATA_TYPE_CURRENCY, ZQDATA_TYPE_KEYWORD};
    v->dataType = kTypes[Byte() % std::size(kTypes)];
    switch (v->dataType) {
      case ZQDATA_TYPE_REAL: {
        double real = 0;
        const size_t n = std::min<size_t>(sizeof real, end_ - at_);
        memcpy(&real, at_, n);
        at_ += n;
        v->u.realVal = real;
        break;
      }
      case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL:
        v->u.charVal = ZQStrDup(Text().c_str());
        break;
      case ZQDATA_TYPE_CURRENCY: {
        v->u.currencyVal = static_cast<ZQCurrencyStruct *>(ZQCalloc(1, sizeof(ZQCurrencyStruct)));
        v->u.currencyVal->value = ZQStrDup(Text().c_str());
        const std::string code = Text().substr(0, ZQ_MAX_CURRENCY_CODE_SIZE);
        memcpy(v->u.currencyVal->currencyCode, code.c_str(), code.size() + 1);
        break;
      }
      default:
        v->u.intVal = static_cast<int32_t>(Byte() << 8 | Byte());
    }
  }
  // Every list holds items; menus nest five levels at most.
  static void Check(const ZQCharMenuStruct &menu, int depth) {
    if (depth >= 5 || menu.menuType != ZQCHAR_MENU_LIST || menu.u.menuList.numItems == 0) abort();
    for (uint32_t i = 0; i < menu.u.menuList.numItems; i++) {
      const ZQCharMenuItemStruct &item = menu.u.menuList.items[i];
      if (item.menuType == ZQMENU_TYPE_MENU) {
        if (!item.u.childMenu) abort();
        Check(*item.u.childMenu, depth + 1);
      } else if (item.menuType != ZQMENU_TYPE_VALUE || !item.u.menuValue) {
        abort();
      }
    }
  }

  const uint8_t *at_, *end_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  if (data[0] & 1)
    ReportTexts(text, data[0] >> 1);
  else if (data[0] & 4)
    Rows(data + 1, size - 1).Build();
  else
    MenuFile(text, data[0] & 2);
  return 0;
}
