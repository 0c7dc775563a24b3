// The recent and saved search files are the user's own text files, which
// any editor may have changed: the reader takes whatever a file holds (its
// counts, its values running over lines, continuation lines) into a
// workspace's search lists. A file it follows to the end is written back,
// and the written file must read back whole and write the same bytes
// again: what the program wrote it must understand, and a search kept
// through two sessions is unchanged. The first byte picks the file (recent
// or saved), the second the current code set; the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../tests/user/services/csadaptertest.h"
#include "cscachefile.h"
#include "sfcharness.h"

namespace {

const char kUser[] = "joe";
// Enough for any file a run writes: no search is dropped for the count.
constexpr int kRecentLimit = 1 << 20;

std::string FolderOf(int step) { return "/tmp/zq-fuzz-search-" + std::to_string(getpid()) + "-" + std::to_string(step); }

// The reader's path of the user's file in the folder.
std::string FileOf(const std::string& folder, bool recent) {
  return folder + "\\" + kUser + (recent ? "_recent.srh" : "_saved.srh");
}

// Reads the file of `folder` into a fresh workspace and, when it was
// followed to its end, writes it into `into`; true when written.
bool ReadAndWrite(const std::string& folder, const std::string& into, bool recent) {
  RecordingAdapter qdk;
  CUserWorkspace* workspace = qdk.GetWorkspace();
  CZQStatusList status;
  const bool read = recent ? workspace->ReadRecentSearchFile(status, kUser, CGNString(folder.c_str()), kRecentLimit)
                           : workspace->ReadSavedSearchFile(status, kUser, CGNString(folder.c_str()));
  if (!read) return false;
  const bool written = recent ? workspace->WriteRecentSearchFile(status, kUser, CGNString(into.c_str()))
                              : workspace->WriteSavedSearchFile(status, kUser, CGNString(into.c_str()));
  sfcfuzz::Check(written, "a file read whole is written");
  return true;
}

std::string Contents(const std::string& path) {
  std::string data;
  ReadWholeFile(CGNString(path.c_str()), data);
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sfcfuzz::GoOnAfterReports();
  uint8_t mode = 0;
  char* text = sfcfuzz::TakeInput(data, size, mode);
  if (!text) return 0;
  const bool recent = (mode & 1) != 0;
  const std::string given = FolderOf(0), first = FolderOf(1), second = FolderOf(2);
  FILE* f = fopen(FileOf(given, recent).c_str(), "wb");
  sfcfuzz::Check(f && fwrite(data + 2, 1, size - 2, f) == size - 2 && fclose(f) == 0, "the file is written");
  // A file without forms writes nothing, and one of forms without searches
  // writes no form, whose rewrite finds no list to write: nothing to
  // compare.
  const bool followed = ReadAndWrite(given, first, recent);
  const std::string written = Contents(FileOf(first, recent));
  if (followed && !written.empty() && written.rfind("Num Schemas=0\r\n", 0) != 0) {
    sfcfuzz::Check(ReadAndWrite(first, second, recent), "a written file reads back whole");
    sfcfuzz::Check(Contents(FileOf(first, recent)) == Contents(FileOf(second, recent)),
                   "a file read back writes the same bytes");
  }
  for (const std::string& folder : {given, first, second}) remove(FileOf(folder, recent).c_str());
  free(text);
  return 0;
}
