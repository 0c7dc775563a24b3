// What the Set Fields tests share: one Set Fields action run on a window of
// form F (csalfixture.h's SetValueWindow) from a list of assignments inside
// a trace block, as active link "L".
#pragma once

#include <cstring>
#include <fstream>

#include "csalfixture.h"

class SetFieldsRunTest : public WorkflowTest {
protected:
  void SetUp() override {}
  void StartWindow(const std::string& fixture)
  {
    StartWorkflow(fixture);
    window_ = std::make_unique<SetValueWindow>(host_.get(), form_.get());
  }
  SetValueWindow& window() { return static_cast<SetValueWindow&>(*window_); }

  static CZQFieldAssignStruct Constant(ZQInternalId target, const char* pszText)
  {
    CZQFieldAssignStruct item;
    item.SetFieldId(target);
    item.GetAssign().SetCharacterValue(pszText);
    return item;
  }
  bool Run(const std::vector<CZQFieldAssignStruct>& items) { return RunSetFields(items, status_); }
  // What the window logged under the prefix, without it.
  std::vector<std::string> Calls(const char* pszPrefix) const
  {
    std::vector<std::string> out;
    for (const std::string& s : window_->calls)
      if (s.rfind(pszPrefix, 0) == 0)
        out.push_back(s.substr(strlen(pszPrefix)));
    return out;
  }
  std::vector<std::string> Sets() const { return Calls("SetFieldValue "); }
};
