// Entry blocks: the query that answers with compressed blocks of entries in
// one reply (ZQGetListEntryBlocks), and the decoding of one block
// (ZQGetEntryBlock), which needs no server and records nothing.
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqquery.h"
#include "zqquerycall.h"
#include "zqstubquery.h"
#include "zqblockcode.h"
#include "../wire/zqxdrquery.h"

extern "C" int ZQGetListEntryBlocks(ZQControlStruct *control, const char *schema, ZQQualifierStruct *qualifier,
                                    ZQEntryListFieldList *getListFields, ZQSortList *sortList, uint32_t retrieval1,
                                    uint32_t retrieval2, uint32_t retrieval3, uint32_t useLocale,
                                    ZQEntryBlockList *blocks, uint32_t *numEntries, uint32_t *numMatches,
                                    ZQStatusList *status) {
  // The blocks are the list login's: its cache id is kept for the list class.
  static constexpr ServerCall kBlocks{CallGetListEntryBlocksV11, kListClass, kLongTimeout,
                                      ZQERR_TIMEOUT_QUERY, kListClass};
  if (blocks) *blocks = {};
  if (numEntries) *numEntries = 0;
  if (numMatches) *numMatches = 0;
  // A missing output is reported before the session is looked at.
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (!blocks) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckQueryArguments(control, schema, qualifier, getListFields, sortList, true, status);
  if (rc >= ZQRETURN_ERROR) return rc;
  call.Record([&] {
    RecordGetListEntryBlocksCall(schema, qualifier, getListFields, sortList, retrieval1, retrieval3, useLocale,
                                 numEntries, numMatches);
  }, [&] {
    PrintZQEntryBlockList(blocks);
    PrintMatchesOutput("Number of matches:", numMatches);
  });
  ZQGetListEntryBlocksRequest request{};
  rc = call.Prepare(kListClass, &request.control);
  if (rc > ZQRETURN_WARNING) return rc;
  FillQuery(&request, schema, qualifier, getListFields, sortList);
  request.retrieval[0] = retrieval1;
  request.retrieval[1] = retrieval2;
  request.retrieval[2] = retrieval3;
  request.useLocale = static_cast<ZQBoolean>(useLocale);
  request.numMatchesWanted = numMatches ? 1 : 0;

  uint32_t entries = 0;
  ApiSession &session = call.session();
  session.wire.noTextConversion = true;
  rc = call.Send(kBlocks, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetListEntryBlocksResult *>(answer);
    *blocks = reply->blocks;
    reply->blocks = {};
    entries = reply->numEntries;
    if (numEntries) *numEntries = reply->numEntries;
    if (numMatches) *numMatches = reply->numMatches;
    return true;
  });
  session.wire.noTextConversion = false;
  KeepMatchCount(session, numMatches, entries, rc);
  return rc;
}

extern "C" int ZQGetEntryBlock(const ZQEntryBlockList *blocks, uint32_t index, ZQEntryListFieldValueList *entryList,
                               ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (!blocks) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_BLOCK_LIST, "entryBlockList");
  if (!entryList) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_OUTPUT, nullptr);
  if (index >= blocks->numItems || !blocks->items)
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_BLOCK_INDEX, "entryBlockList");
  *entryList = {};
  const ZQEntryBlockStruct &block = blocks->items[index];
  if (block.blockSize < 0) return AddStatus(status, ZQRETURN_ERROR, ZQERR_DECODE_TEXT, "");
  int rc = DecodeEntryBlock(block.block, static_cast<uint32_t>(block.blockSize), entryList);
  if (rc) {
    *entryList = {};
    return AddStatus(status, ZQRETURN_ERROR, rc, "");
  }
  return HighestMessageType(status);
}
