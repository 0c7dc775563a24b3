// Locks, thread-local slots, host lookup and clock of zqutl63: thin wrappers
// that keep the client API free of direct system calls.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <ctime>

#ifdef __cplusplus
extern "C" {
#endif

// Seconds since 1970 UTC and microseconds within the second.
struct UtlTimeOfDay {
  int seconds;
  int microseconds;
};

void UtlInitCriticalSection(CRITICAL_SECTION* lock);
void UtlEnterCriticalSection(CRITICAL_SECTION* lock);
void UtlLeaveCriticalSection(CRITICAL_SECTION* lock);
void UtlDeleteCriticalSection(CRITICAL_SECTION* lock);
// 0xFFFFFFFF (in the variable too) when no slot is free.
unsigned long UtlTlsAlloc(unsigned long* index);
void* UtlTlsGetValue(unsigned long index);
int UtlTlsSetValue(unsigned long index, void* value);
int UtlTlsFree(unsigned long index);
// The lists in the result still point into the resolver's per-thread
// storage: copy them before this thread resolves again.
struct hostent* UtlGetHostByName(const char* name, struct hostent* result, char* buffer, int bufferLength,
                                 int* error);
struct tm* UtlLocalTime(const int* time, struct tm* result);
int UtlGetTimeOfDay(struct UtlTimeOfDay* now);
struct hostent* UtlGetHostByAddr(const char* address, int length, int type);

#ifdef __cplusplus
}
#endif
