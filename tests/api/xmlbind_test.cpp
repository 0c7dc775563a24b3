// Binding the optional XML library and the forms of the XML calls, through
// the exported calls. Each case runs in a process of its own from a private
// folder (privaterun.h), with the stand-in library (xmlfixture.cpp) beside
// the program or not: without it every call adds error 8953 and the next
// call tries again; a library that lacks one function counts as absent and
// the Free calls do nothing then. With it: parser calls need a session and
// make its parser once, ZQTermination releases it; reading calls take no
// session; writing calls get their constants; a warning returns as 0; the
// caller's status list is not reset.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "privaterun.h"
#include "zqapi.h"

namespace xmlbindtest {

struct Status : ZQStatusList {
  Status() : ZQStatusList{} {}
  ~Status() { FreeZQStatusList(this, FALSE); }
  int32_t First() const { return numItems ? items[0].messageNum : 0; }
  std::string TextOf(int32_t number) const {
    for (uint32_t i = 0; i < numItems; i++)
      if (items[i].messageNum == number) return items[i].messageText ? items[i].messageText : "(none)";
    return "(no entry)";
  }
  bool Has(int32_t number, uint32_t type) const {
    for (uint32_t i = 0; i < numItems; i++)
      if (items[i].messageNum == number && items[i].messageType == type) return true;
    return false;
  }
};

std::string Fixture(const char *kind) {
  return BuildFolder() + "\\xmlfixture\\" + kind + "\\zqxmlutil63.dll";
}

std::string LibraryLog() {
  HMODULE library = GetModuleHandleA("zqxmlutil63.dll");
  auto log = library ? reinterpret_cast<const char *(*)()>(GetProcAddress(library, "FixtureLog")) : nullptr;
  return log ? log() : "(no library)";
}

void SetLibraryResult(int result) {
  auto set = reinterpret_cast<void (*)(int)>(
      GetProcAddress(GetModuleHandleA("zqxmlutil63.dll"), "FixtureSetResult"));
  ASSERT_NE(set, nullptr);
  set(result);
}

std::string Hex(const void *p) {
  char text[32];
  snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
  return text;
}

int Parse(ZQControlStruct *control, ZQXMLInputDoc *doc, ZQStatusList *status) {
  return ZQParseXMLDocument(control, doc, nullptr, nullptr, nullptr, nullptr, status);
}

int GetSchema(ZQControlStruct *control, ZQStatusList *status) {
  return ZQGetSchemaFromXML(control, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
}

// No library beside the program, the stand-in planted in the current folder
// and on PATH: error 8953, whatever the form; the Free calls do nothing.
// Once the library is put beside the program, the next call binds it.
PRIVATE_TEST(XMLBindingChild, NoLibrary) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  AddStatus(&status, ZQRETURN_OK, 4000, "kept");
  EXPECT_EQ(Parse(&control, nullptr, &status), ZQRETURN_ERROR);
  EXPECT_TRUE(status.Has(ZQERR_NO_XML_LIBRARY, ZQRETURN_ERROR));
  EXPECT_EQ(status.TextOf(ZQERR_NO_XML_LIBRARY),
            "The XML library zqxmlutil63.dll is not installed, or lacks a function the XML calls need");
  EXPECT_TRUE(status.Has(4000, ZQRETURN_OK));  // not reset
  EXPECT_EQ(GetSchema(&control, &status), ZQRETURN_ERROR);
  ZQXMLOutputDoc doc{};
  EXPECT_EQ(ZQSetDocHeaderToXML(&control, &doc, &status), ZQRETURN_ERROR);
  ZQXMLParsedStream stream{};
  FreeZQXMLParsedStream(&stream, FALSE);
  EXPECT_EQ(GetModuleHandleA("zqxmlutil63.dll"), nullptr);

  ASSERT_TRUE(CopyFileA(Fixture("complete").c_str(), (ProgramFolder() + "\\zqxmlutil63.dll").c_str(), FALSE));
  Status again;
  EXPECT_EQ(Parse(&control, nullptr, &again), ZQRETURN_OK) << again.First();
  char loaded[MAX_PATH] = "";
  GetModuleFileNameA(GetModuleHandleA("zqxmlutil63.dll"), loaded, sizeof loaded);
  EXPECT_EQ(std::string(loaded), ProgramFolder() + "\\zqxmlutil63.dll");
  EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);
}

// A library that lacks only its last function counts as absent, every time.
PRIVATE_TEST(XMLBindingChild, Incomplete) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  for (int attempt = 0; attempt < 2; attempt++) {
    SCOPED_TRACE(attempt);
    Status s;
    EXPECT_EQ(Parse(&control, nullptr, &s), ZQRETURN_ERROR);
    EXPECT_EQ(s.First(), ZQERR_NO_XML_LIBRARY);
    EXPECT_EQ(ZQPushGetEntryToXML(&control, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s), ZQRETURN_ERROR);
  }
  ZQXMLOutputDoc doc{};
  FreeZQXMLOutputDoc(&doc, FALSE);
  EXPECT_EQ(ZQTermination(&control, &status), ZQRETURN_OK);
  EXPECT_EQ(LibraryLog(), "");  // loaded, never called
}

PRIVATE_TEST(XMLBindingChild, Forms) {
  // Reading and writing calls need no session; parser calls do.
  ZQControlStruct none{};
  Status status;
  EXPECT_EQ(GetSchema(&none, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(Parse(&none, nullptr, &status), ZQRETURN_FATAL);
  EXPECT_EQ(status.First(), 161);

  ZQControlStruct control{};
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ZQXMLInputDoc input{};
  ZQXMLOutputDoc output{};
  ZQXMLParsedStream stream{};
  int a = 0, b = 0, c = 0;
  std::string log = LibraryLog();
  EXPECT_EQ(Parse(&control, &input, &status), 0);
  EXPECT_EQ(Parse(&control, &input, &status), 0);
  EXPECT_EQ(ZQSetDocHeaderToXML(&control, &output, &status), 0);
  EXPECT_EQ(ZQSetDocFooterToXML(&control, &output, &status), 0);
  EXPECT_EQ(ZQGetComplexEntryCreateFromXML(&control, &stream, reinterpret_cast<ZQFieldValueListList *>(&a),
                                           reinterpret_cast<uint32_t *>(&b), &status), 0);
  EXPECT_EQ(ZQPullDeleteEntryFromXML(&control, &input, reinterpret_cast<char *>(&a), reinterpret_cast<ZQEntryIdList *>(&b),
                                     reinterpret_cast<uint32_t *>(&c), nullptr, &status), 0);
  FreeZQXMLParsedStream(&stream, TRUE);
  FreeZQXMLInputDoc(&input, FALSE);
  EXPECT_EQ(ZQTermination(&control, &status), 0);
  std::string expected =
      "GetSchemaFromXML 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 S\n"
      "InitXMLParser S\n"
      "CreateXMLParserHandle 5151 S\n";
  log = LibraryLog();
  // The session's handle is passed by address: find it in the first parse.
  size_t at = log.find("ParseXMLDocument ");
  ASSERT_NE(at, std::string::npos) << log;
  std::string handle = log.substr(at + 17, log.find(' ', at + 17) - at - 17);
  std::string parse = "ParseXMLDocument " + handle + " " + Hex(&input) + " 0 0 0 0 S\n";
  expected += parse + parse +
              "InitXMLParser S\nSetDocHeaderToXML " + Hex(&output) + " 1 S\n"
              "InitXMLParser S\nSetDocFooterToXML " + Hex(&output) + " 1 S\n"
              "InitXMLParser S\nGetComplexEntryCreateFromXML " + Hex(&stream) + " " + Hex(&a) + " 0 " + Hex(&b) + " S\n"
              "InitXMLParser S\nPullDeleteEntryFromXML " + Hex(&input) + " " + Hex(&a) + " " + Hex(&b) + " " + Hex(&c) + " 0 S\n"
              "FreeZQXMLParsedStreamInternal " + Hex(&stream) + " 1\n"
              "FreeZQXMLInputDocInternal " + Hex(&input) + " 0\n"
              "FreeZQXMLParserHandleInternal 5151 0\n";
  EXPECT_EQ(log, expected);
}

// The library's result: a warning returns as 0 and stays in the list; an
// error returns as it is.
PRIVATE_TEST(XMLBindingChild, Results) {
  ZQControlStruct none{};
  static const struct {
    int library;
    int result;
    int32_t message;
  } kCases[] = {{0, 0, 0}, {1, 0, 4242}, {2, 2, 4243}, {3, 3, 4243}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.library);
    Status status;
    ASSERT_EQ(GetSchema(&none, &status), 0);  // binds
    SetLibraryResult(c.library);
    EXPECT_EQ(GetSchema(&none, &status), c.result);
    EXPECT_EQ(status.First(), c.message);
    SetLibraryResult(0);
  }
}

TEST(XMLBinding, AbsentIncompleteAndComplete) {
  PrivateRun absent{{}, {Fixture("complete")}, "XMLBindingChild.NoLibrary"};
  EXPECT_PRIVATE_RUN_PASSES(absent);
  PrivateRun incomplete{{Fixture("partial")}, {}, "XMLBindingChild.Incomplete"};
  EXPECT_PRIVATE_RUN_PASSES(incomplete);
  PrivateRun forms{{Fixture("complete")}, {}, "XMLBindingChild.Forms"};
  EXPECT_PRIVATE_RUN_PASSES(forms);
  PrivateRun results{{Fixture("complete")}, {}, "XMLBindingChild.Results"};
  EXPECT_PRIVATE_RUN_PASSES(results);
}

}  // namespace xmlbindtest
