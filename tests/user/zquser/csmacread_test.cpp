// Reading macros: the file read as bytes, the step lines and where they
// end, "end", the saved-report pairing, parameters, and the files, lines and
// values the reader refuses.
#include "macrotest.h"

namespace csmacreadtest {

using Lines = std::vector<std::string>;

TEST_F(MacroTest, FileLayout) {
  static const struct {
    const char* what;
    std::string bytes;
    Lines steps;
  } kCases[] = {
      {"marker skipped", "Name\n# \x93\xfa\x96\x7b\x8c\xea \nDelete: \nend\nhelp\n", {"Delete: "}},
      {"CR LF", "Name\r\nDelete: \r\nto-screen: \r\nend\r\nhelp Delete: \r\n", {"Delete: ", "to-screen: "}},
      {"endless ends", "Name\nDelete: \nendless\nto-screen: \n", {"Delete: "}},
      {"no end", "Name\nDelete: \nto-print: ", {"Delete: ", "to-print: "}},
      {"unknown and blank lines", "Name\n\nBogus: x\nDelete: \nend\n", {"Delete: "}},
      {"help keywords never parsed", "Name\nend\nDelete: \n", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CCSMacroPlayer player(&host_, false, false);
    ASSERT_TRUE(player.ReadMacroFile(WriteFile("m.zqq", c.bytes).c_str(), nullptr, nullptr, false));
    EXPECT_EQ(StepLines(player), c.steps);
    EXPECT_STREQ(player.GetMacroName(), "Name");
    EXPECT_EQ(std::string(player.GetFilePath()), folder_ + "\\m.zqq");
  }
  // A name that begins as a step line does is no step.
  CCSMacroPlayer named(&host_, false, false);
  ASSERT_TRUE(named.ReadMacroFile(WriteFile("d.zqq", "Display: \nDelete: \nend\n").c_str(), nullptr, nullptr, false));
  EXPECT_EQ(StepLines(named), (Lines{"Delete: "}));
  EXPECT_STREQ(named.GetMacroName(), "Display: ");
}

TEST_F(MacroTest, LineEnds) {
  static const struct {
    const char* what;
    std::string text;  // after the name line
    Lines steps;
  } kCases[] = {
      {"Submit to <1> newline", "Submit: s\x01" "f|\x01" "8=a\nb\x01\nDelete: \n",
       {"Submit: s\x01" "f|\x01" "8=a\nb\x01", "Delete: "}},
      {"Modify-bulk to <1> newline", "Modify-bulk: \x01" "8=x\ny\x01\nDelete: \n",
       {"Modify-bulk: \x01" "8=x\ny\x01", "Delete: "}},
      {"Submit-display at the bar", "Submit-display: f\x01s|\nDelete: \n", {"Submit-display: f\x01s|", "Delete: "}},
      {"Submit-display at <1>", "Submit-display: f\x01s|\x01" "8=a\nb\x01\nDelete: \n",
       {"Submit-display: f\x01s|\x01" "8=a\nb\x01", "Delete: "}},
      {"Query plain", "Query: \x01" "8=a\x01\nDelete: \n", {"Query: \x01" "8=a\x01", "Delete: "}},
      {"Query value with newline", "Query: \x01" "8=a\nb\x01\nDelete: \n", {"Query: \x01" "8=a\nb\x01", "Delete: "}},
      {"Query with search text", "Query: \x01" "8=a\nb\x01\x02'1'=\"x\"\nDelete: \n",
       {"Query: \x01" "8=a\nb\x01\x02'1'=\"x\"", "Delete: "}},
      {"Query no <1>", "Query: \nDelete: \n", {"Query: ", "Delete: "}},
      {"Form-final defaults", "Form-final: 1\x01@\nDelete: \n", {"Form-final: 1\x01@", "Delete: "}},
      {"Form-final values", "Form-final: 2\x01" "8=a\nb\x01\nDelete: \n",
       {"Form-final: 2\x01" "8=a\nb\x01", "Delete: "}},
      {"Submit without its end runs to the text's end", "Submit: s\x01" "f|\x01" "8=a\nend\n",
       {"Submit: s\x01" "f|\x01" "8=a\nend\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CCSMacroPlayer player(&host_, false, false);
    ASSERT_TRUE(player.ParseMacroText(("Name\n" + c.text).c_str(), nullptr));
    EXPECT_EQ(StepLines(player), c.steps);
  }
}

TEST_F(MacroTest, ShiftJisTrailByteIsNoBar) {
  // 0x83 0x7C is one character; the first real bar ends the line.
  CCSMacroPlayer player(&host_, false, false);
  {
    CodePage932 sjis;
    ASSERT_TRUE(sjis.ok);
    EXPECT_TRUE(player.ParseMacroText("Name\nSubmit-display: f\x83\x7C\nx|\nDelete: \n", nullptr));
  }
  EXPECT_EQ(StepLines(player), (Lines{"Submit-display: f\x83\x7C\nx|", "Delete: "}));
}

TEST_F(MacroTest, SavedReportTakesItsOutputLine) {
  CCSMacroPlayer player(&host_, false, false);
  ASSERT_TRUE(player.ParseMacroText("Name\nReport: \x01" "21=2\x01" "22=Weekly\x01\nto-file: \x01\nto-screen: \n",
                                    nullptr));
  ASSERT_EQ(player.GetSteps().GetCount(), 2);
  EXPECT_EQ(static_cast<TestMacroStep*>(player.GetSteps().GetAt(0))->destination, "to-file: ");
  EXPECT_EQ(StepLines(player)[1], "to-screen: ");

  CCSMacroPlayer refused(&host_, false, false);
  EXPECT_FALSE(refused.ParseMacroText("Name\nReport: \x01" "21=2\x01\nto-application: x\n", nullptr));
  // A report definition waits for nothing.
  CCSMacroPlayer plain(&host_, false, false);
  ASSERT_TRUE(plain.ParseMacroText("Name\nReport: \x01" "21=1\x01\nto-application: x\n", nullptr));
  EXPECT_EQ(plain.GetSteps().GetCount(), 2);
}

TEST_F(MacroTest, Parameters) {
  static const struct {
    const char* what;
    std::string text;
    Lines asked;
  } kCases[] = {
      {"keywords are none", "N\nQuery: \x01" "2=$USER$\x01" "3=$-5$\x01\n", {}},
      {"a number on a Query line", "N\nQuery: \x01" "2=$12$\x01\n", {"12"}},
      {"a number on a Report line", "N\nReport: \x01" "8=$12$\x01" "9=$DATE$\x01\n", {}},
      {"Set-user dollars", "N\nSet-user: u\x01p$a$b$\nQuery: \x01" "2=$C$\x01\n", {"C"}},
      {"Set-user last line", "N\nSet-user: u\x01p$a$b$", {}},
      {"asked once", "N $P$\nQuery: \x01" "2=$P$\x01" "3=$Q$ $P$\x01\nend\nhelp $H$\n", {"P", "Q", "H"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    host_.asked.clear();
    host_.answers = {"v1", "v2", "v3"};
    CCSMacroPlayer player(&host_, false, false);
    EXPECT_TRUE(player.ReadMacroFile(WriteFile("p.zqq", c.text).c_str(), nullptr, nullptr, false));
    EXPECT_EQ(host_.asked, c.asked);
  }

  // Every occurrence is replaced; names the caller does not give are empty.
  CGNStringList names, values;
  names.AddItem("Q");
  values.AddItem("q!");
  names.AddItem("P");
  values.AddItem("p!");
  CCSMacroPlayer given(&host_, false, false);
  ASSERT_TRUE(given.ReadMacroFile(WriteFile("p.zqq", "N\nQuery: \x01" "2=$P$\x01" "3=$Z$ $P$\x01\n").c_str(),
                                  &names, &values, false));
  EXPECT_EQ(StepLines(given), (Lines{"Query: \x01" "2=p!\x01" "3= p!\x01"}));

  // A value holding a pair of its own is not filled again (filled in turn,
  // name by name, A's value was filled as B).
  CGNStringList pairNames, pairValues;
  pairNames.AddItem("A");
  pairValues.AddItem("$B$");
  pairNames.AddItem("B");
  pairValues.AddItem("b!");
  CCSMacroPlayer nested(&host_, false, false);
  ASSERT_TRUE(nested.ReadMacroFile(WriteFile("p.zqq", "N\nQuery: \x01" "2=$A$\x01" "3=$B$\x01\n").c_str(),
                                   &pairNames, &pairValues, false));
  EXPECT_EQ(StepLines(nested), (Lines{"Query: \x01" "2=$B$\x01" "3=b!\x01"}));

  // 20,000 parameters on one line: each filled, in one pass (a quadratic
  // fill took a minute here).
  std::string line = "N\nQuery: \x01" "2=", expected = "Query: \x01" "2=";
  CGNStringList manyNames, manyValues;
  for (int i = 0; i < 20000; ++i) {
    const std::string name = "p" + std::to_string(i), value = "v" + std::to_string(i);
    line += "$" + name + "$ ";
    expected += value + " ";
    manyNames.AddItem(name.c_str());
    manyValues.AddItem(value.c_str());
  }
  line += "\x01\n";
  expected += "\x01";
  const DWORD start = GetTickCount();
  CCSMacroPlayer many(&host_, false, false);
  ASSERT_TRUE(many.ReadMacroFile(WriteFile("p.zqq", line).c_str(), &manyNames, &manyValues, false));
  EXPECT_LT(GetTickCount() - start, 10000u);
  EXPECT_EQ(StepLines(many), (Lines{expected}));

  // Left unfilled for a rewrite.
  CCSMacroPlayer unfilled(&host_, false, false);
  ASSERT_TRUE(unfilled.ReadMacroFile(WriteFile("p.zqq", "N\nQuery: \x01" "2=$P$\x01\n").c_str(), nullptr,
                                     nullptr, true));
  EXPECT_EQ(StepLines(unfilled), (Lines{"Query: \x01" "2=$P$\x01"}));
}

TEST_F(MacroTest, RefusedValuesFilesAndLines) {
  const std::string macro = WriteFile("r.zqq", "N\nQuery: \x01" "2=$P$\x01\nDelete: \n");
  host_.answerAsk = false;
  CCSMacroPlayer cancelled(&host_, false, false);
  EXPECT_FALSE(cancelled.ReadMacroFile(macro.c_str(), nullptr, nullptr, false));
  EXPECT_EQ(cancelled.GetSteps().GetCount(), 0);

  // A value with a control character would move the line's fields.
  host_.answerAsk = true;
  host_.answers = {"a\x01" "9=b"};
  host_.calls.clear();
  CCSMacroPlayer control(&host_, false, false);
  EXPECT_FALSE(control.ReadMacroFile(macro.c_str(), nullptr, nullptr, false));
  EXPECT_EQ(control.GetSteps().GetCount(), 0);
  ASSERT_EQ(host_.calls.size(), 1u);
  EXPECT_NE(host_.calls[0].find("ShowMessage 2 "), std::string::npos);
  EXPECT_NE(host_.calls[0].find(" P "), std::string::npos) << host_.calls[0];

  static const struct {
    const char* what;
    std::string bytes;
  } kFiles[] = {
      {"NUL byte", std::string("N\nDelete: \0\n", 12)},
      {"no name line", "\nDelete: \n"},
      {"empty", ""},
      {"over 1 MiB", "N\n" + std::string(1024 * 1024, 'x')},
  };
  for (const auto& c : kFiles) {
    SCOPED_TRACE(c.what);
    host_.calls.clear();
    const std::string path = WriteFile("bad.zqq", c.bytes);
    CCSMacroPlayer player(&host_, false, false);
    EXPECT_FALSE(player.ReadMacroFile(path.c_str(), nullptr, nullptr, false));
    EXPECT_EQ(player.GetSteps().GetCount(), 0);
    ASSERT_EQ(host_.calls.size(), 1u);
    EXPECT_NE(host_.calls[0].find(path), std::string::npos) << host_.calls[0];
  }
  CCSMacroPlayer missing(&host_, false, false);
  EXPECT_FALSE(missing.ReadMacroFile((folder_ + "\\none.zqq").c_str(), nullptr, nullptr, false));

  // A refused step line fails the parse, naming the line; a refused
  // Form-final line is dropped.
  host_.calls.clear();
  CCSMacroPlayer line(&host_, false, false);
  EXPECT_FALSE(line.ParseMacroText("N\nDelete: \nto-file: REFUSE\x01" "1\nto-screen: \n", nullptr));
  EXPECT_EQ(line.GetSteps().GetCount(), 0);
  ASSERT_EQ(host_.calls.size(), 1u);
  EXPECT_NE(host_.calls[0].find("to-file: REFUSE"), std::string::npos) << host_.calls[0];
  CCSMacroPlayer final(&host_, false, false);
  EXPECT_TRUE(final.ParseMacroText("N\nForm-final: REFUSE\nDelete: \n", nullptr));
  EXPECT_EQ(StepLines(final), (Lines{"Delete: "}));
}

}  // namespace csmacreadtest
