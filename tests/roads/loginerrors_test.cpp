// The login's errors in the real program: a wrong password and a server of
// the user's list that does not answer each end in the login's error box,
// which shows in front of everything, active and owned by the main window,
// and names the server that failed. After the wrong password the Login
// dialog comes back; Cancel leaves the program running without a login. A
// server that takes the connection and never answers ends the login within
// the user's time-out, the box naming the server and the time-out; the
// status window meanwhile says that the login connects to the server.
// The screenshots of both boxes are kept beside this file
// (loginerrors_*.png).
#include <map>
#include <string>

#include "roadtest.h"

#include "../server/test_server.h"
#include "zwutlres.h"

namespace loginerrorsroad {

// Nothing listens here: a connection is refused at once.
constexpr const char* kDownServer = "127.0.0.1";
constexpr int kDownPort = 1;
// The silent test server's host, as the user's server list names it.
constexpr const char* kSilentServer = "127.0.0.1";

TEST(LoginErrorsRoad, TheErrorBoxComesToTheFrontOwnedByTheMainWindow)
{
  static const struct {
    const char* what;
    const char* password;
    bool bSecondServerDown;
    const char* detail;  // a text the box's details hold
    bool bLoginAgain;     // the Login dialog shows again after the box
  } kCases[] = {
      {"a wrong password", "wrong", false, "[623]", true},
      {"a second server that is down", "pw", true, kDownServer, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    road::Road r(road::Fixture("tickets.fixture"));
    ASSERT_TRUE(r.Ready()) << r.Error();
    road::Profile profile;
    profile.password = c.password;
    if (c.bSecondServerDown)
      profile.files.push_back({"ZQ", "localhost ZQ;NT;" + std::to_string(r.Server().port()) + ";;390620\r\n" +
                                         kDownServer + " ZQ;NT;" + std::to_string(kDownPort) + ";;390620\r\n"});
    ASSERT_TRUE(r.Start("zquser.exe", profile));
    ASSERT_TRUE(r.Login());
    HWND box = r.Window("#32770", "Not Logged In to All Servers");
    ASSERT_NE(box, nullptr) << r.ShownText();
    r.Settle(1000);
    r.Shot(c.bSecondServerDown ? "server-down" : "wrong-password");
    HWND main = r.Main(0);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(r.WaitFor([&] {
      const std::vector<HWND> shown = r.Shown();
      return !shown.empty() && shown.front() == box;
    })) << "in front:" << r.ShownText();
    EXPECT_TRUE(r.WaitFor([&] { return GetForegroundWindow() == box; }));
    EXPECT_EQ(GetWindow(box, GW_OWNER), main);
    const std::string details = road::Road::Text(GetDlgItem(box, IDC_ZWUTL_DETAILS));
    EXPECT_NE(details.find(c.detail), std::string::npos) << details;
    r.Key(VK_RETURN);
    if (c.bLoginAgain) {
      HWND again = r.Window("#32770", "Login");
      ASSERT_NE(again, nullptr) << r.ShownText();
      EXPECT_TRUE(r.WaitFor([&] {
        const std::vector<HWND> shown = r.Shown();
        return !shown.empty() && shown.front() == again;
      })) << "in front:" << r.ShownText();
      r.Key(VK_ESCAPE);
    }
    r.Settle(500);
    EXPECT_TRUE(r.Exit());
  }
}

// A server that takes the connection and never answers: the login gives
// up after the user's RPC time-out (a few seconds here, 120 by default)
// instead of waiting for ever, and the box names the server and says that
// it did not answer in time.
TEST(LoginErrorsRoad, AServerThatNeverAnswersTimesOutNamingTheServer)
{
  road::Road r(road::Fixture("tickets.fixture"));
  ASSERT_TRUE(r.Ready()) << r.Error();
  TestServer silent;
  ASSERT_TRUE(silent.Start(11, "", "--silent yes")) << silent.error();
  road::Profile profile;
  profile.files.push_back({"ZQ", std::string(kSilentServer) + " ZQ;NT;" + std::to_string(silent.port()) + ";;390620\r\n"});
  profile.files.push_back({"zq.ini", "[Network]\r\nRPCTimeout Normal=3\r\nRPCTimeout Long=3\r\n"});
  ASSERT_TRUE(r.Start("zquser.exe", profile));
  ASSERT_TRUE(r.Login());
  const DWORD started = GetTickCount();
  // Meanwhile the status window's line (its growing dots left off), and
  // how long each text stood there.
  std::map<std::string, DWORD> held;
  HWND box = nullptr;
  for (DWORD last = started; !box && GetTickCount() - started < 60000; Sleep(50)) {
    box = r.FindWindow("#32770", "Not Logged In to All Servers");
    for (HWND w : r.Shown())
      if (HWND line = GetDlgItem(w, IDC_ZWUTL_STATUSLINE)) {
        std::string text = road::Road::Text(line);
        text.erase(text.find_last_not_of('.') + 1);
        held[text] += GetTickCount() - last;
      }
    last = GetTickCount();
  }
  const DWORD took = GetTickCount() - started;
  ASSERT_NE(box, nullptr) << r.ShownText();
  // The wait is for the server's answer: the line says the login connects,
  // not that it sets the port.
  std::string longest, seen;
  for (const auto& text : held) {
    seen += "[" + text.first + "] " + std::to_string(text.second) + " ms ";
    if (longest.empty() || text.second > held[longest])
      longest = text.first;
  }
  EXPECT_EQ(longest, "Connecting to Zonquest Server") << seen;
  EXPECT_LT(took, 30000u) << "the login took " << took << " ms";
  r.Settle(500);
  r.Shot("no-answer");
  const std::string details = road::Road::Text(GetDlgItem(box, IDC_ZWUTL_DETAILS));
  EXPECT_NE(details.find(kSilentServer), std::string::npos) << details;
  EXPECT_NE(details.find("Timeout"), std::string::npos) << details;
  // The Login dialog comes back to try again; the user cancels it.
  r.Key(VK_RETURN);
  ASSERT_TRUE(r.CancelLogin()) << r.ShownText();
  r.Settle(500);
  EXPECT_TRUE(r.Exit());
}

}  // namespace loginerrorsroad
