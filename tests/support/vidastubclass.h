// The stand-in of the user client's automation object (vidastub.cpp) as
// the programs that drive the user client find it: registered in
// HKEY_CLASSES_ROOT under the user client's ProgID "VUZevavo.Vida" with a
// class id of its own, started by COM with the arguments the test gives
// (the file it records the calls into, and how it answers). The
// registration is the test prefix's: a test that makes it removes it.
#pragma once

#include <windows.h>

#include <string>

#include "testpaths.h"

namespace zqtest {

constexpr char kVidaStubClsid[] = "{5A1E7A10-1B2C-4D3E-9F10-203040506070}";

inline void UnregisterVidaStub() {
  RegDeleteTreeA(HKEY_CLASSES_ROOT, "VUZevavo.Vida");
  RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + kVidaStubClsid).c_str());
}

// `program` beside the test (the stand-in, or a name that does not exist)
// as the class's server, started with the arguments; false when the
// registry refused a value.
inline bool RegisterVidaStub(const std::string& arguments, const char* program = "zqvidastub.exe") {
  auto set = [](const std::string& key, const std::string& value) {
    return RegSetKeyValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(), DWORD(value.size() + 1)) ==
           ERROR_SUCCESS;
  };
  return set("VUZevavo.Vida\\CLSID", kVidaStubClsid) &&
         set(std::string("CLSID\\") + kVidaStubClsid + "\\LocalServer32",
             "\"" + BesideTest(program) + "\" " + arguments);
}

}  // namespace zqtest
