// What the tests of central user files share: the application using a
// preference server as a login to one leaves it (its preference set from
// the server, central user files on, the login owner, the central-file
// list made over the server's central-file form), with the settings of
// one kind of file given by the test.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../zqsfc/zfcpreffixture.h"
#include "centralfiles.h"
#include "qdkloginowner.h"
#include "userapp.h"
#include "zfccentral.h"
#include "zfcpref.h"
#include "zfcserver.h"

namespace centralfiletest {

// A preference set as a login from a server leaves it.
struct ServerPreferences : CZQPreferenceSet {
  using CZQPreferenceSet::CZQPreferenceSet;
  using CZQPreferenceSet::TakeEntry;
};

class PreferenceServer {
public:
  // Kind nKind refreshes and stores as told; the state file is statePath.
  // Call under ASSERT_NO_FATAL_FAILURE.
  void Use(CUserApp& app, CZQServer& server, const std::string& statePath, int nKind, int nRefresh,
           int nStoreAtExit)
  {
    GetCentralFiles()->LoadCentralFileSettings();
    CentralFileType* kinds = GetCentralFiles()->CentralFileSettings();
    kinds[nKind].refreshSetting = nRefresh;
    kinds[nKind].storeSetting = nStoreAtExit;
    // Verified, as the login leaves it.
    server.SetConnected(true);
    bool bFound = false;
    ASSERT_NE(nullptr,
              CreateCentralFileList(&server, kinds, kCentralFileKinds, CGNString(statePath.c_str()), bFound));
    ASSERT_TRUE(bFound);
    prefs_.TakeEntry(CZQEntryId(), CZQFieldValueList(), CGNString("localhost"));
    app.SetPreferenceSet(&prefs_, true);
    GetCentralFiles()->SetCentralFiles(true);
    app.SetLoginOwner(std::make_unique<CQDKLoginOwner>());
  }
  static void Leave(CUserApp& app)
  {
    FreeCentralFileList();
    app.SetPreferenceSet(nullptr, false);
    app.SetLoginOwner(nullptr);
  }
  // The files the server was asked to take (created or changed entries).
  static int Uploads(const TestServer& server)
  {
    return server.CallCount(kProcSetEntry) + server.CallCount(kProcCreateEntry);
  }
  static constexpr unsigned kProcSetEntry = 2, kProcCreateEntry = 3;

private:
  ServerPreferences prefs_{30002, g_userPreferenceDefs, kUserPreferenceDefCount, 2};
};

}  // namespace centralfiletest
