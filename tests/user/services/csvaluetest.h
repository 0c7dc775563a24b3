// What the value tests share: the "C" run-time conventions and the pinned
// client locale (M/d/yyyy and long English dates, a 12-hour clock, UTC),
// helpers that read texts back from a sentinel, and fields of an open form
// built without a server.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "../../zqsfc/zfclocalepin.h"
#include "csfldinst.h"
#include "csschema.h"
#include "csvalue.h"
#include "zfclist.h"
#include "zfcschma.h"

inline void FillNames(CZQNameList& list, const std::vector<std::string>& names)
{
  for (const std::string& name : names) {
    CZQNameType item(name.c_str());
    list.Add(&item);
  }
}

class ValueTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    setlocale(LC_ALL, "C");
    PinClientLocale();
  }
  void TearDown() override { setlocale(LC_ALL, "C"); }

  // A data field of the type code with the id, in the test's form, with
  // selection names when given.
  CCSFieldInstance* AddField(ZQInternalId id, int nType, const std::vector<std::string>& names = {})
  {
    auto pField = std::make_unique<CZQDataField>(nType);
    pField->SetFieldId(id);
    if (!names.empty()) {
      CZQNameList list;
      FillNames(list, names);
      pField->GetFieldLimit().SetEnumNames(list);
    }
    auto pInstance = std::make_unique<CCSFieldInstance>();
    pInstance->Attach(&form_, pField.get());
    CCSFieldInstance* p = pInstance.get();
    form_.GetFieldInstances().Append(std::move(pInstance));
    fields_.push_back(std::move(pField));
    return p;
  }

  std::vector<std::unique_ptr<CZQDataField>> fields_;
  CCSSchema form_{nullptr};
};

inline std::string Display(CCSValue& v)
{
  CGNString text("sentinel");
  v.FormatForDisplay(text);
  return static_cast<const char*>(text);
}

inline std::string ToText(CCSValue& v, CCSSchema* pForm = nullptr)
{
  CGNString text("sentinel");
  v.ToText(text, pForm);
  return static_cast<const char*>(text);
}

