// zqchunks.h: the steps of transfers in chunks that the file, export and
// import calls share. Raw chunks get the conversion-off switch for their
// own dispatch only, under the call lock, so a call another thread makes
// between two chunks converts as usual.
#pragma once

#include <functional>

#include "zqservercall.h"

// One chunk's step: CallServer, with texts passing unconverted when raw.
int SendChunk(ApiSession &session, ZQControlStruct *control, const ServerCall &call, void *request, bool raw,
              const ReplyTaker &take, ZQStatusList *status);

// The next request of a transfer continues where the reply left off.
void ContinueTransfer(ZQControlPart *next, const ReplyWords &words);

// A download in chunks: the step again, with the continuation and cache
// id of each reply, until the last. take sees each reply and gives the
// chunk's byte count, or -1 after adding why it refuses it. Errors of the
// server in a chunk do not end the download; a reply that promises more
// but carries nothing does (it would repeat for ever). False when it failed.
bool DownloadInChunks(ApiSession &session, ZQControlStruct *control, const ServerCall &call, ZQControlPart *part,
                      void *request, bool raw, const std::function<long(void *reply)> &take,
                      ZQStatusList *status);
