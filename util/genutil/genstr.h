// CGNString: the text type of every client program. The value is the byte
// form in the current code page (the run-time library's character-type
// locale); character counts and indexes come from a wide (UTF-16) copy built
// on demand and kept until the bytes change. Members ending in InBytes count
// bytes; every other index counts characters, from 0.
#pragma once

#include "zcmnapi.h"

#include <cstdarg>
#include <cstddef>
#include <cwchar>
#include <new>

class CGNStringList;

class ZCMN_API CGNString {
public:
  CGNString();
  CGNString(const char* pszText, unsigned int nMinCapacity = 0);
  // The integer is not used; it tells this constructor from the narrow one.
  CGNString(const wchar_t* pwzText, int nUnused);
  CGNString(const CGNString& src);
  virtual ~CGNString();
  // Strings are made and dropped by the thousand (a list's items), so their
  // objects come from the library's pool of small blocks.
  static void* operator new(size_t nBytes);
  static void* operator new(size_t nBytes, const std::nothrow_t&) noexcept;
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, const std::nothrow_t&) noexcept;

  CGNString& operator=(const CGNString& src);
  CGNString& operator=(const char* pszText);
  CGNString& Set(const CGNString& src) { return *this = src; }
  void Empty();
  void Clear();
  unsigned int AllocateBuffer(unsigned int nBytes);
  unsigned int AllocateBuffer(unsigned int nBytes, bool bGrow);

  // Lengths, emptiness and conversion to text.
  unsigned int GetLength() const { return m_nLength; }
  unsigned int GetLengthInBytes() const { return m_nLength; }
  unsigned int GetNumByteNeeded() const { return m_nLength; }
  unsigned int GetNumChars() const;
  unsigned int GetLengthInChars() const { return GetNumChars(); }
  bool IsEmpty() const { return m_nLength == 0; }
  operator const char*() const { return m_pBuffer; }
  long Number() const;
  int GetString(char* pszOut, unsigned int nSize) const;

  // Comparison.
  bool operator==(const CGNString& other) const;
  bool operator==(const char* pszText) const;
  bool operator!=(const CGNString& other) const { return !(*this == other); }
  bool operator!=(const char* pszText) const { return !(*this == pszText); }
  bool IsEqualNoCase(const CGNString& other) const;
  int Collate(const CGNString& other) const;

  // Character access. pszOut of GetCodePageCharAt holds MB_CUR_MAX + 1 bytes.
  char* GetCodePageCharAt(int nIndex, char* pszOut) const;
  char GetAt(int nIndex) const;
  bool SetCodePageCharAt(int nIndex, const char* pszChar);
  bool SetAt(int nIndex, char c);
  // Writes one byte at a byte position, unchecked; the caller keeps the
  // position below the byte length.
  void SetAt2(unsigned int nBytePos, char c) { m_pBuffer[nBytePos] = c; }
  bool CompareSingleByteAt(int nIndex, char c) const;
  bool CompareMultiByteAt(int nIndex, const char* pszChar) const;
  bool IsNumAt(int nIndex) const;

  // Character classes; index -1 asks whether every character passes.
  bool IsAlphaAt(int nIndex) const;
  bool IsAlphaNumAt(int nIndex) const;
  bool IsDigitAt(int nIndex) const;
  bool IsLowerAt(int nIndex) const;
  bool IsUpperAt(int nIndex) const;
  bool IsPrintAt(int nIndex) const;
  bool IsPunctAt(int nIndex) const;
  bool IsSpaceAt(int nIndex) const;
  bool IsXDigitAt(int nIndex) const;
  // Letters or digits, not letters alone; false for the empty string.
  bool IsAlpha() const;

  // Case of every character (index -1) or of one.
  void ToUpper(int nIndex = -1);
  void ToLower(int nIndex = -1);

  // Appending.
  CGNString& operator+=(const CGNString& src);
  CGNString& operator+=(const char* pszText);
  CGNString& operator+=(const wchar_t* pwzText);
  CGNString& operator+=(char c);
  CGNString& AppendNChars(const char* pszText, unsigned int nChars);
  // Appends nBytes bytes of pszText, which may lie inside this string.
  void AppendBytes(const char* pszText, unsigned int nBytes);

  // Copying a part of a text into the string. Counts beyond the end of the
  // source stop at its end.
  CGNString& CopyNBytes(const char* pszText, unsigned int nBytes);
  CGNString& CopyNChars(const char* pszText, unsigned int nChars);
  CGNString& CopyNChars(const wchar_t* pwzText, unsigned int nChars);
  // The text before the first delimiter, or all of it; null gives empty.
  CGNString& CopyUntil(const char* pszText, const char* pszDelimiter);
  CGNString& CopyUntil(const char* pszText, char cDelimiter);
  CGNString& AppendUntil(const char* pszText, const char* pszDelimiter);
  CGNString& AppendUntil(const char* pszText, char cDelimiter);

  // Slicing by characters. A count is unsigned: -1 means to the end.
  void SubStr(CGNString& out, int nStart, unsigned int nCount) const;
  void SubStr(int nStart, unsigned int nCount);
  void MidString(CGNString& out, int nStart, unsigned int nCount) const { SubStr(out, nStart, nCount); }
  void LeftString(CGNString& out, unsigned int nChars) const;
  void RightString(CGNString& out, unsigned int nChars) const;
  void Truncate(unsigned int nChars);
  // Cuts before the first occurrence of the first character of pszChar.
  void TruncateAt(const char* pszChar);
  void TruncateAt(char c);

  // Slicing by bytes. The Left and Right forms never split a character;
  // SubStrInBytes (in place) does not check character boundaries.
  void LeftStringInBytes(CGNString& out, unsigned int nBytes) const;
  void RightStringInBytes(CGNString& out, unsigned int nBytes) const;
  void SubStrInBytes(unsigned int nStart, int nBytes);

  // Cuts the bytes at every separator (not empty) into list, which is freed
  // first; inner empty pieces count, a last empty one does not.
  void Split(CGNStringList& list, const char* pszSeparator) const;
  void Split(CGNStringList& list, char cSeparator) const;

  // Inserting and removing characters.
  bool InsertAt(int nIndex, const CGNString& str);
  bool RemoveAt(int nIndex, int nCount);

  // Searching; results are character indexes, -1 when not found.
  int Find(const CGNString& str, int nStart = 0) const;
  int Find(const char* pszText, int nStart = 0) const;
  int StrChr(int nStart, char c) const;
  int ReverseFind(const char* pszChar) const;
  // Number of characters from nStart up to the first one in (FindFirstOf) or
  // out of (FindFirstNotOf) the set; the character count for a bad start.
  int FindFirstOf(const CGNString& set, int nStart = 0) const;
  int FindFirstNotOf(const CGNString& set, int nStart = 0) const;

  // Replaces every occurrence, left to right, without overlaps. A null or
  // empty pattern changes nothing; a null replacement deletes.
  void Replace(const char* pszPattern, const char* pszReplacement);
  // Both bytes are single-byte characters.
  void Replace(char cFrom, char cTo);

  // Trimming blanks (0x20) into out; the string itself is unchanged.
  void LeftTrim(CGNString& out) const;
  void RightTrim(CGNString& out) const;
  void LeftRightTrim(CGNString& out) const;

  // File names.
  void SplitFilePath(CGNString& dir, CGNString& name) const;
  void SplitFileName(CGNString& base, CGNString& ext) const;
  bool MakeFilePath(const CGNString& dir, const CGNString& name);
  void ForceTo8By3();
  // Line ends: ServerFormat turns CR LF into LF, ClientFormat a lone LF into
  // CR LF; both return the new byte length. GetNumLines counts the LF bytes
  // after the first byte.
  int ServerFormat();
  int ClientFormat();
  int GetNumLines() const;

  // Quotes and backslash escapes.
  void ExpandQuotes(char cQuote);
  void UnexpandQuotes(char cQuote);
  void ExpandSpecials();
  void UnexpandSpecials();

  // Encoders; each leaves an empty string unchanged.
  void EncodeHtmlString() { EncodeHtmlStringInternal(true); }
  void EncodeHtmlStringTextArea() { EncodeHtmlStringInternal(false); }
  void EncodeHtmlQuotedString();
  void EncodeXMLString();
  void EncodeJavaScriptQuotedString(bool bBlankLineBreaks);
  // pszPattern is not empty.
  void EncodeReplace(const char* pszPattern, const char* pszReplacement);

  // Charset conversions through the multibyte library; on failure the string
  // becomes empty.
  // From the default ANSI code page of the named locale (the current locale
  // handle's when null or empty).
  void ConvertToUTF8(const char* pszLocale);
  void ConvertFromUTF8();
  void UrlDecode();
  void ConvertSingleToDouble();
  void ConvertRomanjiToASCII();
  void ConvertSpecialAlphaNumForXMLTag();

  // The charset declaration of an HTML page, content="text/html; charset=
  // and the charset and ">, for the named locale (the current code set's
  // charset when null or shorter than two bytes). The string is unchanged.
  CGNString GetEncodingStringForHTML(const char* pszLocale) const;
  // Puts that declaration in place of the page's first one; a page without
  // a complete declaration is unchanged.
  void ReplaceEncodingStringInHTML(const char* pszLocale);

  // Formatting with the run-time library's printf conventions. The string
  // becomes the output when it is not empty; the result is the number of
  // bytes written, or negative for a format the library refuses.
  int sprintf(const char* pszFormat, ...) __attribute__((format(ms_printf, 2, 3)));
  int sprintf2(const char* pszFormat, ...) __attribute__((format(ms_printf, 2, 3)));
  // Loads the numbered text (keeping the previous text when there is none)
  // and replaces each placeholder $1 to $10 by the argument of that number;
  // a placeholder without a non-empty argument vanishes. Arguments are taken
  // up to the first null one; with a null first argument the placeholders
  // stay. The result holds at most 1999 bytes. Returns the byte length.
  int LoadStringResource(long nId, const char* p1 = nullptr, const char* p2 = nullptr, const char* p3 = nullptr,
                         const char* p4 = nullptr, const char* p5 = nullptr, const char* p6 = nullptr,
                         const char* p7 = nullptr, const char* p8 = nullptr, const char* p9 = nullptr,
                         const char* p10 = nullptr);

protected:
  void EncodeHtmlStringInternal(bool bLineBreaks);
  // The replacement engine: every occurrence of the pattern, without
  // overlaps, on the bytes (ReplaceOne) or on the wide copy (ReplaceOneWC).
  // False when the text is empty.
  bool ReplaceOne(const char* pszPattern, const char* pszReplacement);
  bool ReplaceOneWC(const char* pszPattern, const char* pszReplacement);
  bool ReplaceInternal(const char* pszPattern, const char* pszReplacement);
  bool ReplaceInternal(const wchar_t* pwzPattern, const wchar_t* pwzReplacement);
  void ExpandBufferToDataBuffer(const char* pszText);
  void ExpandBufferToWzBuffer(const wchar_t* pwzText);

  // A string of the nBytes bytes at pszText (no NUL among them) in one
  // block with its buffer, as a list's items are made by the thousand;
  // deleted as any other. Null when memory runs out.
  static CGNString* NewInOneBlock(const char* pszText, unsigned int nBytes);

  void InitValue();
  void FreeBuffers();
  void FreeWzBuffer() const;
  unsigned int ReallocateToNumBytes(unsigned int nBytes);
  unsigned int ReallocateToNumChars(unsigned int nChars);
  void DuplicateWzBufferFromData() const;
  void DuplicateDataFromWzBuffer();
  // Copies nBytes bytes of pszText as the whole value (growing first) and
  // drops the wide copy.
  void AssignBytes(const char* pszText, unsigned int nBytes);
  // Makes the value a copy of nBytes bytes of pszText in a buffer of exactly
  // that capacity; pszText may lie inside this string.
  void ReplaceBytes(const char* pszText, unsigned int nBytes);
  int FormatV(const char* pszFormat, va_list args);
  // Runs the (pattern, replacement) pairs in order through the replacement
  // engine, on the wide copy when the code set is multibyte.
  void EncodeChain(const char* const (*pPairs)[2], int nPairs);
  // Takes the text of a buffer the multibyte library allocated (freeing it);
  // empties the string when bOk is false.
  void TakeLibraryText(bool bOk, char* pszText);
  // Makes the value the first nChars wide characters of pwz (which may be
  // this string's own wide copy).
  void AssignWide(const wchar_t* pwz, size_t nChars);
  // Makes sure the wide copy exists.
  void EnsureWz() const;
  // Reports a failed allocation through CGNAssert; returns bAllocated.
  static bool CheckAlloc(bool bAllocated, int nLine);

  enum { kDoubling = 1 };

  // The wide copy is a cache of the bytes, so const members build it.
  mutable wchar_t* m_pwzBuffer;
  mutable unsigned int m_nWzLength;
  mutable unsigned int m_nWzCapacity;
  char* m_pBuffer;
  unsigned int m_nLength;
  unsigned int m_nCapacity;
  unsigned int m_nFlags;

private:
  typedef int (*CharTest)(wint_t);
  bool TestAt(int nIndex, CharTest pfnTest, bool bEmptyAll) const;
  void MapCase(int nIndex, bool bUpper);
};
