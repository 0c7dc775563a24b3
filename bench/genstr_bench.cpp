// CGNString against std::string on 1 MB of text: append, find, split and
// the formatter. Both sides do the same work: the appended piece is a text
// read at run time, and std::string's side formats once into a buffer of the
// known size, as a caller that knows its text would, with the run-time
// printf that CGNString uses (C++'s snprintf here is MinGW's own, several
// times slower on a long %s). Prints min and median of five runs of each and
// the ratio CGNString / std::string (below 1 means CGNString is faster); the
// target is CGNString within twice std::string.
#include "genlist.h"
#include "genstr.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "benchrun.h"

namespace {

const size_t kSize = 1 << 20;

BenchReport g_report("genstr_bench");

void Report(const char* what, BenchRuns gn, BenchRuns std)
{
  printf("%-36s CGNString %8.3f %8.3f ms  std::string %8.3f %8.3f ms\n", what, gn.min, gn.median, std.min,
         std.median);
  g_report.Ratio(what, "std::string", gn, std, 2);
}

// Volatile sink so the work is not optimised away.
volatile size_t g_sink;

}  // namespace

int main()
{
  // As the client programs do at start-up: the user's code page.
  const char* locale = setlocale(LC_ALL, "");
  printf("locale %s\n", locale ? locale : "(none)");

  // 1 MB of comma-separated words of 3 to 11 letters.
  std::string text;
  text.reserve(kSize + 16);
  for (unsigned i = 0; text.size() < kSize; ++i) {
    text.append(3 + i % 9, char('a' + i % 26));
    text += ',';
  }
  // The piece is read at run time, as a caller's texts are: a literal the
  // compiler can see would let std::string's side append two constants
  // with no length to measure and no copy to call.
  const char* volatile pieceSource = "sixteen bytes ok";  // 16 bytes
  const char* piece = pieceSource;

  const BenchRuns stdAppend = TimeRuns([&] {
    std::string s;
    for (size_t n = 0; n < kSize; n += 16)
      s += piece;
    g_sink = s.size();
  });
  Report("append 16-byte pieces to 1 MB", TimeRuns([&] {
           CGNString s;
           for (size_t n = 0; n < kSize; n += 16)
             s += piece;
           g_sink = s.GetLength();
         }),
         stdAppend);
  Report("append, doubling flag set", TimeRuns([&] {
           CGNString s;
           s.AllocateBuffer(16, true);
           for (size_t n = 0; n < kSize; n += 16)
             s += piece;
           g_sink = s.GetLength();
         }),
         stdAppend);

  // The needle sits at the end: a scan of the whole text.
  std::string needleText = "needle!";
  std::string hay = text + needleText;
  CGNString gnHay(hay.c_str());
  Report("find, first call on a new copy", TimeRuns([&] {
           CGNString s(gnHay);
           g_sink = size_t(s.Find("needle!"));
         }),
         TimeRuns([&] {
           std::string s(hay);
           g_sink = s.find("needle!");
         }));
  Report("find x20 on one text", TimeRuns([&] {
           for (int i = 0; i < 20; ++i)
             g_sink = size_t(gnHay.Find("needle!"));
         }),
         TimeRuns([&] {
           for (int i = 0; i < 20; ++i)
             g_sink = hay.find("needle!");
         }));

  CGNString gnText(text.c_str());
  Report("split at ',' into a list", TimeRuns([&] {
           CGNStringList list;
           gnText.Split(list, ',');
           g_sink = size_t(list.GetCount());
         }),
         TimeRuns([&] {
           std::vector<std::string> list;
           size_t start = 0;
           for (size_t pos; (pos = text.find(',', start)) != std::string::npos; start = pos + 1)
             list.emplace_back(text, start, pos - start);
           if (start < text.size())
             list.emplace_back(text, start);
           g_sink = list.size();
         }));

  Report("formatter, \"[%s] %d\" of 1 MB", TimeRuns([&] {
           CGNString s;
           s.sprintf("[%s] %d", text.c_str(), 42);
           g_sink = s.GetLength();
         }),
         TimeRuns([&] {
           std::string s(text.size() + 16, '\0');
           s.resize(size_t(_snprintf(s.data(), s.size() + 1, "[%s] %d", text.c_str(), 42)));
           g_sink = s.size();
         }));
  return g_report.ExitCode();
}
