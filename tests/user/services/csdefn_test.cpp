// The memory caches' clean-up: the rule by age, use count and memory load
// with the preference defaults, the pass with its least-recently-used pick
// and flush, and list locks that really lock.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "csfactry.h"
#include "csadaptertest.h"
#include "cspref.h"
#include "csschema.h"

namespace csdefntest {

constexpr long kNow = 2000000000;

// A factory with the preference defaults (MinAge 10800 s, MaxAge 43200 s,
// UsageThreshold 3, PercentOfMemory 20) and unlocked named locks.
struct DefaultFactory : CCSSchemaFactory {
  DefaultFactory()
  {
    MemoryPreferenceSet none;
    ApplyPreferences(CUserPreferences(nullptr, &none));
    SetNamedLocking(false);
  }
  CCSSchemaDef* Add(const char* pszName, int nUsed, long idle)
  {
    auto p = std::make_unique<CCSSchemaDef>(this);
    p->SetName(pszName);
    p->SetUsage(nUsed, kNow - idle);
    CCSSchemaDef* raw = p.get();
    GetList().Append(std::move(p));
    return raw;
  }
  std::string Names()
  {
    std::string out;
    for (int i = 0; i < GetList().GetCount(); ++i)
      out += std::string(out.empty() ? "" : ",") + GetList().GetItem(i)->GetName().GetName();
    return out;
  }
};

TEST(Cleanup, PreferenceDefaults)
{
  DefaultFactory f;
  EXPECT_EQ(f.GetMinAge(), 10800);
  EXPECT_EQ(f.GetMaxAge(), 43200);
  EXPECT_EQ(f.GetUsageThreshold(), 3);
  EXPECT_EQ(f.GetPercentOfMemory(), 20);
  MemoryPreferenceSet none;
  CUserPreferences prefs(nullptr, &none);
  prefs.MinAgeInMinutes = "many";
  prefs.PercentOfMemory = "35";
  f.ApplyPreferences(prefs);
  EXPECT_EQ(f.GetMinAge(), 0);
  EXPECT_EQ(f.GetPercentOfMemory(), 35);
}

TEST(Cleanup, RuleByAgeUseAndMemory)
{
  static const struct {
    const char* what;
    int used;
    long idle;
    long memory;  // -1 unknown
    bool outdated, inUse;
    bool clean;
  } kCases[] = {
      {"used twice, idle past MinAge", 2, 10801, -1, false, false, true},
      {"used twice, idle exactly MinAge", 2, 10800, -1, false, false, false},
      {"used five times, idle past MinAge", 5, 10801, -1, false, false, false},
      {"used five times, idle past MaxAge", 5, 43201, -1, false, false, true},
      {"used five times, above 18 % and idle past half MinAge", 5, 5401, 19, false, false, true},
      {"used five times, at 18 % and idle past half MinAge", 5, 5401, 18, false, false, false},
      {"used five times, above 18 % but idle half MinAge", 5, 5400, 19, false, false, false},
      {"used twice, above 16 %, just released", 2, 0, 17, false, false, true},
      {"used twice, at 16 %, just released", 2, 0, 16, false, false, false},
      {"unknown memory use disables the memory rules", 2, 5401, -1, false, false, false},
      {"outdated", 9, 0, -1, true, false, true},
      {"in use, however old", 1, 99999, 99, true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    DefaultFactory f;
    CCSSchemaDef* p = f.Add("F", c.used, c.idle);
    p->SetOutdated(c.outdated);
    CCSSchema form(nullptr);
    if (c.inUse)
      p->AddUser(&form);
    EXPECT_EQ(p->IsCleanRequired(kNow, c.memory), c.clean);
    // A flush takes every entry without users.
    EXPECT_EQ(p->IsCleanRequired(0, c.memory), !c.inUse);
    if (c.inUse)
      p->RemoveUser(&form);
  }
}

TEST(Cleanup, PassPicksTheLeastRecentlyUsedAboveTheThreshold)
{
  DefaultFactory f;
  f.Add("A", 9, 30);
  f.Add("B", 9, 20);
  // The first pass above 20 % records two entries and removes nothing.
  f.Cleanup(kNow, 21, true);
  EXPECT_EQ(f.GetHighWaterCount(), 2);
  EXPECT_EQ(f.Names(), "A,B");
  // Grown past it: the earliest released entry goes though no age rule applies.
  f.Add("C", 9, 40);
  f.Add("D", 9, 40);
  f.Cleanup(kNow, 21, true);
  EXPECT_EQ(f.Names(), "A,B,D");
  // At or below the threshold nothing is picked.
  f.Cleanup(kNow, 20, true);
  EXPECT_EQ(f.Names(), "A,B,D");
}

TEST(Cleanup, FlushKeepsEntriesStillUsed)
{
  DefaultFactory f;
  CCSSchema form(nullptr);
  f.Add("Old", 1, 1)->AddUser(&form);
  f.Add("Idle", 50, 1);
  f.Add("Twice", 50, 1)->AddUser(&form);
  f.GetList().GetItem(2)->AddUser(&form);
  f.Cleanup(0, 0, true);
  EXPECT_EQ(f.Names(), "Old,Twice");
  // Releasing a form listed twice takes both occurrences.
  f.ReleaseSchema(&form);
  for (int i = 0; i < f.GetList().GetCount(); ++i)
    EXPECT_FALSE(f.GetList().GetItem(i)->HasUsers());
  f.Cleanup(0, 0, true);
  EXPECT_EQ(f.Names(), "");
}

TEST(Cleanup, ListLocksLockAndAReleaseCleansInsideItsOwnLock)
{
  DefaultFactory f;
  f.Add("Gone", 1, 99999);
  std::promise<void> held;
  std::thread writer([&] {
    OSRWLockWriteHold hold(f.GetList().GetLock());
    held.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  held.get_future().wait();
  const auto start = std::chrono::steady_clock::now();
  f.Cleanup(kNow, -1, true);
  const auto waited = std::chrono::steady_clock::now() - start;
  writer.join();
  EXPECT_GE(waited, std::chrono::milliseconds(200));
  EXPECT_EQ(f.Names(), "");

  // A release whose clean-up is due finishes on its own, in bounded time.
  CCSSchema form(nullptr);
  f.Add("Used", 50, 99999)->AddUser(&form);
  auto done = std::async(std::launch::async, [&] { f.ReleaseSchema(&form); });
  ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(f.Names(), "Used");
}

}  // namespace csdefntest
