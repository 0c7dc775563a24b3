// The Windows user who runs the program: the security identifier of the
// process's user, as binary and as text, and the logon name.
#pragma once

#include <windows.h>

#include "afxstr.h"
#include "zwutlapi.h"

// The identifier stays valid for the life of the process (the library
// keeps the last one read); 0 on failure.
ZWUTL_API int ClientGetBinarySid(void** sid);
// "S-1-..." into buffer; length in: its size, out: the characters written,
// or the size needed (with ERROR_INSUFFICIENT_BUFFER) when too small.
ZWUTL_API int ClientGetTextSid(char* buffer, DWORD* length);
ZWUTL_API CString ClientGetOSUserName();
