// The DDE client through which workflow sends execute, poke and request
// transactions to other programs, starting the server program when it is
// not running. One process-wide DDEML instance, used from the UI thread.
#pragma once

#include <windows.h>
#include <ddeml.h>

#include "genstr.h"
#include "zcmnapi.h"

enum { OS_DDE_EXECUTE = 1, OS_DDE_POKE = 2, OS_DDE_REQUEST = 3 };

ZCMN_API unsigned char OSDDEInit(unsigned long flags, PFNCALLBACK callback,
                                 const CGNString& serviceName, long& instanceId);
ZCMN_API unsigned char OSDDEUnInit();
// The process's client-only instance, started on the first call; 1 when
// one runs. Every part of a program that only sends uses this one.
ZCMN_API unsigned char OSDDEStartClient();
ZCMN_API unsigned char OSDDESupported();
// 1 when a transaction was attempted (its failure is then described in
// result), 0 when none could be; result holds a request's reply text.
// pbDone, when given, tells whether the transaction was answered.
ZCMN_API unsigned char OSDDESend(const CGNString& service, const CGNString& topic,
                                 const CGNString& item, unsigned long action,
                                 const CGNString& pathToProgram, const CGNString& command,
                                 unsigned long startWaitSeconds, unsigned long timeoutSeconds,
                                 CGNString& result, bool* pbDone = nullptr);
