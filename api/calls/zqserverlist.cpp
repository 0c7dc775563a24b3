// ZQGetListServer: the servers named by the registry's multi-string value
// "ServerList" under the API's server key; no server is asked. A name
// longer than a server name's 64 characters is left out rather than cut:
// cut, it would name another server.
#include <cstring>
#include <vector>

#include "utlreg.h"
#include "zqadmin.h"
#include "zqalloc.h"
#include "zqcallbase.h"
#include "zqstatus.h"
#include "../support/zqrecorders.h"

namespace {

constexpr int kNoServerListOutput = 155;

// The names of a multi-string value, up to its first empty string.
std::vector<const char *> Names(const char *value, size_t length) {
  std::vector<const char *> names;
  for (size_t at = 0; at < length && value[at];) {
    const char *name = value + at;
    size_t n = strnlen(name, length - at);
    if (n <= ZQ_MAX_SERVER_SIZE) names.push_back(name);
    at += n + 1;
  }
  return names;
}

}  // namespace

extern "C" int ZQGetListServer(ZQControlStruct *control, ZQServerNameList *serverList, ZQStatusList *status) {
  if (serverList) *serverList = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!serverList) return AddStatus(status, ZQRETURN_ERROR, kNoServerListOutput, nullptr);
  call.Record([] { RecordGetListServerCall(); }, [&] { PrintGetListServerOutputs(serverList); });
  unsigned long length = 0;
  UtlRegReadMultiString(nullptr, "ServerList", nullptr, &length);
  std::vector<char> value(length + 1, '\0');
  if (!UtlRegReadMultiString(nullptr, "ServerList", value.data(), &length)) return ZQRETURN_OK;
  std::vector<const char *> names = Names(value.data(), length);
  if (names.empty()) return call.Result();
  auto *items = static_cast<ZQServerNameType *>(ZQCalloc(names.size(), sizeof(ZQServerNameType)));
  if (!items) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  for (size_t i = 0; i < names.size(); i++) strcpy(items[i], names[i]);
  *serverList = {uint32_t(names.size()), items};
  return call.Result();
}
