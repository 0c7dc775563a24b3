// SQL menus: the menu's command runs on the server and its rows become the
// menu tree. The server takes a command only behind "+" and a 30-byte block
// that proves the caller knows the password: the password scrambled with a
// seed drawn from the command, or blanks when there is none. A command that
// already starts with "+" carries its own block and goes as it is.
#include <winsock2.h>
#include <windows.h>

#include <string.h>

#include <new>
#include <string>

#include "mbutil.h"
#include "zqadmin.h"
#include "zqcrypt.h"
#include "zqfree.h"
#include "zqmenucall.h"
#include "zqstatus.h"
#include "../support/zqmenutree.h"

namespace zqmenusql {

constexpr size_t kBlockLength = ZQCRYPT_MAX_SECRET;

// The text the server runs: "+", the block and the command. 0 or 154.
int SignedCommand(const ZQControlStruct *control, const char *command, std::string *text) {
  text->clear();
  if (command[0] == '+') {
    *text = command;
    return 0;
  }
  int seed = AccumulateAsciiForStr(command);
  if (seed == -1) return ZQERR_NO_MEMORY;
  char block[kBlockLength + 1] = {};
  if (control->password[0]) {
    memcpy(block, control->password, strnlen(control->password, kBlockLength));
    ScrambleSecret(static_cast<uint32_t>(seed), block);
  } else {
    memset(block, ' ', kBlockLength);
  }
  text->reserve(1 + kBlockLength + strlen(command));
  *text = "+";
  text->append(block, kBlockLength);
  *text += command;
  WipeSecret(block, sizeof block);
  return 0;
}

}  // namespace zqmenusql

int ExpandSqlMenu(ZQControlStruct *control, ZQCharMenuStruct *menu, ZQStatusList *status) {
  const ZQCharMenuSQLStruct &sql = menu->u.menuSQL;
  std::string text;
  int result;
  try {
    result = zqmenusql::SignedCommand(control, sql.sqlCommand ? sql.sqlCommand : "", &text);
  } catch (const std::bad_alloc &) {
    result = ZQERR_NO_MEMORY;
  }
  if (result) return AddStatus(status, ZQRETURN_ERROR, result, nullptr);
  // The exported call resets the list it is given: the caller's statuses
  // stay in its own list and the call's are merged in after it.
  ZQStatusList own{};
  ZQValueListList rows{};
  result = ZQGetListSQL(control, text.c_str(), 0, &rows, nullptr, &own);
  WipeSecret(&text[0], text.size());
  MergeStatusLists(&own, status, status);
  if (result >= ZQRETURN_ERROR) {
    FreeZQValueListList(&rows, FALSE);
    return result;
  }
  int32_t labels[5];
  memcpy(labels, sql.labelIndex, sizeof labels);
  const int32_t value = sql.valueIndex;
  int built = BuildMenuFromRows(&rows, labels, value, menu);
  FreeZQValueListList(&rows, FALSE);
  return built ? AddStatus(status, ZQRETURN_ERROR, built, nullptr) : 0;
}
