// Rewrites of user files that hold lines the program does not own (a
// user's notes, lines of a newer client, sections another reader wants):
// the old text is walked as records -- a line, or the lines that belong
// together -- and each is either owned, replaced by its new text or gone,
// or kept byte for byte in its place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CCSCacheFile;

// Bytes [begin, end) of a text, line ends included. An empty key: not
// owned, kept as it is.
struct CTextRecord {
  std::string key;
  size_t begin = 0, end = 0;
};

// The new text of an owned record, line ends included.
struct CNewRecord {
  std::string key;
  std::string text;
};

// Writes old's records in order: a kept record's bytes; at an owned one
// the new records of its key (once: a key's later records go, as does a
// record whose key has no new one). The new records whose key no old
// record has follow in their own order right before the first old record
// keyed pszRestBefore (when given), else at the end, after pszLineEnd when
// the old text does not end a line.
bool WriteKeepingOtherRecords(CCSCacheFile& file, const std::string& old, const std::vector<CTextRecord>& records,
                              const std::vector<CNewRecord>& fresh, const char* pszRestBefore,
                              const char* pszLineEnd);
