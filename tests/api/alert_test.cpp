// Alert messages read through ZQDecodeAlertMessage: both versions, plain
// and behind the "2059" header (compressed, or not a container), texts that
// hold the separator, and every malformed form, each failing with 3317 and
// leaving every text output null.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "alertmessages.h"
#include "sessiontest.h"
#include "zqapi.h"

namespace alerttests {

const std::string kV1Rest = "1700000000\\1\\2\\" + Texts({"disk full", "AL", "srv1", "HPD", "000000000000001"});
const std::string kV2Rest =
    "1700000000\\1\\2\\" + Texts({"a\\b\\", "AL", "srv1", "HPD", "000000000000001", "10.0.0.1"});

struct Decoded {
  ZQTimestamp timestamp = -1;
  int32_t sourceType = -1, priority = -1;
  // Preset to a sentinel so that an output the call forgets shows.
  char *texts[6];
  Decoded() {
    for (char *&t : texts) t = reinterpret_cast<char *>(1);
  }
  ~Decoded() {
    for (char *t : texts)
      if (t != reinterpret_cast<char *>(1)) ZQFree(t);
  }
  std::string Text(int i) const { return texts[i] ? texts[i] : "(null)"; }
};

class AlertTest : public SessionTest {
 protected:
  int Decode(const std::string &message, Decoded *d) { return Decode(message, message.size(), d); }
  int Decode(const std::string &message, size_t length, Decoded *d) {
    return ZQDecodeAlertMessage(&control_, reinterpret_cast<const unsigned char *>(message.data()),
                                unsigned(length), &d->timestamp, &d->sourceType, &d->priority, &d->texts[0],
                                &d->texts[1], &d->texts[2], &d->texts[3], &d->texts[4], &d->texts[5], &status_);
  }
};

// Texts in argument order: alert text, source tag, server name, server
// address, form name, object id.
TEST_F(AlertTest, DecodesBothVersionsPlainAndHeaded) {
  const std::string v1 = TextForm(1, kV1Rest), v2 = TextForm(2, kV2Rest);
  static const char *const kV1Texts[] = {"disk full", "AL", "srv1", "(null)", "HPD", "000000000000001"};
  static const char *const kV2Texts[] = {"a\\b\\", "AL", "srv1", "10.0.0.1", "HPD", "000000000000001"};
  const struct {
    const char *name;
    std::string message;
    const char *const *texts;
  } kCases[] = {
      {"version 1", v1, kV1Texts},
      {"version 2, separators inside a text", v2, kV2Texts},
      {"version 1 compressed", Compressed(v1), kV1Texts},
      {"version 2 compressed", Compressed(v2), kV2Texts},
      {"headed, not a container", Headed(v2), kV2Texts},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    Decoded d;
    ASSERT_EQ(Decode(c.message, &d), 0) << status_.First();
    EXPECT_EQ(d.timestamp, 1700000000);
    EXPECT_EQ(d.sourceType, 1);
    EXPECT_EQ(d.priority, 2);
    for (int i = 0; i < 6; i++) EXPECT_EQ(d.Text(i), c.texts[i]) << i;
  }
}

TEST_F(AlertTest, OutputsMayBeNull) {
  const std::string v2 = TextForm(2, kV2Rest);
  char *serverAddress = nullptr;
  ASSERT_EQ(ZQDecodeAlertMessage(&control_, reinterpret_cast<const unsigned char *>(v2.data()), unsigned(v2.size()),
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &serverAddress, nullptr,
                                 nullptr, &status_),
            0);
  EXPECT_STREQ(serverAddress, "10.0.0.1");
  ZQFree(serverAddress);
  EXPECT_EQ(ZQDecodeAlertMessage(&control_, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr),
            4);
}

TEST_F(AlertTest, MalformedMessagesFailAndReturnNoText) {
  const std::string v1 = TextForm(1, kV1Rest), v2 = TextForm(2, kV2Rest);
  std::string wrongTotal = v2;
  wrongTotal[1] = char(wrongTotal[1] + 1);
  std::string headerLength = Compressed(v2);
  headerLength[7] = char(headerLength[7] + 1);
  std::string lastSeparator = v2;
  lastSeparator.back() = 'x';
  const struct {
    const char *name;
    std::string message;
    size_t length;
  } kCases[] = {
      {"shorter than 8 bytes", "7\\1\\0\\", 7},
      {"header length not the given one", headerLength, headerLength.size()},
      {"given length short of the header's", Compressed(v2), Compressed(v2).size() - 1},
      {"version 3", TextForm(3, kV2Rest), 0},
      {"version 0", TextForm(0, kV1Rest), 0},
      {"version not a number", "70\\x\\" + kV1Rest, 0},
      {"too few separators for version 2", TextForm(2, kV1Rest), 0},
      {"field 1 off", wrongTotal, 0},
      {"text longer than the message", TextForm(1, "1\\1\\2\\999\\disk full\\" + Texts({"AL", "s", "f", "o"})), 0},
      {"negative text length", TextForm(1, "1\\1\\2\\-1\\disk full\\" + Texts({"AL", "s", "f", "o"})), 0},
      {"text not followed by a separator", TextForm(1, "1\\1\\2\\4\\disk full\\" + Texts({"AL", "s", "f", "o"})), 0},
      {"number not decimal", TextForm(1, "1x\\1\\2\\" + Texts({"a", "AL", "s", "f", "o"})), 0},
      {"number beyond 32 bits", TextForm(1, "99999999999\\1\\2\\" + Texts({"a", "AL", "s", "f", "o"})), 0},
      {"last separator missing", lastSeparator, 0},
      {"message cut inside the version 2 texts", v2.substr(0, v2.size() - 3), 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    Decoded d;
    EXPECT_EQ(Decode(c.message, c.length ? c.length : c.message.size(), &d), 2);
    EXPECT_EQ(status_.First(), ZQERR_BAD_ALERT_MESSAGE);
    for (int i = 0; i < 6; i++) EXPECT_EQ(d.texts[i], nullptr) << i;
  }
  Decoded d;
  EXPECT_EQ(ZQDecodeAlertMessage(&control_, nullptr, 100, &d.timestamp, nullptr, nullptr, &d.texts[0], nullptr,
                                 nullptr, nullptr, nullptr, nullptr, &status_),
            2);
  EXPECT_EQ(status_.First(), ZQERR_BAD_ALERT_MESSAGE);
  EXPECT_EQ(d.texts[0], nullptr);
}

// The reader sees only the given bytes: a valid message followed by more
// bytes than the length admits decodes from the length alone.
TEST_F(AlertTest, ReadsOnlyTheGivenLength) {
  const std::string v1 = TextForm(1, kV1Rest);
  Decoded d;
  EXPECT_EQ(Decode(v1 + "garbage\\", v1.size(), &d), 0);
  Decoded cut;
  EXPECT_EQ(Decode(v1, v1.size() - 1, &cut), 2);
}

}  // namespace alerttests
