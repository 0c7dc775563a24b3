// The session the benchmarks over the client services use: user Bench on a
// home folder, with its own logged-in connection to the test server.
#pragma once

#include <string>

#include "../tests/user/services/csadaptertest.h"
#include "zfcserver.h"
#include "zfcsession.h"

class BenchSession : public RecordingAdapter {
public:
  BenchSession(const std::string& home, int port)
  {
    CUserWorkspace& ws = *GetWorkspace();
    ws.SetUser("Bench");
    ws.SetPassword("pw");
    ws.SetHomeDirectory(CGNString(home.c_str()));
    CZQStatusList status;
    ws.Initialize(status, 3, 1);
    ws.GetSession().SetServerPort("localhost", port, 0);
    if (CZQServer* p = ws.GetSession().AddServer(ws.GetSession().NewServer("localhost", "Bench", "pw"))) {
      p->VerifyUser();
      p->SetLocale("en_US");
    }
  }
  ~BenchSession() override
  {
    CZQStatusList status;
    GetWorkspace()->GetSession().Terminate(status);
  }
};
