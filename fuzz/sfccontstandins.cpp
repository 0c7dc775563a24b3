// Stand-ins for what the container class's file calls besides its reader:
// the API's container calls, the server's call timer and the hand-over of
// a call's status list; and the line count of the Windows file layer,
// which the text type's path file holds beside the formats the reader
// uses. The reader reaches none of them, so each stops the run.
#include <cstdlib>

#include "osfile.h"
#include "zfcserver.h"
#include "zfcsrvimpl.h"
#include "zqapi.h"

int ZQCreateContainer(ZQControlStruct *, const char *, ZQPermissionList *, ZQInternalIdList *,
                      ZQContainerOwnerObjList *, const char *, const char *, uint32_t, ZQReferenceList *, uint32_t,
                      const char *, const char *, const char *, ZQPropList *, ZQStatusList *) {
  abort();
}
int ZQSetContainer(ZQControlStruct *, const char *, const char *, ZQPermissionList *, ZQInternalIdList *,
                   ZQContainerOwnerObjList *, const char *, const char *, const uint32_t *, ZQReferenceList *,
                   uint32_t, const char *, const char *, const char *, ZQPropList *, ZQStatusList *) {
  abort();
}
int ZQDeleteContainer(ZQControlStruct *, const char *, uint32_t, ZQStatusList *) { abort(); }

CGNCummPerf::CGNCummPerf(long *) { abort(); }
CGNCummPerf::~CGNCummPerf() { abort(); }
CZQCallTimer::CZQCallTimer() : m_perf(nullptr) { abort(); }

int OSClientGetNumLines(const CGNString &) { abort(); }

namespace zfcserver {
void HandOver(ZQStatusList &, CZQStatusList &) { abort(); }
}  // namespace zfcserver
