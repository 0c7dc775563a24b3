// The value and currency forms of the encoded texts: the data type, then
// the data by type. An attachment is written with its location type (0,
// no data) so that the reader, which expects one, reads what was written; a
// coordinate list ends with a separator, as its empty form does. A currency
// may come without a code (the writer gives what the caller built), and its
// conversion date is written as the unsigned number the reader takes.
#include <stdio.h>
#include <string.h>

#include "zqalloc.h"
#include "zqcodecio.h"
#include "zqrelease.h"

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr size_t kMaxAttachName = 255;
constexpr int kLastDataType = ZQDATA_TYPE_DISPLAY;
constexpr const char *kValueFormat = "(value format -- %.*s)";

int EncodeBytes(CodecOut &out, const ZQByteList *list) {
  uint32_t count = list && list->bytes ? list->numItems : 0;
  if (int rc = out.Number(list ? list->type : 0)) return rc;
  if (int rc = out.Number(count)) return rc;
  for (uint32_t i = 0; i < count; i++) {
    char pair[2] = {kHex[list->bytes[i] >> 4], kHex[list->bytes[i] & 15]};
    if (int rc = out.Put(pair, 2)) return rc;
  }
  return out.Separator();
}

int EncodeAttachment(CodecOut &out, const ZQAttachStruct *a) {
  if (int rc = out.Number(a ? a->origSize : 0)) return rc;
  if (int rc = out.Number(a ? a->compSize : 0)) return rc;
  const char *name = a && a->name ? a->name : "";
  if (int rc = out.Put(name, strlen(name))) return rc;
  if (int rc = out.Separator()) return rc;
  return out.Number(0);
}

int EncodeCoords(CodecOut &out, const ZQCoordList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  if (int rc = out.Number(count)) return rc;
  for (uint32_t i = 0; i < count; i++) {
    if (int rc = out.Number(list->items[i].x)) return rc;
    if (int rc = out.Number(list->items[i].y)) return rc;
  }
  return out.Separator();
}

// The currency form: value, code, conversion date, then each functional
// currency's value and code.
int EncodeCurrencyText(CodecOut &out, const ZQCurrencyStruct *c) {
  if (!c) return kCodecMissing;
  if (int rc = out.Text(c->value)) return rc;
  if (int rc = out.Text(c->currencyCode)) return rc;
  if (int rc = out.Number(static_cast<uint32_t>(c->conversionDate))) return rc;
  uint32_t count = c->funcList.items ? c->funcList.numItems : 0;
  if (int rc = out.Number(count)) return rc;
  for (uint32_t i = 0; i < count; i++) {
    if (int rc = out.Text(c->funcList.items[i].value)) return rc;
    if (int rc = out.Text(c->funcList.items[i].currencyCode)) return rc;
  }
  return 0;
}

// The currency that the empty text decodes to: no amount at all. An empty
// amount is kept in the form, since a currency without an amount is sent
// as the null value.
bool IsEmptyCurrency(const ZQCurrencyStruct &c) {
  return !c.value && !c.currencyCode[0] && !c.conversionDate && !(c.funcList.items && c.funcList.numItems);
}

int EncodeCurrency(CodecOut &out, const ZQCurrencyStruct *c) {
  if (c && IsEmptyCurrency(*c)) return out.Text("");
  // The form is written once into a buffer of its own to learn its length.
  char *text = nullptr;
  int rc = EncodeGrowing([c](CodecOut &inner) { return EncodeCurrencyText(inner, c); }, &text);
  if (rc) return rc;
  rc = out.Text(text);
  ZQFree(text);
  return rc;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// count bytes as hexadecimal pairs into a new buffer, then a separator.
int DecodeHex(CodecIn &in, size_t count, unsigned char **bytes) {
  const char *hex;
  size_t n;
  if (!in.UpTo(&hex, &n, 2 * count) || n != 2 * count) return kCodecFormat;
  if (!count) return 0;
  auto *out = static_cast<unsigned char *>(ZQMalloc(count));
  if (!out) return kCodecNoMemory;
  for (size_t i = 0; i < count; i++) {
    int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) {
      ZQFree(out);
      return kCodecFormat;
    }
    out[i] = static_cast<unsigned char>(high << 4 | low);
  }
  *bytes = out;
  return 0;
}

int DecodeBytes(CodecIn &in, ZQValueStruct *v) {
  uint32_t type;
  size_t count;
  if (!in.Unsigned(&type) || !in.Count(&count, 2)) return kCodecFormat;
  auto *list = static_cast<ZQByteList *>(ZQCalloc(1, sizeof(ZQByteList)));
  if (!list) return kCodecNoMemory;
  list->type = type;
  v->u.byteListVal = list;
  if (int rc = DecodeHex(in, count, &list->bytes)) return rc;
  list->numItems = static_cast<uint32_t>(count);
  return 0;
}

int DecodeAttachment(CodecIn &in, ZQValueStruct *v) {
  auto *a = static_cast<ZQAttachStruct *>(ZQCalloc(1, sizeof(ZQAttachStruct)));
  if (!a) return kCodecNoMemory;
  v->u.attachVal = a;
  const char *name;
  size_t n;
  if (!in.Signed(&a->origSize) || !in.Signed(&a->compSize) || !in.UpTo(&name, &n, kMaxAttachName) ||
      !in.Unsigned(&a->loc.locType))
    return kCodecFormat;
  if (!(a->name = CodecCopy(name, n))) return kCodecNoMemory;
  if (a->loc.locType != ZQLOC_BUFFER || a->compSize <= 0) return 0;
  if (static_cast<size_t>(a->compSize) > in.RestLength(2 * static_cast<size_t>(a->compSize)) / 2) return kCodecFormat;
  if (int rc = DecodeHex(in, static_cast<size_t>(a->compSize), &a->loc.u.buf.buffer)) return rc;
  a->loc.u.buf.bufSize = static_cast<uint32_t>(a->compSize);
  return 0;
}

int DecodeCoords(CodecIn &in, ZQValueStruct *v) {
  size_t count;
  // A point takes four bytes at least: "0\0\".
  if (!in.Count(&count, 4)) return kCodecFormat;
  auto *list = static_cast<ZQCoordList *>(ZQCalloc(1, sizeof(ZQCoordList)));
  if (!list) return kCodecNoMemory;
  v->u.coordListVal = list;
  if (count && !(list->items = static_cast<ZQCoordStruct *>(ZQCalloc(count, sizeof(ZQCoordStruct)))))
    return kCodecNoMemory;
  list->numItems = static_cast<uint32_t>(count);
  for (size_t i = 0; i < count; i++)
    if (!in.Signed(&list->items[i].x) || !in.Signed(&list->items[i].y)) return kCodecFormat;
  return in.Separator() ? 0 : kCodecFormat;
}

int DecodeCurrency(CodecIn &in, ZQValueStruct *v) {
  const char *bytes;
  size_t n;
  if (int rc = in.Text(&bytes, &n)) return rc;
  char *form = CodecCopy(bytes, n);
  if (!form) return kCodecNoMemory;
  auto *c = static_cast<ZQCurrencyStruct *>(ZQCalloc(1, sizeof(ZQCurrencyStruct)));
  int rc = c ? DecodeZQCurrencyStruct(form, c) : kCodecNoMemory;
  ZQFree(form);
  v->u.currencyVal = c;
  return rc;
}

int DecodeData(CodecIn &in, ZQValueStruct *v) {
  switch (v->dataType) {
    case ZQDATA_TYPE_NULL: return 0;
    case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
      return in.Signed(&v->u.intVal) ? 0 : kCodecFormat;
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
      return in.Unsigned(&v->u.ulongVal) ? 0 : kCodecFormat;
    case ZQDATA_TYPE_REAL: return in.Real(&v->u.realVal) ? 0 : kCodecFormat;
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL: case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      return in.TextCopy(&v->u.charVal);
    case ZQDATA_TYPE_BYTES: return DecodeBytes(in, v);
    case ZQDATA_TYPE_ATTACH: return DecodeAttachment(in, v);
    case ZQDATA_TYPE_CURRENCY: return DecodeCurrency(in, v);
    case ZQDATA_TYPE_COORDS: return DecodeCoords(in, v);
    default: return kCodecFormat;
  }
}

// The currency form's own elements: a text may not hold a separator, and
// a number has 1 to 10 digits. A code has at most 3 characters; an empty
// one is a currency without a code, which the writer produces.
class CurrencyReader {
 public:
  explicit CurrencyReader(const char *text) : p_(text) {}
  bool Number(uint32_t *n) {
    size_t digits = 0;
    uint64_t value = 0;
    while (p_[digits] >= '0' && p_[digits] <= '9' && digits <= 10) value = value * 10 + static_cast<uint64_t>(p_[digits++] - '0');
    if (digits == 0 || digits > 10 || p_[digits] != kCodecSeparator) return false;
    *n = static_cast<uint32_t>(value);
    p_ += digits + 1;
    return true;
  }
  bool Text(const char **bytes, size_t *n) {
    uint32_t length;
    if (!Number(&length) || strnlen(p_, length) < length || p_[length] != kCodecSeparator) return false;
    *bytes = p_;
    *n = length;
    p_ += length + 1;
    return true;
  }
  bool Code(char *code) {
    const char *bytes;
    size_t n;
    if (!Text(&bytes, &n) || n > ZQ_MAX_CURRENCY_CODE_SIZE) return false;
    memcpy(code, bytes, n);
    code[n] = '\0';
    return true;
  }
  int Value(char **value) {
    const char *bytes;
    size_t n;
    if (!Text(&bytes, &n)) return kCodecFormat;
    return (*value = CodecCopy(bytes, n)) ? 0 : kCodecNoMemory;
  }
  size_t Left() const { return strlen(p_); }
  bool AtEnd() const { return !*p_; }

 private:
  const char *p_;
};

int DecodeCurrencyForm(const char *text, ZQCurrencyStruct *c) {
  CurrencyReader in(text);
  if (int rc = in.Value(&c->value)) return rc;
  uint32_t date, count;
  if (!in.Code(c->currencyCode) || !in.Number(&date) || !in.Number(&count)) return kCodecFormat;
  c->conversionDate = static_cast<ZQTimestamp>(date);
  // A functional currency takes six bytes at least: "0\\0\\".
  if (count > in.Left() / 6) return kCodecFormat;
  if (count) {
    c->funcList.items = static_cast<ZQFuncCurrencyStruct *>(ZQCalloc(count, sizeof(ZQFuncCurrencyStruct)));
    if (!c->funcList.items) return kCodecNoMemory;
  }
  for (uint32_t i = 0; i < count; i++) {
    c->funcList.numItems = i + 1;
    if (int rc = in.Value(&c->funcList.items[i].value)) return rc;
    if (!in.Code(c->funcList.items[i].currencyCode)) return kCodecFormat;
  }
  return in.AtEnd() ? 0 : kCodecFormat;
}

}  // namespace

extern "C" int EncodeValueText(const ZQValueStruct *value, int *position, int size, char *buffer) {
  CodecOut out{buffer, size, position};
  const ZQValueStruct &v = *value;
  if (int rc = out.Number(v.dataType)) return rc;
  switch (v.dataType) {
    case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_DATE: case ZQDATA_TYPE_TIME_OF_DAY:
      return out.Number(v.u.intVal);
    case ZQDATA_TYPE_KEYWORD: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_BITMASK: case ZQDATA_TYPE_ULONG:
      return out.Number(v.u.ulongVal);
    case ZQDATA_TYPE_REAL: return out.Real(v.u.realVal);
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL: case ZQDATA_TYPE_VIEW:
    case ZQDATA_TYPE_DISPLAY:
      return out.Text(v.u.charVal);
    case ZQDATA_TYPE_BYTES: return EncodeBytes(out, v.u.byteListVal);
    case ZQDATA_TYPE_ATTACH: return EncodeAttachment(out, v.u.attachVal);
    case ZQDATA_TYPE_CURRENCY: return EncodeCurrency(out, v.u.currencyVal);
    case ZQDATA_TYPE_COORDS: return EncodeCoords(out, v.u.coordListVal);
    default: return 0;  // null and the types without data
  }
}

int DecodeValueText(CodecContext &context, const char **cursor, ZQValueStruct *value) {
  CodecIn in(context, cursor);
  in.SkipBlanks();
  uint32_t type;
  if (!in.StartsElement() || !in.Unsigned(&type)) return in.Fail(kCodecFormat, kValueFormat);
  if (type > kLastDataType) return kCodecBadDataType;
  value->dataType = type;
  memset(&value->u, 0, sizeof value->u);
  int rc = DecodeData(in, value);
  if (rc == kCodecFormat) return in.Fail(rc, kValueFormat);
  return rc;
}

int DecodeZQCurrencyStruct(const char *text, ZQCurrencyStruct *currency) {
  if (!text || !currency) return kCodecMissing;
  memset(currency, 0, sizeof *currency);
  if (!*text) return 0;
  int rc = DecodeCurrencyForm(text, currency);
  if (rc) {
    zqrec::FreeCurrencyStruct(currency, 0);
    memset(currency, 0, sizeof *currency);
  }
  return rc;
}
