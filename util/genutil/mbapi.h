// Functions of the multibyte library that only the API utility library
// exports (by ordinal): character counts and padding, string checks, the
// Windows charset of a locale name, MIME mail encoding, and the conversion
// helpers its callers use. They work on the current code set of the build
// that carries them.
#pragma once

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

int mbGetAnsiCodeSet(void);
int mbCanConvert(int fileCodeSet, int codeSet);
int mbchartoupper(char* p);
int mbchartolower(char* p);
char* mbstrtok_r(char* text, const char* delimiters, char** position);
int mbcheckstring(const char* text, int* offset, int rule);

int mbMimeCharsetToCodeSet(const char* name);
const char* mbCodeSetToMimeCharset(int codeSet);
int mbMailCodeSet(int codeSet);
int mbConversionTarget(int from, int to);
const char* mbTransferEncoding(int codeSet);
int mbIsConvertiblePair(int a, int b);
// The output takes at most 64 bytes per text byte, plus 64.
char* mbMimeEncode(char* output, const char* text, int mailCodeSet, int textCodeSet);
char* mbMimeFgets(char* buffer, int size, FILE* file, int fromCodeSet, int encoding, int toCodeSet);

int mbLocaleToWindowsCharset(const char* locale, char* output);
int mbstrcharcount(const char* text);
int mbstrcharcut(char* text, int n);
int mbstrchartail(char* text, int n);
int mbstrcharidx(const char* text, const char* pattern);
int mbstrcharsub(char* text, int first, int last);
bool mbstrpadleft(char** result, const char* text, int n, const char* fill);
bool mbstrpadright(char** result, const char* text, int n, const char* fill);

#ifdef __cplusplus
}
#endif
