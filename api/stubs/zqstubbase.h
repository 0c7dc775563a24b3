// zqstubbase.h: what every client stub does. The stub takes its reply
// record from the session (its slot, made with the reply's size on first
// use), clears it, sends the request and returns the record, or null when
// no record could be had or the call failed. Procedures 95 to 97 set up or
// ask about encryption and always go out plainly; every other procedure
// goes through CallRpcProcedure, which encrypts when the login wants it.
//
//   void *CallGetEntryV11(void *request, CLIENT *client) {
//     return SendStub(kProcGetEntry, 11, xdr_GetEntryRequest, request,
//                     xdr_GetEntryResult, client);
//   }
#pragma once

#include <rpc/rpc.h>
#include <stddef.h>
#include <stdint.h>

void *SendStubCall(uint32_t procedure, int version, size_t replySize, xdrproc_t requestCoder,
                   void *request, xdrproc_t replyCoder, CLIENT *client);

template <typename Request, typename Reply>
void *SendStub(uint32_t procedure, int version, bool_t (*requestCoder)(XDR *, Request *),
               void *request, bool_t (*replyCoder)(XDR *, Reply *), CLIENT *client) {
  return SendStubCall(procedure, version, sizeof(Reply), reinterpret_cast<xdrproc_t>(requestCoder),
                      request, reinterpret_cast<xdrproc_t>(replyCoder), client);
}

// Releases what decoding put inside a reply record.
void ReleaseReply(xdrproc_t coder, void *reply);
