// The reply step from protocol 7 to 8 as far as it is built: the replies
// whose records keep their layout change their stub alone, the name lists
// of the form and workflow lists become counted texts in place, and the
// emulated form list with aliases gets its aliases. The other replies
// protocol 7 lays out differently are not widened yet: their protocol-7
// stub stays in the slot and the steps above pass them through.
#include "zqconvert.h"

#include <cstddef>
#include <cstring>

#include "zqcv7emul.h"
#include "zqheap.h"
#include "zqproctable.h"
#include "zqstatus.h"
#include "zqstublocal.h"
#include "../wire/zqxdrentry.h"
#include "../wire/zqxdrschema.h"
#include "zqstubquery.h"

namespace {

// The replies of one memory layout in both protocols that the two
// protocols code differently (the hits of the entry queries).
bool SameLayoutOtherCoding(uint32_t p) { return p == kProcGetListEntry; }

// One empty alias (its terminator alone) per form name; 154 leaves none.
int AddEmptyAliases(ZQGetListSchemaWithAliasResultV8 *reply) {
  uint32_t count = reply->names.items ? reply->names.numItems : 0;
  if (!count) return 0;
  auto *aliases = static_cast<ZQCountedText *>(ZQCalloc(count, sizeof(ZQCountedText)));
  if (!aliases) return ZQERR_NO_MEMORY;
  for (uint32_t i = 0; i < count; i++) {
    aliases[i].text = static_cast<char *>(ZQCalloc(1, 1));
    if (!aliases[i].text) {
      for (uint32_t j = 0; j < i; j++) ZQFree(aliases[j].text);
      ZQFree(aliases);
      return ZQERR_NO_MEMORY;
    }
    aliases[i].length = 1;
  }
  reply->aliases = {count, aliases};
  return 0;
}

// The 31-byte names of a list reply as counted texts in the same words;
// 154 leaves the reply as it came.
static_assert(offsetof(ZQGetListSchemaResultV7, names) == offsetof(ZQGetListSchemaResultV8, names) &&
                  offsetof(ZQGetListSchemaResultV7, status) == offsetof(ZQGetListSchemaResultV8, status),
              "both forms keep their words in one place");
int WidenNameList(ZQGetListSchemaResultV7 *reply) {
  uint32_t count = reply->names.items ? reply->names.numItems : 0;
  if (!count) return 0;
  auto *texts = static_cast<ZQCountedText *>(ZQCalloc(count, sizeof(ZQCountedText)));
  if (!texts) return ZQERR_NO_MEMORY;
  for (uint32_t i = 0; i < count; i++) {
    texts[i].text = ZQStrDup(reply->names.items[i]);
    if (!texts[i].text) {
      for (uint32_t j = 0; j < i; j++) ZQFree(texts[j].text);
      ZQFree(texts);
      return ZQERR_NO_MEMORY;
    }
    texts[i].length = static_cast<uint32_t>(strlen(texts[i].text) + 1);
  }
  ZQFree(reply->names.items);
  auto *widened = reinterpret_cast<ZQGetListSchemaResultV8 *>(reply);
  widened->names = {count, texts};
  return 0;
}

}  // namespace

void *ConvertReplyV7ToV8(ZQClientStub *slot, void *reply) {
  if (!GetSessionFromControl(nullptr, nullptr)) return nullptr;
  ZQClientStub from = *slot;
  if (from == EmulateGetListSchemaWithAlias) {
    if (int rc = AddEmptyAliases(static_cast<ZQGetListSchemaWithAliasResultV8 *>(reply)))
      return SubstituteLocalErrorStub(slot, rc);
    *slot = CallGetListSchemaWithAliasV8;
    return reply;
  }
  if (!from || from->version != 7) return reply;
  ZQClientStub to = FindStub(from->procedure, 8);
  if (to && from->replyCoder == reinterpret_cast<xdrproc_t>(xdr_GetListSchemaResultV7)) {
    if (int rc = WidenNameList(static_cast<ZQGetListSchemaResultV7 *>(reply))) return SubstituteLocalErrorStub(slot, rc);
    *slot = to;
    return reply;
  }
  if (to && (to->replyCoder == from->replyCoder || SameLayoutOtherCoding(from->procedure))) *slot = to;
  return reply;
}
