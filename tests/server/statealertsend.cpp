// Alert messages as the server delivers them to a registered client: the
// first contact (source type 3) right after a registration, and one
// message per alert event created for a registered user. A message is "2059",
// its total length in network order and the version-2 text form compressed
// (1F 8C 02 00, the text's length, raw deflate, CRC-32), sent to the
// registered port on 127.0.0.1 from a thread of its own, so that a client
// that answers on the thread that also waits for this server's reply is
// still served. The "alertsend" statements bend the sending for the client's
// tests (statefixture.cpp).
//
// Each message leaves two lines on the server's output:
//   alert <type> port <n> bytes <n>   sent (before the first byte)
//   alertreply port <n> <hex>         the bytes the client answered ("-":
//                                     none before it closed or 20 seconds)
// and "alertreply port <n> noconnect" when the port takes no connection.
// A refused or failed connect is tried again, as a server retries a busy
// client: kConnectTries times, kConnectPauseMs apart.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <new>
#include <stdexcept>
#include <thread>

#include "state.h"

namespace testserver {

namespace {

constexpr int kReplyWaitMs = 20000;
constexpr int kConnectTries = 5;
constexpr int kConnectPauseMs = 200;

void PutLe32(Bytes *b, uint32_t n) {
  for (int i = 0; i < 4; i++) b->push_back(uint8_t(n >> (8 * i)));
}

// The container of the API utility library's compression. With room for
// deflateBound's worst case one Z_FINISH ends the stream; the bytes it
// wrote are those up to next_out. A stream that does not end is a fault of
// this server, not a message to send.
Bytes Compress(const std::string &text) {
  Bytes out{0x1F, 0x8C, 2, 0};
  PutLe32(&out, uint32_t(text.size()));
  z_stream z{};
  if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  Bytes deflated(deflateBound(&z, uLong(text.size())));
  z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
  z.avail_in = uInt(text.size());
  z.next_out = deflated.data();
  z.avail_out = uInt(deflated.size());
  const int ended = deflate(&z, Z_FINISH);
  deflateEnd(&z);
  if (ended != Z_STREAM_END) throw std::logic_error("alert text: deflate did not end the stream");
  out.insert(out.end(), deflated.data(), z.next_out);
  PutLe32(&out, uint32_t(crc32(0, reinterpret_cast<const Bytef *>(text.data()), uInt(text.size()))));
  return out;
}

// The text form, version 2: the total length (itself included), then every
// field ended by "\", the texts as their length and themselves.
std::string TextForm(int32_t sourceType, int32_t priority, const std::vector<std::string> &texts) {
  std::string body = "\\2\\" + std::to_string(time(nullptr)) + "\\" + std::to_string(sourceType) + "\\" +
                     std::to_string(priority) + "\\";
  for (const std::string &t : texts) body += std::to_string(t.size()) + "\\" + t + "\\";
  size_t n = body.size();
  for (;;) {
    std::string full = std::to_string(n) + body;
    if (full.size() == n) return full;
    n = full.size();
  }
}

std::string HexText(const Bytes &b) {
  std::string s;
  char hex[3];
  for (uint8_t c : b) {
    snprintf(hex, sizeof hex, "%02x", c);
    s += hex;
  }
  return s.empty() ? "-" : s;
}

int Connect(uint32_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(uint16_t(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int attempt = 0; attempt < kConnectTries; attempt++) {
    if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(kConnectPauseMs));
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s >= 0 && connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) return s;
    if (s >= 0) close(s);
  }
  return -1;
}

// What the client answers until it closes (or the wait ends).
Bytes ReadReply(int s) {
  Bytes reply;
  pollfd p{s, POLLIN, 0};
  uint8_t buf[64];
  while (poll(&p, 1, kReplyWaitMs) > 0) {
    ssize_t n = recv(s, buf, sizeof buf, 0);
    if (n <= 0) break;
    reply.insert(reply.end(), buf, buf + n);
  }
  return reply;
}

struct Sending {
  int socket;
  size_t sent = 0;
};

// Sends the message over one connection, or `twice` over two at once, the
// sends of both interleaved.
void Deliver(State::AlertSendPlan plan, uint32_t port, Bytes message) {
  std::vector<Sending> conns;
  for (int i = 0; i < (plan.twice ? 2 : 1); i++) {
    int s = Connect(port);
    if (s < 0) {
      Log("alertreply port " + std::to_string(port) + " noconnect");
      continue;
    }
    conns.push_back({s});
  }
  size_t total = plan.closeAfter >= 0 && size_t(plan.closeAfter) < message.size() ? size_t(plan.closeAfter)
                                                                                 : message.size();
  size_t step = plan.fragment ? plan.fragment : total;
  for (bool more = true; more;) {
    more = false;
    for (Sending &c : conns) {
      if (c.sent >= total) continue;
      if (plan.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(plan.delayMs));
      size_t n = std::min(step, total - c.sent);
      if (send(c.socket, message.data() + c.sent, n, MSG_NOSIGNAL) != ssize_t(n)) c.sent = total;
      else c.sent += n;
      // Fragments apart in time reach the client as reads of their own.
      if (plan.fragment && !plan.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(30));
      more = more || c.sent < total;
    }
  }
  for (Sending &c : conns) {
    if (total < message.size()) shutdown(c.socket, SHUT_WR);
    Log("alertreply port " + std::to_string(port) + " " + HexText(ReadReply(c.socket)));
    close(c.socket);
  }
}

}  // namespace

bool State::LoadAlertSendStatement(std::istream &in, std::string *why) {
  std::string what;
  in >> what;
  AlertSendPlan &p = alertSend_;
  if (what == "fragment") {
    if (!(in >> p.fragment) || !p.fragment) return *why = "no fragment size", false;
  } else if (what == "delay") {
    if (!(in >> p.delayMs)) return *why = "no delay", false;
  } else if (what == "length") {
    if (!(in >> p.length) || p.length < 0) return *why = "no length", false;
  } else if (what == "close") {
    if (!(in >> p.closeAfter) || p.closeAfter < 0) return *why = "no byte count", false;
  } else if (what == "body") {
    std::string hex;
    in >> hex;
    if (hex.size() % 2) return *why = "odd hex digits", false;
    p.body.clear();
    for (size_t i = 0; i < hex.size(); i += 2) p.body.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    p.badBody = true;
  } else if (what == "twice") {
    p.twice = true;
  } else if (what == "address") {
    if (!(in >> p.address)) return *why = "no address", false;
    p.ownAddress = false;
  } else {
    return *why = "unknown alertsend statement " + what, false;
  }
  return true;
}

void State::SendAlert(const AlertRegistration &g, int32_t sourceType, int32_t priority, const std::string &text,
                      const std::string &tag, const std::string &formName, const std::string &objectId) const {
  std::string address = alertSend_.ownAddress ? g.server : alertSend_.address == "-" ? "" : alertSend_.address;
  Bytes payload = alertSend_.badBody
                      ? alertSend_.body
                      : Compress(TextForm(sourceType, priority, {text, tag, "zqtestserver", formName, objectId,
                                                                   address}));
  uint32_t length = alertSend_.length >= 0 ? uint32_t(alertSend_.length) : uint32_t(payload.size() + 8);
  Bytes message{'2', '0', '5', '9', uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8),
                uint8_t(length)};
  message.insert(message.end(), payload.begin(), payload.end());
  Log("alert " + std::to_string(sourceType) + " port " + std::to_string(g.port) + " bytes " +
      std::to_string(message.size()));
  std::thread(Deliver, alertSend_, g.port, std::move(message)).detach();
}

void State::DeliverAlertEvent(const char *formName, const std::string &id) {
  auto item = info_.find(ZQSERVER_INFO_ALERT_SCHEMA);
  if (item == info_.end() || !formName || ValueText(item->second.get()) != formName) return;
  Form *form = FindForm(formName);
  auto e = form ? form->entries.find(id) : decltype(form->entries.end()){};
  if (!form || e == form->entries.end()) return;
  auto text = [&](uint32_t field) {
    auto v = e->second.values.find(field);
    return v == e->second.values.end() ? std::string() : ValueText(v->second.get());
  };
  std::string priority = text(705);
  for (const auto &[key, g] : registrations_)
    if (g.user == text(2))
      SendAlert(g, 1, priority.empty() ? 0 : std::stoi(priority), text(704), text(4), text(701), text(702));
}

}  // namespace testserver
