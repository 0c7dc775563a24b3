// The main of a test program built from several test files. With
// --zq_source=NAME it runs only the tests written in the file NAME, so that
// ctest runs and reports each file on its own, as if it were its own program;
// without it, every test (--gtest_filter as usual).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string BaseName(const char *path) {
  const char *slash = strrchr(path, '/'), *back = strrchr(path, '\\');
  const char *base = slash > back ? slash : back;
  return base ? base + 1 : path;
}

// The filter that names every test of the file, or "" when it has none.
std::string FileFilter(const std::string &file) {
  std::string filter;
  const testing::UnitTest &all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite &suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const testing::TestInfo &test = *suite.GetTestInfo(j);
      if (BaseName(test.file()) == file)
        filter += std::string(filter.empty() ? "" : ":") + suite.name() + "." + test.name();
    }
  }
  return filter;
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  static const char kSource[] = "--zq_source=";
  for (int i = 1; i < argc; ++i) {
    if (strncmp(argv[i], kSource, sizeof kSource - 1) != 0)
      continue;
    std::string file = argv[i] + sizeof kSource - 1;
    std::string filter = FileFilter(file);
    if (filter.empty()) {
      fprintf(stderr, "no tests in %s\n", file.c_str());
      return 1;
    }
    GTEST_FLAG_SET(filter, filter);
  }
  return RUN_ALL_TESTS();
}
