// The last server message of the process: the text of the first message of
// the most recent failed client API call, which message 9055 reports.
#pragma once

#include "zqtypes.h"

void RecordLastServerMessage(const ZQStatusList *status);
const char *GetLastServerMessage();
// The first message's text, ". " and its appended text when there is one,
// cut to size - 1 characters.
void FirstStatusText(const ZQStatusList *status, char *text, size_t size);
