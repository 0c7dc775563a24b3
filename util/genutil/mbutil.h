// The multibyte library: character-aware text functions over one process-wide
// current code set (Western, Japanese, Chinese, Korean, ISO 8859 and Windows
// 125x families), code conversion between the encodings of one script, and
// conversion of whole files.
//
// The same sources are built into zcmn63 (exported by name, decorated with
// MBUTIL_API) and into zqutl63 (exported by ordinal through its .def, where
// MBUTIL_API is defined empty). Each build keeps its own current code set.
// Buffers these functions return are allocated with malloc; free them with
// free. Locale handles, time zones and the UTF-8 conversion under a named
// locale live with the locale handles, not here.
#pragma once

#include <stdio.h>

#ifndef MBUTIL_API
#include "zcmnapi.h"
#define MBUTIL_API ZCMN_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Code sets and start-up.
MBUTIL_API int InitMbutil(void);
MBUTIL_API int InitMbutilExt(int codeSet);
MBUTIL_API int mbGetLocaleCodeSet(void);
MBUTIL_API bool mbIsMultiByte(void);
MBUTIL_API bool mbIsJapanese(void);
MBUTIL_API int mbGetCodeSet(const char* name);
MBUTIL_API char* SetCodePage(const char* unused, char* name);
MBUTIL_API void SetCharset(char* charset, int codeSet);
// The buffer must hold at least 13 bytes ("windows-125x").
MBUTIL_API int MapToWindowsCharsetName(char* charset);
MBUTIL_API int mbmaxcharlen(void);
MBUTIL_API int mbmaxcharlenExt(int codeSet);
MBUTIL_API int isleadbyteExt(int byte, int codeSet);
MBUTIL_API int mb_isleadbyte(int byte);
MBUTIL_API int mblenExt(const char* text, int maxBytes, int codeSet);
MBUTIL_API int mb_mblen(const char* text, int maxBytes);
MBUTIL_API int mbbytesinchar(const char* text);
MBUTIL_API int mbbytesinchartype(const char* text, int codeSet);
MBUTIL_API int ismbcprint(int byte);

// Positions and copying.
MBUTIL_API int mbidxtype(const char* text, int index, int codeSet);
MBUTIL_API int mbidx(const char* text, int index);
MBUTIL_API int mbnextidx(const char* text, int index);
MBUTIL_API char* mbnextchar(const char* text, int index);
MBUTIL_API char* mbstrncpy(char* dest, const char* src, size_t n);
MBUTIL_API size_t mbstrncpyi(char* dest, const char* src, size_t n);

// Comparison and case.
MBUTIL_API int mbstricmp(const char* a, const char* b);
MBUTIL_API int mbstrnicmp(const char* a, const char* b, size_t n);
MBUTIL_API int mbcharcmp(const char* a, const char* b, size_t n);
MBUTIL_API int mbstrtoupper(char* text);
MBUTIL_API int mbstrtolower(char* text);
MBUTIL_API int mbstrcoll(const char* a, const char* b);

// Searching.
MBUTIL_API char* mbstrchr(const char* text, int c);
MBUTIL_API char* mbstrchrEncr(const char* text, int c);
MBUTIL_API char* mbstrrchr(const char* text, int c);
MBUTIL_API char* mbstrstr(const char* text, const char* sub);
MBUTIL_API char* mbstrrstr(const char* text, const char* sub);
MBUTIL_API char* mbstrpbrk(const char* text, const char* set);
MBUTIL_API size_t mbstrcspn(const char* text, const char* set);
MBUTIL_API char* mbstrtok(char* text, const char* delimiters);

// Validation, files and sums.
MBUTIL_API int mbvalidatestring(const char* text, int* offset, int codeSet);
MBUTIL_API char* mbfgets(char* buffer, int size, FILE* file, int fileCodeSet);
MBUTIL_API int mbfputs(const char* text, FILE* file, int fileCodeSet);
MBUTIL_API int mbfreadstring(char* buffer, int n, FILE* file);
MBUTIL_API int AccumulateAsciiForStr(const char* text);
MBUTIL_API int ConvertMBNumberToSBNumber(const char* src, char* dest);
MBUTIL_API int mbUrlDecode(const char* text, char** result);

// UTF-8.
MBUTIL_API int mbConvertFromUTF8(const char* text, char** result);
MBUTIL_API int UTF8Limit(const char* text, int limit);

// Code conversion and file conversion. The converters write a NUL-terminated
// result; size the destination with mbConvertedSize.
MBUTIL_API char* convertStrExt(const char* src, int srcCodeSet, char* dest, int destCodeSet);
MBUTIL_API size_t mbConvertedSize(size_t srcLength, int destCodeSet);
MBUTIL_API int UnixCodingToWindowsCodingExt(const char* src, char* dest);
MBUTIL_API int WindowsCodingToUnixCodingExt(const char* src, char* dest);
MBUTIL_API int MaxStringLengthOnWinAndUnix(const char* text);
MBUTIL_API char* mbHanToZenStr(const char* text, char** result);
MBUTIL_API int DetectJPCodeType(FILE* file);
MBUTIL_API int mbconvertfile2native_ex(const char* input, const char* output, int append, int fileCodeSet);
MBUTIL_API int mbconvertfile2native(const char* input, const char* output, int append, int fileCodeSet);
MBUTIL_API int mbconvertnativefile(const char* input, const char* output, int append, int fileCodeSet);
MBUTIL_API int mbconvertnativestring(char* dest, const char* src, int codeSet);

#ifdef __cplusplus
}
#endif
