// The session's character-menu cache: which copy of a menu a definition
// file adds and which it leaves, which entry a look-up hands out, menus
// loaded from the server, and the field and view files of a form feeding
// the cache end to end.
#include "csfixture.h"

#include "csmenufactry.h"
#include "csschema.h"
#include "zfcmenu.h"

namespace csmenufactrytest {

std::unique_ptr<CZQMenu> Menu(const char* pszName, uint32_t timestamp)
{
  auto p = std::make_unique<CZQMenu>(CGNString(pszName));
  p->SetTimestamp(timestamp);
  return p;
}

class MenuCacheTest : public CacheTest {
protected:
  CCSMenuFactory& Menus() { return *qdk_->GetMenuFactory(); }
  CCSMenuDefList& List() { return Menus().GetList(); }
  CCSMenuDef* Find(const char* pszName, const char* pszServer = "localhost")
  {
    return List().FindMenu(CZQNameType(pszName), pszServer, Menus());
  }
};

// A cached field-file copy (timestamp 5, used by the form that read it)
// meets a copy from another definition file of a second form.
TEST_F(MenuCacheTest, FieldFileCopiesAddOnlyWhenNewerViewFileCopiesAlways)
{
  static const struct {
    const char* what;
    uint32_t timestamp;
    bool forced, detach;  // the view-file reader's call has both
    bool added;
    const char* trace;
  } kCases[] = {
      {"field file, same timestamp", 5, false, false, false, "A newer (or same) version of the menu [Colours] exists"},
      {"field file, older", 4, false, false, false, "A newer (or same) version of the menu [Colours] exists"},
      {"field file, newer", 6, false, false, true, "Found newer version of existing menu [Colours]. old=5 new=6"},
      {"view file, same timestamp", 5, true, true, true, "Found newer version of existing menu [Colours]. old=5 new=5"},
  };
  StartCache();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    List().Free();
    CCSSchema first(qdk_.get()), second(qdk_.get());
    Menus().AddMenu("localhost", Menu("Colours", 5), &first, false, false);
    ASSERT_EQ(List().GetCount(), 1);
    CCSMenuDef* pOld = List().GetItem(0);
    const size_t traced = Trace().size();
    Menus().AddMenu("localhost", Menu("Colours", c.timestamp), &second, c.forced, c.detach);
    EXPECT_NE(Trace().find(c.trace, traced), std::string::npos) << Trace().substr(traced);
    ASSERT_EQ(List().GetCount(), c.added ? 2 : 1);
    EXPECT_EQ(pOld->IsOutdated(), c.added);
    EXPECT_TRUE(pOld->IsUsedBy(&first));
    EXPECT_FALSE(pOld->IsUsedBy(&second));
    if (c.added) {
      CCSMenuDef* pNew = List().GetItem(1);
      EXPECT_TRUE(pNew->IsUsedBy(&second));
      EXPECT_EQ(pNew->IsFromViewFile(), c.detach);
      // Outdated copies are passed by.
      EXPECT_EQ(Find("Colours"), pNew);
    }
    List().Free();
  }
}

// A view file's copy of a menu the same window read from its field file:
// the field file's copy is outdated and left by the window.
TEST_F(MenuCacheTest, TheViewFilesCopyReplacesTheFieldFilesForItsReader)
{
  StartCache();
  CCSSchema form(qdk_.get());
  Menus().AddMenu("localhost", Menu("Colours", 5), &form, false, false);
  Menus().AddMenu("localhost", Menu("Colours", 5), &form, true, true);
  ASSERT_EQ(List().GetCount(), 2);
  EXPECT_TRUE(List().GetItem(0)->IsOutdated());
  EXPECT_FALSE(List().GetItem(0)->IsUsedBy(&form));
  EXPECT_TRUE(List().GetItem(1)->IsUsedBy(&form));
  List().Free();
}

TEST_F(MenuCacheTest, LookUpsPreferTheSessionsOwnThenTheLatestThenAViewFilesCopy)
{
  StartCache();
  CCSSchema user(qdk_.get());
  auto other = NewSession();
  CCSSchema stranger(other.get());
  static const struct {
    const char* what;
    struct {
      uint32_t timestamp;
      bool fromView, usedHere, outdated;
    } entries[3];
    int found;  // -1: none
  } kCases[] = {
      {"the latest", {{3, false, false, false}, {7, false, false, false}, {5, false, false, false}}, 1},
      {"a view file's copy over a later field file's",
       {{3, true, false, false}, {7, false, false, false}, {5, false, false, false}}, 1},
      {"a view file's copy over an equal field file's",
       {{7, false, false, false}, {7, true, false, false}, {5, false, false, false}}, 1},
      {"one a window of the session uses", {{3, false, true, false}, {7, true, false, false}, {9, false, false, false}},
       0},
      {"outdated ones passed by", {{3, false, false, false}, {7, true, true, true}, {9, false, false, true}}, 0},
      {"timestamp 0 alone", {{0, false, false, false}, {0, false, false, true}, {0, false, false, true}}, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    List().Free();
    for (const auto& e : c.entries) {
      auto p = std::make_unique<CCSMenuDef>(&Menus(), "localhost", Menu("Colours", e.timestamp), e.fromView);
      p->AddUser(e.usedHere ? &user : &stranger);
      p->SetOutdated(e.outdated);
      List().Append(std::move(p));
    }
    EXPECT_EQ(Find("Colours"), c.found < 0 ? nullptr : List().GetItem(c.found));
    EXPECT_EQ(Find("Colours", "otherhost"), nullptr);
    EXPECT_EQ(Find("colours"), nullptr);
  }
  List().Free();
}

TEST_F(MenuCacheTest, MenusNobodyCachedComeFromTheServer)
{
  StartCache("menu Colours\nitem Red=r\nitem Blue=b\n");
  CCSSchema first(qdk_.get()), second(qdk_.get());
  CZQStatusList& status = status_;
  CZQMenu* pMenu = Menus().GetMenu(&first, CZQNameType("Colours"), "localhost", status);
  ASSERT_TRUE(pMenu) << StatusText();
  EXPECT_TRUE(pMenu->IsLoaded());
  EXPECT_EQ(server_.CallCount(16), 1);
  EXPECT_NE(Trace().find("Adding menu [Colours] to memory cache"), std::string::npos);
  // A second window of the session shares the entry.
  EXPECT_EQ(Menus().GetMenu(&second, CZQNameType("Colours"), "localhost", status), pMenu);
  EXPECT_EQ(server_.CallCount(16), 1);
  EXPECT_NE(Trace().find("Menu is already in use by another window of this session"), std::string::npos);
  ASSERT_EQ(List().GetCount(), 1);
  EXPECT_TRUE(List().GetItem(0)->IsUsedBy(&second));
  // Unknown to the server, or without a connection: none, nothing cached.
  EXPECT_EQ(Menus().GetMenu(&first, CZQNameType("Sizes"), "localhost", status), nullptr);
  EXPECT_GT(status.GetCount(), 0);
  EXPECT_EQ(Menus().GetMenu(&first, CZQNameType("Colours"), "otherhost", status), nullptr);
  EXPECT_EQ(Menus().GetMenu(nullptr, CZQNameType("Colours"), "localhost", status), nullptr);
  EXPECT_EQ(List().GetCount(), 1);
  Menus().ReleaseMenus(&first);
  Menus().ReleaseMenus(&second);
}

// The same menu on two servers is two entries, whether the server or a
// definition file brings it, and each server's requests find their own.
TEST_F(MenuCacheTest, EachServerGetsItsOwnEntryOfAMenu)
{
  static const struct {
    const char* what;
    bool fromServer;
  } kCases[] = {
      {"loaded from the servers", true},
      {"added from definition files", false},
  };
  StartCache("menu Colours\nitem Red=r\nitem Blue=b\n");
  ASSERT_TRUE(AddConnection("127.0.0.1"));
  const char* const kServers[] = {"localhost", "127.0.0.1"};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    List().Free();
    CCSSchema form(qdk_.get());
    const int calls = server_.CallCount(16);
    for (const char* pszServer : kServers) {
      if (c.fromServer)
        ASSERT_TRUE(Menus().GetMenu(&form, CZQNameType("Colours"), pszServer, status_)) << pszServer << StatusText();
      else
        Menus().AddMenu(pszServer, Menu("Colours", 5), &form, false, false);
    }
    ASSERT_EQ(List().GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(kServers[i]);
      CCSMenuDef* pEntry = List().GetItem(i);
      EXPECT_STREQ(pEntry->GetServerName().GetName(), kServers[i]);
      EXPECT_TRUE(pEntry->IsUsedBy(&form));
      EXPECT_EQ(Find("Colours", kServers[i]), pEntry);
      // Asking again hands out the server's own entry, without a load.
      EXPECT_EQ(Menus().GetMenu(&form, CZQNameType("Colours"), kServers[i], status_), pEntry->GetMenu());
    }
    EXPECT_EQ(server_.CallCount(16) - calls, c.fromServer ? 2 : 0);
    Menus().ReleaseMenus(&form);
    List().Free();
  }
}

// The files of two forms carry the same menu: the second form's field file
// adds nothing; a view file's copy is added, and later look-ups take it.
TEST_F(MenuCacheTest, DefinitionFilesFeedTheCache)
{
  StartCache();
  ASSERT_TRUE(Open(*qdk_, "Requests1"));
  ASSERT_TRUE(Open(*qdk_, "Requests2"));
  for (const char* pszFile : {"Requests\\Requests.zqf", "Reque001\\Reque001.zqf"}) {
    std::string text = ReadAll(home_ / pszFile);
    ASSERT_TRUE(WriteTrusted(home_ / pszFile, text.substr(0, text.rfind("#&END ")) + MenuSection("Colours", 5)));
  }
  auto session = NewSession();
  CCSMenuDefList& menus = session->GetMenuFactory()->GetList();
  auto one = Open(*session, "Requests1");
  ASSERT_TRUE(one) << StatusText();
  auto two = Open(*session, "Requests2");
  ASSERT_TRUE(two) << StatusText();
  EXPECT_NE(Trace().find("A newer (or same) version of the menu [Colours] exists"), std::string::npos);
  ASSERT_EQ(menus.GetCount(), 1);
  CCSMenuDef* pFieldCopy = menus.GetItem(0);
  EXPECT_TRUE(pFieldCopy->IsUsedBy(one.get()));
  EXPECT_FALSE(pFieldCopy->IsUsedBy(two.get()));

  // Requests1's view file carries the menu too.
  const std::string view = home_ / "Requests\\Main.zqv";
  std::string text = ReadAll(view);
  ASSERT_TRUE(WriteTrusted(view, text.substr(0, text.rfind("#&END ")) + MenuSection("Colours", 5)));
  auto third = NewSession();
  CCSMenuDefList& fresh = third->GetMenuFactory()->GetList();
  auto form = Open(*third, "Requests1");
  ASSERT_TRUE(form) << StatusText();
  ASSERT_EQ(fresh.GetCount(), 2);
  EXPECT_TRUE(fresh.GetItem(0)->IsOutdated());
  EXPECT_FALSE(fresh.GetItem(0)->IsUsedBy(form.get()));
  EXPECT_TRUE(fresh.GetItem(1)->IsFromViewFile());
  EXPECT_TRUE(fresh.GetItem(1)->IsUsedBy(form.get()));
  EXPECT_EQ(fresh.FindMenu(CZQNameType("Colours"), "localhost", *third->GetMenuFactory()), fresh.GetItem(1));
  // Closing the window lets the outdated copy go at once.
  form.reset();
  ASSERT_GE(fresh.GetCount(), 0);
  for (int i = 0; i < fresh.GetCount(); ++i)
    EXPECT_FALSE(fresh.GetItem(i)->IsOutdated());
}

}  // namespace csmenufactrytest
