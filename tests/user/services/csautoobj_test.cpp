// The workflow engine's automation objects: found by an exactly equal class
// id, released once each through the invoker.
#include <gtest/gtest.h>

#include "csautoobj.h"
#include "osoleauto.h"

namespace csautoobjtest {

// Counts the releases it gets.
class CountingUnknown : public IUnknown {
public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override
  {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return ++releases, --refs; }
  ULONG refs = 1;
  int releases = 0;
};

TEST(AutomationObjects, FoundByEqualClassIdAndReleasedOnce)
{
  CountingUnknown word, sheet;
  CAutomationObjectList list;
  EXPECT_EQ(FindAutomationObject(list, "{A}"), nullptr);
  AddAutomationObject(list, "{00020906-0000-0000-C000-000000000046}", &word);
  AddAutomationObject(list, "{00020820-0000-0000-C000-000000000046}", &sheet);
  static const struct {
    const char* clsid;
    IUnknown* expected;
  } kCases[] = {
      {"{00020906-0000-0000-C000-000000000046}", &word},
      {"{00020820-0000-0000-C000-000000000046}", &sheet},
      {"{00020820-0000-0000-c000-000000000046}", nullptr},
      {"00020820-0000-0000-C000-000000000046", nullptr},
      {"", nullptr},
      {nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.clsid ? c.clsid : "(null)");
    EXPECT_EQ(FindAutomationObject(list, c.clsid), c.expected);
  }
  COSOLEAutomation invoker;
  ReleaseAutomationObjectList(list, invoker);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(word.releases, 1);
  EXPECT_EQ(sheet.releases, 1);
  ReleaseAutomationObjectList(list, invoker);
  EXPECT_EQ(word.releases, 1);
}

}  // namespace csautoobjtest
