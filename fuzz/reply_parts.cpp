// What the transfer calls do with their replies' parts: the input is cut
// into parts at its first byte's count of 4-byte words; each part decodes
// as a get-multiple or a protocol 7-9 get-list-with-fields reply and is
// joined as the call joins it (values continued across parts, then split
// per entry; entries continued across parts). Everything is released with
// the caller's Free, so the leak checker sees any block a join drops.
#include "wireharness.h"
#include "zqfree.h"
#include "zqstitch.h"
#include "zqxdrquery.h"

namespace {

// The parts of the input: each the given number of words, the last the rest.
std::vector<std::pair<const uint8_t *, size_t>> Parts(const uint8_t *data, size_t size, size_t words) {
  std::vector<std::pair<const uint8_t *, size_t>> parts;
  const size_t cut = words * 4;
  while (size > cut && cut > 0) {
    parts.push_back({data, cut});
    data += cut;
    size -= cut;
  }
  parts.push_back({data, size});
  return parts;
}

void Multiple(const std::vector<std::pair<const uint8_t *, size_t>> &parts) {
  ZQFieldValueList flat{};
  ZQBooleanList found{};
  bool ok = true;
  for (const auto &p : parts) {
    ZQGetMultipleEntriesResult reply{};
    if (!fuzzwire::Decode(xdr_GetMultipleEntriesResult, reinterpret_cast<const char *>(p.first), p.second, &reply)) {
      fuzzwire::Release(xdr_GetMultipleEntriesResult, &reply);
      ok = false;
      break;
    }
    if (!found.items) {
      found = reply.exists;
      reply.exists = {};
    }
    if (AppendValueRun(&flat, &reply.values)) ok = false;
    // The server step releases the rest of the reply.
    fuzzwire::Release(xdr_GetMultipleEntriesResult, &reply);
    if (!ok) break;
  }
  if (ok) {
    ZQFieldValueListList values{};
    if (SplitValues(&flat, found.numItems, nullptr, &values) == 0) FreeZQFieldValueListList(&values, 0);
  }
  FreeZQFieldValueList(&flat, 0);
  FreeZQBooleanList(&found, 0);
}

void ListWithFields(const std::vector<std::pair<const uint8_t *, size_t>> &parts) {
  ZQEntryListFieldValueList collected{};
  for (const auto &p : parts) {
    ZQGetListEntryWithFieldsResultV7 reply{};
    bool ok = fuzzwire::Decode(xdr_GetListEntryWithFieldsResultV7, reinterpret_cast<const char *>(p.first), p.second,
                               &reply);
    if (ok) ok = AppendEntryPart(&collected, &reply.entries) == 0;
    fuzzwire::Release(xdr_GetListEntryWithFieldsResultV7, &reply);
    if (!ok) break;
  }
  FreeZQEntryListFieldValueList(&collected, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  auto parts = Parts(data + 2, size - 2, data[1]);
  if (data[0] % 2) {
    fuzzwire::State state(11);
    Multiple(parts);
  } else {
    fuzzwire::State state(7 + data[0] / 2 % 3);
    ListWithFields(parts);
  }
  return 0;
}
