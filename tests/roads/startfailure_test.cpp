// A user client that cannot start its API session: the program says why and
// ends before it has a main window. It runs from a folder of its own whose
// encryption library lacks its entries (a copy of another library under
// that name), which fails every session start.
#include "roadtest.h"
#include "testpaths.h"

namespace startfailureroad {

TEST(StartFailureRoad, ASessionThatCannotStartEndsTheProgramWithAMessage)
{
  road::Road r("");
  ASSERT_TRUE(r.Ready()) << r.Error();
  const std::string folder = r.Scratch("cannotstart") + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const char* file : {"zquser.exe", "zcmn63.dll", "zqafx.dll", "zqapi63.dll", "zqgrid.dll", "zwutl63.dll", "zqrpc63.dll",
                           "zqutl63.dll"})
    ASSERT_TRUE(CopyFileA(zqtest::BesideTest(file).c_str(), (folder + file).c_str(), FALSE)) << file;
  ASSERT_TRUE(CopyFileA(zqtest::BesideTest("zqutl63.dll").c_str(), (folder + "zqencrypt63.dll").c_str(), FALSE));

  ASSERT_TRUE(r.Start((folder + "zquser.exe").c_str()));
  const road::Box box = r.MessageBox();
  r.Shot("cannot-start");
  ASSERT_NE(nullptr, box.window) << r.ShownText();
  EXPECT_EQ(0u, box.text.rfind("The user client cannot start", 0)) << box.text;
  EXPECT_EQ(nullptr, r.FindWindow("ZqFrame", nullptr));
  r.AnswerBox(0);
  EXPECT_NE(-1, r.WaitForEnd()) << r.ShownText();
  EXPECT_EQ(nullptr, r.FindWindow("ZqFrame", nullptr));
}

}  // namespace startfailureroad
