// Test helper: plays the user client writing its workflow log. Usage:
//   zqlogwriter <path> <lines> <interval ms> <text>
// Opens (creates) the log for writing, allowing other readers but no other
// writers, and appends "<text> <n>\r\n" for n = 1..lines, one per interval,
// keeping the file open until it ends.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  HANDLE f = CreateFileA(argv[1], FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (f == INVALID_HANDLE_VALUE) return 1;
  int lines = atoi(argv[2]), interval = atoi(argv[3]);
  for (int n = 1; n <= lines; ++n) {
    char line[512];
    int len = snprintf(line, sizeof line, "%s %d\r\n", argv[4], n);
    DWORD put = 0;
    if (!WriteFile(f, line, DWORD(len), &put, nullptr)) return 1;
    Sleep(DWORD(interval));
  }
  CloseHandle(f);
  return 0;
}
