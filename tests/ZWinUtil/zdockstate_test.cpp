// Dock state through a preference set: the same sections, keys and values as
// the framework writes into the profile, and the same layout read back.
#include <gtest/gtest.h>

#include <map>

#include "zdockstate.h"
#include "zwutltest.h"

namespace zdockstatetest {

// Every "section/key=value" of the given sections of an ini file.
std::map<std::string, std::string> IniSections(const char* file, const char* name, int bars) {
  std::map<std::string, std::string> out;
  std::vector<std::string> sections{std::string(name) + "-Summary"};
  for (int i = 0; i < bars + 2; ++i) sections.push_back(std::string(name) + "-Bar" + std::to_string(i));
  for (const std::string& sec : sections) {
    char buf[4096] = "";
    DWORD n = GetPrivateProfileSectionA(sec.c_str(), buf, sizeof buf, file);
    for (const char* p = buf; p < buf + n && *p; p += strlen(p) + 1) {
      std::string line = p;
      size_t eq = line.find('=');
      out[sec + "/" + line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return out;
}

// A floating bar, a hidden docked bar, a dock bar with three ids and an
// empty dock bar (never written).
template <class Info>
void FillLayout(CDockState& state, IZQPreferenceSet* prefs) {
  auto make = [&] { return new Info(prefs); };
  Info* floating = make();
  floating->m_nBarID = 0xE800;
  floating->m_bFloating = TRUE;
  floating->m_bHorz = FALSE;
  floating->m_pointPos = CPoint(120, 80);
  floating->m_bDocking = TRUE;
  floating->m_uMRUDockID = 0xE81B;
  floating->m_rectMRUDockPos = CRect(1, 2, 300, 30);
  floating->m_dwMRUFloatStyle = 0x2000;
  floating->m_ptMRUFloatPos = CPoint(5, 6);
  Info* hidden = make();
  hidden->m_nBarID = 0xE801;
  hidden->m_bVisible = FALSE;
  hidden->m_nMRUWidth = 150;
  Info* empty = make();
  empty->m_nBarID = 0xE81B;
  empty->m_bDockBar = TRUE;
  Info* dock = make();
  dock->m_nBarID = 0xE81C;
  dock->m_bDockBar = TRUE;
  for (UINT id : {0u, 0xE800u, 0xE801u}) dock->m_arrBarID.Add(reinterpret_cast<void*>(UINT_PTR(id)));
  for (Info* i : {floating, hidden, empty, dock}) state.m_arrBarInfo.Add(i);
  CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  state.SetScreenSize(screen);
}

struct PlainInfo : CControlBarInfo {
  explicit PlainInfo(IZQPreferenceSet*) {}
};

TEST(ZDockState, PreferenceSetLayoutEqualsTheProfileKeyForKey) {
  zwutltest::PrefApp app;
  {
    ZDockState profile(nullptr);
    FillLayout<PlainInfo>(profile, nullptr);
    profile.Save("Toolbars");
  }
  std::map<std::string, std::string> fromProfile = IniSections(app.m_strProfileName, "Toolbars", 4);
  {
    ZDockState prefs(&app);
    FillLayout<ZControlBarInfo>(prefs, &app);
    prefs.Save("Toolbars");
  }
  EXPECT_EQ(fromProfile, app.values);
  // Saving through the set removes the profile's copy of each bar section.
  for (int i = 0; i < 3; ++i) {
    char buf[256] = "";
    EXPECT_EQ(0u, GetPrivateProfileSectionA(("Toolbars-Bar" + std::to_string(i)).c_str(), buf, sizeof buf,
                                            app.m_strProfileName)) << i;
  }
  EXPECT_EQ("3", fromProfile["Toolbars-Summary/Bars"]);
  EXPECT_EQ("120", fromProfile["Toolbars-Bar0/XPos"]);
  EXPECT_EQ("0", fromProfile["Toolbars-Bar1/Visible"]);
  EXPECT_EQ("3", fromProfile["Toolbars-Bar2/Bars"]);
  EXPECT_EQ(fromProfile.end(), fromProfile.find("Toolbars-Bar3/BarID"));
  for (const std::string& f : app.files) EXPECT_EQ(std::string(app.m_strProfileName), f);
}

TEST(ZDockState, LoadsBackWhatItSaved) {
  zwutltest::PrefApp app;
  {
    ZDockState prefs(&app);
    FillLayout<ZControlBarInfo>(prefs, &app);
    prefs.Save("Toolbars");
  }
  app.values.erase("Toolbars-Bar0/MRUFloatStyle");
  ZDockState back(&app);
  back.Load("Toolbars");
  ASSERT_EQ(3, back.m_arrBarInfo.GetSize());
  auto* floating = static_cast<CControlBarInfo*>(back.m_arrBarInfo[0]);
  EXPECT_EQ(0xE800u, floating->m_nBarID);
  EXPECT_TRUE(floating->m_bFloating);
  EXPECT_FALSE(floating->m_bHorz);
  EXPECT_EQ(CPoint(120, 80), floating->m_pointPos);
  EXPECT_EQ(CRect(1, 2, 300, 30), floating->m_rectMRUDockPos);
  EXPECT_EQ(DWORD(-1), floating->m_dwMRUFloatStyle);  // missing while docking
  auto* hidden = static_cast<CControlBarInfo*>(back.m_arrBarInfo[1]);
  EXPECT_FALSE(hidden->m_bVisible);
  EXPECT_EQ(150, hidden->m_nMRUWidth);
  EXPECT_EQ(CPoint(-1, -1), hidden->m_pointPos);
  auto* dock = static_cast<CControlBarInfo*>(back.m_arrBarInfo[2]);
  ASSERT_EQ(3, dock->m_arrBarID.GetSize());
  EXPECT_EQ(0xE801u, UINT(UINT_PTR(dock->m_arrBarID[2])));
  EXPECT_NE(nullptr, dynamic_cast<ZControlBarInfo*>(dock));
}

TEST(ZDockState, WithoutAPreferenceSetTheProfileServes) {
  zwutltest::TestApp app;
  {
    ZDockState profile(nullptr);
    FillLayout<PlainInfo>(profile, nullptr);
    profile.Save("Bars");
  }
  ZDockState back(nullptr);
  back.Load("Bars");
  ASSERT_EQ(3, back.m_arrBarInfo.GetSize());
  EXPECT_EQ(0xE81Cu, static_cast<CControlBarInfo*>(back.m_arrBarInfo[2])->m_nBarID);
}

}  // namespace zdockstatetest
