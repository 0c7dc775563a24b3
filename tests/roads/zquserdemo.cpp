// The user client demo of tools/run.sh, driven on the road library as the
// road tests drive zquser: the test server on loopback with the fixture
// files named on the command line, a fresh user "Demo" without password
// who logs in through the Login dialog as a person does (a kept login
// without a password only names the user there), and zquser started on a
// task file that searches Requests. Once the search window shows its
// matches, the screen around zquser is saved as the BMP
// file given; with --stay zquser then runs until the user exits it, else it
// is ended with File > Exit. Ends non-zero when zquser did not log in or
// did not search, or a step of the road failed.
//
//   zquserdemo <screenshot.png> [--stay] <fixture file>...
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "roadsteps.h"

namespace {

bool g_bFaults = false;

void Report(const std::string& fault)
{
  fprintf(stderr, "zquser demo: %s\n", fault.c_str());
  g_bFaults = true;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc < 3) {
    fprintf(stderr, "usage: zquserdemo <screenshot.png> [--stay] <fixture file>...\n");
    return 2;
  }
  road::SetFaultSink(Report);
  const char* shot = argv[1];
  bool bStay = false;
  std::string fixture;
  for (int i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "--stay") == 0) {
      bStay = true;
      continue;
    }
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    fixture += text.str() + "\n";
  }
  road::Road r(fixture);
  road::Profile demo;
  demo.user = "Demo";
  demo.password = "";
  // A task file, as a shortcut of the object list saves it: a search of
  // Requests, whose window shows the matches and the first of them.
  demo.files.push_back({"Requests.zqt", "[Shortcut]\r\nName=Requests\r\nServer=localhost\r\nType=1\r\n"
                                        "Search String='Priority' > 0\r\n"});
  if (!r.Prepare(demo))
    return 1;
  HWND main = road::StartLoggedIn(r, demo, "\"" + r.Home() + "\\Requests.zqt\"");
  if (!main) {
    r.Shot("not-logged-in");
    Report("zquser did not log in; the server's log:\n" + r.ServerLog().Text());
    return 1;
  }
  printf("zquser is logged in to localhost as Demo\n");
  if (!r.WaitForLog("list Requests ", 1, 30000)) {
    Report("zquser did not search Requests");
    return 1;
  }
  printf("zquser searched Requests: the matches and the first of them are shown\n");
  fflush(stdout);
  // The search window shows its matches in its results list.
  if (!r.WaitFor(
          [&] {
            HWND window = road::ActiveMdiChild(main);
            HWND results = window ? road::ResultsList(r, window) : nullptr;
            return results && r.RowCount(results) > 0;
          },
          road::kWait))
    Report("the search window of Requests shows no match");
  r.Settle(1000);
  if (!CopyFileA(r.Shot("demo").c_str(), shot, FALSE))
    Report(std::string("the screenshot was not written to ") + shot);
  if (bStay) {
    printf("(exit zquser to end the demo)\n");
    fflush(stdout);
    r.WaitForEnd(INFINITE);
  } else {
    r.Exit();
  }
  return g_bFaults ? 1 : 0;
}
