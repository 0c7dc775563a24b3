// The window commands a view switches off through its property 213, read
// when the form opens; the walk ends at a missing separator and never
// reads past the text, whatever count it claims.
#include "csfixture.h"

namespace csviewcmdstest {

class ViewCommandsTest : public CacheTest {};

std::string ViewForm(const std::string& name, const std::string& commands)
{
  return "form " + name + "\nfield 1 char Request ID\nvui 536870912 Main\nvuilabel 536870912 Main\n" +
         (commands.empty() ? "" : "vuiprop 536870912 213 " + commands + "\n") + "defaultvui Main\n";
}

TEST_F(ViewCommandsTest, PropertySwitchesKnownCommandsAndSkipsOthers)
{
  const struct {
    const char* form;
    const char* text;
    std::vector<long> off;
  } kCases[] = {
      {"NoProperty", "", {}},
      {"Pairs", "2\\401\\2\\405\\3", {401}},          // 405 is no window command
      {"OnAgain", "3\\402\\2\\418\\2\\402\\3", {418}},  // a later pair wins
      {"HugeCount", "99999999\\401\\2\\406\\2", {401, 406}},
      {"NoSeparator", "3\\401\\2 403\\2\\406\\2", {401}},
      {"Cut", "2\\401\\2\\403\\", {401}},
      {"NoCount", "x\\401\\2", {}},
  };
  std::string fixture;
  for (const auto& c : kCases)
    fixture += ViewForm(c.form, c.text);
  StartCache(fixture);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    auto form = Open(*qdk_, c.form);
    ASSERT_TRUE(form) << StatusText();
    for (long id = 400; id <= 419; ++id) {
      const bool bOff = std::find(c.off.begin(), c.off.end(), id) != c.off.end();
      EXPECT_EQ(form->IsViewCommandEnabled(id), !bOff) << id;
    }
  }
}

}  // namespace csviewcmdstest
