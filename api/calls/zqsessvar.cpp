// Session variables: the numbered settings a client tunes after
// ZQInitialization (time-outs, response size, fixed program, the words
// every request carries, a few flags) and reads back, directly or through
// the configuration calls, which accept fewer numbers and report the others.
// Settings take effect with the session's next call. The variable calls take
// no lock: callers set variables before they start calls from several
// threads. The configuration calls are recorded.
#include <cstring>

#include "zqcallbase.h"
#include "zqheap.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqsessn.h"
#include "zqstatus.h"

namespace zqsessvar {

constexpr size_t kClientAddressLimit = sizeof(ApiSession::clientAddress) - 1;

enum class Access { kNone, kReadOnly, kReadWrite };

struct Variable {
  int number;
  uint32_t type;
  Access access;
};

const Variable kVariables[] = {
    {ZQSESSION_RESPONSE_SIZE, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_NORMAL_TIMEOUT, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_LONG_TIMEOUT, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_EXTRA_LONG_TIMEOUT, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_FIXED_PROGRAM, ZQDATA_TYPE_ULONG, Access::kReadWrite},
    {ZQSESSION_CALLER_CONNECTION, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_CLIENT_TYPE, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_CLIENT_WORD, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_REQUEST_FLAG, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_COMMAND_LOG, ZQDATA_TYPE_CHAR, Access::kReadOnly},
    {ZQSESSION_RESULT_LOG, ZQDATA_TYPE_CHAR, Access::kReadOnly},
    {ZQSESSION_FLAG_1955, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_LAST_MATCH_COUNT, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_LAST_ENTRY_ID, ZQDATA_TYPE_CHAR, Access::kReadOnly},
    {ZQSESSION_FIXED_PROGRAM_FLAG, ZQDATA_TYPE_INTEGER, Access::kReadWrite},
    {ZQSESSION_VALUE_1959, ZQDATA_TYPE_ULONG, Access::kReadWrite},
    {ZQSESSION_CLIENT_ADDRESS, ZQDATA_TYPE_CHAR, Access::kReadWrite},
};

const Variable *Find(int number) {
  for (const Variable &v : kVariables)
    if (v.number == number) return &v;
  return nullptr;
}

// The numbers the configuration calls accept.
bool Configurable(int number, bool reading) {
  return (number >= 1 && number <= (reading ? 11 : 9)) || number == ZQSESSION_CLIENT_ADDRESS;
}

void SetClientAddress(ApiSession &session, const char *text) {
  size_t n = text ? strnlen(text, kClientAddressLimit) : 0;
  memcpy(session.clientAddress, text ? text : "", n);
  session.clientAddress[n] = '\0';
}

// 0, or 2 (nothing changed) for a number that cannot be set or a value of
// the wrong type.
int Set(ApiSession &session, int number, const ZQValueStruct *value) {
  const Variable *v = Find(number);
  if (!v || v->access != Access::kReadWrite || !value || value->dataType != v->type)
    return ZQRETURN_ERROR;
  int32_t i = value->u.intVal;
  switch (number) {
    case ZQSESSION_RESPONSE_SIZE: session.responseSize = i; break;
    case ZQSESSION_NORMAL_TIMEOUT: session.normalTimeout = i; break;
    case ZQSESSION_LONG_TIMEOUT: session.longTimeout = i; break;
    case ZQSESSION_EXTRA_LONG_TIMEOUT: session.extraLongTimeout = i; break;
    case ZQSESSION_FIXED_PROGRAM: session.fixedProgram = value->u.ulongVal; break;
    case ZQSESSION_CALLER_CONNECTION: session.callerManagedConnection = static_cast<uint8_t>(i); break;
    case ZQSESSION_CLIENT_TYPE: session.clientType = i; break;
    case ZQSESSION_CLIENT_WORD: session.variable8 = i; break;
    case ZQSESSION_REQUEST_FLAG:
      if (i != 0 && i != 1) return ZQRETURN_ERROR;
      session.variable9 = static_cast<uint8_t>(i);
      break;
    case ZQSESSION_FLAG_1955: session.flag1955 = static_cast<uint8_t>(i); break;
    case ZQSESSION_LAST_MATCH_COUNT: session.lastMatchCount = i; break;
    case ZQSESSION_FIXED_PROGRAM_FLAG: session.fixedProgramFlag = i; break;
    case ZQSESSION_VALUE_1959: session.variable1959 = value->u.ulongVal; break;
    case ZQSESSION_CLIENT_ADDRESS: SetClientAddress(session, value->u.charVal); break;
  }
  return ZQRETURN_OK;
}

// A text value of a copy on the library's heap; 154 as an error when the
// copy cannot be made.
int Text(const char *text, ZQValueStruct *value, ZQStatusList *status) {
  value->dataType = ZQDATA_TYPE_CHAR;
  value->u.charVal = ZQStrDup(text);
  if (value->u.charVal) return ZQRETURN_OK;
  value->dataType = ZQDATA_TYPE_NULL;
  return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
}

int Get(const ApiSession &session, int number, ZQValueStruct *value, ZQStatusList *status) {
  const Variable *v = Find(number);
  if (!v || !value) return ZQRETURN_ERROR;
  ZQValueStruct out{};
  out.dataType = v->type;
  switch (number) {
    case ZQSESSION_RESPONSE_SIZE: out.u.intVal = session.responseSize; break;
    case ZQSESSION_NORMAL_TIMEOUT: out.u.intVal = session.normalTimeout; break;
    case ZQSESSION_LONG_TIMEOUT: out.u.intVal = session.longTimeout; break;
    case ZQSESSION_EXTRA_LONG_TIMEOUT: out.u.intVal = session.extraLongTimeout; break;
    case ZQSESSION_FIXED_PROGRAM: out.u.ulongVal = session.fixedProgram; break;
    case ZQSESSION_CALLER_CONNECTION: out.u.intVal = session.callerManagedConnection; break;
    case ZQSESSION_CLIENT_TYPE: out.u.intVal = session.clientType; break;
    case ZQSESSION_CLIENT_WORD: out.u.intVal = session.variable8; break;
    case ZQSESSION_REQUEST_FLAG: out.u.intVal = session.variable9; break;
    // The names of the open recording files, else empty texts.
    case ZQSESSION_COMMAND_LOG: return Text(session.commandLogName ? session.commandLogName : "", value, status);
    case ZQSESSION_RESULT_LOG: return Text(session.resultLogName ? session.resultLogName : "", value, status);
    case ZQSESSION_FLAG_1955: out.u.intVal = session.flag1955; break;
    case ZQSESSION_LAST_MATCH_COUNT: out.u.intVal = session.lastMatchCount; break;
    case ZQSESSION_LAST_ENTRY_ID: return Text(session.lastEntryId, value, status);
    case ZQSESSION_FIXED_PROGRAM_FLAG: out.u.intVal = session.fixedProgramFlag; break;
    case ZQSESSION_VALUE_1959: out.u.ulongVal = session.variable1959; break;
    case ZQSESSION_CLIENT_ADDRESS: return Text(session.clientAddress, value, status);
  }
  *value = out;
  return ZQRETURN_OK;
}

int RefuseVariable(int variable, ZQStatusList *status) {
  AddStatusNumber(status, ZQRETURN_ERROR, ZQERR_BAD_CONFIGURATION_VARIABLE,
                  static_cast<uint32_t>(variable));
  return ZQRETURN_ERROR;
}

}  // namespace zqsessvar

extern "C" int ZQSetSessionVariable(ZQControlStruct *control, int variable,
                                    const ZQValueStruct *value, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  return zqsessvar::Set(call.session(), variable, value);
}

extern "C" int ZQGetSessionVariable(ZQControlStruct *control, int variable, ZQValueStruct *value,
                                    ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  return zqsessvar::Get(call.session(), variable, value, status);
}

extern "C" int ZQSetSessionConfiguration(ZQControlStruct *control, int variable,
                                         const ZQValueStruct *value, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!zqsessvar::Configurable(variable, false)) return zqsessvar::RefuseVariable(variable, status);
  call.Record([&] { RecordSetSessionConfigurationCall(variable, value); });
  return call.Return(zqsessvar::Set(call.session(), variable, value));
}

extern "C" int ZQGetSessionConfiguration(ZQControlStruct *control, int variable,
                                         ZQValueStruct *value, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!zqsessvar::Configurable(variable, true)) return zqsessvar::RefuseVariable(variable, status);
  call.Record([&] { RecordGetSessionConfigurationCall(variable); },
              [&] { if (value) PrintZQValueStruct("", value); });
  return call.Return(zqsessvar::Get(call.session(), variable, value, status));
}
