// zqprograms.h: the server's RPC programs. The main program serves every
// call class; the fast and list classes have programs of their own, and a
// caller or the environment may name a private program instead.
#pragma once

#include <stdint.h>

constexpr uint32_t kMainProgram = 390600;
constexpr uint32_t kFastProgram = 390620;
constexpr uint32_t kListProgram = 390635;
// The list programs 390635-390669 each keep a cache id of their own.
constexpr uint32_t kFirstListProgram = kListProgram;
constexpr uint32_t kLastListProgram = 390669;
// The environment may also name this older program.
constexpr uint32_t kOldMainProgram = 390603;

// True for the programs a caller may pin a server to (0: none).
constexpr bool IsAllowedServerProgram(uint32_t program) {
  return program == 0 || program == kMainProgram ||
         (program >= 390619 && program <= kLastListProgram) ||
         (program >= 390680 && program <= 390694);
}

// The programs the environment may name: the caller's, and the older one.
constexpr bool IsEnvironmentProgram(long long program) {
  return program == kOldMainProgram ||
         (program >= 0 && program <= UINT32_MAX && IsAllowedServerProgram(uint32_t(program)));
}

enum ZQCallClass { kMainClass = 0, kFastClass = 1, kListClass = 2 };
