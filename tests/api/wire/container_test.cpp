// Containers and entry points on the wire: one owner in protocol 7 and a
// list later, the protocol-7 list entry with its owner inline (name, then
// type), references by data type, the word after a create request's name,
// and the entry point request's trailing name and words sent empty.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "zqxdrcontainer.h"

namespace containertest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::Name;
using wiretest::WireState;

template <typename T>
std::string EncodeWith(bool_t (*code)(XDR *, T *), T item) {
  return Encode([&](XDR *x) { return code(x, &item); });
}

std::string Zeros(int n) {
  std::string s;
  for (int i = 0; i < n; i++) s += " 00000000";
  return s;
}

TEST(WireContainer, ProtocolSevenCarriesOneOwner) {
  WireState state(0, 0, 7);
  ZQControlPartV7 control{};
  std::string head = EncodeWith(xdr_ZQControlStructV7, control);
  ZQGetContainerResultV7 v7{};
  v7.owners = {2, "Owner"};
  // permissions, sub-administrators, the owner itself; label, description,
  // type, references, help, time; owner, last changed; diary, properties,
  // status
  EXPECT_EQ(EncodeWith(xdr_GetContainerResultV7, v7),
            head + Zeros(2) + " 00000002 " + Name("Owner", 31) + Zeros(6) + " " + Name("", 31) + " " +
                Name("", 31) + Zeros(3));
  ZQContainerOwnerObj owner{2, "Owner"};
  ZQGetContainerResultV8 v8{};
  v8.owners = {1, &owner};
  EXPECT_EQ(EncodeWith(xdr_GetContainerResultV8, v8),
            head + Zeros(2) + " 00000001 00000002 " + Name("Owner", 255) + Zeros(6) + " " + Name("", 31) + " " +
                Name("", 31) + Zeros(3));

  ZQContainerInfoV7 entry{"Box", 3, "Owner", 2};
  EXPECT_EQ(EncodeWith(xdr_ZQContainerInfoV7, entry),
            Name("Box", 31) + " 00000003 " + Name("Owner", 31) + " 00000002");
  ZQContainerInfo later{"Box", 3, {1, &owner}};
  EXPECT_EQ(EncodeWith(xdr_ZQContainerInfo, later),
            Name("Box", 255) + " 00000003 00000001 00000002 " + Name("Owner", 255));
}

TEST(WireContainer, ReferencesByDataType) {
  WireState state;
  ZQReferenceStruct r{};
  r.type = 5;
  r.dataType = ZQREF_DATA_SERVER_OBJECT;
  strcpy(r.u.name, "Form");
  std::string texts = "00000000 00000000 00000005";  // label, description, type
  EXPECT_EQ(EncodeWith(xdr_ZQReferenceStruct, r), texts + " 00000000 " + Name("Form", 255));
  EXPECT_EQ(EncodeWith(xdr_ZQReferenceStructV7, r), texts + " 00000000 " + Name("Form", 31));
  ZQInternalId group = 7;
  r.dataType = ZQREF_DATA_EXTERNAL;
  memset(&r.u, 0, sizeof r.u);
  r.u.extRef.permittedGroups = {1, &group};
  r.u.extRef.value.dataType = ZQDATA_TYPE_INTEGER;
  r.u.extRef.value.u.intVal = 9;
  EXPECT_EQ(EncodeWith(xdr_ZQReferenceStruct, r), texts + " 00000001 00000001 00000007 00000002 00000009");
  r.dataType = 2;
  EXPECT_EQ(EncodeWith(xdr_ZQReferenceStruct, r), "FAIL");
  ZQReferenceStruct back{};
  EXPECT_FALSE(Decode(texts + " 00000002", [&](XDR *x) { return xdr_ZQReferenceStruct(x, &back); }));
}

TEST(WireContainer, CreateSendsAZeroWordAfterTheName) {
  WireState state(0, 0, 10);
  ZQControlPartV7 control{};
  std::string head = EncodeWith(xdr_ZQControlStructV7, control);
  ZQCreateContainerRequestV8 create{};
  create.name = const_cast<char *>("Box");
  create.type = 3;
  // permissions, sub-administrators, owners, label, description
  std::string body = Zeros(5) + " 00000003" + Zeros(6);  // references, flag, help, owner, diary, properties
  EXPECT_EQ(EncodeWith(xdr_CreateContainerRequestV8, create), head + " 00000003 426f7800 00000000" + body);
  ZQSetContainerRequestV8 set{};
  set.name = const_cast<char *>("Box");
  set.changeMask = 16;
  set.type = 3;
  EXPECT_EQ(EncodeWith(xdr_SetContainerRequestV8, set), head + " 00000003 426f7800 00000010 00000000" + body);
}

TEST(WireContainer, EntryPointRequestSendsItsWordsAndName) {
  WireState state;
  ZQControlPart control{};
  std::string head = EncodeWith(xdr_ZQControlStruct, control);
  ZQGetMultipleEntryPointsRequest r{};
  r.wanted = 1;
  // wanted, changed since, names, reference types, the name, two words
  EXPECT_EQ(EncodeWith(xdr_GetMultipleEntryPointsRequest, r),
            head + " 00000001" + Zeros(3) + " " + Name("", 255) + Zeros(2));
}

TEST(WireContainer, ListRequestPropertiesFromProtocolTen) {
  WireState state(0, 0, 10);
  ZQControlPartV7 control{};
  std::string head = EncodeWith(xdr_ZQControlStructV7, control);
  ZQGetListContainerRequestV8 r{};
  r.selector = 4;
  EXPECT_EQ(EncodeWith(xdr_GetListContainerRequestV10, r), head + Zeros(2) + " 00000004" + Zeros(2));
  EXPECT_EQ(EncodeWith(xdr_GetListContainerRequestV8, r), head + Zeros(2) + " 00000004" + Zeros(1));
  ZQGetListContainerRequestV7 v7{};
  v7.owners = {1, "Me"};
  EXPECT_EQ(EncodeWith(xdr_GetListContainerRequestV7, v7), head + Zeros(3) + " 00000001 " + Name("Me", 31));
}

}  // namespace containertest
