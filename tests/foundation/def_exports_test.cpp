#include <windows.h>

#include <gtest/gtest.h>

// The loader resolves the fixture's exports by the ordinals of its .def, and
// an ordinal-only export has no name to find.
TEST(DefExports, OrdinalsAndNamesFollowTheDef) {
  HMODULE dll = LoadLibraryA("zqfixture.dll");
  ASSERT_NE(dll, nullptr) << GetLastError();
  using Add = int (*)(int, int);
  using Version = int (*)();
  auto byName = reinterpret_cast<Add>(GetProcAddress(dll, "FixtureAdd"));
  auto byOrdinal = reinterpret_cast<Add>(GetProcAddress(dll, MAKEINTRESOURCEA(7)));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName, byOrdinal);
  EXPECT_EQ(byName(2, 3), 5);
  auto mul = reinterpret_cast<Add>(GetProcAddress(dll, MAKEINTRESOURCEA(9)));
  ASSERT_NE(mul, nullptr);
  EXPECT_EQ(mul(6, 7), 42);
  auto version = reinterpret_cast<Version>(GetProcAddress(dll, MAKEINTRESOURCEA(12)));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version(), 63);
  EXPECT_EQ(GetProcAddress(dll, "FixtureVersion"), nullptr);
  EXPECT_EQ(GetProcAddress(dll, MAKEINTRESOURCEA(8)), nullptr);
  FreeLibrary(dll);
}
