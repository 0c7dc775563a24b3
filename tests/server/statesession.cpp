// What a stateful server answers of the calls every API session makes
// around its entry calls, so that a session works against it without a
// script: the encryption information of the key exchange (97:
// item 133, security policy 2, no encryption) and the logout (47). Other
// items asked for are left out of the reply. A script line for the
// procedure answers instead. Server information is stateserverinfo.cpp's.
#include "state.h"
#include "zqxdrnames.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {

bool Info(Request &r, uint32_t code, const ZQValueStruct &value, State::Answer *a) {
  ZQUnsignedIntList *asked = r.Take(xdr_ZQUnsignedIntList);
  if (!asked) return false;
  std::vector<ZQFieldValueStruct> items;
  for (uint32_t i = 0; i < asked->numItems; i++)
    if (asked->items[i] == code) items.push_back({code, value});
  // A server information item has the layout of a field value.
  ZQFieldValueList list{static_cast<uint32_t>(items.size()), items.empty() ? nullptr : items.data()};
  Bytes part = Code(xdr_ZQFieldValueList, list);
  Append(&part, StatusBytes({}));
  a->parts.push_back(std::move(part));
  return true;
}

}  // namespace

bool State::GetEncryptionInfo(Request &r, const ZQControlPart &, Answer *a) {
  ZQValueStruct policy{};
  policy.dataType = ZQDATA_TYPE_INTEGER;
  policy.u.intVal = 2;
  return Info(r, 133, policy, a);
}

bool State::Logout(Request &, const ZQControlPart &, Answer *a) {
  a->parts.push_back(StatusBytes({}));
  return true;
}

}  // namespace testserver
