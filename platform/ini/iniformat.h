// Keys and values of the suite's ini files, stored so that they read back
// exactly through the system's profile functions: outer blanks, quotes and
// line breaks included. Values without any of these are stored as they
// stand, so files written before, and by hand, read as they always have.
#pragma once

#include <string>

namespace zqini {

// The value of a key of a private ini file, or of win.ini when file is
// null; false, value untouched, when the file, section or key is missing.
bool ReadValue(const char* file, const char* section, const char* key, std::string& value);

// Stores value under key. False when the store did not take it; a section
// or key holding a line break (it would not be found again) and a value
// stored in more than 32766 bytes (it would not read back) are refused so,
// the thread's last error ERROR_INVALID_DATA.
bool WriteValue(const char* file, const char* section, const char* key, const char* value);

// Removes a key of a private ini file, or the whole section when key is
// null.
bool Remove(const char* file, const char* section, const char* key);

// The value ReadValue gives for a line of the file, from the text behind
// the line's first "=" (a stored key holds none).
std::string LineValue(const std::string& stored);

}  // namespace zqini
