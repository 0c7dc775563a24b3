// Report style files: the bytes of a ".zqr" file read as a whole
// definition text, then written and read again. The reader must answer
// whatever it is given without a fault the sanitizers see, take no number
// from the text as a size beyond its bounds, and what it wrote must read
// back to the same text (the file form keeps fewer properties than a
// definition holds, so the second writing is the fixed point). The first
// byte says whether the separators are prepared as a run would.
#include <cstdint>
#include <cstdlib>

#include "csrepdef.h"
#include "sfcharness.h"
#include "zfclist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  sfcfuzz::GoOnAfterReports();
  uint8_t mode = 0;
  char *text = sfcfuzz::TakeInput(data, size, mode);
  if (!text) return 0;
  {
    CReportDefinition def;
    CZQStatusList status;
    def.ParseReportDefinition(CGNString(text), status);
    // A first writing may still change on reading (an unset line width
    // reads as 40); the second must not.
    CReportDefinition once, twice;
    sfcfuzz::Check(once.ParseReportDefinition(def.FormatReportDefinition(), status), "a written style reads");
    const CGNString written = once.FormatReportDefinition();
    sfcfuzz::Check(twice.ParseReportDefinition(written, status), "a style written twice reads");
    sfcfuzz::Check(twice.FormatReportDefinition() == written, "a style written twice reads back to the same text");
    def.FormatReportLineForMacro();
    if (mode & 1) {
      def.PrepareSeparators();
      sfcfuzz::Check(def.m_titleUnderline.GetLength() <= 1024, "the underline stays within 1024");
      sfcfuzz::Check(def.m_effectiveRequestSeparator.GetLength() <= (1024 + 2) * (def.m_requestSeparator.GetLength() + 2),
                     "the request separator stays within its lines");
    }
  }
  free(text);
  return 0;
}
