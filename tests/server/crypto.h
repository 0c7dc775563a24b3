// The test server's encryption mode (--encryption required|offered). It
// answers the key exchange itself: procedure 97 with its security policy
// (1 required, 0 offered), its public key and its algorithms; 95 with a
// server random and a session id; 96 by unwrapping the pre-key, deriving
// the session keys as a client does and proving them with the session id
// encrypted under the reply key. A script line of its own for 95, 96 or 97
// takes precedence, so that a test can refuse or spoil the exchange.
//
// A call whose procedure has bit 0x8000 set carries an encrypted envelope:
// its body is decrypted with the session's request key and the inner call
// is answered like any call of that procedure; whatever the answer sends
// with svc_sendreply is coded, encrypted with the reply key and sent as the
// reply envelope (the server links with --wrap=svc_sendreply for that). An
// envelope of an unknown session, or one that does not decrypt, is refused
// with the authentication error "rejected credentials". The call log shows
// the envelope as it travelled (procedure | 0x8000, encrypted bytes).
//
// With encryption required, a plain call of any other procedure is refused
// with the authentication error "too weak".
#pragma once

#include <rpc/rpc.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

class Script;

// "required" or "offered"; false for anything else.
bool SetEncryptionStance(const std::string &stance);

// How the server answers a call in the clear.
using Responder = void (*)(svc_req *rq, SVCXPRT *xprt, const std::vector<uint8_t> &args);

// True when the encryption mode answered the call (args: its argument
// bytes); false leaves it to the server's ordinary answer. version is the
// protocol the server speaks (the control parts' form follows it).
bool ServeEncryption(svc_req *rq, SVCXPRT *xprt, const std::vector<uint8_t> &args,
                     unsigned version, const Script &script, Responder answer);

}  // namespace testserver
