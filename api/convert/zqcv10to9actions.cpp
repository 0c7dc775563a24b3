// The workflow actions protocol 9 has no form for, found in a request
// before it is sent (see zqcv10to9.h).
#include "zqcv10to9.h"

#include "../wire/zqxdrworkflow.h"

namespace {

// Actions protocol 9 has no form for: filter and escalation actions above
// 11, active link actions above 17.
constexpr uint32_t kLastFilterActionV9 = ZQFILTER_ACTION_GOTOGUIDELABEL;
constexpr uint32_t kLastLinkActionV9 = ZQACTIVE_LINK_ACTION_GOTOACTION;

template <typename List>
bool AnyActionAbove(const List &list, uint32_t last) {
  for (uint32_t i = 0; list.items && i < list.numItems; i++)
    if (list.items[i].action > last) return true;
  return false;
}

template <typename Request>
bool ActionsAbove(const void *request, uint32_t last) {
  auto *r = static_cast<const Request *>(request);
  return AnyActionAbove(r->actions, last) || AnyActionAbove(r->elseActions, last);
}

}  // namespace

bool HasActionBeyondV9(uint32_t p, const void *request) {
  switch (p) {
    case kProcSetFilter: case kProcCreateFilter:
      return ActionsAbove<ZQSetFilterRequestV7>(request, kLastFilterActionV9);
    case kProcSetEscalation: case kProcCreateEscalation:
      return ActionsAbove<ZQSetEscalationRequestV7>(request, kLastFilterActionV9);
    case kProcSetActiveLink: case kProcCreateActiveLink:
      return ActionsAbove<ZQSetActiveLinkRequestV7>(request, kLastLinkActionV9);
    default: return false;
  }
}
