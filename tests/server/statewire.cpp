// Request decoding and reply coding of the stateful mode (see statewire.h).
#include "statewire.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "zqxdrnames.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace testserver {

namespace {
bool_t RunCoder(XDR *x, const std::function<bool_t(XDR *)> *coder) { return (*coder)(x); }
int protocol = 11;
}  // namespace

void SetProtocol(int version) { protocol = version; }
int Protocol() { return protocol; }

Bytes Code(const std::function<bool_t(XDR *)> &coder) {
  // A member the state built always codes: a failure is the state's fault.
  unsigned long size = xdr_sizeof(reinterpret_cast<xdrproc_t>(RunCoder), const_cast<void *>(static_cast<const void *>(&coder)));
  Bytes buf(size);
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(buf.data()), static_cast<u_int>(size), XDR_ENCODE);
  bool ok = size > 0 && coder(&x);
  xdr_destroy(&x);
  if (!ok) {
    fprintf(stderr, "zqtestserver: a reply member cannot be coded\n");
    abort();
  }
  return buf;
}

Bytes Word(uint32_t w) {
  return {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)};
}

Bytes Counted(const uint8_t *data, size_t n) {
  Bytes b = Word(static_cast<uint32_t>(n));
  b.insert(b.end(), data, data + n);
  b.resize(b.size() + (4 - n % 4) % 4, 0);
  return b;
}

void Append(Bytes *to, const Bytes &more) { to->insert(to->end(), more.begin(), more.end()); }

Bytes StatusBytes(const Messages &m) {
  std::vector<ZQStatusStruct> items;
  for (const Message &s : m)
    items.push_back({s.type, s.number, const_cast<char *>(s.text.c_str()),
                     s.appended.empty() ? nullptr : const_cast<char *>(s.appended.c_str())});
  ZQStatusList list{static_cast<uint32_t>(items.size()), items.empty() ? nullptr : items.data()};
  return Code(xdr_ZQStatusList, list);
}

Bytes ControlBytes(int32_t cacheId, int32_t continuation, bool lastPart) {
  ZQControlPart c{};
  c.cacheId = cacheId;
  c.operationTime = static_cast<ZQTimestamp>(time(nullptr));
  c.continuation = continuation;
  c.lastPart = lastPart ? 1 : 0;
  if (protocol >= 11) return Code(xdr_ZQControlStruct, c);
  ZQControlPartV7 old{};
  old.cacheId = c.cacheId;
  old.operationTime = c.operationTime;
  old.continuation = c.continuation;
  old.lastPart = c.lastPart;
  return Code(xdr_ZQControlStructV7, old);
}

size_t PartRoom(uint32_t partSize, size_t fixed) {
  if (partSize == 0) return SIZE_MAX;
  size_t used = ControlBytes(0, 0, true).size() + fixed;
  return partSize > used ? partSize - used : 1;
}

Request::Request(const Bytes &args) : args_(args) {
  xdrmem_create(&x_, reinterpret_cast<char *>(args_.data()), args_.size(), XDR_DECODE);
}

Request::~Request() {
  for (auto it = frees_.rbegin(); it != frees_.rend(); ++it) (*it)();
  xdr_destroy(&x_);
}

namespace {
bool_t FormNameCoding(XDR *x, char **p) { return xdr_StringPointer(x, p, 255); }
bool_t TextCoding(XDR *x, char **p) { return xdr_StringPointer(x, p, ZQ_XDR_UNBOUNDED); }
}  // namespace

ZQControlPart *Request::Control() {
  if (protocol >= 11) return Take(xdr_ZQControlStruct);
  ZQControlPartV7 *old = Take(xdr_ZQControlStructV7);
  if (!old) return nullptr;
  // Only the words the handlers read, and the locale as the first text.
  auto *c = new ZQControlPart{};
  std::string *locale = new std::string(old->locale, strnlen(old->locale, sizeof old->locale));
  if (!locale->empty()) c->localization[0] = &(*locale)[0];
  frees_.push_back([c, locale] {
    delete c;
    delete locale;
  });
  c->cacheId = old->cacheId;
  c->operationTime = old->operationTime;
  c->timeout = old->timeout;
  c->options = old->options;
  c->partSize = old->partSize;
  c->continuation = old->continuation;
  c->lastPart = old->lastPart;
  return c;
}

char **Request::FormName() { return Take(FormNameCoding); }

namespace {
// The fixed name fields, as items Take can decode.
struct NameField {
  ZQNameType name;
};
struct AccessNameField {
  ZQAccessNameType name;
};
bool_t CodeNameField(XDR *xdrs, NameField *n) { return xdr_ZQNameType(xdrs, n->name); }
bool_t CodeAccessNameField(XDR *xdrs, AccessNameField *n) { return xdr_ZQAccessNameType(xdrs, n->name); }
}  // namespace

char *Request::Name() {
  NameField *n = Take(CodeNameField);
  return n ? n->name : nullptr;
}

char *Request::AccessName() {
  AccessNameField *n = Take(CodeAccessNameField);
  return n ? n->name : nullptr;
}
char **Request::Text() { return Take(TextCoding); }

ZQFieldValueList *Request::Values() {
  ZQFieldValueList *values = Take(xdr_ZQFieldValueList);
  for (uint32_t i = 0; values && i < values->numItems; i++) {
    uint32_t type = values->items[i].value.dataType;
    bool lacked = (Protocol() < 9 && type >= ZQDATA_TYPE_CURRENCY && type <= ZQDATA_TYPE_TIME_OF_DAY) ||
                  (Protocol() < 8 && (type == ZQDATA_TYPE_ATTACH_POOL || type == ZQDATA_TYPE_VIEW ||
                                      type == ZQDATA_TYPE_DISPLAY));
    if (lacked) return nullptr;
  }
  return values;
}

}  // namespace testserver
