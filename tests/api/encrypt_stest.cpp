// Encrypted calls end to end against the test server's encryption mode:
// the key exchange runs once per login, later requests travel enveloped
// under their procedure number | 0x8000 and their replies decode; a server
// that rejects the keys gets one more exchange; and once a server offered
// encryption, a refused or spoilt exchange is the call's error, never a
// reason to send the request in plain text. With the optional encryption
// library bound, the same work goes through it.
#include "sessionreplies.h"

#include "privaterun.h"

namespace encryptstest {

constexpr char kMarker[] = "clear-marker-6b2f";

// A request of procedure 7 that carries a text; the server echoes the
// request, so the reply has the same form.
struct MarkedRecord {
  ZQControlPart control;
  char *text;
};

bool_t XdrMarked(XDR *xdrs, MarkedRecord *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_string(xdrs, &r->text, 256);
}

MarkedRecord g_echo;
void *SendEcho(const ZQStub &, ApiSession &session, void *request, CLIENT *client) {
  xdr_free(reinterpret_cast<xdrproc_t>(XdrMarked), reinterpret_cast<char *>(&g_echo));
  memset(&g_echo, 0, sizeof g_echo);
  timeval tv{25, 0};
  if (CallRpcProcedure(session, client, 7, reinterpret_cast<xdrproc_t>(XdrMarked), request,
                       reinterpret_cast<xdrproc_t>(XdrMarked), &g_echo, tv) != 0)
    return nullptr;
  return &g_echo;
}
const ZQStub kEchoStub{7, 11, 0, nullptr, nullptr, kNoStatusList, SendEcho};

std::string HexOf(const char *text) {
  std::string hex;
  char two[3];
  for (const char *p = text; *p; p++) {
    snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(*p));
    hex += two;
  }
  return hex;
}

class EncryptTest : public ServerSessionTest {
 protected:
  // The procedure numbers of the calls the server saw.
  std::vector<std::string> Numbers() {
    std::vector<std::string> out;
    for (const std::string &p : Procedures()) out.push_back(p.substr(0, p.find(':')));
    return out;
  }
  bool Echo(std::string *text) {
    MarkedRecord request{};
    if (Prepare(&control_, kFastClass, &request.control, &status_) >= ZQRETURN_ERROR)
      return false;
    request.text = const_cast<char *>(kMarker);
    void *reply = nullptr;
    if (!Dispatch(&control_, &kEchoStub, 5, kFastClass, &request, &reply, &status_))
      return false;
    *text = static_cast<MarkedRecord *>(reply)->text;
    return true;
  }
  void End() {
    EXPECT_EQ(ZQTermination(&control_, &status_), ZQRETURN_OK) << status_.First();
    control_ = ZQControlStruct{};
    status_.Clear();
  }
  ServerLogin *Login() { return session_->currentLogins[kFastClass]; }
};

TEST_F(EncryptTest, KeysAreExchangedOnceThenRequestsTravelEncrypted) {
  static const char *kStances[] = {"required", "offered"};
  for (const char *stance : kStances) {
    SCOPED_TRACE(stance);
    ASSERT_NO_FATAL_FAILURE(Start("36 reply " + InfoReply({}) + "\n5 reply " + CacheIdReply(0x4d) +
                                      "\n7 echo\n47 reply " + CacheIdReply(0) + "\n",
                                  std::string("--encryption ") + stance));
    strcpy(control_.password, "pw");
    ASSERT_TRUE(Call()) << status_.First();
    EXPECT_EQ(control_.cacheId, 0x4d);
    ASSERT_TRUE(Call()) << status_.First();
    std::string echoed;
    ASSERT_TRUE(Echo(&echoed)) << status_.First();
    EXPECT_EQ(echoed, kMarker);

    ServerLogin *login = Login();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->encrypt, 1);
    EXPECT_NE(login->requestKey.key, nullptr);
    EXPECT_NE(login->replyKey.key, nullptr);

    // The exchange (97, 95, 96) once; the profile (36) and every later
    // request enveloped; the marker's clear bytes never on the wire.
    const std::vector<std::string> kExpected = {"97",    "95",    "96",   "32804",
                                                "32773", "32773", "32775"};
    EXPECT_EQ(Numbers(), kExpected);
    EXPECT_EQ(server_.CallLog().find(HexOf(kMarker)), std::string::npos);

    End();
    std::vector<std::string> all = Numbers();
    ASSERT_EQ(all.size(), kExpected.size() + 1);
    EXPECT_EQ(all.back(), "32815");  // the logout, enveloped too
    server_.Stop();
  }
}

TEST_F(EncryptTest, RejectedKeysAreExchangedOnceMoreThen9002) {
  ASSERT_NO_FATAL_FAILURE(
      Start("36 reply " + InfoReply({}) + "\n5 auth_error 2\n", "--encryption required"));
  strcpy(control_.password, "pw");
  EXPECT_FALSE(Call());
  EXPECT_EQ(status_.First(), ZQERR_KEY_EXCHANGE_FAILED);
  const std::vector<std::string> kExpected = {"97", "95", "96", "32804", "32773",
                                              "97", "95", "96", "32773"};
  EXPECT_EQ(Numbers(), kExpected);
}

TEST_F(EncryptTest, FailedExchangeAfterAnOfferIsAnError) {
  ZQStatusStruct refusal{};
  refusal.messageType = ZQRETURN_ERROR;
  ZQExchangeRandomsResult refusedRandoms{};
  refusal.messageNum = 9005;
  refusedRandoms.status = {1, &refusal};
  const std::string kRandomsRefused = "95 reply " + Hex(xdr_ExchangeRandomsResult, &refusedRandoms);
  ZQWrappedKeyResult unreadable{};
  char garbage[] = "no proof at all";
  unreadable.confirmation = garbage;
  unreadable.confirmationLength = sizeof garbage;
  const std::string kProofUnreadable = "96 reply " + Hex(xdr_WrappedKeyResult, &unreadable);
  ZQStatusStruct refusal96 = refusal;
  refusal96.messageNum = ZQERR_KEY_EXCHANGE_FAILED;
  ZQWrappedKeyResult refusedKey{};
  refusedKey.status = {1, &refusal96};
  const std::string kKeyRefused = "96 reply " + Hex(xdr_WrappedKeyResult, &refusedKey);

  static const struct {
    const char *name;
    const std::string *script;
    int32_t error;
  } kCases[] = {
      {"randoms refused", &kRandomsRefused, 9005},
      {"proof unreadable", &kProofUnreadable, ZQCRYPT_BAD_AUTHENTICATION},
      {"wrapped key refused", &kKeyRefused, ZQERR_KEY_EXCHANGE_FAILED},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Start(
        *c.script + "\n36 reply " + InfoReply({}) + "\n5 reply " + CacheIdReply(1) + "\n",
        "--encryption offered"));
    strcpy(control_.password, "pw");
    EXPECT_FALSE(Call());
    EXPECT_EQ(status_.First(), c.error);
    status_.Clear();
    // The login still wants encryption and has no keys: the next call
    // tries the exchange again and fails the same way.
    ServerLogin *login = session_->logins[kFastClass];
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->encrypt, 1);
    EXPECT_EQ(login->replyKey.key, nullptr);
    EXPECT_FALSE(Call());
    EXPECT_EQ(status_.First(), c.error);
    for (const std::string &n : Numbers()) {
      EXPECT_NE(n, "5");
      EXPECT_NE(n, "36");
    }
    End();
    server_.Stop();
  }
}

// The key exchange and the envelope through a bound encryption library: in
// a process of its own, since a bound library stays for the process, run
// from a private folder beside the complete stand-in library
// (privaterun.h). 0 when every step worked and the library saw the work.
std::string FixtureLibrary() { return BuildFolder() + "\\encfixture\\complete\\zqencrypt63.dll"; }

int ExchangeThroughBoundLibrary() {
  TestServer server;
  if (!server.Start(11, "36 reply " + InfoReply({}) + "\n7 echo\n", "--encryption required"))
    return 3;
  ZQControlStruct control{};
  Status status;
  if (ZQInitialization(&control, &status) != ZQRETURN_OK) return 4;
  HMODULE library = GetModuleHandleA("zqencrypt63.dll");
  auto count = library
                   ? reinterpret_cast<long (*)()>(GetProcAddress(library, "FixtureCallCount"))
                   : nullptr;
  if (!count) return 5;
  long before = count();
  strcpy(control.server, "127.0.0.1");
  strcpy(control.user, "Demo");
  if (ZQSetServerPort(&control, control.server, server.port(), 0, &status) != 0) return 6;
  MarkedRecord request{};
  if (Prepare(&control, kFastClass, &request.control, &status) >= ZQRETURN_ERROR) return 7;
  request.text = const_cast<char *>(kMarker);
  void *reply = nullptr;
  if (!Dispatch(&control, &kEchoStub, 5, kFastClass, &request, &reply, &status))
    return 8;
  if (strcmp(static_cast<MarkedRecord *>(reply)->text, kMarker) != 0) return 9;
  // Random bytes twice, the public-key wrap, the derivation, the proof, and
  // each way of the profile request and of the call.
  if (count() - before < 9) return 10;
  if (server.CallLog().find(" 32775 ") == std::string::npos) return 11;
  ZQTermination(&control, &status);
  return 0;
}

PRIVATE_TEST(BoundLibraryChild, KeysAndEnvelope) { EXPECT_EQ(ExchangeThroughBoundLibrary(), 0); }

TEST(BoundLibraryTest, KeysAndEnvelopeGoThroughTheLibrary) {
  PrivateRun run{{FixtureLibrary()}, {}, "BoundLibraryChild.KeysAndEnvelope"};
  EXPECT_PRIVATE_RUN_PASSES(run);
}

// A server that offers encryption with a key type and a cipher this client
// lacks: the login goes plain, and warnings 9006 and 9007 say why, with
// the library bound (in a private run beside it) or not. 0 when so.
int OfferOfUnknownAlgorithms() {
  const std::string offer = InfoReply({{ZQSERVER_INFO_SECURITY_POLICY, Integer(0)},
                                       {ZQSERVER_INFO_PUBLIC_KEY, Integer(0)},
                                       {ZQSERVER_INFO_DATA_ALGORITHM, Integer(7)},
                                       {ZQSERVER_INFO_KEY_ALGORITHM, Integer(5)}});
  TestServer server;
  if (!server.Start(11, "97 reply " + offer + "\n36 reply " + InfoReply({}) + "\n5 reply " +
                            CacheIdReply(1) + "\n"))
    return 3;
  ZQControlStruct control{};
  Status status;
  if (ZQInitialization(&control, &status) != ZQRETURN_OK) return 4;
  strcpy(control.server, "127.0.0.1");
  strcpy(control.user, "Demo");
  if (ZQSetServerPort(&control, control.server, server.port(), 0, &status) != 0) return 5;
  ZQControlPart part{};
  int prepared = Prepare(&control, kFastClass, &part, &status);
  bool warned = status.numItems == 2 && status.items[0].messageType == ZQRETURN_WARNING &&
                status.items[1].messageType == ZQRETURN_WARNING &&
                status.items[0].messageNum + status.items[1].messageNum == 9006 + 9007;
  if (prepared != ZQRETURN_WARNING) return 6;
  if (!warned) return 7;
  void *reply = nullptr;
  if (!Dispatch(&control, &kProc5Stub, 5, kFastClass, &part, &reply, &status))
    return 8;
  if (server.CallLog().find("390620 11 5 ") == std::string::npos) return 9;  // plainly
  ZQTermination(&control, &status);
  return 0;
}

PRIVATE_TEST(BoundLibraryChild, OfferOfUnknownAlgorithms) {
  EXPECT_EQ(OfferOfUnknownAlgorithms(), 0);
  EXPECT_NE(GetModuleHandleA("zqencrypt63.dll"), nullptr);
}

TEST(BoundLibraryTest, OfferOfUnknownAlgorithmsGoesPlainWithWarnings) {
  EXPECT_EQ(OfferOfUnknownAlgorithms(), 0);
  PrivateRun run{{FixtureLibrary()}, {}, "BoundLibraryChild.OfferOfUnknownAlgorithms"};
  EXPECT_PRIVATE_RUN_PASSES(run);
}

}  // namespace encryptstest
