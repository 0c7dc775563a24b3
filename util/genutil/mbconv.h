// Converters between the encodings of one script (Japanese Shift-JIS, EUC-JP
// and JIS; Big5 and EUC-TW; ISO 8859 and Windows Cyrillic and Central
// European). The C functions are the exported forms (the API utility library
// exports them by ordinal); they trust the destination, which callers size
// with mbConvertedSize. The library's own callers use the bounded forms in
// namespace mb, which never write past the end they are given.
#pragma once

#include <cstddef>

namespace mb {

// A bounded destination: bytes beyond the end are dropped, and Finish always
// leaves a NUL inside the buffer.
class Out {
 public:
  Out(char* dest, size_t size) : p_(dest), end_(size ? dest + size - 1 : dest), start_(dest), size_(size) {}
  void Put(unsigned c) {
    if (p_ < end_) *p_++ = char(c);
  }
  void Put2(unsigned a, unsigned b) { Put(a), Put(b); }
  void Escape(char a, char b) { Put(0x1B), Put(unsigned(a)), Put(unsigned(b)); }
  char* Finish() {
    if (size_) *p_ = 0;
    return start_;
  }
  // The bytes put so far, a NUL among them included.
  size_t Written() const { return size_t(p_ - start_); }

 private:
  char* p_;
  char* end_;
  char* start_;
  size_t size_;
};

inline constexpr size_t kUnbounded = size_t(-1) / 2;

void SjisToEuc(const char* src, Out& out);
void EucToSjis(const char* src, Out& out);
void SjisToJis(const char* src, Out& out, char jisReturn, bool endRunBeforeInvalidPair);
void EucToJis(const char* src, Out& out, char jisReturn, bool endRunBeforeInvalidPair);
void JisToSjis(const char* src, Out& out);
void JisToEuc(const char* src, Out& out);
void Big5ToEucTw(const char* src, Out& out);
void EucTwToBig5(const char* src, Out& out);
// Converts by the pair table of convertStrExt; other pairs copy.
void Convert(const char* src, int from, Out& out, int to);
// A malloc'ed conversion (null when memory runs out).
char* ConvertNew(const char* src, int from, int to);
// A malloc'ed UTF-8 copy of a text in a Windows code page (null on failure);
// the UTF-8 conversion under a named locale builds on it.
char* CodePageToUtf8(const char* text, unsigned codePage);

}  // namespace mb

extern "C" {
void mbSjisToJisPair(int* b1, int* b2);
void mbJisToSjisPair(int* b1, int* b2);
void mbHanToZenChar(const char** next, int* kanaLead, int* trail, int codeSet);
int mbSjisToEucLength(const char* text);
int mbEucToSjisLength(const char* text);
int mbEucCharLength(const char* p);
int mbSjisCharLength(const char* p);
char* mbSjisToEuc(const char* src, char* dest);
char* mbEucToSjis(const char* src, char* dest);
char* mbSjisToJis(const char* src, char* dest);
char* mbJisToSjis(const char* src, char* dest);
char* mbJisToEuc(const char* src, char* dest);
char* mbEucToJis(const char* src, char* dest);
char* mbBig5ToEucTw(const char* src, char* dest);
char* mbEucTwToBig5(const char* src, char* dest);
}
