// ZQSetServerPort: pins a server to a port and program. The entry's client
// is dropped when either changes, so that the next call connects anew; the
// call is not recorded.
#include <string>

#include "zqcallbase.h"
#include "zqserver.h"
#include "zqsessn.h"
#include "zqstatus.h"

extern "C" int ZQSetServerPort(ZQControlStruct *control, const char *server, int port, int program,
                               ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  if (program < 0 || !IsAllowedServerProgram(static_cast<uint32_t>(program))) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_PROGRAM, std::to_string(program).c_str());
    return ZQRETURN_ERROR;
  }
  if (port < 0 || port > 65535) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_PORT, std::to_string(port).c_str());
    return ZQRETURN_ERROR;
  }
  ServerEntry *entry = FindServerEntry(call.session(), server);
  if (!entry) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return ZQRETURN_ERROR;
  }
  if (entry->fixedPort == port && entry->program == static_cast<uint32_t>(program))
    return ZQRETURN_OK;
  DropClient(entry);
  entry->fixedPort = port;
  entry->program = static_cast<uint32_t>(program);
  return ZQRETURN_OK;
}
