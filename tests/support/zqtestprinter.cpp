// Installs or removes the suite's test printer in the Wine prefix it runs
// in: "zqtestprinter install" (nothing to do when it is there) or
// "zqtestprinter remove". tools/testprinter.sh runs it.
#include <cstdio>
#include <cstring>

#include "testprinter.h"

int main(int argc, char** argv)
{
  if (argc == 2 && strcmp(argv[1], "install") == 0) {
    if (testprinter::Install())
      return 0;
    fprintf(stderr, "zqtestprinter: the test printer could not be installed (error %lu)\n", GetLastError());
    return 1;
  }
  if (argc == 2 && strcmp(argv[1], "remove") == 0) {
    testprinter::Remove();
    return testprinter::IsInstalled() ? 1 : 0;
  }
  fprintf(stderr, "usage: zqtestprinter install|remove\n");
  return 2;
}
