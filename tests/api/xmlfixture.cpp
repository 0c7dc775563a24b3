// A stand-in for the optional XML library, built twice: complete, and
// lacking its last function ("PullGetListEntryFromXML"), each in a folder of
// its own. Every function writes a line to a log the test reads:
//   <name> <argument>... S
// the arguments in hexadecimal and the status list as S; the parser's
// handle is a number that counts the handles made; a Free call of a handle
// writes the handle it was given and the flag. A function returns what the
// test asked for, with a warning (4242) or an error (4243) to go with it.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "zqapi.h"

namespace {

std::string g_log;
int g_result = 0;
uintptr_t g_handles = 0x5150;

void Write(const char *name, int count, void *first, va_list rest) {
  char word[32];
  g_log += name;
  for (int i = 0; i < count; i++) {
    void *arg = i == 0 ? first : va_arg(rest, void *);
    if (i == count - 1 && strncmp(name, "Free", 4) != 0) {
      g_log += " S";
      continue;
    }
    snprintf(word, sizeof word, " %llx",
             static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(arg)));
    g_log += word;
  }
  g_log += "\n";
}

ZQStatusList *LastArgument(int count, void *first, va_list rest) {
  void *arg = first;
  for (int i = 1; i < count; i++) arg = va_arg(rest, void *);
  return static_cast<ZQStatusList *>(arg);
}

int Answer(ZQStatusList *status) {
  if (g_result == 1) AddStatus(status, ZQRETURN_WARNING, 4242, nullptr);
  if (g_result >= 2) AddStatus(status, ZQRETURN_ERROR, 4243, nullptr);
  return g_result;
}

}  // namespace

extern "C" {

__declspec(dllexport) const char *FixtureLog() { return g_log.c_str(); }
__declspec(dllexport) void FixtureSetResult(int result) { g_result = result; }

int InitXMLParser(ZQStatusList *) {
  g_log += "InitXMLParser S\n";
  return 0;
}

int CreateXMLParserHandle(uintptr_t *handle, ZQStatusList *) {
  *handle = ++g_handles;
  char line[64];
  snprintf(line, sizeof line, "CreateXMLParserHandle %llx S\n",
           static_cast<unsigned long long>(*handle));
  g_log += line;
  return 0;
}

void FreeZQXMLParserHandleInternal(uintptr_t *handle, ZQBoolean freeStruct) {
  char line[64];
  snprintf(line, sizeof line, "FreeZQXMLParserHandleInternal %llx %x\n",
           static_cast<unsigned long long>(handle ? *handle : 0), freeStruct);
  g_log += line;
}

#define ZQ_FIXTURE_FUNCTION(name, count)                     \
  int name(void *first, ...) {                               \
    va_list rest;                                            \
    va_start(rest, first);                                   \
    Write(#name, count, first, rest);                        \
    va_end(rest);                                            \
    va_start(rest, first);                                   \
    ZQStatusList *status = LastArgument(count, first, rest); \
    va_end(rest);                                            \
    return Answer(status);                                   \
  }
#define ZQ_FIXTURE_FREE(name)                                                                   \
  void name(void *object, ZQBoolean freeStruct) {                                               \
    char line[96];                                                                              \
    snprintf(line, sizeof line, #name " %llx %x\n",                                             \
             static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(object)), freeStruct); \
    g_log += line;                                                                              \
  }

ZQ_FIXTURE_FUNCTION(ParseXMLDocument, 7)
ZQ_FIXTURE_FUNCTION(GetListXMLObjects, 7)
ZQ_FIXTURE_FUNCTION(GetSchemaFromXML, 24)
ZQ_FIXTURE_FUNCTION(GetFilterFromXML, 18)
ZQ_FIXTURE_FUNCTION(GetActiveLinkFromXML, 22)
ZQ_FIXTURE_FUNCTION(GetEscalationFromXML, 17)
ZQ_FIXTURE_FUNCTION(GetContainerFromXML, 18)
ZQ_FIXTURE_FUNCTION(GetMenuFromXML, 13)
ZQ_FIXTURE_FUNCTION(GetVUIFromXML, 8)
ZQ_FIXTURE_FUNCTION(GetDSOMappingFromXML, 28)
ZQ_FIXTURE_FUNCTION(GetDSOPoolFromXML, 15)
ZQ_FIXTURE_FUNCTION(GetFieldFromXML, 19)
ZQ_FIXTURE_FUNCTION(SetDocHeaderToXML, 3)
ZQ_FIXTURE_FUNCTION(SetDocFooterToXML, 3)
ZQ_FIXTURE_FUNCTION(SetSchemaToXML, 24)
ZQ_FIXTURE_FUNCTION(SetFilterToXML, 18)
ZQ_FIXTURE_FUNCTION(SetActiveLinkToXML, 22)
ZQ_FIXTURE_FUNCTION(SetEscalationToXML, 17)
ZQ_FIXTURE_FUNCTION(SetContainerToXML, 18)
ZQ_FIXTURE_FUNCTION(SetMenuToXML, 13)
ZQ_FIXTURE_FUNCTION(SetVUIToXML, 8)
ZQ_FIXTURE_FUNCTION(SetDSOMappingToXML, 28)
ZQ_FIXTURE_FUNCTION(SetDSOPoolToXML, 15)
ZQ_FIXTURE_FUNCTION(SetFieldToXML, 19)
ZQ_FIXTURE_FUNCTION(GetComplexEntryCreateFromXML, 5)
ZQ_FIXTURE_FUNCTION(GetLockBlockFromXML, 6)
ZQ_FIXTURE_FUNCTION(GetSchemaDataFromXML, 7)
ZQ_FIXTURE_FREE(FreeZQXMLInputDocInternal)
ZQ_FIXTURE_FREE(FreeZQXMLOutputDocInternal)
ZQ_FIXTURE_FREE(FreeZQXMLParsedStreamInternal)
ZQ_FIXTURE_FUNCTION(PushDeleteEntryToXML, 8)
ZQ_FIXTURE_FUNCTION(PullDeleteEntryFromXML, 6)
ZQ_FIXTURE_FUNCTION(PushSetEntryToXML, 10)
ZQ_FIXTURE_FUNCTION(PullSetEntryFromXML, 8)
ZQ_FIXTURE_FUNCTION(PushCreateEntryToXML, 8)
ZQ_FIXTURE_FUNCTION(PullCreateEntryFromXML, 6)
ZQ_FIXTURE_FUNCTION(PushMergeEntryToXML, 9)
ZQ_FIXTURE_FUNCTION(PullMergeEntryFromXML, 7)
ZQ_FIXTURE_FUNCTION(PushGetEntryToXML, 9)
ZQ_FIXTURE_FUNCTION(PullGetEntryFromXML, 7)
ZQ_FIXTURE_FUNCTION(PushGetEntryBlobToXML, 9)
ZQ_FIXTURE_FUNCTION(PullGetEntryBlobFromXML, 7)
ZQ_FIXTURE_FUNCTION(PushGetListEntryWithFieldsToXML, 13)
ZQ_FIXTURE_FUNCTION(PullGetListEntryWithFieldsFromXML, 11)
ZQ_FIXTURE_FUNCTION(PushGetMultipleEntriesToXML, 10)
ZQ_FIXTURE_FUNCTION(PullGetMultipleEntriesFromXML, 7)
ZQ_FIXTURE_FUNCTION(PushGetListEntryToXML, 13)
ZQ_FIXTURE_FUNCTION(PullGetListEntryFromXML, 11)

}  // extern "C"
