// The export and import records: items in the protocol-7 and later forms,
// the display tag's bound, the lock from protocol 10, and the text parts.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "wirerecord.h"
#include "zqxdrexport.h"

namespace exporttest {

using wiretest::CutEverywhere;
using wiretest::Encode;
using wiretest::Name;
using wiretest::WireState;

std::string Control7() {
  ZQControlPartV7 c{};
  return Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &c); });
}

TEST(WireExport, ExportRequestByProtocol) {
  WireState state;
  char tag[] = "V";
  char element[] = "F1";
  ZQCountedText elements[1] = {{3, element}};
  ZQStructItemStruct item{2, "Form", {}};
  // The calls hand the wire their copy with counted-text elements.
  item.selectedElements.numItems = 1;
  item.selectedElements.items = reinterpret_cast<ZQNameType *>(elements);
  ZQExportRequestV7 r{};
  r.items = {1, &item};
  r.displayTag = tag;
  r.vuiType = 1;
  std::string tagHex = "00000001 56000000";
  std::string item7 = "00000001 00000002 " + Name("Form", 31);
  std::string item8 = "00000001 00000002 " + Name("Form", 255) + " 00000001 00000003 46310000";
  const struct {
    const char *what;
    bool_t (*code)(XDR *, ZQExportRequestV7 *);
    std::string body;
  } kCases[] = {
      {"7: short names, no word", xdr_ExportRequestV7, item7 + " " + tagHex},
      {"8: elements and the word", xdr_ExportRequestV8, item8 + " " + tagHex + " 00000001"},
      {"10 without a lock: kind 0, empty text", xdr_ExportRequestV10,
       item8 + " " + tagHex + " 00000001 00000000 " + Name("", 31)},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Encode([&](XDR *x) { return c.code(x, &r); }), Control7() + " " + c.body);
  }
  r.lock.lockType = 1;
  strcpy(r.lock.lockKey, "key");
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ExportRequestV10(x, &r); }),
            Control7() + " " + item8 + " " + tagHex + " 00000001 00000001 " + Name("key", 31));

  // The display tag: 31 bytes in protocol 7, 255 later.
  std::string tag32(32, 't');
  r.displayTag = tag32.data();
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ExportRequestV7(x, &r); }), "FAIL");
  EXPECT_NE(Encode([&](XDR *x) { return xdr_ExportRequestV8(x, &r); }), "FAIL");
  std::string tag256(256, 't');
  r.displayTag = tag256.data();
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ExportRequestV8(x, &r); }), "FAIL");
}

TEST(WireExport, ImportCarriesItemsTextPartAndOption) {
  WireState state;
  char data[] = "xyz";
  ZQImportRequestV7 r{};
  r.part = {3, data};
  r.option = 2;
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ImportRequestV7(x, &r); }),
            Control7() + " 00000000 00000003 78797a00 00000002");
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ImportRequestV8(x, &r); }),
            Control7() + " 00000000 00000003 78797a00 00000002");
  ZQExportResult reply{};
  char part[] = "abcde";
  reply.part = {5, part};
  CutEverywhere("export part", xdr_ExportResult, reply);
}

}  // namespace exporttest
