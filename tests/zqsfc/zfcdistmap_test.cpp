// Distributed mappings and pools as entries of fixture forms: the field
// values a save sends (counts, order and data types by server version), the
// interval of field 212 read and written back exactly, the texts that go
// only with their setting, finding by name (the first of equal names),
// renaming, and values of another data type or missing.
#include "zfcserverfixture.h"

#include <string>
#include <vector>

#include "zfcdistmap.h"
#include "zfcentlst.h"

namespace zfcdistmaptest {

constexpr unsigned kProcGetListEntry = 6, kProcSetEntry = 2, kProcCreateEntry = 3;

const char kMappingFields[] =
    "form Mapping Form\n"
    "field 1 char\nfield 2 char\nfield 4 char\nfield 5 char\nfield 6 time\nfield 7 selection\n"
    "field 8 char\nfield 180 diary\nfield 181 char\nfield 200 char\nfield 201 char\n"
    "field 202 char\nfield 203 char\nfield 204 selection\nfield 205 selection\n"
    "field 206 selection\nfield 207 char\nfield 208 selection\nfield 209 char\n"
    "field 210 selection\nfield 211 selection\nfield 212 integer\nfield 213 selection\n"
    "field 214 selection\nfield 215 char\n";

const char kPoolFields[] =
    "form My Pool\n"
    "field 1 char\nfield 2 char\nfield 4 char\nfield 5 char\nfield 6 time\nfield 7 selection\n"
    "field 8 char\nfield 180 diary\nfield 181 char\nfield 277 selection\n";

// The field ids of a save's log line, without the data types.
std::vector<int> Ids(const std::string& line)
{
  std::vector<int> ids;
  size_t p = 0;
  while ((p = line.find(' ', p)) != std::string::npos)
    ids.push_back(atoi(line.c_str() + ++p));
  if (!line.empty())
    ids.insert(ids.begin(), atoi(line.c_str()));
  return ids;
}

// "id:type" of field id in a save's log line, or "" when it was not sent.
std::string TypeSent(const std::string& line, int id)
{
  std::string key = std::to_string(id) + ":";
  size_t p = (" " + line).find(" " + key);
  if (p == std::string::npos)
    return "";
  return line.substr(p, line.find(' ', p) - p);
}

// One logged-in connection on a stateful server of the fixture forms; a
// case of a table gets a server of its own.
class MappingServer {
public:
  explicit MappingServer(const std::string& fixture)
  {
    bool bStarted = server_.StartWithState(11, LoginFixture() + fixture);
    EXPECT_TRUE(bStarted) << server_.error();
    CZQStatusList status;
    EXPECT_EQ(session_.Initialize(status, 3, 1), 0);
    EXPECT_TRUE(session_.SetServerPort("localhost", server_.port(), 0));
    pServer_ = session_.AddServer(session_.NewServer("localhost", "Demo", "pw"));
    pServer_->VerifyUser();
  }
  ~MappingServer()
  {
    FreeZQStatusList(&status_, false);
    CZQStatusList status;
    session_.Terminate(status);
  }
  static std::string Mappings(const std::string& version, const std::string& entries = "")
  {
    return std::string(kMappingFields) + entries + "info 4 char " + version + "\n";
  }
  std::string LastLine(const char* pszPrefix) const
  {
    auto lines = server_.OutputLines(pszPrefix);
    return lines.empty() ? "" : lines.back();
  }

  TestServer server_;
  CZQSession session_;
  CZQServer* pServer_ = nullptr;
  ZQStatusList status_{};
};

TEST(DistMap, ValueCountsByVersionDiaryAndText215)
{
  static const struct {
    const char* version;
    bool bDiary;
    const char* text215;
    size_t created, modified;
  } kCases[] = {
      {"4.6.1", false, nullptr, 18, 17},
      {"4.6.1", true, nullptr, 19, 18},
      {"4.6.1", false, "ignored", 18, 17},
      {"5.0", false, nullptr, 20, 19},
      {"5.1", true, "text", 22, 21},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.version) + (c.bDiary ? " diary" : "") + (c.text215 ? " 215" : ""));
    MappingServer m(MappingServer::Mappings(c.version));
    CZQServer* pServer_ = m.pServer_;
    CZQDistMap map(pServer_, "Mapping Form");
    map.SetFromSchema("A");
    map.SetText215(c.text215);
    if (c.bDiary)
      map.GetChangeRecord().SetDiaryEntry("why");
    ASSERT_TRUE(map.Save(m.status_, "Map One"));
    ASSERT_TRUE(map.Save(m.status_, nullptr));
    std::vector<int> created = Ids(m.LastLine("3 fields "));
    std::vector<int> modified = Ids(m.LastLine("2 fields "));
    EXPECT_EQ(created.size(), c.created);
    EXPECT_EQ(modified.size(), c.modified);
    ASSERT_GE(created.size(), 18u);
    // The order the entry fields go in.
    EXPECT_EQ(std::vector<int>(created.begin(), created.begin() + 3),
              (std::vector<int>{2, 4, c.bDiary ? 180 : 181}));
    EXPECT_EQ(modified[0], 4);
    EXPECT_EQ(m.server_.CallCount(kProcCreateEntry), 1);
    EXPECT_EQ(m.server_.CallCount(kProcSetEntry), 1);
  }
}

TEST(DistMap, OrderAndDataTypesOfAModify)
{
  MappingServer m(MappingServer::Mappings("5.0"));
  CZQServer* pServer_ = m.pServer_;
  CZQDistMap map(pServer_, "Mapping Form");
  map.SetIntervalMode(CZQDistMap::kIntervalNone);
  ASSERT_TRUE(map.Save(m.status_, "M"));
  EXPECT_EQ(m.LastLine("3 fields "),
            "2:4 4:4 181:0 8:4 203:0 202:0 201:0 200:0 7:6 210:6 204:6 205:6 212:0 211:6 206:6 "
            "207:0 208:6 209:0 213:6 214:6");
}

TEST(DistMap, IntervalSecondsReadAndWrittenBackExactly)
{
  static const struct {
    const char* value;  // field 212 of the fixture entry; "" for null
    int mode, hours, minutes;
    const char* sent;
  } kCases[] = {
      {"5400", 2, 1, 30, "212:2"},
      {"30", 2, 0, 0, "212:2"},  // seconds alone still count
      {"0", 0, 0, 0, "212:2"},
      {"", 1, 0, 0, "212:0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    MappingServer m(MappingServer::Mappings("4.6.1", std::string("entry\n8 Timed\n212 ") + c.value + "\n"));
    CZQServer* pServer_ = m.pServer_;
    CZQDistMap map(pServer_, "Mapping Form");
    ASSERT_TRUE(map.LoadByName("Timed", m.status_));
    EXPECT_EQ(map.GetIntervalMode(), c.mode);
    EXPECT_EQ(map.GetIntervalHours(), c.hours);
    EXPECT_EQ(map.GetIntervalMinutes(), c.minutes);
    ASSERT_TRUE(map.Save(m.status_, nullptr));
    EXPECT_EQ(TypeSent(m.LastLine("2 fields "), 212), c.sent);

    CZQDistMap again(pServer_, "Mapping Form");
    ASSERT_TRUE(again.LoadByName("Timed", m.status_));
    EXPECT_EQ(again.GetIntervalSeconds(), atoi(c.value));
    EXPECT_EQ(again.GetIntervalMode(), c.mode);
  }
}

TEST(DistMap, Text207GoesOnlyWithSetting206)
{
  MappingServer m(MappingServer::Mappings("4.6.1", "entry\n8 Texts\n206 2\n207 kept\n208 1\n209 sent\n204 7\n"));
  CZQServer* pServer_ = m.pServer_;
  CZQDistMap map(pServer_, "Mapping Form");
  ASSERT_TRUE(map.LoadByName("Texts", m.status_));
  EXPECT_STREQ(map.GetText207(), "kept");
  EXPECT_EQ(map.GetSetting(204), 0);  // out of range reads as 0
  ASSERT_TRUE(map.Save(m.status_, nullptr));
  std::string line = m.LastLine("2 fields ");
  EXPECT_EQ(TypeSent(line, 207), "207:0");
  EXPECT_EQ(TypeSent(line, 209), "209:4");

  CZQDistMap again(pServer_, "Mapping Form");
  ASSERT_TRUE(again.LoadByName("Texts", m.status_));
  EXPECT_EQ(again.GetText207(), nullptr);
  EXPECT_STREQ(again.GetText209(), "sent");
}

TEST(DistMap, LoadsTheFirstOfEqualNamesAndRenames)
{
  MappingServer m(MappingServer::Mappings("4.6.1",
                                          "entry\n8 Same\n202 First\n7 0\n181 help\n4 owner\n"
                                          "entry\n8 Same\n202 Second\n"));
  CZQServer* pServer_ = m.pServer_;
  CZQDistMap map(pServer_, "Mapping Form");
  ASSERT_TRUE(map.LoadByName("Same", m.status_));
  EXPECT_STREQ(map.GetFromSchema(), "First");
  EXPECT_FALSE(map.IsEnabled());
  EXPECT_STREQ(map.GetHelpText(), "help");
  EXPECT_STREQ(map.GetChangeRecord().GetOwner(), "owner");
  EXPECT_TRUE(map.GetFlag213());  // a field the entry lacks keeps its default
  std::string id = map.GetEntryId();

  ASSERT_TRUE(map.Save(m.status_, "Renamed"));
  EXPECT_EQ(m.server_.CallCount(kProcCreateEntry), 0);
  CZQDistMap renamed(pServer_, "Mapping Form");
  ASSERT_TRUE(renamed.LoadByName("Renamed", m.status_));
  EXPECT_EQ(std::string(renamed.GetEntryId()), id);
  EXPECT_FALSE(renamed.IsEnabled());

  // A name no entry has: false, the other members kept.
  EXPECT_FALSE(renamed.LoadByName("Nobody", m.status_));
  EXPECT_STREQ(renamed.GetFromSchema(), "First");
}

TEST(DistMap, NewMappingWithoutANameCallsNothing)
{
  MappingServer m(MappingServer::Mappings("4.6.1"));
  CZQServer* pServer_ = m.pServer_;
  CZQDistMap map(pServer_, "Mapping Form");
  EXPECT_FALSE(map.Save(m.status_, nullptr));
  EXPECT_FALSE(map.Save(m.status_, ""));
  CZQDistMap orphan(nullptr, "Mapping Form");
  EXPECT_FALSE(orphan.Save(m.status_, "x"));
  EXPECT_FALSE(orphan.Refresh());
  EXPECT_EQ(m.server_.CallCount(kProcCreateEntry) + m.server_.CallCount(kProcSetEntry) +
                m.server_.CallCount(kProcGetListEntry),
            0);
}

TEST(DistMap, ValuesOfAnotherTypeReadAsNull)
{
  // Hostile: every known field with a value of the wrong kind.
  CZQFieldValueList values;
  auto add = [&](uint32_t id, const CZQValueStruct& v) {
    CZQFieldValueStruct f;
    f.SetFieldId(id);
    f.GetValue() = v;
    values.Add(f);
  };
  CZQValueStruct text, number;
  text.SetChar("12");
  number.SetInteger(5400);
  for (uint32_t id : {7u, 204u, 205u, 206u, 208u, 210u, 211u, 212u, 213u, 214u})
    add(id, text);
  for (uint32_t id : {4u, 8u, 180u, 181u, 200u, 201u, 202u, 203u, 207u, 209u, 215u, 999u})
    add(id, number);
  CZQDistMap map(nullptr, "Mapping Form");
  map.SetText207("old");
  map.ApplyFieldValues(values);
  EXPECT_TRUE(map.IsEnabled());
  EXPECT_FALSE(map.GetFlag210());
  EXPECT_EQ(map.GetSetting(205), 0);
  EXPECT_EQ(map.GetIntervalMode(), CZQDistMap::kIntervalNone);
  EXPECT_STREQ(map.GetName(), "");
  EXPECT_STREQ(map.GetToSchema(), "");
  EXPECT_EQ(map.GetText207(), nullptr);
}

TEST(DistMap, CopiesOwnTheirTexts)
{
  CZQDistMap map(nullptr, "Mapping Form");
  map.SetText207("a");
  map.SetText215("c");
  CZQDistMap copy(map);
  map.SetText207("changed");
  EXPECT_STREQ(copy.GetText207(), "a");
  EXPECT_STREQ(copy.GetText215(), "c");
  copy = map;
  EXPECT_STREQ(copy.GetText207(), "changed");
}

TEST(DSOPool, PoolEntriesBothWays)
{
  MappingServer m(std::string(kPoolFields) + "entry\n8 Pool A\n277 1\n7 0\n");
  CZQServer* pServer_ = m.pServer_;
  CZQDSOPool pool(pServer_);
  EXPECT_STREQ(pool.GetFormName(), "My Pool");
  ASSERT_TRUE(pool.LoadByName("Pool A", m.status_));
  EXPECT_TRUE(pool.GetFlag277());
  EXPECT_FALSE(pool.IsEnabled());
  pool.GetChangeRecord().SetDiaryEntry("note");
  ASSERT_TRUE(pool.Save(m.status_, nullptr));
  EXPECT_EQ(m.LastLine("2 fields "), "4:4 180:5 181:0 8:4 7:6 277:6");
  std::string idA = pool.GetEntryId();
  ASSERT_TRUE(pool.SaveAs(m.status_, "Pool B"));
  EXPECT_EQ(m.LastLine("3 fields "), "2:4 4:4 180:5 181:0 8:4 7:6 277:6");

  CZQDSOPool b(pServer_);
  ASSERT_TRUE(b.LoadByName("Pool B", m.status_));
  EXPECT_TRUE(b.GetFlag277());
  EXPECT_STREQ(b.GetEntryId(), pool.GetEntryId());
  EXPECT_NE(std::string(b.GetEntryId()), idA);
  // Refresh of an unnamed pool resets it.
  CZQDSOPool fresh(pServer_);
  fresh.SetFlag277(true);
  EXPECT_TRUE(fresh.Refresh());
  EXPECT_FALSE(fresh.GetFlag277());
}

TEST(DSOPool, WithoutAConnectionTheDefaultForm)
{
  CZQDSOPool pool;
  EXPECT_STREQ(pool.GetFormName(), "Distributed Pool");
  ZQStatusList status{};
  EXPECT_FALSE(pool.Save(status, "x"));
  EXPECT_FALSE(pool.Refresh());
}

}  // namespace zfcdistmaptest
