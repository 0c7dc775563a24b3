// zqproctable.h: the server's procedures by number, the protocol versions
// that have them, and the table of client stubs: one stub per procedure and
// version, each with the slot of its reply record in the session's result
// buffers. Stub files publish their stubs as a ZQStubTable that the table
// in zqproctable.cpp lists.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "zqstub.h"
#include "zqtypes.h"

struct ZQStubTable {
  const ZQClientStub *entries;
  size_t count;
};

// True when the server's protocol version has the procedure.
bool ProcedureExistsInVersion(uint32_t procedure, int version);

// The slot of the reply record of a procedure's stub for a version; -1 for
// a procedure or version that does not exist.
int StubSlot(uint32_t procedure, int version);

// The stub of a procedure for a version; null when none is built.
ZQClientStub FindStub(uint32_t procedure, int version);
// The procedure and version a stub serves; false for an unknown stub.
bool DescribeStub(ZQClientStub stub, uint32_t *procedure, int *version);

// The server's status list inside a reply record that the stub returned,
// in that stub's own layout; null for a stub whose reply has none or for
// anything that is no stub of the table.
ZQStatusList *GetResultStatusList(ZQClientStub stub, void *result);
