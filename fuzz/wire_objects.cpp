// Replies of the definition, workflow, menu, view, support-file, container,
// SQL, user, administration, server-information, login and envelope
// procedures: the rows come from the client's own stub lists, so every
// reply coder a stub can return is here in the protocol its stub speaks.
// The first two bytes pick the row.
#include "wireharness.h"
#include "zqloginstubs.h"
#include "zqstubadmin.h"
#include "zqstubcontainer.h"
#include "zqstublocal.h"
#include "zqstubmenu.h"
#include "zqstubschema.h"
#include "zqstubsql.h"
#include "zqstubunsent.h"
#include "zqstubworkflow.h"

namespace {

// A coder's record is the type of its second parameter.
template <auto Code>
void Run(const uint8_t *data, size_t size) {
  fuzzwire::RoundTrip(Code, data, size);
}

struct Row {
  void (*run)(const uint8_t *, size_t);
  int protocol;
};

#define REPLY(name, procedure, version, Request, Reply) {&Run<xdr_##Reply>, version},
const Row kRows[] = {
    ZQ_SCHEMA_STUBS(REPLY) ZQ_FIELD_STUBS(REPLY) ZQ_MENU_STUBS(REPLY) ZQ_VUI_STUBS(REPLY)
    ZQ_SUPPORT_FILE_STUBS(REPLY) ZQ_CONTAINER_STUBS(REPLY) ZQ_FILTER_STUBS(REPLY)
    ZQ_ACTIVE_LINK_STUBS(REPLY) ZQ_ESCALATION_STUBS(REPLY) ZQ_SQL_STUBS(REPLY)
    ZQ_ADMIN_STUBS(REPLY) ZQ_LOCAL_STUBS(REPLY) ZQ_UNSENT_STUBS(REPLY) ZQ_LOGIN_STUBS(REPLY)};
#undef REPLY

}  // namespace

// The login stubs' rows name the sender; nothing here sends.
void *SendStubCall(const ZQStub &, ApiSession &, void *, CLIENT *) { abort(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  const Row &row = kRows[(data[0] << 8 | data[1]) % (sizeof kRows / sizeof kRows[0])];
  fuzzwire::State state(row.protocol);
  row.run(data + 2, size - 2);
  return 0;
}
