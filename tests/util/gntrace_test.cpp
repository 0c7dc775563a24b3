// The trace line in the file and on standard output, the category mask, the
// output settings, the size limit, lines from several threads, and the
// assertion reporter's lines and recursion guard.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <regex>
#include <string>
#include <vector>

#include "gnassert.h"
#include "gntrace.h"
#include "mbfiles.h"
#include "osthread.h"
#include "osthreads.h"

namespace gntracetest {

const short kAll = static_cast<short>(0xFFFF);

std::string Tid() { return "TID " + std::to_string(GetCurrentThreadId()) + " :: "; }

const char kDate[] = R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d :: )";

// The trace file and standard output are text streams: every "\n" of a line
// reaches the file as CR LF.
std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

struct TraceTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(trace.Init());
    path = TempPath();
  }
  void TearDown() override {
    trace.ResetOutput(0);
    DeleteFileA(path.c_str());
  }
  bool ToFile(long limit = 0) { return trace.ResetOutput(CGNTrace::OutputFile, path.c_str(), limit); }
  CGNTrace trace;
  std::string path;
};

TEST_F(TraceTest, FileLineIsExact) {
  ASSERT_TRUE(ToFile());
  trace.ResetMask(kAll);
  trace.WriteMsg(CGNTraceFileLine(82, "genstr"), 1, "cgnassert", "Assertion %s !!", "Failure");
  trace.WriteMsg(nullptr, 1, "", "no category %d", 7);
  trace.DisableFileLine();
  trace.WriteMsg("Line     1 in x", 1, "cat", "file line off");
  trace.EnableFileLine();
  trace.DisableDateTime();
  trace.WriteMsg(CGNTraceFileLine(123456, "f"), 1, "cat", "no date");
  const std::string text = Read(path);
  const std::string pattern = std::string("^") + kDate + Tid() +
                              "cgnassert : Assertion Failure !! : Line    82 in genstr\n" + kDate + Tid() +
                              "no category 7\n" + kDate + Tid() + "cat : file line off\n" + Tid() +
                              "cat : no date : Line 123456 in f\n$";
  EXPECT_TRUE(std::regex_match(text, std::regex(Crlf(pattern)))) << text;
}

TEST_F(TraceTest, StandardOutputLineAlwaysHasTheCategorySeparator) {
  ASSERT_TRUE(trace.ResetOutput(CGNTrace::OutputStdout));
  trace.ResetMask(kAll);
  trace.DisableDateTime();
  // Standard output goes to a file for the two lines.
  fflush(stdout);
  const int saved = _dup(1);
  const int file = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  _dup2(file, 1);
  trace.WriteMsg(nullptr, 1, "", "empty category");
  trace.WriteMsg(CGNTraceFileLine(9, "here"), 1, "cat", "%d%%", 50);
  fflush(stdout);
  _dup2(saved, 1);
  _close(file);
  _close(saved);
  EXPECT_EQ(Crlf(Tid() + " : empty category\n" + Tid() + "cat : 50% : Line     9 in here\n"), Read(path));
}

TEST_F(TraceTest, CategoryMaskTable) {
  static const struct {
    unsigned short mask;
    bool enabled;
  } kCases[] = {{0x0002, true}, {0x0202, true}, {0x0206, true}, {0x0004, false}, {0xFF01, false}, {0, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.mask);
    trace.ResetMask(0x0202);
    EXPECT_FALSE(trace.IsEnabled(static_cast<short>(c.mask))) << "outputs 0";
    ASSERT_TRUE(trace.ResetOutput(CGNTrace::OutputStdout));
    EXPECT_EQ(c.enabled, trace.IsEnabled(static_cast<short>(c.mask)));
    trace.ResetMask(0);
    EXPECT_FALSE(trace.IsEnabled(static_cast<short>(c.mask))) << "mask 0";
    trace.ResetOutput(0);
  }
  EXPECT_EQ(0, trace.GetTraceSetting());
}

TEST_F(TraceTest, OutputSettings) {
  signed char outputs = -1;
  CGNString name("sentinel");
  long limit = -1;
  EXPECT_FALSE(trace.ResetOutput(CGNTrace::OutputFile)) << "no file open";
  trace.GetOutput(outputs, name, limit);
  EXPECT_EQ(0, outputs);
  EXPECT_TRUE(name.IsEmpty());

  EXPECT_FALSE(trace.ResetOutput(CGNTrace::OutputFile, "", 0));
  ASSERT_TRUE(ToFile());
  FILE* open = trace.GetTraceFile();
  ASSERT_NE(nullptr, open);
  EXPECT_TRUE(trace.ResetOutput(3, path.c_str(), 100)) << "the same file stays open";
  EXPECT_EQ(open, trace.GetTraceFile());
  trace.GetOutput(outputs, name, limit);
  EXPECT_EQ(3, outputs);
  EXPECT_EQ(path, static_cast<const char*>(name));
  EXPECT_EQ(100, limit);

  EXPECT_TRUE(trace.ResetOutput(CGNTrace::OutputStdout));
  EXPECT_EQ(nullptr, trace.GetTraceFile());
  trace.GetOutput(outputs, name, limit);
  EXPECT_EQ(2, outputs);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(0, limit);

  EXPECT_FALSE(trace.ResetOutput(3, "Z:\\no\\such\\folder\\trace.log", 0));
  trace.GetOutput(outputs, name, limit);
  EXPECT_EQ(2, outputs) << "a file that does not open ends file output";
  trace.ResetMask(kAll);
  trace.WriteMsg(nullptr, 1, "c", "nowhere");  // must not crash without a file
}

TEST_F(TraceTest, SizeLimitStartsTheFileAgainEmpty) {
  ASSERT_TRUE(ToFile(1000));
  trace.ResetMask(kAll);
  trace.DisableDateTime();
  const std::string line = std::string(90, 'x');
  int lines = 0;
  while (Read(path).size() < 1000) {
    trace.WriteMsg(nullptr, 1, "", "%s", line.c_str());
    ++lines;
  }
  EXPECT_GT(lines, 5);
  trace.WriteMsg(nullptr, 1, "c", "first again");
  EXPECT_EQ(Crlf(Tid() + "c : first again\n"), Read(path));
}

TEST_F(TraceTest, MessageNumberTakesItsFormatFromTheTexts) {
  ASSERT_TRUE(ToFile());
  trace.ResetMask(kAll);
  trace.DisableDateTime();
  trace.WriteMsg(nullptr, 1, "c", 7L, 42, "ok");
  EXPECT_EQ(Crlf(Tid() + "c : value 42 is ok\n"), Read(path));
}

TEST_F(TraceTest, LinesOfSeveralThreadsNeverInterleave) {
  ASSERT_TRUE(ToFile());
  trace.ResetMask(kAll);
  auto writer = [this]() -> unsigned {
    for (int i = 0; i < 50; ++i) trace.WriteMsg(CGNTraceFileLine(i, "w"), 1, "thread", "line %d of a writer", i);
    return 0;
  };
  std::vector<_osthread*> threads;
  for (int i = 0; i < 4; ++i) threads.push_back(Start(&writer));
  for (_osthread* t : threads) Finish(t);
  const std::string text = Read(path);
  const std::regex one(std::string(kDate) + R"(TID \d+ :: thread : line \d+ of a writer : Line +\d+ in w)");
  size_t count = 0, start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2, ++count) {
    const std::string line = text.substr(start, end - start);
    ASSERT_TRUE(std::regex_match(line, one)) << line;
  }
  EXPECT_EQ(200u, count);
  EXPECT_EQ(text.size(), start);
}

// The assertion reporter writes to the global trace.
struct AssertTest : ::testing::Test {
  void SetUp() override {
    path = TempPath();
    CGNGlobalTrace* trace = CGNGlobalTrace::Instance();
    ASSERT_TRUE(trace->Init());
    ASSERT_TRUE(trace->ResetOutput(CGNTrace::OutputFile, path.c_str(), 0));
    trace->ResetMask(kAll);
    trace->DisableDateTime();
  }
  void TearDown() override {
    CGNAssert::Instance()->SetNativeAssert(1);
    CGNAssert::Instance()->Init(nullptr, nullptr);
    CGNGlobalTrace::Free();
    DeleteFileA(path.c_str());
  }
  std::string path;
};

TEST_F(AssertTest, NativeFlagReportsNothingElseFailuresAreWritten) {
  CGNAssert* a = CGNAssert::Instance();
  EXPECT_EQ(0, a->cgnassert(true, "genstr", 82));
  EXPECT_EQ(0, a->cgnassert(false, "genstr", 82));
  EXPECT_EQ("", Read(path));
  a->SetNativeAssert(0);
  EXPECT_EQ(1, a->cgnassert(true, "genstr", 82));
  EXPECT_EQ("", Read(path));
  EXPECT_EQ(0, a->cgnassert(false, "genstr", 82));
  EXPECT_EQ(Crlf(Tid() + "cgnassert : Assertion Failure !! : Line    82 in genstr\n"), Read(path));
}

int g_calls = 0;
unsigned char g_inner = 99;

unsigned char AssertingCallback(void* arg) {
  ++g_calls;
  g_inner = CGNAssert::Instance()->cgnassert(false, "callback", 7);
  return *static_cast<unsigned char*>(arg);
}

TEST_F(AssertTest, ACallbackThatAssertsIsNotCalledAgain) {
  unsigned char answer = 1;
  CGNAssert* a = CGNAssert::Instance();
  a->SetNativeAssert(0);
  ASSERT_TRUE(a->Init(AssertingCallback, &answer));
  auto check = [&]() -> unsigned {
    g_calls = 0;
    g_inner = 99;
    return a->cgnassert(false, "outer", 3);
  };
  // On a thread that has no variable table of its own as well.
  EXPECT_EQ(1u, check());
  EXPECT_EQ(1, g_calls);
  EXPECT_EQ(0, g_inner);
  const std::string once = Tid() + "cgnassert : Assertion Failure !! : Line     3 in outer\n" + Tid() +
                           "cgnassert : Assertion Failure !! : Line     7 in callback\n" + Tid() +
                           "cgnassert : Recursive invocation of callback.\n      Switching to native assert."
                           " : Line     7 in callback\n";
  EXPECT_EQ(Crlf(once), Read(path));
  _osthread* t = Start(&check);
  OSThreadTerminateWait(t);
  DWORD code = 0;
  GetExitCodeThread(static_cast<HANDLE>(t->handle), &code);
  OSThreadDestroy(t);
  EXPECT_EQ(1u, code);
  EXPECT_EQ(1, g_calls);
}

}  // namespace gntracetest
