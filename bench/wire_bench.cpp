// The XDR layer of the wire protocol on 10,000 entries of 20 fields each:
// encoding and decoding (with the free of what decoding allocated) through
// the wire routines, against a baseline in the same run that codes the same
// data with the bare XDR primitives. Built three times from this one
// source: natively over libtirpc and over the suite's own XDR layer
// (bench/HostTools.cmake), and for Windows over zqrpc63, run under Wine;
// bench/wire_bench.sh runs all three and compares the two native builds
// like with like. Prints min and median of seven runs in milliseconds; the
// first argument names the build in the figures.
#include <rpc/rpc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "benchrun.h"
#include "zqwirestate.h"
#include "zqxdrvalue.h"

namespace {

const uint32_t kEntries = 10000, kFields = 20;
const int kRuns = 7;

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Entries of mixed fields: ids and counters, short texts, a real, a
// selection, a time and a decimal, as a search result carries them.
struct Data {
  std::vector<ZQFieldValueStruct> fields;
  std::vector<ZQFieldValueList> entries;
  std::vector<std::string> texts;
  ZQFieldValueListList all{};
};

void Fill(Data *d) {
  d->fields.resize(size_t(kEntries) * kFields);
  d->entries.resize(kEntries);
  d->texts.reserve(size_t(kEntries) * kFields);
  for (uint32_t e = 0; e < kEntries; e++) {
    for (uint32_t f = 0; f < kFields; f++) {
      ZQFieldValueStruct &fv = d->fields[size_t(e) * kFields + f];
      fv.fieldId = 536870913 + f;
      ZQValueStruct &v = fv.value;
      switch (f % 6) {
        case 0: v.dataType = ZQDATA_TYPE_INTEGER; v.u.intVal = int32_t(e * f); break;
        case 1:
        case 2:
          d->texts.push_back("Entry " + std::to_string(e) + " field " + std::to_string(f));
          v.dataType = ZQDATA_TYPE_CHAR;
          v.u.charVal = d->texts.back().data();
          break;
        case 3: v.dataType = ZQDATA_TYPE_REAL; v.u.realVal = e / 3.0; break;
        case 4: v.dataType = ZQDATA_TYPE_ENUM; v.u.enumVal = f; break;
        case 5: v.dataType = ZQDATA_TYPE_TIME; v.u.timeVal = 1700000000 + int32_t(e); break;
      }
    }
    d->entries[e] = {kFields, &d->fields[size_t(e) * kFields]};
  }
  d->all = {kEntries, d->entries.data()};
}

// The same records with the bare primitives: what the layer adds is its
// dispatch on the data type, its text checks and its list coding.
bool_t PrimValue(XDR *x, ZQValueStruct *v) {
  u_int type = v->dataType;
  if (!xdr_u_int(x, &type)) return FALSE;
  v->dataType = type;
  switch (type) {
    case ZQDATA_TYPE_INTEGER: return xdr_int(x, reinterpret_cast<int *>(&v->u.intVal));
    case ZQDATA_TYPE_CHAR: return xdr_string(x, &v->u.charVal, ~0u);
    case ZQDATA_TYPE_REAL: return xdr_double(x, &v->u.realVal);
    case ZQDATA_TYPE_ENUM: return xdr_u_int(x, reinterpret_cast<u_int *>(&v->u.enumVal));
    case ZQDATA_TYPE_TIME: return xdr_int(x, reinterpret_cast<int *>(&v->u.timeVal));
  }
  return FALSE;
}
bool_t PrimField(XDR *x, ZQFieldValueStruct *f) {
  return xdr_u_int(x, reinterpret_cast<u_int *>(&f->fieldId)) && PrimValue(x, &f->value);
}
bool_t PrimList(XDR *x, ZQFieldValueList *l) {
  return xdr_array(x, reinterpret_cast<char **>(&l->items), reinterpret_cast<u_int *>(&l->numItems), ~0u,
                   sizeof(ZQFieldValueStruct), reinterpret_cast<xdrproc_t>(PrimField));
}
bool_t PrimAll(XDR *x, ZQFieldValueListList *l) {
  return xdr_array(x, reinterpret_cast<char **>(&l->items), reinterpret_cast<u_int *>(&l->numItems), ~0u,
                   sizeof(ZQFieldValueList), reinterpret_cast<xdrproc_t>(PrimList));
}

volatile u_int g_sink;

// One way of coding the records, with its bytes and the times of its runs.
struct Coder {
  xdrproc_t code;
  std::vector<char> bytes;
  std::vector<double> encode, decode;
};

// One run of encoding and of decoding (with the free). The coders take
// turns, so that neither meets a heap the other has not.
void Run(Coder *c, ZQFieldValueListList *all) {
  u_int size = static_cast<u_int>(c->bytes.size());
  auto t0 = std::chrono::steady_clock::now();
  XDR x;
  xdrmem_create(&x, c->bytes.data(), size, XDR_ENCODE);
  if (!c->code(&x, all)) abort();
  g_sink = xdr_getpos(&x);
  c->encode.push_back(Ms(t0));
  t0 = std::chrono::steady_clock::now();
  xdrmem_create(&x, c->bytes.data(), size, XDR_DECODE);
  ZQFieldValueListList back{};
  if (!c->code(&x, &back)) abort();
  g_sink = back.numItems;
  xdr_free(c->code, &back);
  c->decode.push_back(Ms(t0));
}

}  // namespace

int main(int argc, char **argv) {
  const std::string build = argc > 1 ? argv[1] : "this build";
  ZQWireState state{0, 0, false, false, 11};  // Western client and server
  SetCurrentWireState(&state);
  Data d;
  Fill(&d);
  Coder layer{reinterpret_cast<xdrproc_t>(xdr_ZQFieldValueListList), {}, {}, {}};
  Coder prim{reinterpret_cast<xdrproc_t>(PrimAll), {}, {}, {}};
  for (Coder *c : {&layer, &prim}) c->bytes.assign(xdr_sizeof(c->code, &d.all), 0);
  for (int i = 0; i < kRuns; i++) {
    Run(&layer, &d.all);
    Run(&prim, &d.all);
  }
  if (layer.bytes != prim.bytes) {
    fprintf(stderr, "the layer and the primitives coded different bytes\n");
    return 1;
  }
  const BenchRuns layerEncode = BenchRunsOf(layer.encode), layerDecode = BenchRunsOf(layer.decode),
                  primEncode = BenchRunsOf(prim.encode), primDecode = BenchRunsOf(prim.decode);
  printf("%s: %u entries x %u fields, %zu bytes; min and median of %d runs, ms\n", build.c_str(), kEntries, kFields,
         layer.bytes.size(), kRuns);
  // Read by bench/wire_bench.sh: the operation, then min and median of the
  // layer and of the primitives.
  printf("encode %8.3f %8.3f %8.3f %8.3f\n", layerEncode.min, layerEncode.median, primEncode.min, primEncode.median);
  printf("decode %8.3f %8.3f %8.3f %8.3f\n", layerDecode.min, layerDecode.median, primDecode.min, primDecode.median);
  BenchReport report("wire_bench");
  report.Ratio(("encode, wire routines, " + build).c_str(), "bare primitives", layerEncode, primEncode, 1.5);
  report.Ratio(("decode, wire routines, " + build).c_str(), "bare primitives", layerDecode, primDecode, 1.5);
  return report.ExitCode();
}
