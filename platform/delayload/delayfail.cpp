// The hook the delay-load helper calls when a delayed DLL does not load or
// lacks a function. Without it the helper raises an exception that ends
// the program; with it the call fails the way the DLL's functions report a
// failure, with the loader's error as the last error.
#include <windows.h>

#include <delayimp.h>

#include <cstring>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// Stands for a function that answers FALSE, NULL or a count of zero.
template <DWORD error>
UINT_PTR WINAPI FailZero()
{
  SetLastError(error);
  return 0;
}

// Stands for a function that answers a Win32 error code.
template <DWORD error>
UINT_PTR WINAPI FailError()
{
  SetLastError(error);
  return error;
}

template <DWORD error>
FARPROC Failure(const char* dll)
{
  // The network functions answer an error code, every other delayed DLL's
  // functions zero.
  return reinterpret_cast<FARPROC>(_stricmp(dll, "mpr.dll") == 0 ? FailError<error> : FailZero<error>);
}

FARPROC WINAPI OnDelayFailure(unsigned notify, PDelayLoadInfo info)
{
  // The helper goes on only with a module: this image, which exports none
  // of the system's functions, so each of the DLL's functions comes back
  // here as not found.
  if (notify == dliFailLoadLib)
    return reinterpret_cast<FARPROC>(&__ImageBase);
  if (notify != dliFailGetProc)
    return nullptr;
  if (info->hmodCur == reinterpret_cast<HMODULE>(&__ImageBase))
    return Failure<ERROR_MOD_NOT_FOUND>(info->szDll);
  return Failure<ERROR_PROC_NOT_FOUND>(info->szDll);
}

}  // namespace

// Declared extern "C" by delayimp.h.
PfnDliHook __pfnDliFailureHook2 = OnDelayFailure;
