// Macro files are central files any user may have written: the reader
// (bytes, size and NUL checks, code set, parameters filled from a caller's
// list) and the step parser over whatever a file holds, every line read by
// its step kind's own reader (counts and lengths inside a line included),
// then what a read macro is asked for without a server: its steps' texts,
// the lines they write back, each step's description, copy and data. The
// first byte picks the current code set (Western or Shift-JIS)
// and whether parameters are filled; the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "csmacplay.h"
#include "mbutil.h"
#include "sfcharness.h"

namespace {

// Everything a read step gives without playing it.
void UseSteps(CCSMacroPlayer& player)
{
  player.GetStepText();
  CCSMacroActionList& steps = player.GetSteps();
  for (int i = 0; i < steps.GetCount(); ++i) {
    CCSMacroAction* step = steps.GetAt(i);
    CGNString text;
    step->Describe(text);
    step->Write();
    step->GetStepCode();
    step->GetWorkflowKind();
    step->GetFieldValues();
    step->GetSearchText();
    step->GetReportDefinition();
    CCSMacroAction* copy = step->Clone();
    step->Absorbs(*copy);
    delete copy;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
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
      UseSteps(player);
  }
  {
    // The text as the workflow's Macro action hands it over.
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CCSMacroPlayer player(nullptr, false, true);
    if (player.ParseMacroText(text.c_str(), nullptr))
      UseSteps(player);
  }
  unlink(path.c_str());
  return 0;
}
