// Several views of a form from a protocol 8 or 9 server. Those servers take
// the plain multiple-get request: object names, the wanted-items mask and
// the time. The form goes as the one object name and the server answers
// with every view of it; when the caller asked for particular views, their
// ids are asked along and the reply step keeps one entry per asked id, in
// the order asked, an id the form lacks marked as not existing with empty
// members, as a newer server answers.
#include "zqcv10to9vui.h"

#include <cstring>
#include <vector>

#include "mbutil.h"
#include "zqconvert.h"
#include "zqcopy.h"
#include "zqheap.h"
#include "zqproctable.h"
#include "zqstatus.h"
#include "../wire/zqxdrvui.h"

namespace {

constexpr uint32_t kWantIds = 1;

template <typename T>
bool CopyPlain(T *to, const T &from) {
  memcpy(to, &from, sizeof(T));
  return true;
}

bool CopyText(ZQCountedText *to, const ZQCountedText &from) {
  if (!from.text) return true;
  to->text = static_cast<char *>(ZQMalloc(from.length ? from.length : 1));
  if (!to->text) return false;
  memcpy(to->text, from.text, from.length);
  to->length = from.length;
  return true;
}

bool CopyProps(ZQPropList *to, const ZQPropList &from) { return CopyZQPropList(to, &from) == 0; }

// The entries of a list picked by index (-1: an empty entry), each a copy;
// a list the caller did not ask for stays empty.
template <typename List, typename Copy>
bool Pick(const List &in, List *out, const std::vector<int> &picks, Copy copy) {
  *out = {};
  if (in.numItems == 0 || !in.items || picks.empty()) return true;
  using Item = typename std::remove_pointer<decltype(in.items)>::type;
  out->items = static_cast<Item *>(ZQCalloc(picks.size(), sizeof(Item)));
  if (!out->items) return false;
  out->numItems = static_cast<uint32_t>(picks.size());
  for (size_t i = 0; i < picks.size(); i++)
    if (picks[i] >= 0 && !copy(&out->items[i], in.items[picks[i]])) return false;
  return true;
}

// Moves the lists (not the control part and status) from one record to
// another.
void MoveLists(ZQGetMultipleVUIsResultV8 *from, ZQGetMultipleVUIsResultV8 *to) {
  ZQControlPartV7 control = to->control;
  ZQStatusList status = to->status;
  *to = *from;
  to->control = control;
  to->status = status;
  ZQControlPartV7 keptControl = from->control;
  ZQStatusList keptStatus = from->status;
  *from = {};
  from->control = keptControl;
  from->status = keptStatus;
}

void FreeLists(ZQGetMultipleVUIsResultV8 *record) {
  ZQGetMultipleVUIsResultV8 lists{};
  MoveLists(record, &lists);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_GetMultipleVUIsResultV8), reinterpret_cast<char *>(&lists));
}

}  // namespace

void *AskViewsByForm(ApiSession &session, ZQClientStub *slot, ZQClientStub to,
                     const ZQGetMultipleVUIsRequestV10 *in) {
  auto *out = static_cast<ZQGetMultipleVUIsRequestV8 *>(GetConversionBuffer(session, to, kRequestConversion));
  if (!out) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  ReleaseConvertedRequest(to, out);
  auto *name = static_cast<ZQNameType *>(ZQCalloc(1, sizeof(ZQNameType)));
  if (!name) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  if (in->schema) mbstrncpy(*name, in->schema, sizeof(ZQNameType) - 1);
  out->control = in->control;
  out->names = {1, name};
  out->wanted = in->wanted | (in->vuiIds.numItems ? kWantIds : 0);
  out->changedSince = in->changedSince;
  *slot = to;
  return out;
}

void ReleaseViewsRequestV9(void *buffer) { ZQFree(static_cast<ZQGetMultipleVUIsRequestV8 *>(buffer)->names.items); }

int NarrowViewsToAsked(const ZQInternalIdList &asked, ZQGetMultipleVUIsResultV8 *reply) {
  if (asked.numItems == 0 || !asked.items) return 0;
  std::vector<int> picks;
  try {
    for (uint32_t i = 0; i < asked.numItems; i++) {
      int found = -1;
      for (uint32_t j = 0; reply->vuiIds.items && j < reply->vuiIds.numItems && found < 0; j++)
        if (reply->vuiIds.items[j] == asked.items[i]) found = static_cast<int>(j);
      picks.push_back(found);
    }
  } catch (const std::bad_alloc &) {
    return ZQERR_NO_MEMORY;
  }
  ZQGetMultipleVUIsResultV8 out{};
  const ZQGetMultipleVUIsResultV8 &in = *reply;
  bool ok = Pick(in.exists, &out.exists, picks, CopyPlain<ZQBoolean>) &&
            Pick(in.vuiIds, &out.vuiIds, picks, CopyPlain<ZQInternalId>) &&
            Pick(in.names, &out.names, picks, CopyPlain<ZQNameType>) &&
            Pick(in.locales, &out.locales, picks, CopyPlain<ZQLocaleType>) &&
            Pick(in.types, &out.types, picks, CopyPlain<uint32_t>) &&
            Pick(in.props, &out.props, picks, CopyProps) &&
            Pick(in.helpTexts, &out.helpTexts, picks, CopyText) &&
            Pick(in.timestamps, &out.timestamps, picks, CopyPlain<ZQTimestamp>) &&
            Pick(in.owners, &out.owners, picks, CopyPlain<ZQAccessNameType>) &&
            Pick(in.lastChanged, &out.lastChanged, picks, CopyPlain<ZQAccessNameType>) &&
            Pick(in.changeDiaries, &out.changeDiaries, picks, CopyText);
  if (!ok) {
    FreeLists(&out);
    return ZQERR_NO_MEMORY;
  }
  // Every entry names the id it answers, found or not.
  for (uint32_t i = 0; i < out.vuiIds.numItems; i++) out.vuiIds.items[i] = asked.items[i];
  FreeLists(reply);
  MoveLists(&out, reply);
  return 0;
}
