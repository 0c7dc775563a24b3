// Macro files are central files any user may have written: the reader
// (bytes, size and NUL checks, code set, parameters filled from a caller's
// list) and the step parser over whatever a file holds. Every keyword makes
// a stand-in step that keeps its line, so the step list, the saved-report
// pairing and the joined step text run too. The first byte picks the
// current code set (Western or Shift-JIS) and whether parameters are
// filled; the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "csmacplay.h"
#include "mbutil.h"
#include "sfcharness.h"

namespace {

class LineStep : public CCSMacroAction {
public:
  explicit LineStep(const char* pszLine) : m_line(pszLine) {}
  CCSMacroAction* Clone() const override { return new LineStep(m_line); }
  bool Play(CCSMacroPlayer*, CZQStatusList&) override { return true; }
  void Describe(CGNString& text) override { text = m_line; }
  int GetStepCode() override { return strncmp(m_line, "Report: ", 8) == 0 && strstr(m_line, "\x01" "21=2") ? 170 : 100; }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return false; }
  const char* Write() override
  {
    m_text = m_line;
    m_text += "\n";
    return m_text;
  }

private:
  CGNString m_line;
};

CCSMacroAction* ReadLine(const char* pszLine) { return strstr(pszLine, "REFUSE") ? nullptr : new LineStep(pszLine); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
  static bool bReaders = false;
  if (!bReaders) {
    for (int row = 1; row < 44; ++row)
      SetMacroStepReader(row, ReadLine);
    bReaders = true;
  }
  InitMbutilExt((data[0] & 1) ? 5 : 0);
  const std::string path = "/tmp/zq-fuzz-macro-" + std::to_string(getpid()) + ".zqq";
  FILE* f = fopen(path.c_str(), "wb");
  sfcfuzz::Check(f && fwrite(data + 1, 1, size - 1, f) == size - 1 && fclose(f) == 0, "the file is written");

  CGNStringList names, values;
  names.AddItem("P");
  values.AddItem("value");
  {
    CCSMacroPlayer player(nullptr, false, false);
    if (player.ReadMacroFile(path.c_str(), &names, &values, (data[0] & 2) != 0))
      player.GetStepText();
  }
  {
    // The text as the workflow's Macro action hands it over.
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CCSMacroPlayer player(nullptr, false, true);
    player.ParseMacroText(text.c_str(), nullptr);
    player.GetStepText();
  }
  unlink(path.c_str());
  return 0;
}
