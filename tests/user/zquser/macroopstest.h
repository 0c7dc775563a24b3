// The macro tests against the stateful test server: the form Ops of three
// requests, a session over it that records what the player shows and
// opens, and a player with the form as its working form and an empty
// query.
#pragma once

#include "../services/csfixture.h"
#include "macrotest.h"

#include "csschema.h"

// The form Ops: Status (7) of three names, three entries that all match an
// empty search. The view's extra lines come from the test.
inline std::string OpsFixture(const std::string& view = "", bool bField8 = true, const char* pszForm = "Ops")
{
  return "form " + std::string(pszForm) + "\nfield 1 char Request ID\nfield 7 selection Status\nnames New|Assigned|Fixed\n" +
         std::string(bField8 ? "field 8 char Short Description\n" : "") +
         "field 536870913 char Note\nvui 536870912 Main\nvuilabel 536870912 Main\n" + view + "defaultvui Main\n" +
         "entry\n7 0\n536870913 a\nentry\n7 0\n536870913 b\nentry\n7 0\n536870913 c\n";
}

class MacroOpsTest : public CacheTest {
protected:
  void StartOps(const std::string& fixture, const std::string& script = "", const char* pszForm = "Ops")
  {
    ASSERT_NO_FATAL_FAILURE(StartCache(fixture, script));
    for (int row = 1; row < 44; ++row)
      SetMacroStepReader(row, nullptr);
    host_ = std::make_unique<MacroHostOf<ConnectedAdapter>>(home_.path(), server_.port());
    player_ = std::make_unique<CCSMacroPlayer>(host_.get(), false, false);
    ASSERT_TRUE(player_->OpenSchema(pszForm, "localhost", status_)) << StatusText();
    player_->SetQueryValues(&values_);
    player_->SetQueryText(&text_);
  }
  void TearDown() override
  {
    player_.reset();
    host_.reset();
    CacheTest::TearDown();
  }
  // What each search with fields asked for, after the form name.
  std::vector<std::string> Searches(const std::string& form = "Ops") const
  {
    return server_.OutputLines("73q " + form + " ");
  }
  CUserPreferences& Prefs() { return *host_->GetWorkspace()->GetPreferences(); }

  std::unique_ptr<MacroHostOf<ConnectedAdapter>> host_;
  std::unique_ptr<CCSMacroPlayer> player_;
  CFieldIdTextList values_;
  CGNString text_;
};
