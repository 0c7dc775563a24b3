// Locks, thread-local slots, host lookup and clock: each a wrapper of one
// Win32, Winsock or run-time library call.
#include "utlsys.h"

#include <sys/timeb.h>

extern "C" {

void UtlInitCriticalSection(CRITICAL_SECTION* lock) { InitializeCriticalSection(lock); }
void UtlEnterCriticalSection(CRITICAL_SECTION* lock) { EnterCriticalSection(lock); }
void UtlLeaveCriticalSection(CRITICAL_SECTION* lock) { LeaveCriticalSection(lock); }
void UtlDeleteCriticalSection(CRITICAL_SECTION* lock) { DeleteCriticalSection(lock); }

unsigned long UtlTlsAlloc(unsigned long* index) {
  const DWORD slot = TlsAlloc();
  if (index) *index = slot;
  return slot;
}

void* UtlTlsGetValue(unsigned long index) { return TlsGetValue(index); }
int UtlTlsSetValue(unsigned long index, void* value) { return TlsSetValue(index, value) ? 1 : 0; }
int UtlTlsFree(unsigned long index) { return TlsFree(index) ? 1 : 0; }

struct hostent* UtlGetHostByName(const char* name, struct hostent* result, char*, int, int* error) {
  struct hostent* found = name && result ? gethostbyname(name) : nullptr;
  if (!found) {
    if (error) *error = WSAGetLastError();
    return nullptr;
  }
  *result = *found;
  return result;
}

struct tm* UtlLocalTime(const int* time, struct tm* result) {
  if (!time || !result) return nullptr;
  // Into the caller's record only: callers may still hold the run time's
  // shared result of localtime().
  const time_t t = *time;
  return localtime_s(result, &t) == 0 ? result : nullptr;
}

int UtlGetTimeOfDay(struct UtlTimeOfDay* now) {
  struct __timeb64 tb;
  _ftime64(&tb);
  const int micro = int(tb.millitm) * 1000;
  if (now) {
    now->seconds = int(tb.time);
    now->microseconds = micro;
  }
  return micro;
}

struct hostent* UtlGetHostByAddr(const char* address, int length, int type) {
  return address ? gethostbyaddr(address, length, type) : nullptr;
}

}  // extern "C"
