// Cache files through a temporary file, the end record and its check (see
// cscachefile.h).
#include "cscachefile.h"

#include <windows.h>

#include <zlib.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "osfile.h"

namespace {

const char kEndKey[] = "#&END ";
constexpr size_t kBlock = 16384;

CCSCacheWriteSeam g_pfnSeam = nullptr;
std::atomic<int> g_writes{0};
std::atomic<unsigned> g_counter{0};

// A whole line "# EndOfFieldOffset : <15 digits>\n".
bool IsTrailer(const std::string& line)
{
  const size_t key = sizeof kTrailerKey - 1;
  if (line.size() != key + 1 + 15 + 1 || line.compare(0, key, kTrailerKey) != 0 || line[key] != ' ' ||
      line.back() != '\n')
    return false;
  for (size_t i = key + 1; i < key + 16; ++i)
    if (line[i] < '0' || line[i] > '9')
      return false;
  return true;
}

// Whether the process still runs; one this program may not open runs too.
bool ProcessRuns(DWORD pid)
{
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (!process)
    return GetLastError() == ERROR_ACCESS_DENIED;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

// A program killed in the middle of a save leaves its temporary files
// ("<name>.<process>-<n>.part" and ".export") beside the file. Those of
// processes that no longer run are removed; a running program's are its
// save under way.
void RemoveStaleTemporaries(const std::string& path)
{
  const size_t slash = path.find_last_of("\\/");
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = path.substr(folder.size());
  CGNStringList found;
  OSGetFileList(CGNString(folder.empty() ? "." : folder.c_str()), CGNString((name + ".*-*.*").c_str()), found, 0, 0);
  for (int i = 0; i < found.GetCount(); ++i) {
    const std::string file = static_cast<const char*>(*found.GetItem(i));
    if (file.size() <= name.size() + 1 || file.compare(0, name.size() + 1, name + ".") != 0)
      continue;
    unsigned long pid = 0, counter = 0;
    char suffix[8] = {};
    int used = 0;
    if (sscanf(file.c_str() + name.size() + 1, "%lu-%lu.%7[a-z]%n", &pid, &counter, suffix, &used) != 3 ||
        size_t(used) != file.size() - name.size() - 1 || (strcmp(suffix, "part") != 0 && strcmp(suffix, "export") != 0))
      continue;
    if (pid != GetCurrentProcessId() && !ProcessRuns(DWORD(pid)))
      DeleteFileA((folder + file).c_str());
  }
}

}  // namespace

bool ReadWholeFile(const CGNString& path, std::string& data)
{
  FILE* f = fopen(path, "rb");
  if (!f)
    return false;
  // One read of the length the file has now (and a byte more, to see its
  // end); a file that grows meanwhile is read on to its end.
  long length = -1;
  if (fseek(f, 0, SEEK_END) != 0 || (length = ftell(f)) < 0 || fseek(f, 0, SEEK_SET) != 0) {
    fclose(f);
    return false;
  }
  size_t have = data.size();
  data.resize(have + size_t(length) + 1);
  for (;;) {
    if (have == data.size())
      data.resize(have + kBlock);
    const size_t want = data.size() - have;
    const size_t n = fread(&data[have], 1, want, f);
    have += n;
    if (n < want)
      break;
  }
  data.resize(have);
  const bool ok = !ferror(f);
  fclose(f);
  return ok;
}

void SetCacheWriteSeam(CCSCacheWriteSeam pfnSeam)
{
  g_pfnSeam = pfnSeam;
  g_writes = 0;
}

CCSCacheFile::CCSCacheFile(const CGNString& path) : m_path(path)
{
  char suffix[64];
  snprintf(suffix, sizeof suffix, ".%lu-%u", GetCurrentProcessId(), ++g_counter);
  m_temp = path;
  m_temp += suffix;
  m_scratch = m_temp;
  m_temp += ".part";
  m_scratch += ".export";
}

CCSCacheFile::~CCSCacheFile()
{
  Discard();
  remove(m_scratch);
}

void CCSCacheFile::Discard()
{
  if (m_file)
    fclose(m_file);
  m_file = nullptr;
  if (!m_bCommitted)
    remove(m_temp);
}

bool CCSCacheFile::Open()
{
  RemoveStaleTemporaries(std::string(m_path));
  m_file = fopen(m_temp, "wb");
  m_bFailed = m_file == nullptr;
  return !m_bFailed;
}

bool CCSCacheFile::Write(const void* pData, size_t n)
{
  if (m_bFailed || !m_file)
    return false;
  if (g_pfnSeam && !g_pfnSeam(++g_writes))
    return m_bFailed = true, false;
  if (n && fwrite(pData, 1, n, m_file) != n)
    return m_bFailed = true, false;
  m_crc = crc32(m_crc, static_cast<const Bytef*>(pData), uInt(n));
  m_length += (unsigned long)n;
  if (n)
    m_last = static_cast<const char*>(pData)[n - 1];
  return true;
}

bool CCSCacheFile::WriteText(const char* pszText) { return Write(pszText, strlen(pszText)); }

bool CCSCacheFile::AppendFile(const CGNString& path)
{
  FILE* f = fopen(path, "rb");
  if (!f)
    return m_bFailed = true, false;
  std::unique_ptr<char[]> block(new char[kBlock]);
  size_t n;
  bool ok = true;
  while (ok && (n = fread(block.get(), 1, kBlock, f)) > 0)
    ok = Write(block.get(), n);
  ok = ok && !ferror(f);
  fclose(f);
  return ok;
}

bool CCSCacheFile::Commit()
{
  // The reader finds the record as the file's last line.
  if (m_bEndRecord && m_last != '\n' && !Write("\n", 1)) {
    Discard();
    return false;
  }
  char line[64];
  snprintf(line, sizeof line, "%s%lu %08lx\n", kEndKey, m_length, m_crc);
  const std::string record = m_bEndRecord ? line + m_trailer : std::string();
  const size_t n = record.size();
  if (m_bFailed || !m_file || (n && ((g_pfnSeam && !g_pfnSeam(++g_writes)) || fwrite(record.data(), 1, n, m_file) != n))) {
    Discard();
    return false;
  }
  const bool closed = fclose(m_file) == 0;
  m_file = nullptr;
  if (!closed || OSReplaceFileWithTemp(m_temp, m_path) != OS_FILE_OK) {
    Discard();
    return false;
  }
  m_bCommitted = true;
  return true;
}

namespace {

// The length of what the end record covers; npos when the data do not end
// with a matching record (and at most one trailer after it).
size_t CoveredLength(const std::string& data)
{
  const size_t npos = std::string::npos;
  if (data.empty() || data.back() != '\n')
    return npos;
  // The end record is the last line, or the one before a trailer.
  size_t end = data.size();
  size_t start = data.rfind('\n', end - 2);
  start = start == npos ? 0 : start + 1;
  if (IsTrailer(data.substr(start))) {
    if (start == 0)
      return npos;
    end = start;
    start = data.rfind('\n', end - 2);
    start = start == npos ? 0 : start + 1;
  }
  const std::string line = data.substr(start, end - start);
  if (line.compare(0, sizeof kEndKey - 1, kEndKey) != 0)
    return npos;
  unsigned long length = 0, crc = 0;
  char rest[2] = {};
  if (sscanf(line.c_str() + sizeof kEndKey - 1, "%lu %8lx%1[\n]", &length, &crc, rest) != 3 || length != start)
    return npos;
  char expected[64];
  snprintf(expected, sizeof expected, "%s%lu %08lx\n", kEndKey, length, crc);
  if (line != expected || crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(start)) != crc)
    return npos;
  return start;
}

}  // namespace

bool IsCacheTextIntact(const std::string& data) { return CoveredLength(data) != std::string::npos; }

bool IsCacheFileIntact(const CGNString& path)
{
  std::string data;
  return ReadWholeFile(path, data) && IsCacheTextIntact(data);
}

bool WriteCacheFileTrailer(const CGNString& path, const char* pszTrailer)
{
  std::string data;
  if (!ReadWholeFile(path, data))
    return false;
  const size_t covered = CoveredLength(data);
  if (covered == std::string::npos)
    return false;
  CCSCacheFile file(path);
  file.SetTrailer(pszTrailer);
  return file.Open() && file.Write(data.data(), covered) && file.Commit();
}
