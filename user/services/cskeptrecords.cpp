// Rewrites keeping the records a file's writer does not own (see
// cskeptrecords.h).
#include "cskeptrecords.h"

#include <cstring>
#include <set>

#include "cscachefile.h"

bool WriteKeepingOtherRecords(CCSCacheFile& file, const std::string& old, const std::vector<CTextRecord>& records,
                              const std::vector<CNewRecord>& fresh, const char* pszRestBefore,
                              const char* pszLineEnd)
{
  std::set<std::string> placed, written;
  for (const CTextRecord& record : records)
    if (!record.key.empty())
      placed.insert(record.key);
  bool ok = true;
  auto writeKey = [&](const std::string& key) {
    if (!written.insert(key).second)
      return;
    for (const CNewRecord& entry : fresh)
      if (entry.key == key)
        ok = ok && file.Write(entry.text.data(), entry.text.size());
  };
  auto writeRest = [&] {
    for (const CNewRecord& entry : fresh)
      if (!placed.count(entry.key))
        writeKey(entry.key);
  };
  bool bEnded = true;
  for (const CTextRecord& record : records) {
    if (record.key.empty()) {
      ok = ok && file.Write(old.data() + record.begin, record.end - record.begin);
      bEnded = record.end > record.begin && old[record.end - 1] == '\n';
      continue;
    }
    if (pszRestBefore && record.key == pszRestBefore)
      writeRest();
    writeKey(record.key);
    bEnded = true;
  }
  bool bRest = false;
  for (const CNewRecord& entry : fresh)
    bRest = bRest || !written.count(entry.key);
  if (bRest && !bEnded)
    ok = ok && file.Write(pszLineEnd, strlen(pszLineEnd));
  writeRest();
  return ok;
}
