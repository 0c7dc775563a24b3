// The test tool's shared section (see testsection.h).
#include "testsection.h"

#include <cstring>
#include <string>

#include "winhandle.h"

namespace {

constexpr char kTestSection[] = "QAZorvicDialogForm";

// One mapped view of the tool's section with its usable size; unmapped
// when it goes.
class TestSectionView {
public:
  // -2 unless the section opens and a view of it can be mapped.
  LRESULT Open()
  {
    m_section.reset(OpenFileMappingA(FILE_MAP_WRITE, FALSE, kTestSection));
    if (!m_section)
      return -2;
    m_pView = static_cast<char*>(MapViewOfFile(m_section.get(), FILE_MAP_WRITE, 0, 0, 0));
    MEMORY_BASIC_INFORMATION info{};
    if (m_pView && VirtualQuery(m_pView, &info, sizeof info) == sizeof info)
      m_size = info.RegionSize;
    return m_size ? 0 : -2;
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
  if (section.Open() != 0)
    return -2;
  const char* pView = section.View();
  const void* pEnd = memchr(pView, '\0', section.Size());
  size_t length = pEnd ? size_t(static_cast<const char*>(pEnd) - pView) : section.Size();
  text = std::string(pView, length).c_str();
  return 0;
}

LRESULT WriteTestText(const char* pszText)
{
  TestSectionView section;
  if (section.Open() != 0)
    return -2;
  char* pView = section.View();
  size_t length = strnlen(pszText, section.Size() - 1);
  memcpy(pView, pszText, length);
  pView[length] = '\0';
  return 0;
}
