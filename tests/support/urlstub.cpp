// The tests' stand-in for the browser and for the programs files open
// with: the suite's Wine prefix names it as the open command of web and
// mail links (and of the file types a test registers), and it appends the
// arguments after its first, the log file, as one line to that file.
// Nothing opens, and a test reads back exactly what the shell was asked
// to open.
// Arguments: the log file, then what to log (joined by single blanks).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string line;
  for (int i = 2; i < argc; ++i) {
    if (i > 2) line += ' ';
    line += argv[i];
  }
  FILE* log = fopen(argv[1], "ab");
  if (!log) return 1;
  fprintf(log, "%s\n", line.c_str());
  return fclose(log) == 0 ? 0 : 1;
}
