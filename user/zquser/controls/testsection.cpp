// The test tools' shared sections (see testsection.h).
#include "testsection.h"

#include <winternl.h>

#include <cstring>
#include <string>

#include "winhandle.h"

namespace {

constexpr char kTestSection[] = "QAZorvicDialogForm";

// What the system tells of a section: its size as created.
struct SectionBasicInformation {
  void* pBase;
  ULONG attributes;
  LARGE_INTEGER size;
};
using QuerySection = LONG(NTAPI*)(HANDLE, int, void*, SIZE_T, SIZE_T*);

// The size the section was created with; 0 when the system does not tell.
size_t CreatedSize(HANDLE hSection)
{
  static const auto pQuery = reinterpret_cast<QuerySection>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "NtQuerySection")));
  SectionBasicInformation info{};
  if (!pQuery || pQuery(hSection, 0, &info, sizeof info, nullptr) < 0 || info.size.QuadPart <= 0)
    return 0;
  return size_t(info.size.QuadPart);
}

// One mapped view of a tool's section with its usable size: the smaller of
// the section's own size and the mapped region; unmapped when it goes.
class TestSectionView {
public:
  // 0; -2 when there is no such section, -1 when no view of it can be
  // mapped.
  LRESULT Open(const char* pszName)
  {
    m_section.reset(OpenFileMappingA(FILE_MAP_WRITE | SECTION_QUERY, FALSE, pszName));
    if (!m_section)
      m_section.reset(OpenFileMappingA(FILE_MAP_WRITE, FALSE, pszName));
    if (!m_section)
      return -2;
    m_pView = static_cast<char*>(MapViewOfFile(m_section.get(), FILE_MAP_WRITE, 0, 0, 0));
    MEMORY_BASIC_INFORMATION info{};
    if (m_pView && VirtualQuery(m_pView, &info, sizeof info) == sizeof info)
      m_size = info.RegionSize;
    const size_t created = CreatedSize(m_section.get());
    if (created && created < m_size)
      m_size = created;
    return m_size ? 0 : -1;
  }
  ~TestSectionView()
  {
    if (m_pView)
      UnmapViewOfFile(m_pView);
  }
  char* View() const { return m_pView; }
  size_t Size() const { return m_size; }

private:
  zq::UniqueKernelHandle m_section;
  char* m_pView = nullptr;
  size_t m_size = 0;
};

}  // namespace

LRESULT ReadTestText(CGNString& text)
{
  text.Empty();
  TestSectionView section;
  if (section.Open(kTestSection) != 0)
    return -2;
  const char* pView = section.View();
  const void* pEnd = memchr(pView, '\0', section.Size());
  size_t length = pEnd ? size_t(static_cast<const char*>(pEnd) - pView) : section.Size();
  text = std::string(pView, length).c_str();
  return 0;
}

LRESULT WriteSectionText(const char* pszSection, const char* pszText)
{
  TestSectionView section;
  if (const LRESULT opened = section.Open(pszSection))
    return opened;
  // Room for the NUL; a double-byte character is not split.
  const size_t room = section.Size() - 1, length = strlen(pszText);
  size_t n = 0;
  while (n < length) {
    const size_t step = IsDBCSLeadByte(BYTE(pszText[n])) && n + 1 < length ? 2 : 1;
    if (n + step > room)
      break;
    n += step;
  }
  char* pView = section.View();
  memcpy(pView, pszText, n);
  pView[n] = '\0';
  return 0;
}

LRESULT WriteTestText(const char* pszText) { return WriteSectionText(kTestSection, pszText) == 0 ? 0 : -2; }
