// The connection-string grammar: key=value pairs joined by ";", keys without
// regard to case, values taken as they stand (braces mean nothing). A value
// that does not fit its slot makes the string invalid rather than cut.
#include "odbcconnect.h"

#include <string.h>

#include <string_view>

#include "mbutil.h"

#define ZQ_SLOT(member, name, fallback) \
  { name, offsetof(ConnectParams, member), sizeof(ConnectParams::member.text), fallback }

const ConnectKey kSectionKeys[12] = {
    ZQ_SLOT(server, "ZQServer", ""),
    ZQ_SLOT(serverPort, "ZQServerPort", ""),
    ZQ_SLOT(rpcSocket, "ZQPrivateRpcSocket", ""),
    ZQ_SLOT(uid, "UID", ""),
    ZQ_SLOT(pwd, "PWD", ""),
    ZQ_SLOT(authentication, "ZQAuthentication", ""),
    ZQ_SLOT(diaryDescend, "ZQDiaryDescend", "0"),
    ZQ_SLOT(nameReplace, "ZQNameReplace", "0"),
    ZQ_SLOT(useUnderscores, "ZQUseUnderscores", "0"),
    ZQ_SLOT(allowGuestUsers, "ZQAllowGuestUsers", "1"),
    ZQ_SLOT(reportLocale, "ZQReportLocale", ""),
    ZQ_SLOT(vuiType, "ZQVuiType", ""),
};

namespace {

const ConnectKey kDriverKey = ZQ_SLOT(driver, "DRIVER", nullptr);
const ConnectKey kDsnKey = ZQ_SLOT(dsn, "DSN", nullptr);
const ConnectKey kDbqKey = ZQ_SLOT(server, "DBQ", nullptr);

bool KeyIs(std::string_view key, const char *name) {
  std::string copy(key);
  return mbstricmp(copy.c_str(), name) == 0;
}

const ConnectKey *FindKey(std::string_view key) {
  for (const ConnectKey *k : {&kDriverKey, &kDsnKey, &kDbqKey})
    if (KeyIs(key, k->name)) return k;
  for (const ConnectKey &k : kSectionKeys)
    if (KeyIs(key, k.name)) return &k;
  return nullptr;
}

}  // namespace

int32_t *SlotGiven(ConnectParams &params, const ConnectKey &key) {
  return reinterpret_cast<int32_t *>(reinterpret_cast<char *>(&params) + key.slot);
}

char *SlotText(ConnectParams &params, const ConnectKey &key) {
  return reinterpret_cast<char *>(&params) + key.slot + offsetof(ConnectSlot<1>, text);
}

bool ParseConnectString(const char *text, ConnectParams *params) {
  memset(params, 0, sizeof *params);
  std::string_view rest(text);
  bool serverNamed = false;  // ZQServer seen: a later DBQ does not replace it
  while (!rest.empty()) {
    size_t equals = rest.find('=');
    if (equals == std::string_view::npos || equals == 0) return false;
    std::string_view key = rest.substr(0, equals);
    size_t end = rest.find(';', equals + 1);
    std::string_view value = rest.substr(equals + 1, end == std::string_view::npos ? end : end - equals - 1);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

    const ConnectKey *k = FindKey(key);
    if (!k) continue;
    if (value.size() >= k->size) return false;
    if (k == &kDsnKey && params->driver.given) continue;
    if (k == &kDriverKey && params->dsn.given) continue;
    if (k == &kDbqKey && serverNamed) continue;
    if (k->slot == offsetof(ConnectParams, server) && k != &kDbqKey) serverNamed = true;
    char *slot = SlotText(*params, *k);
    memcpy(slot, value.data(), value.size());
    slot[value.size()] = '\0';
    *SlotGiven(*params, *k) = 1;
  }
  return true;
}

bool ReadOptionFlag(const char *text) { return text[0] != '\0' && strcmp(text, "0") != 0; }

bool ReadGuestFlag(const char *text) { return strcmp(text, "0") != 0; }

std::string BuildConnectString(const ConnectParams &p) {
  std::string out = p.dsn.given ? std::string("DSN=") + p.dsn.text : std::string("DRIVER=") + p.driver.text;
  auto pair = [&](const char *key, const char *value) {
    out += ';';
    out += key;
    out += '=';
    out += value;
  };
  pair("ZQServer", p.server.text);
  if (p.serverPort.text[0]) pair("ZQServerPort", p.serverPort.text);
  if (p.rpcSocket.text[0]) pair("ZQPrivateRpcSocket", p.rpcSocket.text);
  if (p.uid.text[0]) {
    pair("UID", p.uid.text);
    pair("PWD", p.pwd.text);
    pair("ZQAuthentication", p.authentication.text);
  }
  if (p.diaryDescend.given || ReadOptionFlag(p.diaryDescend.text)) pair("ZQDiaryDescend", p.diaryDescend.text);
  if (p.useUnderscores.given || ReadOptionFlag(p.useUnderscores.text))
    pair("ZQUseUnderscores", p.useUnderscores.text);
  if (p.nameReplace.given || ReadOptionFlag(p.nameReplace.text)) pair("ZQNameReplace", p.nameReplace.text);
  out += ";SERVER=DsgDyfYnhthl";
  return out;
}
