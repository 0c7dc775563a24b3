// The pieces the definition calls share (see zqdefcall.h).
#include "zqdefcall.h"

#include <string.h>

#include "zqalloc.h"
#include "zqstatus.h"
#include "zqstatusops.h"

void TakeTextList(ZQCountedTextList *wire, ZQTextStringList *out, ZQStatusList *status) {
  uint32_t n = wire->numItems;
  char **texts = n && out ? static_cast<char **>(ZQCalloc(n, sizeof(char *))) : nullptr;
  if (texts) {
    for (uint32_t i = 0; i < n; i++) {
      texts[i] = wire->items[i].text;
      wire->items[i].text = nullptr;
    }
    *out = {n, texts};
  } else if (out && n) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  }
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQCountedTextList), wire);
  *wire = {};
}

void ObjectTail::Empty() const {
  if (helpText) *helpText = nullptr;
  if (timestamp) *timestamp = 0;
  if (owner) owner[0] = 0;
  if (lastChanged) lastChanged[0] = 0;
  if (changeDiary) *changeDiary = nullptr;
  EmptyOutputs(objProps);
}

int MultipleTail::Finish(int result, ZQStatusList *status) {
  TakeTextList(&helps_, helpTexts_, status);
  TakeTextList(&diaries_, changeDiaries_, status);
  int listed = HighestMessageType(status);
  return listed > result ? listed : result;
}

namespace {
constexpr uint32_t kFromFirst = 32, kFromSecond = 64;
}

ZQArchiveInfoWire ArchiveToWire(const ZQArchiveInfoStruct &a) {
  ZQArchiveInfoWire w{};
  w.enable = a.enable;
  w.options = (a.archiveType & kFromFirst ? 1 : 0) | (a.archiveType & kFromSecond ? 2 : 0);
  w.archiveType = a.archiveType & ~uint32_t(ZQARCHIVE_FROM_MASK);
  if (w.archiveType & ZQARCHIVE_FORM) memcpy(w.u.formName, a.u.formName, sizeof w.u.formName);
  if (w.archiveType & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX)) w.u.dirPath = a.u.dirPath;
  w.archiveTime = {a.monthDay, a.weekDay, a.hourMask, a.minute};
  w.query = a.query;
  memcpy(w.archiveFrom, a.archiveFrom, sizeof w.archiveFrom);
  return w;
}

void ArchiveFromWire(ZQArchiveInfoWire *w, ZQArchiveInfoStruct *a) {
  *a = {};
  a->enable = w->enable;
  a->archiveType = w->archiveType | (w->options & 1 ? kFromFirst : 0) | (w->options & 2 ? kFromSecond : 0);
  if (w->archiveType & ZQARCHIVE_FORM) memcpy(a->u.formName, w->u.formName, sizeof a->u.formName);
  if (w->archiveType & (ZQARCHIVE_FILE_XML | ZQARCHIVE_FILE_ZQX)) {
    a->u.dirPath = w->u.dirPath;
    w->u.dirPath = nullptr;
  }
  a->monthDay = w->archiveTime.monthday;
  a->weekDay = w->archiveTime.weekday;
  a->hourMask = w->archiveTime.hourmask;
  a->minute = w->archiveTime.minute;
  a->query = w->query;
  w->query = {};
  memcpy(a->archiveFrom, w->archiveFrom, sizeof a->archiveFrom);
}
