// Calls into delay-loaded DLLs: the system's DLL loads on the first call
// and its functions work; a DLL that does not load, or lacks the function,
// fails the call in the DLL's own way with the loader's error instead of
// ending the program.
#include <windows.h>

#include <wincrypt.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

extern "C" BOOL WINAPI ZqMissingCall(int);      // in zqmissing.dll, which does not exist
extern "C" DWORD WINAPI ZqMissingNetCall(void);  // not in mpr.dll

namespace {

TEST(DelayLoad, SystemDllLoadsOnFirstCallAndWorks)
{
  ASSERT_EQ(nullptr, GetModuleHandleA("crypt32.dll")) << "loaded before its first call";
  const char secret[] = "kept password";
  DATA_BLOB in{sizeof secret, reinterpret_cast<BYTE*>(const_cast<char*>(secret))}, sealed{}, opened{};
  ASSERT_TRUE(CryptProtectData(&in, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed));
  EXPECT_NE(nullptr, GetModuleHandleA("crypt32.dll"));
  ASSERT_TRUE(CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &opened));
  EXPECT_EQ(std::string(secret, sizeof secret), std::string(reinterpret_cast<char*>(opened.pbData), opened.cbData));
  LocalFree(sealed.pbData);
  LocalFree(opened.pbData);
}

TEST(DelayLoad, MissingDllOrFunctionFailsTheCall)
{
  // Twice each: the first call goes through the loader, the second
  // straight to what the first left in the import table.
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    SetLastError(0);
    EXPECT_FALSE(ZqMissingCall(1));
    EXPECT_EQ(DWORD(ERROR_MOD_NOT_FOUND), GetLastError());
    // The network DLL's functions answer an error code.
    SetLastError(0);
    EXPECT_EQ(DWORD(ERROR_PROC_NOT_FOUND), ZqMissingNetCall());
    EXPECT_EQ(DWORD(ERROR_PROC_NOT_FOUND), GetLastError());
  }
}

}  // namespace
