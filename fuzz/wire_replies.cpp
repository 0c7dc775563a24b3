// Replies of the entry, query, statistics, multiple-entry, block and session
// procedures in every protocol form: the first byte picks the reply
// decoder, the second the protocol the wire state plays.
#include "wireharness.h"
#include "zqxdrbulk.h"
#include "zqxdrctrl.h"
#include "zqxdrentry.h"
#include "zqxdrgetlist.h"
#include "zqxdrquery.h"
#include "zqxdrsession.h"

namespace {

template <class T, bool_t (*Code)(XDR *, T *)>
void Run(const uint8_t *data, size_t size) {
  fuzzwire::RoundTrip(Code, data, size);
}

#define REPLY(name, type) &Run<type, xdr_##name>
using Runner = void (*)(const uint8_t *, size_t);
const Runner kReplies[] = {
    REPLY(StatusOnlyResult, ZQStatusOnlyResult),
    REPLY(StatusOnlyResultV7, ZQStatusOnlyResultV7),
    REPLY(GetEntryResult, ZQGetEntryResult),
    REPLY(GetEntryResultV7, ZQGetEntryResultV7),
    REPLY(CreateEntryResult, ZQCreateEntryResult),
    REPLY(CreateEntryResultV7, ZQCreateEntryResultV7),
    REPLY(GetEntryBLOBResult, ZQGetEntryBLOBResult),
    REPLY(GetEntryBLOBResultV7, ZQGetEntryBLOBResultV7),
    REPLY(GetListEntryResult, ZQGetListEntryResult),
    REPLY(GetListEntryResultV8, ZQGetListEntryResultV7),
    REPLY(GetListEntryResultV7, ZQGetListEntryResultV7),
    REPLY(GetListEntryWithFieldsResult, ZQGetListEntryWithFieldsResult),
    REPLY(GetListEntryWithFieldsResultV10, ZQGetListEntryWithFieldsResultV10),
    REPLY(GetListEntryWithFieldsResultV7, ZQGetListEntryWithFieldsResultV7),
    REPLY(GetEntryStatisticsResult, ZQGetEntryStatisticsResult),
    REPLY(GetEntryStatisticsResultV7, ZQGetEntryStatisticsResultV7),
    REPLY(GetMultipleEntriesResult, ZQGetMultipleEntriesResult),
    REPLY(GetMultipleEntriesResultV7, ZQGetMultipleEntriesResultV7),
    REPLY(GetListEntryBlocksResult, ZQGetListEntryBlocksResult),
    REPLY(EntryIdLookupResult, ZQEntryIdLookupResult),
    REPLY(EntryIdLookupResultV10, ZQEntryIdLookupResultV10),
    REPLY(ValidateFormCacheResult, ZQValidateFormCacheResult),
    REPLY(ValidateFormCacheResultV8, ZQValidateFormCacheResultV8),
    REPLY(ValidateFormCacheResultV7, ZQValidateFormCacheResultV7),
    REPLY(EndBulkEntryTransactionResult, ZQEndBulkEntryTransactionResult),
    REPLY(EndBulkEntryTransactionResultV10, ZQEndBulkEntryTransactionResultV10),
    REPLY(ZQEntryBlockList, ZQEntryBlockList),
};
#undef REPLY

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  fuzzwire::State state(fuzzwire::Protocol(data[1]));
  kReplies[data[0] % (sizeof kReplies / sizeof kReplies[0])](data + 2, size - 2);
  return 0;
}
