// Status lists, which end every reply, with the control part and the other
// records made of texts the wire converts between code sets. The first byte
// picks the protocol and the record, the second the code sets of the
// client and the server and the two conversion switches; the rest is the
// reply. Decoding converts the server's texts into the client's code set,
// encoding checks and converts them back.
#include <iterator>

#include "wireharness.h"
#include "zqxdrctrl.h"
#include "zqxdrnames.h"

namespace {

// The code sets a session can hold: the client's from the Windows code
// page, the server's from its profile's language (Western when neither).
const int kClientSets[] = {0, 5, 7, 9, 11, 23, 24, 25, 26, 27, 28, 29, 30};
const int kServerSets[] = {0, 4, 5};

fuzzwire::CodeSets PickSets(uint8_t b) {
  const size_t clients = std::size(kClientSets), servers = std::size(kServerSets);
  const unsigned switches = b / (clients * servers);
  return {kClientSets[b % clients], kServerSets[b / clients % servers], (switches & 1) != 0,
          (switches & 2) != 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  const int protocol = fuzzwire::Protocol(data[0]);
  fuzzwire::State state(protocol, PickSets(data[1]));
  data += 2;
  size -= 2;
  switch (data[-2] / 5 % 8) {
    case 0: fuzzwire::RoundTrip(xdr_ZQStatusList, data, size); break;
    case 1:
      if (protocol < 11) fuzzwire::RoundTrip(xdr_StatusOnlyResultV7, data, size);
      else fuzzwire::RoundTrip(xdr_StatusOnlyResult, data, size);
      break;
    case 2: fuzzwire::RoundTrip(xdr_ZQMessageStruct, data, size); break;
    case 3: fuzzwire::RoundTrip(xdr_ZQFilterStatusStruct, data, size); break;
    case 4: fuzzwire::RoundTrip(xdr_ZQEntryIdList, data, size); break;
    case 5: fuzzwire::RoundTrip(xdr_ZQNameList, data, size); break;
    case 6: fuzzwire::RoundTrip(xdr_ZQCountedTextList, data, size); break;
    default: fuzzwire::RoundTrip(xdr_ZQLocaleList, data, size);
  }
  return 0;
}
