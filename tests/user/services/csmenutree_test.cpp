// The form's own menu built from a form opened through the session from
// the stateful test server, and the cache of built menus.
#include "csfixture.h"

#include "csmenutree.h"

namespace csmenutreetest {

std::string MenuFormFixture()
{
  const std::string v = "displayprop 536870912 ";
  return "form Menus\n"
         "field 536870913 control File\n" + v + "120 &File\n" + v + "121 uint:1\n" +
         "field 536870914 control Open\n" + v + "120 Open\n" + v + "123 uint:536870913\n" + v + "121 uint:2\n" + v +
         "124 Opens a request\n" +
         "field 536870915 control Line\n" + v + "120 -\n" + v + "123 uint:536870913\n" + v + "121 uint:3\n" +
         "field 536870916 control Close\n" + v + "120 Close\n" + v + "123 uint:536870913\n" + v +
         "121 uint:4\n" + v + "5 enum:1\n" +
         "field 536870917 control Help\n" + v + "120 Help\n" +
         "field 536870918 control Hidden\n" + v + "120 Hidden\n" + v + "4 enum:0\n" +
         "field 536870919 control A\n" + v + "120 A\n" + v + "123 uint:536870920\n" +
         "field 536870920 control B\n" + v + "120 B\n" + v + "123 uint:536870919\n" +
         "field 536870921 control Stray\n" + v + "120 Stray\n" + v + "123 uint:536870999\n" +
         "field 536870922 char Plain\n" + v + "20 Plain\n" +
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "form Plain\nfield 536870913 char Plain\n" + v + "20 Plain\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

// "label[children]" per node, "|" between siblings; "-" a separator, "~"
// after a hidden item, "!" after a disabled one.
std::string Dump(const CMenuTree::Node* p)
{
  std::string out;
  for (; p; p = p->pNext) {
    if (!out.empty())
      out += "|";
    out += p->bSeparator ? "-" : static_cast<const char*>(p->label);
    out += p->bVisible ? "" : "~";
    out += p->bDisabled ? "!" : "";
    if (p->pFirstChild)
      out += "[" + Dump(p->pFirstChild) + "]";
  }
  return out;
}

class MenuTreeTest : public CacheTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    StartCache(MenuFormFixture());
  }
};

TEST_F(MenuTreeTest, ItemsNestUnderTheirParentsInPositionOrder)
{
  auto form = Open(*qdk_, "Menus");
  ASSERT_TRUE(form) << StatusText();
  CMenuTree tree;
  ASSERT_TRUE(tree.Build(*form));
  // A loop of parents and a missing parent land on the top level.
  EXPECT_EQ(Dump(tree.GetRoot()), "Help|Hidden~|A[B]|Stray|&File[Open|-|Close!]");
  const CMenuTree::Node* pFile = tree.GetRoot();
  while (pFile && pFile->label != "&File")
    pFile = pFile->pNext;
  ASSERT_TRUE(pFile);
  ASSERT_TRUE(pFile->pFirstChild);
  EXPECT_EQ(pFile->pFirstChild->pField, form->GetFieldInstances().FindField(536870914));
  // The status text of an item is its field's; none gives an empty text.
  EXPECT_EQ(std::string(CMenuTree::GetStatusText(*pFile->pFirstChild->pField)), "Opens a request");
  EXPECT_EQ(std::string(CMenuTree::GetStatusText(*pFile->pField)), "");

  auto plain = Open(*qdk_, "Plain");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(tree.Build(*plain));
  EXPECT_TRUE(tree.IsEmpty());
}

TEST(MenuTreeCacheTest, TreesByKeyAndMode)
{
  CMenuTreeCache cache;
  auto first = std::make_unique<CMenuTree>();
  const CMenuTree* pFirst = first.get();
  cache.Store("Menus1a2b", 1, std::move(first));
  EXPECT_EQ(cache.Find("Menus1a2b", 1), pFirst);
  EXPECT_TRUE(cache.Contains("Menus1a2b", 1));
  EXPECT_FALSE(cache.Contains("Menus1a2b", 2));  // the same window in another mode
  EXPECT_FALSE(cache.Contains("Menus1a2c", 1));  // another window of the form
  auto second = std::make_unique<CMenuTree>();
  const CMenuTree* pSecond = second.get();
  cache.Store("Menus1a2b", 1, std::move(second));
  EXPECT_EQ(cache.Find("Menus1a2b", 1), pSecond);
  EXPECT_EQ(cache.GetCount(), 1u);
  cache.RemoveAll();
  EXPECT_FALSE(cache.Contains("Menus1a2b", 1));
}

}  // namespace csmenutreetest
