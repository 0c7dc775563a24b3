// The records of users, groups, roles, alerts and user administration: what
// follows the control part byte for byte in each protocol's form, the bounds
// that fail a coding, and the replies decoded.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "wirerecord.h"
#include "zqxdradmin.h"
#include "zqxdruser.h"

namespace usertest {

using wiretest::CutEverywhere;
using wiretest::Decode;
using wiretest::Encode;
using wiretest::Free;
using wiretest::Name;
using wiretest::WireState;

std::string Control11() {
  ZQControlPart c{};
  return Encode([&](XDR *x) { return xdr_ZQControlStruct(x, &c); });
}

std::string Control7() {
  ZQControlPartV7 c{};
  return Encode([&](XDR *x) { return xdr_ZQControlStructV7(x, &c); });
}

// The bytes after the control part; "FAIL" when the coding fails.
template <typename R>
std::string After(bool_t (*code)(XDR *, R *), R &r, const std::string &control) {
  std::string all = Encode([&](XDR *x) { return code(x, &r); });
  if (all == "FAIL" || all == control) return all == control ? "" : all;
  return all.substr(control.size() + 1);
}

std::string Text(const std::string &s) {
  char count[16];
  snprintf(count, sizeof count, "%08zx", s.size());
  std::vector<unsigned char> b(s.begin(), s.end());
  b.resize((s.size() + 3) / 4 * 4, 0);
  return std::string(count) + (s.empty() ? "" : " " + wiretest::Hex(b));
}

TEST(WireUser, GroupListRequestCarriesThePasswordByProtocol) {
  WireState state;
  std::string pw31(31, 'p'), pw32(32, 'p'), pw120(120, 'e'), pw121(121, 'q'), pw122(122, 'q');
  const struct {
    const char *what;
    int protocol;  // the form: 7, 8 (8 and 9), 10, 11
    std::string password;
    std::string expected;  // after the user name; "FAIL"
  } kCases[] = {
      {"7: the user alone", 7, "secret", ""},
      {"8: string(31)", 8, "pw", " " + Text("pw")},
      {"8: 31 bytes fit", 8, pw31, " " + Text(pw31)},
      {"8: 32 bytes fail", 8, pw32, "FAIL"},
      {"8: an encrypted form travels whole", 8, pw120, " " + Text(pw120)},
      {"8: 121 bytes fail", 8, pw121, "FAIL"},
      {"10: 121 bytes fit", 10, pw121, " " + Text(pw121)},
      {"10: 122 bytes fail", 10, pw122, "FAIL"},
      {"11: 121 bytes fit", 11, pw121, " " + Text(pw121)},
      {"11: 122 bytes fail", 11, pw122, "FAIL"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    std::string password = c.password;
    std::string got;
    if (c.protocol == 11) {
      ZQGetListGroupRequest r{};
      strcpy(r.user, "Demo");
      r.password = password.data();
      got = After(xdr_GetListGroupRequest, r, Control11());
    } else {
      ZQGetListGroupRequestV7 r{};
      strcpy(r.user, "Demo");
      r.password = password.data();
      auto code = c.protocol == 7 ? xdr_GetListGroupRequestV7
                  : c.protocol == 8 ? xdr_GetListGroupRequestV8 : xdr_GetListGroupRequestV10;
      got = After(code, r, Control7());
    }
    EXPECT_EQ(got, c.expected == "FAIL" ? "FAIL" : Name("Demo", 31) + c.expected);
  }
}

TEST(WireUser, GroupListReplyHasTheCategoryFromProtocol10) {
  WireState state;
  ZQAccessNameType names[2] = {"Admin", "Ops"};
  ZQGroupInfoStruct group{3, ZQGROUP_TYPE_CHANGE, {2, names}, 9};
  ZQGroupInfoList list{1, &group};
  std::string common = "00000001 00000003 00000002 00000002 " + Name("Admin", 31) + " " + Name("Ops", 31);
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQGroupInfoListV7(x, &list); }), common);
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQGroupInfoList(x, &list); }), common + " 00000009");

  ZQGetListGroupResultV7 old{};
  ASSERT_TRUE(Decode(Control7() + " " + common + " 00000000", [&](XDR *x) { return xdr_GetListGroupResultV7(x, &old); }));
  ASSERT_EQ(old.groups.numItems, 1u);
  EXPECT_STREQ(old.groups.items[0].groupName.items[1], "Ops");
  EXPECT_EQ(old.groups.items[0].groupCategory, 0u);
  Free(xdr_GetListGroupResultV7, &old);
  ZQGetListGroupResult r{};
  r.groups = list;
  CutEverywhere("protocol 11 reply", xdr_GetListGroupResult, r);
}

TEST(WireUser, UserListRequestAndReply) {
  WireState state;
  ZQGetListUserRequestV7 r{};
  r.listType = 2;
  r.changedSince = -1;
  EXPECT_EQ(After(xdr_GetListUserRequestV7, r, Control7()), "00000002");
  EXPECT_EQ(After(xdr_GetListUserRequestV8, r, Control7()), "00000002 ffffffff");
  ZQGetListUserRequest r11{};
  r11.listType = 2;
  EXPECT_EQ(After(xdr_GetListUserRequest, r11, Control11()), "00000002 00000000");

  // The second member carries nothing: the name is followed by the times.
  char mail[] = "d@x";
  ZQUserInfoStruct user{"Demo", 0x10, 0x20, 1, mail};
  ZQUserInfoList users{1, &user};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQUserInfoList(x, &users); }),
            "00000001 " + Name("Demo", 31) + " 00000010 00000020 00000001 " + Text("d@x"));
  ZQGetListUserResultV7 reply{};
  reply.users = users;
  CutEverywhere("user list reply", xdr_GetListUserResultV7, reply);
}

TEST(WireUser, UserCheckIsTheControlPartAloneInEveryForm) {
  WireState state;
  ZQVerifyUserRequestV7 r{};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_VerifyUserRequestV7(x, &r); }), Control7());
  ZQVerifyUserResultV7 reply{};
  ASSERT_TRUE(Decode(Control7() + " 00000000 00000001 00000001 00000000",
                     [&](XDR *x) { return xdr_VerifyUserResultV7(x, &reply); }));
  EXPECT_EQ(reply.adminFlag, 0);
  EXPECT_EQ(reply.subAdminFlag, 1);
  EXPECT_EQ(reply.customizeFlag, 1);
  Free(xdr_VerifyUserResultV7, &reply);
}

TEST(WireUser, RolesAndAlerts) {
  WireState state;
  char pw[] = "pw";
  ZQGetListRoleRequestV10 role{};
  strcpy(role.name, "App");
  strcpy(role.user, "Demo");
  role.password = pw;
  EXPECT_EQ(After(xdr_GetListRoleRequestV10, role, Control7()),
            Name("App", 255) + " " + Name("Demo", 31) + " " + Text("pw"));
  ZQRoleInfoStruct info{5, "Manager", 1};
  ZQGetListRoleResult roles{};
  roles.roles = {1, &info};
  CutEverywhere("role list reply", xdr_GetListRoleResult, roles);

  // Deregistration repeats the layout with flags 0 and no server address.
  char host[] = "10.0.0.1", server[] = "10.0.0.2";
  ZQAlertRegistrationRequestV8 reg{{}, host, 1700, 0, server};
  EXPECT_EQ(After(xdr_AlertRegistrationRequestV8, reg, Control7()),
            Text("10.0.0.1") + " 000006a4 00000000 " + Text("10.0.0.2"));
  reg.serverAddress = nullptr;
  EXPECT_EQ(After(xdr_AlertRegistrationRequestV8, reg, Control7()), Text("10.0.0.1") + " 000006a4 00000000 00000000");
  std::string longHost(66, '1');
  reg.clientAddress = longHost.data();
  EXPECT_EQ(After(xdr_AlertRegistrationRequestV8, reg, Control7()), "FAIL");

  ZQGetListAlertUserRequest users{};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_GetListAlertUserRequest(x, &users); }), Control11());
  ZQGetAlertCountResultV8 count{};
  ASSERT_TRUE(Decode(Control7() + " 0000000c 00000000", [&](XDR *x) { return xdr_GetAlertCountResultV8(x, &count); }));
  EXPECT_EQ(count.count, 12u);
}

TEST(WireUser, AdministrationRequestsOpenWithTheHostAndHaveNoControlPart) {
  WireState state;
  char host[] = "pc1", first[] = "k", user[] = "Joe", second[] = "J", text[] = "t";
  char l1[] = "a", l2[] = "b", l3[] = "c";
  ZQInternalId ids[] = {3};
  ZQCreateUserRequest cu{host, first, user, second, text, 7, {{0, 2, 3, 4}}, {1, ids}, l1, l2, l3};
  std::string opening = Text("pc1") + " " + Text("k") + " " + Text("Joe");
  std::string v7 = opening + " " + Text("J") + " " + Text("t") + " 00000007 00000000 00000002 00000003 00000004 "
                   "00000001 00000003";
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_CreateUserRequestV7(x, &cu); }), v7);
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_CreateUserRequest(x, &cu); }),
            v7 + " " + Text("a") + " " + Text("b") + " " + Text("c"));

  ZQCreateGroupRequest cg{host, first, user, 4, ZQGROUP_TYPE_VIEW, 6, text};
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_CreateGroupRequestV7(x, &cg); }), opening + " 00000004 00000001");
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_CreateGroupRequest(x, &cg); }),
            opening + " 00000004 00000001 00000006 " + Text("t"));

  static const struct {
    const char *what;
    size_t host, first, name;
    bool ok;
  } kBounds[] = {
      {"at the bounds", 65, 16, 31, true},
      {"host too long", 66, 1, 1, false},
      {"first text too long", 1, 17, 1, false},
      {"name too long", 1, 1, 32, false},
  };
  for (const auto &b : kBounds) {
    SCOPED_TRACE(b.what);
    std::string h(b.host, 'h'), f(b.first, 'f'), n(b.name, 'n');
    ZQDeleteNameRequest d{h.data(), f.data(), n.data()};
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_DeleteNameRequest(x, &d); }) != "FAIL", b.ok);
  }

  // The reply is the status list alone.
  ZQBareStatusResult reply{};
  ASSERT_TRUE(Decode("00000000", [&](XDR *x) { return xdr_BareStatusResult(x, &reply); }));
  EXPECT_EQ(reply.status.numItems, 0u);
}

}  // namespace usertest
