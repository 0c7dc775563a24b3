#include "winhandle.h"

#include <gtest/gtest.h>

// The owner closes its handle once, on reset or destruction, and a moved-from
// owner closes nothing.
TEST(UniqueHandle, ClosesExactlyOnce) {
  HANDLE raw = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(raw, nullptr);
  {
    zq::UniqueKernelHandle a(raw);
    zq::UniqueKernelHandle b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(SetEvent(b.get()));
  }
  SetLastError(0);
  EXPECT_FALSE(SetEvent(raw));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(UniqueHandle, RegistryKeyThroughOutParameter) {
  zq::UniqueHKey key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\ZQTest\\WinHandle", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, key.put(), nullptr),
            ERROR_SUCCESS);
  EXPECT_TRUE(key);
  key.reset();
  EXPECT_FALSE(key);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\ZQTest\\WinHandle"), ERROR_SUCCESS);
}

TEST(UniqueHandle, InvalidFileHandleIsEmpty) {
  zq::UniqueFileHandle f(CreateFileA("Z:\\no\\such\\file", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     0, nullptr));
  EXPECT_FALSE(f);
}
