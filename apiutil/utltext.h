// Text functions of zqutl63: trimming, the encoding of an XML declaration,
// code-and-number lists as backslash-separated text, and the rewrite of a
// definition export file for another server.
#pragma once

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

struct UtlCodeItem {
  char code[4];
  int number;
};

struct UtlCodeList {
  unsigned int count;
  struct UtlCodeItem* items;
};

char* UtlTrimCopy(char* dest, const char* src);
void UtlTrimInPlace(char* text);
// *result receives a new buffer (malloc) or null when the text has no
// complete XML declaration with an encoding.
void UtlReplaceXmlEncoding(const char* xml, int codeSet, char** result);
// 0, or -3 when the text does not fit the buffer from the position on (the
// buffer is then left cleared).
int UtlCodeListToText(const struct UtlCodeList* list, unsigned int* position, unsigned int size, char* buffer);
// 0, 300 when memory runs out, 402 for a text without "\".
int UtlTextToCodeList(const char* text, struct UtlCodeList* list);

int UtlRewriteDefinitionServer(FILE* definition, FILE* work, const char* path, const char* server);
int UtlRewriteDefinitionFile(const char* path, const char* server);

#ifdef __cplusplus
}
#endif
