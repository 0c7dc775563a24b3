// What a stateful server answers of definition export and import: an
// export (34) joins the texts of the items it names (the fixture's
// "export" statements and what imports kept) and sends them in the layout
// the fixture asks, in parts of the request's part size; an import (35)
// joins its chunks by continuation, inflates a compressed text and keeps it
// for every item it names; an un-import (124) takes the items' texts away
// (see statefixture.cpp).
//
// Each request leaves lines on the server's standard output:
//   34 items <items> tag <tag>[ vui <n>][ lock <type> <key>]
//                               the word from protocol 8, the lock from 10
//   35 chunk <n> bytes <count> last <0|1>   every chunk (124 alike)
//   35 items <items> option <n> compressed <0|1> text <text>
//                               when the last chunk is in
// Items read "<type>:<name>", with "(<element>|...)" when they select
// elements, joined by ","; "-" for none. Texts escape the line end, the
// backslash and other bytes below 32 (\n, \\, \xHH).
#include <algorithm>
#include <cstdio>
#include <cstring>

#include <zlib.h>

#include "state.h"
#include "zqxdrexport.h"
#include "zqxdrnames.h"

namespace testserver {

namespace {

constexpr uint8_t kMagic0 = 0x1F, kMagic1 = 0x8C;
constexpr size_t kBlobHeader = 8;

std::string Escaped(const std::string &text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\\') out += "\\\\";
    else if (c < 32) {
      char b[8];
      snprintf(b, sizeof b, "\\x%02x", c);
      out += b;
    } else out += static_cast<char>(c);
  }
  return out;
}

std::string ItemsText(const ZQStructItemList &items) {
  std::string out;
  for (uint32_t i = 0; items.items && i < items.numItems; i++) {
    const ZQStructItemStruct &item = items.items[i];
    if (!out.empty()) out += ",";
    out += std::to_string(item.type) + ":" + item.name;
    // Received elements are counted texts in the list's words.
    const auto *elements = reinterpret_cast<const ZQCountedTextList *>(&item.selectedElements);
    for (uint32_t e = 0; elements->items && e < elements->numItems; e++)
      out += (e ? "|" : "(") + std::string(elements->items[e].text ? elements->items[e].text : "") +
             (e + 1 == elements->numItems ? ")" : "");
  }
  return out.empty() ? "-" : out;
}

ZQStructItemList *TakeItems(Request &r) {
  return r.Take(Protocol() == 7 ? xdr_ZQStructItemListV7 : xdr_ZQStructItemList);
}

// A blob of the library's compressed format inflated; false when it is
// none or does not inflate.
bool Inflate(const Bytes &blob, std::string *text) {
  if (blob.size() < kBlobHeader || blob[0] != kMagic0 || blob[1] != kMagic1) return false;
  uint32_t size = 0;
  for (int i = 0; i < 4; i++) size |= uint32_t(blob[4 + i]) << (8 * i);
  std::string out(size, '\0');
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  z.next_in = const_cast<Bytef *>(blob.data() + kBlobHeader);
  z.avail_in = static_cast<uInt>(blob.size() - kBlobHeader);
  z.next_out = reinterpret_cast<Bytef *>(out.data());
  z.avail_out = size;
  int rc = inflate(&z, Z_FINISH);
  bool ok = (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && size == 0)) && z.total_out == size;
  inflateEnd(&z);
  *text = out;
  return ok;
}

}  // namespace

bool State::IsExportStatement(const std::string &word) {
  for (const char *w : {"export", "exportlayout", "exportlength", "exportemptylast", "exportdelay"})
    if (word == w) return true;
  return false;
}

bool State::LoadExportStatement(const std::string &word, std::istream &in, std::string *why) {
  if (word == "exportdelay") return in >> exportDelayMs_ ? true : (*why = "no number", false);
  if (word == "export") {
    uint32_t type = 0;
    std::string name, text;
    if (!(in >> type >> name)) return *why = "no type or name", false;
    std::getline(in >> std::ws, text);
    exports_[{type, name}] = Unescape(text);
  } else if (word == "exportlayout") {
    std::string layout;
    in >> layout;
    if (layout == "plain") exportLayout_ = ExportLayout::kPlain;
    else if (layout == "headed") exportLayout_ = ExportLayout::kHeaded;
    else if (layout == "compressed") exportLayout_ = ExportLayout::kCompressed;
    else return *why = "no layout", false;
  } else if (word == "exportlength") {
    if (!(in >> exportLength_)) return *why = "no number", false;
  } else if (word == "exportemptylast") {
    exportEmptyLast_ = true;
  }
  return true;
}

bool State::Export(Request &r, const ZQControlPart &c, Answer *a) {
  ZQStructItemList *items = TakeItems(r);
  char **tag = items ? r.Text() : nullptr;
  if (!tag) return false;
  std::string line = "34 items " + ItemsText(*items) + " tag " + (*tag ? *tag : "");
  if (Protocol() >= 8) {
    uint32_t vui = 0;
    if (!r.Unsigned(&vui)) return false;
    line += " vui " + std::to_string(vui);
  }
  if (Protocol() >= 10) {
    ZQWorkflowLockStruct *lock = r.Take(xdr_ZQWorkflowLockStruct);
    if (!lock) return false;
    line += " lock " + std::to_string(lock->lockType) + " " + lock->lockKey;
  }
  Log(line);
  DelayExport();
  std::string text;
  for (uint32_t i = 0; items->items && i < items->numItems; i++) {
    auto it = exports_.find({items->items[i].type, items->items[i].name});
    std::string held;
    if (it != exports_.end()) text += it->second;
    else if (HeldExportText(items->items[i].type, items->items[i].name, *tag ? *tag : "", &held)) text += held;
    else return a->Fail(kNoSuchObject, "No such object", items->items[i].name), true;
  }
  Bytes data;
  Bytes plain(text.begin(), text.end());
  if (exportLayout_ == ExportLayout::kPlain) {
    data = plain;
  } else {
    Bytes body = exportLayout_ == ExportLayout::kCompressed ? Compress(plain) : plain;
    Append(&data, Word(exportLayout_ == ExportLayout::kCompressed ? 1 : 0));
    Append(&data, Word(exportLength_ >= 0 ? static_cast<uint32_t>(exportLength_) : static_cast<uint32_t>(body.size())));
    Append(&data, body);
  }
  size_t step = c.partSize ? c.partSize : data.size() + 1;
  std::vector<Bytes> parts;
  for (size_t at = 0; at < data.size(); at += step)
    parts.emplace_back(data.begin() + at, data.begin() + std::min(data.size(), at + step));
  if (parts.empty() || exportEmptyLast_) parts.push_back({});
  for (const Bytes &part : parts) {
    Bytes b = Counted(part.data(), part.size());
    Append(&b, StatusBytes({}));
    a->parts.push_back(std::move(b));
  }
  return true;
}

bool State::Import(Request &r, const ZQControlPart &c, Answer *a) { return TakeImport(35, r, c, a); }
bool State::UnImport(Request &r, const ZQControlPart &c, Answer *a) { return TakeImport(124, r, c, a); }

bool State::TakeImport(uint32_t proc, Request &r, const ZQControlPart &c, Answer *a) {
  ZQStructItemList *items = TakeItems(r);
  ZQCountedText *chunk = items ? r.Take(xdr_ZQCountedText) : nullptr;
  uint32_t option = 0;
  if (!chunk || !r.Unsigned(&option)) return false;
  ImportUpload up;
  if (c.continuation) {
    auto it = imports_.find(c.continuation);
    if (it == imports_.end() || c.cacheId != cacheId_)
      return a->Fail(kBadContinuation, "No import under way with this continuation", std::to_string(c.continuation)),
             true;
    up = std::move(it->second);
    imports_.erase(it);
  }
  if (chunk->text) up.data.insert(up.data.end(), chunk->text, chunk->text + chunk->length);
  up.chunks++;
  std::string number = std::to_string(proc) + " ";
  Log(number + "chunk " + std::to_string(up.chunks) + " bytes " + std::to_string(chunk->length) + " last " +
      (c.lastPart ? "1" : "0"));
  Messages m;
  if (up.chunks == failChunk_) m.push_back({2, kBadArgument, "The chunk is refused", std::to_string(up.chunks)});
  if (!c.lastPart) {
    a->continuation = ++lastContinuation_;
    imports_[a->continuation] = std::move(up);
    a->parts.push_back(StatusBytes(m));
    return true;
  }
  std::string text;
  bool compressed = Inflate(up.data, &text);
  if (!compressed) text.assign(up.data.begin(), std::find(up.data.begin(), up.data.end(), 0));
  Log(number + "items " + ItemsText(*items) + " option " + std::to_string(option) + " compressed " +
      (compressed ? "1" : "0") + " text " + Escaped(text));
  for (uint32_t i = 0; items->items && i < items->numItems; i++) {
    std::pair<uint32_t, std::string> key{items->items[i].type, items->items[i].name};
    if (proc == 35) exports_[key] = text;
    else exports_.erase(key);
  }
  a->parts.push_back(StatusBytes(m));
  return true;
}

}  // namespace testserver
