// Attachments without bytes end to end, in the internal program where the
// library heap counts its blocks. Against a server of every protocol, an
// entry created with attachments from an empty file, from an empty memory
// buffer and without a location, beside one with bytes, sends each empty
// one as location type 0 with an empty buffer and sizes 0 (whatever sizes
// the caller stated) in the form of the server's protocol; a get gives them
// back empty with their names kept and the other byte for byte, and so does
// the chunked read. An empty attachment the server held already reads back
// the same way.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "convertclient.h"
#include "heapcheck.h"
#include "logfiles.h"
#include "zqapi.h"

namespace attachstest {

using namespace convtest;

constexpr char kAttachForm[] = "Attachments";
constexpr ZQInternalId kFull = 1100, kFromFile = 1101, kFromBuffer = 1102, kNoLocation = 1103, kHeld = 1104;
constexpr char kHeldEntry[] = "000000000000001";

std::string Fixture() {
  return "form Attachments\n"
         "field 1 char Request ID\n"
         "field 1100 attach Full\n"
         "field 1101 attach From File\n"
         "field 1102 attach From Buffer\n"
         "field 1103 attach No Location\n"
         "field 1104 attach Held\n"
         "entry 000000000000001\n"
         "1104 held=\n";
}

// Bytes of every value, long enough to be sent compressed.
std::string FullContent() {
  std::string s;
  for (int i = 0; i < 6000; i++) s += static_cast<char>(i % 7 == 0 ? 0 : i % 13 == 0 ? 0xff : 'a' + i % 5);
  return s;
}

std::string TempPath(const char *name) {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  return std::string(dir) + "zqattach-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

// An empty attachment as a get gives it back: name, sizes, location type,
// buffer; a full one by name, original size, location type and bytes.
std::string Show(const ZQValueStruct &v) {
  if (v.dataType != ZQDATA_TYPE_ATTACH || !v.u.attachVal) return "type " + std::to_string(v.dataType);
  const ZQAttachStruct &a = *v.u.attachVal;
  std::string s = std::string(a.name ? a.name : "(no name)") + " " + std::to_string(a.origSize);
  if (a.loc.locType == ZQLOC_BUFFER && a.loc.u.buf.buffer)
    return s + " buffer " + std::string(reinterpret_cast<char *>(a.loc.u.buf.buffer), a.loc.u.buf.bufSize);
  return s + " " + std::to_string(a.compSize) + " loc " + std::to_string(a.loc.locType) + " " +
         std::to_string(a.loc.u.buf.bufSize) + (a.loc.u.buf.buffer ? " with a buffer" : "");
}

class EmptyAttachments : public HeapTest {};

TEST_F(EmptyAttachments, TravelAsLocationTypeZeroAndReadBackEmpty) {
  const std::string full = FullContent(), emptyPath = TempPath("empty.txt");
  std::ofstream(emptyPath, std::ios::binary).close();
  unsigned char unused = 'x';
  ZQAttachStruct fromFull{const_cast<char *>("full.bin"), 0, 0, {ZQLOC_BUFFER, {}}};
  fromFull.loc.u.buf = {static_cast<uint32_t>(full.size()), (unsigned char *)full.data()};
  ZQAttachStruct fromFile{const_cast<char *>("file"), 0, 0, {ZQLOC_FILENAME, {}}};
  fromFile.loc.u.filename = const_cast<char *>(emptyPath.c_str());
  ZQAttachStruct fromBuffer{const_cast<char *>("buff"), 0, 0, {ZQLOC_BUFFER, {}}};
  fromBuffer.loc.u.buf = {0, &unused};
  ZQAttachStruct noLocation{const_cast<char *>("none"), 7, 7, {0, {}}};
  ZQFieldValueStruct values[4] = {{kFull, {ZQDATA_TYPE_ATTACH, {}}},
                                  {kFromFile, {ZQDATA_TYPE_ATTACH, {}}},
                                  {kFromBuffer, {ZQDATA_TYPE_ATTACH, {}}},
                                  {kNoLocation, {ZQDATA_TYPE_ATTACH, {}}}};
  values[0].value.u.attachVal = &fromFull;
  values[1].value.u.attachVal = &fromFile;
  values[2].value.u.attachVal = &fromBuffer;
  values[3].value.u.attachVal = &noLocation;
  ZQFieldValueList list{4, values};

  // Each empty one as the create request carries it: field id, data type,
  // present, the name, sizes 0, location type 0 and a count of 0.
  static const struct {
    const char *what, *field, *name;
  } kSent[] = {
      {"empty file", "0000044d", "0000000466696c65"},
      {"empty buffer", "0000044e", "0000000462756666"},
      {"no location", "0000044f", "000000046e6f6e65"},
  };
  const std::string fullShown = "full.bin " + std::to_string(full.size()) + " buffer " + full;
  static const struct {
    ZQInternalId field;
    const char *shown;
  } kBack[] = {
      {kFromFile, "file 0 0 loc 0 0"},
      {kFromBuffer, "buff 0 0 loc 0 0"},
      {kNoLocation, "none 0 0 loc 0 0"},
      {kFull, nullptr},
  };

  for (unsigned version : {7u, 8u, 9u, 10u, 11u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version, "", Fixture())) << c.server.error();
    Status status;
    ZQEntryIdType id = "";
    ASSERT_EQ(ZQCreateEntry(&c.control, kAttachForm, &list, id, &status), ZQRETURN_OK) << status.Text();
    // The caller's values are left as they were given.
    EXPECT_EQ(noLocation.origSize, 7);
    EXPECT_EQ(fromBuffer.loc.locType, unsigned(ZQLOC_BUFFER));

    std::vector<std::string> sent = c.Calls(3);
    ASSERT_EQ(sent.size(), 1u);
    for (const auto &k : kSent) {
      SCOPED_TRACE(k.what);
      const std::string want = std::string(k.field) + (version == 7 ? "0000000b" : "00000031") + "00000001" +
                               k.name + std::string(32, '0');
      EXPECT_NE(sent[0].find(want), std::string::npos) << want << "\nin " << sent[0];
    }

    // Got back: the empty ones with their names, the full one byte for byte.
    ZQEntryIdList entry{1, &id};
    ZQInternalId fields[4] = {kFromFile, kFromBuffer, kNoLocation, kFull};
    ZQInternalIdList wanted{4, fields};
    ZQFieldValueList got{};
    ASSERT_EQ(ZQGetEntry(&c.control, kAttachForm, &entry, &wanted, &got, &status), ZQRETURN_OK) << status.Text();
    ASSERT_EQ(got.numItems, 4u);
    for (uint32_t i = 0; i < got.numItems; i++) {
      SCOPED_TRACE(got.items[i].fieldId);
      EXPECT_EQ(got.items[i].fieldId, kBack[i].field);
      EXPECT_EQ(Show(got.items[i].value), kBack[i].shown ? kBack[i].shown : fullShown);
    }
    FreeZQFieldValueList(&got, FALSE);

    // The chunked read, into memory and into a file; an empty attachment
    // the server held from the start alike.
    ZQEntryIdType held = "";
    strcpy(held, kHeldEntry);
    static const struct {
      ZQInternalId field;
      bool held, full;
    } kRead[] = {{kFromFile, false, false}, {kNoLocation, false, false}, {kFull, false, true}, {kHeld, true, false}};
    for (const auto &r : kRead) {
      SCOPED_TRACE(r.field);
      ZQEntryIdList which{1, r.held ? &held : &id};
      const std::string want = r.full ? full : "";
      ZQLocStruct memory{ZQLOC_BUFFER, {}};
      ASSERT_EQ(ZQGetEntryBLOB(&c.control, kAttachForm, &which, r.field, &memory, &status), ZQRETURN_OK)
          << status.Text();
      ASSERT_EQ(memory.u.buf.bufSize, want.size());
      EXPECT_EQ(std::string(reinterpret_cast<char *>(memory.u.buf.buffer), memory.u.buf.bufSize), want);
      FreeZQLocStruct(&memory, FALSE);
      const std::string path = TempPath("blob.out");
      ZQLocStruct file{ZQLOC_FILENAME, {}};
      file.u.filename = const_cast<char *>(path.c_str());
      ASSERT_EQ(ZQGetEntryBLOB(&c.control, kAttachForm, &which, r.field, &file, &status), ZQRETURN_OK)
          << status.Text();
      EXPECT_EQ(ReadAll(path), want);
      DeleteFileA(path.c_str());
    }

    ZQEntryIdList heldEntry{1, &held};
    ZQInternalId heldField = kHeld;
    ZQInternalIdList heldFields{1, &heldField};
    ASSERT_EQ(ZQGetEntry(&c.control, kAttachForm, &heldEntry, &heldFields, &got, &status), ZQRETURN_OK)
        << status.Text();
    ASSERT_EQ(got.numItems, 1u);
    EXPECT_EQ(Show(got.items[0].value), "held 0 0 loc 0 0");
    FreeZQFieldValueList(&got, FALSE);
  }
  DeleteFileA(emptyPath.c_str());
}

}  // namespace attachstest
