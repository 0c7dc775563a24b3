// The current code set of one build of the multibyte library and the policy
// that says how that build differs from the other. Each DLL that carries the
// library has its own copy of the state; the policy is fixed when the sources
// are compiled (MB_API_BUILD selects the API utility library's behaviour).
#pragma once

#include "mbcodeset.h"

namespace mb {

struct Policy {
  NameRules names;
  // Start-up: derive the code set from the Windows locale table (and probe the
  // time-zone registry key) or from the user's primary language alone.
  bool initFromLocaleTable;
  // InitMbutilExt marks the library initialised, so its code set is kept.
  bool initExtMarksInitialised;
  // Final byte of the escape that ends a JIS two-byte run: 'B' or 'J'.
  char jisReturn;
  // An invalid pair also ends a JIS two-byte run before it is copied.
  bool jisEndRunBeforeInvalidPair;
  // mbstrncpy fills with NUL from a cut inside a character up to n bytes.
  bool zeroFillCut;
  // mbstricmp/mbstrnicmp use the run-time library outside multibyte mode.
  bool runtimeCaseCompare;
  // mbstrtok skips one leading delimiter, NULs only one byte and gives empty
  // tokens between adjacent delimiters.
  bool literalStrtok;
  // mbfgets with file code set 0 is plain fgets.
  bool fgetsPlainForCodeSet0;
  // SetCodePage names the ANSI code page; AccumulateAsciiForStr converts from it.
  bool ansiCodePageNames;
  // MaxStringLengthOnWinAndUnix measures only Shift-JIS.
  bool maxLengthSjisOnly;
};

extern const Policy kPolicy;

struct State {
  int codeSet = 0;
  bool multiByte = false;
  bool japanese = false;
  bool initialised = false;
  bool timeZoneKeyStyle = false;
  char* tokenPosition = nullptr;
};

State& CurrentState();
// Runs InitMbutil once when the library is not yet initialised.
State& Ready();
inline int Current() { return Ready().codeSet; }
inline bool MultiByteMode() { return Ready().multiByte; }

}  // namespace mb
