// The form definition factory: a 500-field form with 50 active links opened
// from the session's memory (a second window), from current cache files (a
// new session) and by export (an empty home folder), against the stateful
// test server, min and median of nine runs each. Targets: the cache files
// open a form in at most half the export's time, and a form already in
// memory opens in at most a tenth of the files' time.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../tests/server/loginfixture.h"
#include "../tests/server/test_server.h"
#include "benchadapter.h"
#include "benchrun.h"
#include "benchsession.h"
#include "csschema.h"

namespace {

constexpr int kFields = 500, kActiveLinks = 50, kRuns = 9;

// The server tells all its information, as a real one does: a connection
// that lacks it asks again at every version check, a round trip a logged-in
// user never pays. Its shared connection only (no cancelled queries).
std::string Fixture()
{
  std::string f = LoginFixture() + "info 4 char 7.1.0\ninfo 55 char en_US\ninfo 121 integer 0\ninfo 62 integer 0\n" +
                  "form Bench\n";
  for (int i = 0; i < kFields; ++i)
    f += "field " + std::to_string(536870913 + i) + " char Field " + std::to_string(i) + "\n";
  f += "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
  for (int i = 0; i < kActiveLinks; ++i)
    f += "activelink Bench:Link" + std::to_string(i) + " Bench order=" + std::to_string(i % 7) + "\n";
  return f;
}

void RemoveTree(const std::string& dir)
{
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &data);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string name = data.cFileName, full = dir + "\\" + name;
      if (name == "." || name == "..")
        continue;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(full);
      else
        DeleteFileA(full.c_str());
    } while (FindNextFileA(h, &data));
    FindClose(h);
  }
  RemoveDirectoryA(dir.c_str());
}

// Seconds one open takes; negative when it fails.
double TimeOpen(CAppAdapter& qdk, std::unique_ptr<CCSSchema>& keep)
{
  CZQStatusList status;
  keep = std::make_unique<CCSSchema>(&qdk);
  const double start = Now();
  const bool ok = keep->Open("Bench", "Main", "localhost", status);
  const double t = Now() - start;
  return ok && keep->GetFieldInstances().GetCount() == kFields &&
                 keep->GetActiveLinkEngine()->GetActiveLinkList().GetCount() == kActiveLinks
             ? t
             : -1;
}

}  // namespace

int main()
{
  FindHostTools();
  TestServer server;
  if (!server.StartWithState(11, Fixture())) {
    fprintf(stderr, "cache_bench: %s\n", server.error().c_str());
    return 1;
  }
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string home = std::string(temp) + "zqcache-bench-" + std::to_string(GetCurrentProcessId());

  std::vector<double> exports, files, memory;
  for (int run = 0; run < kRuns; ++run) {
    RemoveTree(home);
    CreateDirectoryA(home.c_str(), nullptr);
    std::unique_ptr<CCSSchema> first, second, fromFiles;
    {
      BenchSession exporting(home, server.port());
      const double t = TimeOpen(exporting, first);
      if (t < 0)
        return fprintf(stderr, "cache_bench: the export failed\n"), 1;
      exports.push_back(t * 1e3);
      const double m = TimeOpen(exporting, second);
      if (m < 0)
        return fprintf(stderr, "cache_bench: the memory look-up failed\n"), 1;
      memory.push_back(m * 1e3);
      first.reset();
      second.reset();
    }
    BenchSession reading(home, server.port());
    const double f = TimeOpen(reading, fromFiles);
    if (f < 0)
      return fprintf(stderr, "cache_bench: reading the files failed\n"), 1;
    files.push_back(f * 1e3);
    fromFiles.reset();
  }
  RemoveTree(home);
  const BenchRuns fromExport = BenchRunsOf(exports), fromFiles = BenchRunsOf(files), fromMemory = BenchRunsOf(memory);
  printf("fields %d, active links %d; min and median of %d runs\n", kFields, kActiveLinks, kRuns);
  printf("from memory               %10.3f %10.3f ms\n", fromMemory.min, fromMemory.median);
  printf("from current files        %10.3f %10.3f ms\n", fromFiles.min, fromFiles.median);
  printf("by export                 %10.3f %10.3f ms\n", fromExport.min, fromExport.median);
  BenchReport report("cache_bench");
  report.Ratio("open from current files", "open by export", fromFiles, fromExport, 0.5);
  report.Ratio("open from memory", "open from current files", fromMemory, fromFiles, 0.1);
  return report.ExitCode();
}
