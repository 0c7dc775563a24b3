// Definition export and import end to end against the stateful test server:
// what reaches the server (its output names each request's members and
// every import chunk), the texts the exports hand back in each layout of
// the export data, the chunking of imports by compressed size, and what
// protocols 9, 8 and 7 receive.
#include <cstdio>
#include <string>
#include <vector>

#include "stateapi.h"
#include "utlcomp.h"
#include "utlparray.h"
#include "zqexport.h"

namespace exportcallstest {

// First contact takes its six answers by position: the fixture has them all.
const char kFirstContact[] =
    "info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\ninfo 4 char 7.1\n"
    "info 140 integer 0\ninfo 12 char Linux\n";
const char kForms[] = "export 1 Form1 begin form Form1\\nend\\n\nexport 1 Form2 begin form Form2\\n  help x\\nend\\n\n";
const char kFormsText[] = "begin form Form1\nend\nbegin form Form2\n  help x\nend\n";

// Items of one type named as given.
class Items {
 public:
  explicit Items(const std::vector<std::string> &names, uint32_t type = 1) : items_(names.size()) {
    for (size_t i = 0; i < names.size(); i++) {
      items_[i].type = type;
      snprintf(items_[i].name, sizeof items_[i].name, "%s", names[i].c_str());
    }
    list_ = {static_cast<uint32_t>(items_.size()), items_.empty() ? nullptr : items_.data()};
  }
  const ZQStructItemList *get() const { return &list_; }

 private:
  std::vector<ZQStructItemStruct> items_;
  ZQStructItemList list_{};
};

// The names Form1, ..., Form<n>.
std::vector<std::string> FormNames(int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; i++) names.push_back("Form" + std::to_string(i));
  return names;
}

// A file of the name in the temporary folder, opened with the mode.
FILE *TempFile(const char *name, const char *mode) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  return fopen((std::string(dir) + name).c_str(), mode);
}

std::string ReadAll(FILE *f) {
  std::string text;
  rewind(f);
  for (int c; (c = fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

class ExportCallsTest : public StateApiTest {
 protected:
  void Start(const std::string &more, unsigned protocol = 11, const char *responseSize = nullptr) {
    protocol_ = protocol;
    StateApiTest::Start(kFirstContact + more, responseSize, "");
  }
  std::vector<std::string> Lines(const std::string &prefix) const { return server_.OutputLines(prefix); }
  std::string Last(const std::string &prefix) const {
    std::vector<std::string> lines = Lines(prefix);
    return lines.empty() ? "" : lines.back();
  }
  // An export of the items into *text; the result.
  int Export(const std::vector<std::string> &names, std::string *text, const ZQWorkflowLockStruct *lock = nullptr) {
    Items items(names);
    char *out = reinterpret_cast<char *>(1);
    int result = ZQExport(&control_, items.get(), "V", 2, lock, &out, &status_);
    *text = out ? out : "(none)";
    ZQFree(out);
    return result;
  }
};

TEST_F(ExportCallsTest, ExportGivesTheTextInEveryLayoutOfItsData) {
  static const struct {
    const char *what;
    const char *fixture;
  } kCases[] = {
      {"plain", "exportlayout plain\n"},
      {"headed", "exportlayout headed\n"},
      {"headed, compressed", "exportlayout compressed\n"},
      {"plain in many parts", "exportlayout plain\npartsize 16\n"},
      {"headed in many parts", "exportlayout headed\npartsize 16\n"},
      {"compressed in many parts", "exportlayout compressed\npartsize 16\n"},
      {"headed, the last part empty", "exportlayout headed\npartsize 16\nexportemptylast\n"},
      {"compressed in parts smaller than its header", "exportlayout compressed\npartsize 4\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Start(std::string(kForms) + c.fixture);
    ZQWorkflowLockStruct lock{1, "key"};
    std::string text;
    ASSERT_EQ(Export({"Form1", "Form2"}, &text, &lock), 0) << status_.First();
    EXPECT_EQ(text, kFormsText);
    EXPECT_EQ(Last("34 "), "items 1:Form1,1:Form2 tag V vui 2 lock 1 key");
    // Every part after the first carries the continuation and cache id of
    // the reply before.
    std::vector<ControlWords> calls = ControlsOfCalls(server_, 34);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].continuation, 0u);
    for (size_t i = 1; i < calls.size(); i++) EXPECT_NE(calls[i].continuation, calls[i - 1].continuation);
    if (std::string(c.fixture).find("partsize") != std::string::npos) {
      EXPECT_GT(calls.size(), 3u);
    }
  }
}

// A header's count is the number of bytes that follow it: one that no
// data can meet is refused before anything is allocated, and data that
// run past it or end short of it are refused; nothing is handed over.
TEST_F(ExportCallsTest, ExportRefusesDataThatBreakTheirHeader) {
  static const struct {
    const char *what;
    const char *fixture;
  } kCases[] = {
      {"a count over the cap", "exportlength 4294967295\n"},
      {"more data than announced", "exportlength 3\n"},
      {"more data than announced, in parts", "exportlength 3\npartsize 16\n"},
      {"fewer data than announced", "exportlength 1000\npartsize 16\n"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Start(std::string(kForms) + c.fixture);
    std::string text;
    EXPECT_EQ(Export({"Form1", "Form2"}, &text), 2);
    EXPECT_EQ(text, "(none)");
    EXPECT_TRUE(status_.Has(160)) << status_.First();
  }
}

TEST_F(ExportCallsTest, ExportWaitsLongerForTenItems) {
  std::string fixture;
  for (const std::string &name : FormNames(10)) fixture += "export 1 " + name + " x\n";
  Start(fixture);
  static const struct {
    int items;
    uint32_t timeout;
  } kCases[] = {{1, 300}, {9, 300}, {10, 1800}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.items);
    std::string text;
    ASSERT_EQ(Export(FormNames(c.items), &text), 0) << status_.First();
    EXPECT_EQ(text, std::string(c.items, 'x'));
    EXPECT_EQ(ControlsOfCalls(server_, 34).back().timeout, c.timeout);
  }
}

TEST_F(ExportCallsTest, ExportArgumentsAreCheckedBeforeAnyCall) {
  Start(kForms);
  Items items({"Form1"});
  ZQWorkflowLockStruct longKey{1, {}};
  memset(longKey.lockKey, 'k', sizeof longKey.lockKey);
  char *text = nullptr;
  FILE *file = TempFile("zqexport_checks.txt", "w+b");
  ASSERT_NE(file, nullptr);
  static const struct {
    const char *what;
    int call;  // 0 ZQExport, 1 ZQExportToFile
    bool noItems, noOutput, longLock;
    int32_t message;
  } kCases[] = {
      {"no items", 0, true, false, false, 132},
      {"no text output", 0, false, true, false, 155},
      {"no file", 1, false, true, false, 295},
      {"a lock key over 30 characters", 0, false, false, true, 103},
      {"a lock key over 30 characters, to a file", 1, false, false, true, 103},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    const ZQStructItemList *list = c.noItems ? nullptr : items.get();
    const ZQWorkflowLockStruct *lock = c.longLock ? &longKey : nullptr;
    int result = c.call == 0 ? ZQExport(&control_, list, "", 0, lock, c.noOutput ? nullptr : &text, &status_)
                             : ZQExportToFile(&control_, list, "", 0, lock, c.noOutput ? nullptr : file, &status_);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(status_.First(), c.message);
    EXPECT_EQ(text, nullptr);
  }
  EXPECT_EQ(server_.CallCount(34), 0);
  fclose(file);
}

TEST_F(ExportCallsTest, ExportToFileWritesTheTextWhole) {
  // The parts end with an empty one: what came before it is written.
  Start(std::string(kForms) + "partsize 16\nexportemptylast\nexport 1 Empty\n");
  FILE *file = TempFile("zqexport_whole.txt", "w+b");
  ASSERT_NE(file, nullptr);
  Items items({"Form1", "Form2"});
  // Without a lock none is sent.
  ASSERT_EQ(ZQExportToFile(&control_, items.get(), nullptr, 0, nullptr, file, &status_), 0) << status_.First();
  EXPECT_EQ(Last("34 "), "items 1:Form1,1:Form2 tag  vui 0 lock 0 ");
  EXPECT_EQ(ReadAll(file), kFormsText);
  fclose(file);

  // An export that brings no byte writes nothing.
  file = TempFile("zqexport_empty.txt", "w+b");
  ASSERT_NE(file, nullptr);
  Items empty({"Empty"});
  ASSERT_EQ(ZQExportToFile(&control_, empty.get(), nullptr, 0, nullptr, file, &status_), 0) << status_.First();
  EXPECT_EQ(ReadAll(file), "");
  fclose(file);
}

TEST_F(ExportCallsTest, ExportToFileThatCannotBeWrittenSaysSo) {
  Start(kForms);
  FILE *make = TempFile("zqexport_readonly.txt", "wb");
  ASSERT_NE(make, nullptr);
  fclose(make);
  FILE *file = TempFile("zqexport_readonly.txt", "rb");
  ASSERT_NE(file, nullptr);
  Items items({"Form1"});
  EXPECT_EQ(ZQExportToFile(&control_, items.get(), nullptr, 0, nullptr, file, &status_), 2);
  EXPECT_EQ(status_.First(), 301);
  ASSERT_GT(status_.numItems, 0u);
  EXPECT_NE(status_.items[0].appendedText, nullptr);
  fclose(file);
}

TEST_F(ExportCallsTest, ImportedTextComesBackOnExportAndUnImportTakesItAway) {
  Start(kForms);
  Items items({"New"});
  const char text[] = "begin form New\nend\n";
  ASSERT_EQ(ZQImport(&control_, items.get(), text, 3, &status_), 0) << status_.First();
  EXPECT_EQ(Last("35 "), "items 1:New option 3 compressed 1 text begin form New\\nend\\n");
  std::string exported;
  ASSERT_EQ(Export({"New"}, &exported), 0) << status_.First();
  EXPECT_EQ(exported, text);

  ASSERT_EQ(ZQUnImport(&control_, items.get(), text, 0, &status_), 0) << status_.First();
  EXPECT_EQ(Last("124 "), "items 1:New option 0 compressed 1 text begin form New\\nend\\n");
  EXPECT_EQ(Export({"New"}, &exported), 2);
  EXPECT_EQ(status_.First(), 8810);

  // No items travel as the empty list.
  ASSERT_EQ(ZQImport(&control_, nullptr, text, 0, &status_), 0) << status_.First();
  EXPECT_EQ(Last("35 "), "items - option 0 compressed 1 text begin form New\\nend\\n");
}

TEST_F(ExportCallsTest, ImportFromFileSendsTheFileWhole) {
  Start(kForms);
  Items items({"New"});
  FILE *file = TempFile("zqimport_file.txt", "w+b");
  ASSERT_NE(file, nullptr);
  fputs("begin form New\nend\n", file);
  ASSERT_EQ(ZQImportFromFile(&control_, items.get(), file, 1, &status_), 0) << status_.First();
  EXPECT_EQ(Last("35 "), "items 1:New option 1 compressed 1 text begin form New\\nend\\n");
  fclose(file);
}

TEST_F(ExportCallsTest, ImportArgumentsAreCheckedBeforeAnyCall) {
  Start(kForms);
  Items items({"New"});
  Items refused({"Old"}, 2);
  FILE *empty = TempFile("zqimport_empty.txt", "w+b");
  ASSERT_NE(empty, nullptr);
  static const struct {
    const char *what;
    int call;  // 0 ZQImport, 1 ZQUnImport, 2 ZQImportFromFile
    const char *text;
    bool refusedItems, noFile;
    int32_t message;
  } kCases[] = {
      {"no text", 0, nullptr, false, false, 156},
      {"an empty text", 0, "", false, false, 156},
      {"no text to un-import", 1, nullptr, false, false, 156},
      {"an empty file", 2, nullptr, false, false, 295},
      {"no file", 2, nullptr, false, true, 295},
      {"an item type an import refuses", 0, "x", true, false, 134},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    const ZQStructItemList *list = c.refusedItems ? refused.get() : items.get();
    int result = c.call == 0   ? ZQImport(&control_, list, c.text, 0, &status_)
                 : c.call == 1 ? ZQUnImport(&control_, list, c.text, 0, &status_)
                               : ZQImportFromFile(&control_, list, c.noFile ? nullptr : empty, 0, &status_);
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(status_.Has(c.message)) << status_.First();
  }
  EXPECT_EQ(server_.CallCount(35) + server_.CallCount(124), 0);
  fclose(empty);
}

unsigned CompressedSize(const std::string &text) {
  char *packed = nullptr;
  unsigned int length = 0;
  if (UtlCompressBuffer(0, text.data(), static_cast<int>(text.size()), &packed, &length) != 0) length = 0;
  UtlFree(packed);
  return length;
}

// A text of printable noise whose compressed form has exactly size bytes:
// the shortest prefix of one seed's noise that compresses to size or more,
// when it compresses to size; empty when no seed gives one.
std::string TextCompressingTo(unsigned size) {
  for (uint32_t seed = 1; seed < 50; seed++) {
    std::string noise;
    for (uint32_t state = seed; noise.size() < 2 * size;) {
      state = state * 1103515245u + 12345u;
      noise += static_cast<char>('!' + (state >> 16) % 90);
    }
    size_t low = 1, high = noise.size();
    while (low < high) {
      size_t middle = (low + high) / 2;
      if (CompressedSize(noise.substr(0, middle)) >= size) high = middle;
      else low = middle + 1;
    }
    if (CompressedSize(noise.substr(0, low)) == size) return noise.substr(0, low);
  }
  return "";
}

// Chunks are the response size less 500 bytes: a compressed text of that
// size goes in one chunk with the last-chunk flag, one byte more in two.
TEST_F(ExportCallsTest, ImportChunksByCompressedSize) {
  static const struct {
    unsigned compressed;
    std::vector<std::string> chunks;
  } kCases[] = {
      {3596, {"chunk 1 bytes 3596 last 1"}},
      {3597, {"chunk 1 bytes 3596 last 0", "chunk 2 bytes 1 last 1"}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.compressed);
    std::string text = TextCompressingTo(c.compressed);
    ASSERT_FALSE(text.empty());
    Start(kForms, 11, "4096");
    Items items({"Big"});
    ASSERT_EQ(ZQImport(&control_, items.get(), text.c_str(), 0, &status_), 0) << status_.First();
    std::vector<std::string> lines = Lines("35 chunk ");
    std::vector<std::string> chunks;
    for (const std::string &l : lines) chunks.push_back("chunk " + l);
    EXPECT_EQ(chunks, c.chunks);
    EXPECT_EQ(Last("35 items").find(" compressed 1 text "), std::string(" 1:Big option 0").size());
    for (const ControlWords &w : ControlsOfCalls(server_, 35)) EXPECT_EQ(w.partSize, 4096u);
    std::string exported;
    ASSERT_EQ(Export({"Big"}, &exported), 0) << status_.First();
    EXPECT_EQ(exported, text);
  }
}

// The server's error on one chunk does not stop the sending; it is kept.
TEST_F(ExportCallsTest, ImportGoesOnAfterAChunkIsRefused) {
  std::string text = TextCompressingTo(3700);
  ASSERT_FALSE(text.empty());
  Start(std::string(kForms) + "failchunk 1\n", 11, "4096");
  Items items({"Big"});
  EXPECT_EQ(ZQImport(&control_, items.get(), text.c_str(), 0, &status_), 2);
  EXPECT_TRUE(status_.Has(8808));
  EXPECT_EQ(Lines("35 chunk ").size(), 2u);
}

// Below protocol 10: no lock travels (an export that asks for one is
// refused), an import keeps the four lowest bits of its option, and
// un-import does not exist; protocol 7 sends names of at most 30
// characters, no selected elements and no word after the display tag.
TEST_F(ExportCallsTest, OlderProtocolsGetWhatTheyCarry) {
  std::string name30(30, 'n'), name31(31, 'n');
  std::string fixture = std::string(kForms) + "export 1 " + name30 + " y\nexport 1 " + name31 + " z\n";
  static const struct {
    unsigned protocol;
    int call;  // 0 export, 1 import, 2 un-import
    int32_t lockType;
    bool longName;
    int result;
    int32_t message;
    const char *logged;  // the last line of the procedure, without its number
  } kCases[] = {
      {9, 0, 0, false, 0, 0, "items 1:Form1 tag V vui 2"},
      {9, 0, 1, false, 2, 8830, ""},
      {10, 0, 1, false, 0, 0, "items 1:Form1 tag V vui 2 lock 1 key"},
      {9, 1, 0, false, 0, 0, "items 1:Form1 option 5 compressed 1 text t"},
      {8, 1, 0, false, 0, 0, "items 1:Form1 option 5 compressed 1 text t"},
      {10, 1, 0, false, 0, 0, "items 1:Form1 option 53 compressed 1 text t"},
      {9, 2, 0, false, 2, 288, ""},
      {10, 2, 0, false, 0, 0, "items 1:Form1 option 53 compressed 1 text t"},
      {7, 0, 0, false, 0, 0, "items 1:nnnnnnnnnnnnnnnnnnnnnnnnnnnnnn tag V"},
      {7, 0, 0, true, 2, 103, ""},
      {7, 1, 0, true, 2, 103, ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.protocol) + " call " + std::to_string(c.call) + " lock " +
                 std::to_string(c.lockType));
    Start(fixture, c.protocol);
    Items items({c.protocol == 7 ? (c.longName ? name31 : name30) : "Form1"});
    ZQWorkflowLockStruct lock{c.lockType, "key"};
    char *text = nullptr;
    unsigned proc = c.call == 0 ? 34 : c.call == 1 ? 35 : 124;
    int result = c.call == 0   ? ZQExport(&control_, items.get(), "V", 2, &lock, &text, &status_)
                 : c.call == 1 ? ZQImport(&control_, items.get(), "t", 0x35, &status_)
                               : ZQUnImport(&control_, items.get(), "t", 0x35, &status_);
    ZQFree(text);
    EXPECT_EQ(result, c.result) << status_.First();
    if (c.message) {
      EXPECT_EQ(status_.First(), c.message);
      EXPECT_EQ(server_.CallCount(proc), 0);
    }
    std::string last = Last(std::to_string(proc) + " items ");
    EXPECT_EQ(last.empty() ? "" : "items " + last, c.logged);
  }
}

// The calls record themselves: the command file names the call and stands
// a placeholder for the text, which it never holds.
TEST_F(ExportCallsTest, CallsAreRecordedWithoutTheirTexts) {
  char dir[MAX_PATH], old[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  GetCurrentDirectoryA(sizeof old, old);
  std::string folder = std::string(dir) + "zqexport-rec-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  SetCurrentDirectoryA(folder.c_str());
  SetEnvironmentVariableA("ZQAPILOGGING", "1");
  Start(kForms);
  SetEnvironmentVariableA("ZQAPILOGGING", nullptr);
  Items items({"Secret"});
  EXPECT_EQ(ZQImport(&control_, items.get(), "confidential text", 7, &status_), 0) << status_.First();
  std::string text;
  EXPECT_EQ(Export({"Secret"}, &text), 0) << status_.First();
  ZQTermination(&control_, &status_);
  control_.sessionId = nullptr;
  std::string commands;
  if (FILE *f = fopen((folder + "\\zqapicmd.log").c_str(), "rb")) {
    commands = ReadAll(f);
    fclose(f);
  }
  for (const char *name : {"zqapicmd.log", "zqapires.log"}) DeleteFileA((folder + "\\" + name).c_str());
  SetCurrentDirectoryA(old);
  RemoveDirectoryA(folder.c_str());
  EXPECT_NE(commands.find("imp"), std::string::npos) << commands;
  EXPECT_NE(commands.find("exp"), std::string::npos) << commands;
  EXPECT_NE(commands.find("****** FILE NAME ******"), std::string::npos) << commands;
  EXPECT_EQ(commands.find("confidential"), std::string::npos) << commands;
}

}  // namespace exportcallstest
