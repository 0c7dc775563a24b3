// Files, directories and line formats. Reads allocate size + 1 zeroed bytes
// and read the whole file in one call; writes go through CreateFile so that
// sharing and the create disposition are explicit.
#include "osfile.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "mbconv.h"
#include "mbutil.h"
#include "winhandle.h"

namespace {

int ResultFromError(DWORD error) {
  switch (error) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return OS_FILE_EXISTS;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return OS_FILE_NOT_FOUND;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return OS_FILE_ACCESS_DENIED;
    case ERROR_DIR_NOT_EMPTY:
      return OS_FILE_DIR_NOT_EMPTY;
    default:
      return OS_FILE_FAILED;
  }
}

// Reads the first count bytes of the file into a new zeroed buffer of
// count + 1 bytes; null when the file cannot be opened or is shorter.
char* ReadLeadingBytes(const CGNString& path, DWORD count) {
  zq::UniqueFileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                                        nullptr));
  if (!file) return nullptr;
  char* buffer = new (std::nothrow) char[static_cast<size_t>(count) + 1]();
  if (buffer == nullptr) return nullptr;
  DWORD read = 0;
  if (count > 0 && (!ReadFile(file.get(), buffer, count, &read, nullptr) || read != count)) {
    delete[] buffer;
    return nullptr;
  }
  return buffer;
}

// The byte count of a field-offset trailer at the end of the file, or the
// file size when there is none. The window covers the whole trailer: the
// marker, a blank, up to 20 digits and a line end.
long FieldOffsetCount(const CGNString& path, const CGNString& marker, long size) {
  const long window = static_cast<long>(marker.GetLengthInBytes()) + 24;
  FILE* f = fopen(path, "rb");
  if (f == nullptr) return -1;
  const long start = size > window ? size - window : 0;
  char text[128] = {};
  const size_t want = static_cast<size_t>(size - start) < sizeof text - 1
                          ? static_cast<size_t>(size - start)
                          : sizeof text - 1;
  size_t got = 0;
  if (fseek(f, start, SEEK_SET) == 0) got = fread(text, 1, want, f);
  fclose(f);
  text[got] = '\0';
  const char* found = marker.IsEmpty() ? nullptr : strstr(text, marker);
  if (found == nullptr) return size;
  const char* colon = strchr(found, ':');
  if (colon == nullptr) return size;
  long count = atol(colon + 1);
  // A count beyond the bytes before the trailer is not trusted.
  const long trailerStart = start + static_cast<long>(found - text);
  if (count < 0 || count > trailerStart) return size;
  return count;
}

template <typename Visit>
void ForEachEntry(const CGNString& dir, const char* pattern, Visit visit) {
  CGNString search;
  search.MakeFilePath(dir, CGNString(pattern));
  WIN32_FIND_DATAA data;
  zq::UniqueFindHandle find(FindFirstFileA(search, &data));
  if (!find) return;
  do {
    visit(data);
  } while (FindNextFileA(find.get(), &data));
}

bool IsDotEntry(const char* name) {
  return strcmp(name, ".") == 0 || strcmp(name, "..") == 0;
}

CGNString JoinPath(const CGNString& dir, const char* name) {
  char path[MAX_PATH * 2];
  snprintf(path, sizeof path, "%s\\%s", static_cast<const char*>(dir), name);
  return CGNString(path);
}

}  // namespace

int OSFileStat(const CGNString& path, struct _stat& status) {
  return _stat(path, &status) == 0 ? 0 : -1;
}

int OSGetTempDir(CGNString& dir) {
  char path[513] = {};
  GetTempPathA(sizeof path - 1, path);
  dir = path;
  return 1;
}

int OSGetBinaryFileContents(char*& buffer, const CGNString& path) {
  struct _stat st;
  if (OSFileStat(path, st) != 0) return 0;
  if (st.st_size == 0) {  // callers take 0 as "nothing read" and free nothing
    buffer = nullptr;
    return 0;
  }
  buffer = ReadLeadingBytes(path, static_cast<DWORD>(st.st_size));
  return buffer ? static_cast<int>(st.st_size) : 0;
}

int OSGetFileContents(char*& buffer, const CGNString& path) {
  if (OSGetBinaryFileContents(buffer, path) == 0) return 0;
  OSDosToUnix(buffer);
  return 1;
}

int OSGetBinaryFileContentsWithFieldOffset(char*& buffer, const CGNString& path,
                                           const CGNString& marker) {
  struct _stat st;
  if (OSFileStat(path, st) != 0) return 0;
  const long count = FieldOffsetCount(path, marker, static_cast<long>(st.st_size));
  if (count < 0) return 0;
  if (count == 0) {
    buffer = nullptr;
    return 0;
  }
  buffer = ReadLeadingBytes(path, static_cast<DWORD>(count));
  return buffer ? static_cast<int>(count) : 0;
}

int OSGetFileContentsWithFieldOffset(char*& buffer, const CGNString& path,
                                     const CGNString& marker) {
  if (OSGetBinaryFileContentsWithFieldOffset(buffer, path, marker) == 0) return 0;
  OSDosToUnix(buffer);
  return 1;
}

int OSWriteFieldOffset(const CGNString& path, const CGNString& trailer) {
  struct _stat st;
  if (OSFileStat(path, st) != 0) return 0;  // the trailer never creates a file
  FILE* f = fopen(path, "at");
  if (f == nullptr) return 0;
  const int written = fputs(trailer, f) >= 0 ? static_cast<int>(trailer.GetLengthInBytes()) : 0;
  return fclose(f) == 0 ? written : 0;
}

int OSWriteBinaryFileContents(const void* data, unsigned int count, CGNString path,
                              osFileActionIfExists action) {
  DWORD access = GENERIC_WRITE;
  DWORD disposition;
  switch (action) {
    case osFileFailIfExists:
      disposition = CREATE_NEW;
      break;
    case osFileOverwrite:
      disposition = CREATE_ALWAYS;
      break;
    case osFileAppend:
      access = GENERIC_READ | GENERIC_WRITE;
      disposition = OPEN_ALWAYS;
      break;
    default:
      return 0;
  }
  zq::UniqueFileHandle file(
      CreateFileA(path, access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return GetLastError() == ERROR_FILE_EXISTS ? OS_FILE_EXISTS : 0;
  if (action == osFileAppend && SetFilePointer(file.get(), 0, nullptr, FILE_END) == INVALID_SET_FILE_POINTER)
    return 0;
  DWORD written = 0;
  if (!WriteFile(file.get(), data, count, &written, nullptr)) return 0;
  return static_cast<int>(written);
}

int OSDosToUnix(char* text) {
  if (text == nullptr) return 0;
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    if (in[0] == '\r' && in[1] == '\n') continue;
    *out++ = *in;
  }
  *out = '\0';
  return 1;
}

int OSCreateDirectory(const CGNString& path) {
  return CreateDirectoryA(path, nullptr) ? OS_FILE_OK : ResultFromError(GetLastError());
}

int OSRemoveDirectory(const CGNString& path) {
  return RemoveDirectoryA(path) ? OS_FILE_OK : ResultFromError(GetLastError());
}

int OSRemoveFile(const CGNString& path) {
  return DeleteFileA(path) ? OS_FILE_OK : ResultFromError(GetLastError());
}

int OSReplaceFileWithTemp(const CGNString& temp, const CGNString& path) {
  if (MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return OS_FILE_OK;
  const DWORD error = GetLastError();
  DeleteFileA(temp);
  return ResultFromError(error);
}

int OSRemoveDirectoryAndContents(const CGNString& path) {
  ForEachEntry(path, "*.*", [&](const WIN32_FIND_DATAA& entry) {
    if (!IsDotEntry(entry.cFileName)) OSRemoveFile(JoinPath(path, entry.cFileName));
  });
  return OSRemoveDirectory(path);
}

int OSDeleteDirectoryTree(const CGNString& path) {
  if (path.IsEmpty()) return 0;
  // The shell wants a list of paths ending in two NULs.
  std::unique_ptr<char[]> from(new char[path.GetLengthInBytes() + 2]());
  memcpy(from.get(), static_cast<const char*>(path), path.GetLengthInBytes());
  SHFILEOPSTRUCTA op{};
  op.wFunc = FO_DELETE;
  op.pFrom = from.get();
  op.fFlags = FOF_NOERRORUI | FOF_NOCONFIRMATION | FOF_SILENT;
  return SHFileOperationA(&op) == 0 && !op.fAnyOperationsAborted ? 0 : 1;
}

int OSRemovePatternFromDirectory(const CGNString& dir, unsigned char (*predicate)(CGNString name)) {
  ForEachEntry(dir, "*.*", [&](const WIN32_FIND_DATAA& entry) {
    // "." and ".." are offered to the predicate too; it decides.
    if (predicate != nullptr && predicate(CGNString(entry.cFileName))) {
      const CGNString full = JoinPath(dir, entry.cFileName);
      if (OSRemoveDirectoryAndContents(full) != OS_FILE_OK) OSRemoveFile(full);
    }
  });
  return 0;
}

void OSRemoveOldFilesFromDirectory(const CGNString& dir, long ageSeconds) {
  const time_t now = time(nullptr);
  ForEachEntry(dir, "*.*", [&](const WIN32_FIND_DATAA& entry) {
    if (IsDotEntry(entry.cFileName)) return;
    const CGNString full = JoinPath(dir, entry.cFileName);
    struct _stat st;
    if (OSFileStat(full, st) == 0 && now - st.st_mtime > ageSeconds) OSRemoveFile(full);
  });
}

void OSGetFileList(const CGNString& dir, const CGNString& pattern, CGNStringList& list) {
  list.Free();
  ForEachEntry(dir, pattern, [&](const WIN32_FIND_DATAA& entry) {
    CGNString full;
    full.MakeFilePath(dir, CGNString(entry.cFileName));
    list.AddItem(full);
  });
}

void OSGetFileList(const CGNString& dir, const CGNString& pattern, CGNStringList& list,
                   unsigned char recurse, unsigned char fullPath) {
  list.Free();
  ForEachEntry(dir, pattern, [&](const WIN32_FIND_DATAA& entry) {
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return;
    if (fullPath) {
      CGNString full;
      full.MakeFilePath(dir, CGNString(entry.cFileName));
      list.AddItem(full);
    } else {
      list.AddItem(entry.cFileName);
    }
  });
  if (!recurse) return;
  ForEachEntry(dir, "*", [&](const WIN32_FIND_DATAA& entry) {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || IsDotEntry(entry.cFileName))
      return;
    CGNString sub;
    sub.MakeFilePath(dir, CGNString(entry.cFileName));
    CGNStringList below;
    OSGetFileList(sub, pattern, below, recurse, fullPath);
    list += below;
  });
}

CGNString OSGetFileExtension(char* path) {
  if (path == nullptr || *path == '\0') return CGNString();
  const char* dot = mbstrrchr(path, '.');
  return dot ? CGNString(dot + 1) : CGNString();
}

CGNString OSGetFileNoExtension(char* path) {
  if (path == nullptr || *path == '\0') return CGNString();
  char* dot = mbstrrchr(path, '.');
  if (dot == nullptr) return CGNString();
  *dot = '\0';
  return CGNString(path);
}

CGNString OSGetFileFromPath(const CGNString& path) {
  CGNString copy(path), dir, name;
  copy.SplitFilePath(dir, name);
  return name;
}

unsigned char OSGetReportTempFileName(const CGNString& first, const CGNString& second,
                                      CGNString& name) {
  name.Empty();
  char temp[MAX_PATH + 1] = {};
  if (GetTempPathA(MAX_PATH, temp) == 0) return 0;
  const DWORD attributes = GetFileAttributesA(temp);
  if (attributes == INVALID_FILE_ATTRIBUTES && !CreateDirectoryA(temp, nullptr)) return 0;

  CGNString base(first);
  base += "(";
  base += second;
  base += ")";
  char* bytes = const_cast<char*>(static_cast<const char*>(base));
  for (char* p = bytes; *p != '\0'; p = CharNextExA(CP_ACP, p, 0)) {
    if (strchr("\\/:*?\"<>|.", *p) != nullptr) base.SetAt2(static_cast<int>(p - bytes), '_');
  }
  CGNString cut;
  cut.MakeFilePath(CGNString(temp), base);
  if (cut.GetLengthInChars() > 256) {
    CGNString whole(cut);
    cut.CopyNChars(whole, 256);
  }

  // The file is created as its name is chosen, so no other program can
  // take the same name between the choice and the first write.
  CGNString candidate(cut);
  for (int counter = 1; counter < 1000; ++counter) {
    zq::UniqueFileHandle file(CreateFileA(candidate, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) {
      name = candidate;
      return 1;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED)
      return 0;
    char numbered[MAX_PATH * 2];
    snprintf(numbered, sizeof numbered, "%s.%03d", static_cast<const char*>(cut), counter);
    candidate = numbered;
  }
  return 0;
}

int OSClientFormatString(CGNString& text) {
  if (text.IsEmpty()) return 0;
  const char* in = text;
  auto bare = [in](size_t i) { return in[i] == '\n' && (i == 0 || in[i - 1] != '\r'); };
  unsigned int added = 0;
  for (size_t i = 0; in[i] != '\0'; ++i) added += bare(i) ? 1 : 0;
  // A text without a bare line feed is already in the client's form.
  if (added == 0) return static_cast<int>(text.GetLengthInBytes());
  CGNString out;
  out.AllocateBuffer(text.GetLengthInBytes() + added);
  for (size_t i = 0; in[i] != '\0'; ++i) {
    if (bare(i)) out += '\r';
    out += in[i];
  }
  text = out;
  return static_cast<int>(text.GetLengthInBytes());
}

int OSServerFormatString(CGNString& text) {
  if (text.IsEmpty()) return 0;
  CGNString out;
  const char* in = text;
  for (size_t i = 0; in[i] != '\0'; ++i) {
    if (in[i] == '\r' && in[i + 1] == '\n') continue;
    out += in[i];
  }
  text = out;
  return static_cast<int>(text.GetLengthInBytes());
}

int OSClientGetNumLines(const CGNString& text) {
  int lines = 0;
  const char* bytes = text;
  for (size_t i = 1; i < text.GetLengthInBytes(); ++i)
    if (bytes[i] == '\n') ++lines;
  return lines;
}

int OSFindPlatformStringLength(const char* text, int length) {
  const LANGID primary = PRIMARYLANGID(GetUserDefaultLangID());
  if (text == nullptr || length <= 0 ||
      (primary != LANG_CHINESE && primary != LANG_JAPANESE && primary != LANG_KOREAN))
    return length;
  // A Japanese conversion can grow a text to three times its bytes.
  const size_t size = 3 * static_cast<size_t>(length) + 5;
  std::unique_ptr<char[]> source(new char[size]()), server(new char[size]()), back(new char[size]());
  memcpy(source.get(), text, static_cast<size_t>(length));
  WindowsCodingToUnixCodingExt(source.get(), server.get());
  server[static_cast<size_t>(length)] = '\0';
  UnixCodingToWindowsCodingExt(server.get(), back.get());
  return static_cast<int>(strlen(back.get()));
}
