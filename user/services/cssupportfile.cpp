// The support-file cache (see cssupportfile.h).
#include "cssupportfile.h"

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <string>

#include "cscachefile.h"
#include "zfcbytes.h"
#include "zfcserver.h"
#include "zfclist.h"
#include "zfcvalue.h"

namespace {

// The localized value that replaces a support file.
constexpr uint32_t kSupportFileValueKind = 8;

const char kServerKey[] = "Server: ";
const char kFileTypeKey[] = "File type: ";
const char kNameKey[] = "Name: ";
const char kFieldIdKey[] = "Field ID: ";
const char kFileIdKey[] = "File ID: ";
const char kTimestampKey[] = "Timestamp: ";
const char kFilenameKey[] = "Filename: ";
const char kLocalizedKey[] = "Localized: ";
// Each line's end as the index files have always had it.
const char kLineEnd[] = "\r\r\n";

bool IsSafeLocale(const CGNString& locale)
{
  for (const char* p = locale; *p; ++p)
    if (!isalnum(static_cast<unsigned char>(*p)) && *p != '_' && *p != '-')
      return false;
  return true;
}

bool FileExists(const CGNString& path)
{
  struct stat st;
  return stat(path, &st) == 0;
}

long FileSize(const CGNString& path)
{
  struct stat st;
  return stat(path, &st) == 0 ? long(st.st_size) : -1;
}

// The value after the first occurrence of the key, to the first carriage
// return or line feed (or the end); empty when the key is missing.
std::string IndexValue(const std::string& text, const char* pszKey)
{
  const size_t at = text.find(pszKey);
  if (at == std::string::npos)
    return std::string();
  const size_t start = at + strlen(pszKey);
  const size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

unsigned long IndexNumber(const std::string& text, const char* pszKey)
{
  return strtoul(IndexValue(text, pszKey).c_str(), nullptr, 10);
}

std::string IndexLine(const char* pszKey, const std::string& value)
{
  return pszKey + value + kLineEnd;
}

ZQLocalizedRequestStruct LocalizedRequest(const CGNString& object, uint32_t fileId)
{
  ZQLocalizedRequestStruct request{};
  strncpy(request.name, object, sizeof request.name - 1);
  request.messageType = kSupportFileValueKind;
  request.number1 = int32_t(fileId);
  return request;
}

}  // namespace

CSupportFileCache::CSupportFileCache(const CGNString& home, const CGNString& locale) : m_home(home)
{
  if (IsSafeLocale(locale))
    m_locale = locale;
}

CGNString CSupportFileCache::InHome(const CGNString& name) const
{
  CGNString path;
  path.MakeFilePath(m_home, name);
  return path;
}

CGNString CSupportFileCache::CandidateName(const CGNString& object, int k, const CGNString& extension) const
{
  std::string base(static_cast<const char*>(object), object.GetLength() < 8 ? object.GetLength() : 8);
  for (char& c : base)
    if (!isalnum(static_cast<unsigned char>(c)))
      c = 'x';
  if (k > 0) {
    char number[16];
    snprintf(number, sizeof number, "%03d", k);
    base = base.substr(0, 5) + number;
  }
  if (!m_locale.IsEmpty())
    base += std::string(".") + static_cast<const char*>(m_locale);
  base += static_cast<const char*>(extension);
  return CGNString(base.c_str());
}

bool CSupportFileCache::MakeSupportFileName(const CGNString& object, const CGNString& extension, CGNString& name)
{
  // The numbered names run out at 999.
  for (int k = 0; k < 1000; ++k) {
    name = CandidateName(object, k, extension);
    if (!FileExists(InHome(name)))
      return true;
  }
  name.Empty();
  return false;
}

bool CSupportFileCache::FindSupportFileIndex(CZQServer& server, const CGNString& object, uint32_t fileType,
                                             uint32_t fieldId, uint32_t fileId, const CGNString& extension,
                                             CGNString& indexName, CGNString& copyName, ZQTimestamp& timestamp,
                                             unsigned long& localized)
{
  timestamp = 0;
  localized = 0;
  const CGNString serverName(server.GetServerName());
  for (int k = 0; k < 1000; ++k) {
    indexName = CandidateName(object, k, CGNString(".zqe"));
    const CGNString indexPath = InHome(indexName);
    if (!FileExists(indexPath)) {
      MakeSupportFileName(object, extension, copyName);
      return false;
    }
    std::string text;
    if (!ReadWholeFile(indexPath, text))
      continue;
    if (IndexValue(text, kServerKey) != static_cast<const char*>(serverName) ||
        IndexNumber(text, kFileTypeKey) != fileType || IndexNumber(text, kFieldIdKey) != fieldId ||
        IndexNumber(text, kFileIdKey) != fileId || IndexValue(text, kNameKey) != static_cast<const char*>(object))
      continue;
    timestamp = ZQTimestamp(strtol(IndexValue(text, kTimestampKey).c_str(), nullptr, 10));
    localized = IndexNumber(text, kLocalizedKey);
    copyName = IndexValue(text, kFilenameKey).c_str();
    if (!copyName.IsEmpty())
      return true;
    // The index keeps only the new name until the fetch writes it whole.
    if (!MakeSupportFileName(object, extension, copyName))
      return false;
    CCSCacheFile index(indexPath);
    index.OmitEndRecord();
    return index.Open() && index.WriteText(IndexLine(kFilenameKey, static_cast<const char*>(copyName)).c_str()) &&
           index.Commit();
  }
  indexName.Empty();
  return false;
}

int CSupportFileCache::GetSupportFileTimestamp(CZQServer& server, uint32_t fileType, const CGNString& object,
                                               uint32_t fieldId, uint32_t fileId, ZQTimestamp& timestamp,
                                               CZQStatusList& status)
{
  timestamp = 0;
  CZQValueStruct value;
  if (server.GetLocalizedValue(LocalizedRequest(object, fileId), value, timestamp, status, false) && timestamp > 0)
    return 1;
  timestamp = 0;
  return server.GetSupportFile(fileType, CZQNameType(object), fieldId, fileId, nullptr, timestamp, status) ? 2 : 0;
}

int CSupportFileCache::FetchSupportFile(CZQServer& server, uint32_t fileType, const CGNString& object,
                                        uint32_t fieldId, uint32_t fileId, FILE* pFile, ZQTimestamp& timestamp,
                                        CZQStatusList& status)
{
  timestamp = 0;
  CZQValueStruct value;
  if (server.GetLocalizedValue(LocalizedRequest(object, fileId), value, timestamp, status, true) &&
      value.GetDataType() == ZQDATA_TYPE_BYTES) {
    const ZQByteList* pBytes = value.GetZQValueStruct()->u.byteListVal;
    const size_t n = pBytes ? pBytes->numItems : 0;
    return (n == 0 || fwrite(pBytes->bytes, 1, n, pFile) == n) ? 1 : 0;
  }
  timestamp = 0;
  return server.GetSupportFile(fileType, CZQNameType(object), fieldId, fileId, pFile, timestamp, status) ? 2 : 0;
}

bool CSupportFileCache::FetchCopy(CZQServer& server, const CGNString& object, uint32_t fileType, uint32_t fileId,
                                  const CGNString& indexName, const CGNString& copyName)
{
  const CGNString copyPath = InHome(copyName);
  CCSCacheFile copy(copyPath);
  copy.OmitEndRecord();
  ZQTimestamp timestamp = 0;
  int answer = 0;
  if (FILE* pFile = fopen(copy.GetScratchPath(), "wb")) {
    CZQStatusList status;
    answer = FetchSupportFile(server, fileType, object, 0, fileId, pFile, timestamp, status);
    if (fclose(pFile) != 0)
      answer = 0;
  }
  if (answer == 0 || !copy.Open() || !copy.AppendFile(copy.GetScratchPath()) || !copy.Commit())
    return false;

  char number[32];
  std::string text = IndexLine(kServerKey, static_cast<const char*>(CGNString(server.GetServerName())));
  snprintf(number, sizeof number, "%u", fileType);
  text += IndexLine(kFileTypeKey, number);
  text += IndexLine(kNameKey, static_cast<const char*>(object));
  text += IndexLine(kFieldIdKey, "0");
  snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(fileId));
  text += IndexLine(kFileIdKey, number);
  snprintf(number, sizeof number, "%ld", static_cast<long>(timestamp));
  text += IndexLine(kTimestampKey, number);
  text += IndexLine(kFilenameKey, static_cast<const char*>(copyName));
  text += IndexLine(kLocalizedKey, answer == 1 ? "1" : "0");
  CCSCacheFile index(InHome(indexName));
  index.OmitEndRecord();
  return index.Open() && index.WriteText(text.c_str()) && index.Commit();
}

bool CSupportFileCache::GetSupportFile(CZQServer& server, const CGNString& object, uint32_t fileType,
                                       uint32_t fileId, const CGNString& extension, CGNString& path)
{
  CGNString indexName, copyName;
  ZQTimestamp cached = 0;
  unsigned long localized = 0;
  const bool bFound =
      FindSupportFileIndex(server, object, fileType, 0, fileId, extension, indexName, copyName, cached, localized);
  if (indexName.IsEmpty() || copyName.IsEmpty())
    return false;
  if (bFound) {
    ZQTimestamp current = 0;
    CZQStatusList status;
    const int answer = GetSupportFileTimestamp(server, fileType, object, 0, fileId, current, status);
    if (answer == 0)
      return false;
    // An empty copy is as good as none.
    if (FileSize(InHome(copyName)) <= 0)
      cached = 0;
    if (cached != 0 && cached >= current && answer == (localized ? 1 : 2)) {
      path = InHome(copyName);
      return true;
    }
  }
  if (!FetchCopy(server, object, fileType, fileId, indexName, copyName)) {
    remove(InHome(indexName));
    remove(InHome(copyName));
    return false;
  }
  path = InHome(copyName);
  return true;
}
