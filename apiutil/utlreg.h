// Registry values, system locale texts and locale number formatting of
// zqutl63. The server key is HKEY_LOCAL_MACHINE "Software\Zorvic\ZQServer"
// (plus "\" and a sub-key when one is given); a product's key is
// "SOFTWARE\Zorvic\<product>\CurrentVersion".
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The output holds at least 513 bytes.
int UtlRegReadString(const char* subKey, const char* valueName, char* output);
// A length of 0, or one smaller than the value, receives the needed length (0 is returned).
int UtlRegReadMultiString(const char* subKey, const char* valueName, char* buffer, unsigned long* length);
int UtlRegWriteString(const char* subKey, const char* valueName, const char* text);
int UtlRegCreateKey(const char* subKey);
int UtlRegReadProductValue(const char* product, const char* valueName, char* buffer, unsigned long length);
int UtlRegWriteProductValue(const char* product, const char* valueName, const char* text);

// 1 date-time pattern, 2 date pattern, 3 time pattern (strftime notation);
// 6-12 day names (Monday first), 13-19 abbreviated; 20-31 month names,
// 32-43 abbreviated; 53 AM, 54 PM. Any other index gives "".
const char* UtlGetLocaleString(int index);
// A number written with "," grouping and "." decimal point in the form of the
// run-time library's current locale; malloc'ed, or null for a text that is
// not such a number.
char* UtlFormatLocaleNumber(const char* text);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Loading and freeing the locale block with the library.
bool UtlLoadLocaleBlock();
void UtlFreeLocaleBlock();
#endif
