// CGNString against std::string on 1 MB of text: append, find, split and
// the formatter. Prints the best of several runs of each and the ratio
// CGNString / std::string (below 1 means CGNString is faster).
#include "genlist.h"
#include "genstr.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "benchbest.h"

namespace {

const size_t kSize = 1 << 20;

void Report(const char* what, double gn, double std)
{
  printf("%-34s CGNString %9.3f ms  std::string %9.3f ms  ratio %6.2f\n", what, gn, std, gn / std);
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
  const char* piece = "sixteen bytes ok";  // 16 bytes

  double stdAppend = BestMs([&] {
    std::string s;
    for (size_t n = 0; n < kSize; n += 16)
      s += piece;
    g_sink = s.size();
  });
  Report("append 16-byte pieces to 1 MB", BestMs([&] {
           CGNString s;
           for (size_t n = 0; n < kSize; n += 16)
             s += piece;
           g_sink = s.GetLength();
         }),
         stdAppend);
  Report("append, doubling flag set", BestMs([&] {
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
  Report("find, first call (builds wide copy)", BestMs([&] {
           CGNString s(gnHay);
           g_sink = size_t(s.Find("needle!"));
         }),
         BestMs([&] {
           std::string s(hay);
           g_sink = s.find("needle!");
         }));
  gnHay.Find("x");
  Report("find x20, wide copy cached", BestMs([&] {
           for (int i = 0; i < 20; ++i)
             g_sink = size_t(gnHay.Find("needle!"));
         }),
         BestMs([&] {
           for (int i = 0; i < 20; ++i)
             g_sink = hay.find("needle!");
         }));

  CGNString gnText(text.c_str());
  Report("split at ',' into a list", BestMs([&] {
           CGNStringList list;
           gnText.Split(list, ',');
           g_sink = size_t(list.GetCount());
         }),
         BestMs([&] {
           std::vector<std::string> list;
           size_t start = 0;
           for (size_t pos; (pos = text.find(',', start)) != std::string::npos; start = pos + 1)
             list.emplace_back(text, start, pos - start);
           if (start < text.size())
             list.emplace_back(text, start);
           g_sink = list.size();
         }));

  Report("formatter, \"[%s] %d\" of 1 MB", BestMs([&] {
           CGNString s;
           s.sprintf("[%s] %d", text.c_str(), 42);
           g_sink = s.GetLength();
         }),
         BestMs([&] {
           int n = snprintf(nullptr, 0, "[%s] %d", text.c_str(), 42);
           std::string s(size_t(n), '\0');
           snprintf(s.data(), size_t(n) + 1, "[%s] %d", text.c_str(), 42);
           g_sink = s.size();
         }));
  return 0;
}
