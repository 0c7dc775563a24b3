// Processor and Windows version names, and the memory figures the
// definition caches use to decide when to shed entries.
#pragma once

#include <cstdint>

#include "genstr.h"
#include "zcmnapi.h"

class ZCMN_API OSInfo {
 public:
  static void GetHardware(CGNString& name);
  static void GetOS(CGNString& name);
  static unsigned char OSisWin95();
  static unsigned char OSisWin32s();
  static unsigned char OSisWin2000();
  static unsigned char OSisWinXP();
};

struct OSMemoryStatus {
  uint32_t length;  // set by the caller to 16
  uint32_t memoryLoad;
  uint32_t totalPageFile;
  uint32_t availPageFile;
};

ZCMN_API void OSGetMemoryStatus(OSMemoryStatus& status);
ZCMN_API long OSUtilPercentMemoryUsed();
