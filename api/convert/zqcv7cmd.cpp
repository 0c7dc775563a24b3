// The "+" command's block for protocol 7, built in a copy of the command.
#include "zqcv7cmd.h"

#include <cstring>

#include "mbutil.h"
#include "zqcrypt.h"
#include "zqheap.h"
#include "zqstatus.h"

namespace zqcv7cmd {

constexpr size_t kBlockLength = ZQCRYPT_MAX_SECRET;

}  // namespace zqcv7cmd

int BuildCommandBlockV7(const ZQControlPartV7 &control, const char *command, char **rebuilt) {
  *rebuilt = nullptr;
  if (!command || command[0] != '+') return 0;
  size_t length = strlen(command);
  if (length < 1 + zqcv7cmd::kBlockLength) return 0;
  int seed = AccumulateAsciiForStr(command + 1 + zqcv7cmd::kBlockLength);
  if (seed == -1) return ZQERR_NO_MEMORY;
  char *copy = static_cast<char *>(ZQMalloc(length + 1));
  if (!copy) return ZQERR_NO_MEMORY;
  memcpy(copy, command, length + 1);
  char password[zqcv7cmd::kBlockLength + 1] = {};
  memcpy(password, control.password, zqcv7cmd::kBlockLength);
  UnscrambleSecret(static_cast<uint32_t>(control.operationTime), password);
  if (password[0]) {
    ScrambleSecret(static_cast<uint32_t>(seed), password);
    memcpy(copy + 1, password, zqcv7cmd::kBlockLength);
  } else {
    memset(copy + 1, ' ', zqcv7cmd::kBlockLength);
  }
  WipeSecret(password, sizeof password);
  *rebuilt = copy;
  return 0;
}
