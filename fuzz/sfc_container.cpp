// The container reader of the definition caches: a "begin container"
// section with its keys, owner lists (in one value over continued lines,
// or a line per owner) and references with their values. The first byte
// is unused, the second picks the current code set; the rest is the text.
// The cursor must stay inside the text (null once a line without its end
// is passed); a copy and an assignment of what was read hold the same
// owners and references, and everything goes with the container.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "sfcharness.h"
#include "zfccontainer.h"

namespace {

bool SameContents(CZQContainer &a, CZQContainer &b) {
  if (a.GetOwnerCount() != b.GetOwnerCount() || a.GetOwnerKind() != b.GetOwnerKind() ||
      strcmp(a.GetLabel(), b.GetLabel()) != 0 || strcmp(a.GetDescription(), b.GetDescription()) != 0 ||
      a.GetReferenceList().GetCount() != b.GetReferenceList().GetCount())
    return false;
  for (int i = 0; i < a.GetOwnerCount(); i++)
    if (strcmp(a.GetOwnerName(i), b.GetOwnerName(i)) != 0) return false;
  for (int i = 0; i < a.GetReferenceList().GetCount(); i++) {
    CZQReferenceStruct &x = *a.GetReferenceList().GetItem(i), &y = *b.GetReferenceList().GetItem(i);
    if (x.GetType() != y.GetType() || strcmp(x.GetLabel(), y.GetLabel()) != 0 ||
        strcmp(x.GetObjectName(), y.GetObjectName()) != 0)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  sfcfuzz::GoOnAfterReports();
  uint8_t unused = 0;
  char *text = sfcfuzz::TakeInput(data, size, unused);
  if (!text) return 0;
  const char *p = text;
  {
    CZQContainer box;
    const bool read = box.ParseContainerDefinition(&p);
    sfcfuzz::Check(!p || (p >= text && p <= text + strlen(text)), "the cursor stays inside the text");
    if (read) {
      CZQContainer copy(box), assigned;
      assigned = box;
      sfcfuzz::Check(SameContents(box, copy) && SameContents(box, assigned), "copies hold what was read");
    }
  }
  free(text);
  return 0;
}
