// The customize windows' frame base as a real MDI child: its view from the
// creation context, its form toolbar, and a failed view failing the frame.
#include <windows.h>

#include <gtest/gtest.h>

#include "afxmdi.h"
#include "afxview.h"
#include "schemawnd.h"

namespace schemawndtest {

class PlainView : public CView {
  DECLARE_DYNCREATE(PlainView)

protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PlainView, CView)

// Frames the test owns: nothing deletes itself.
class TestMDIFrame : public CMDIFrameWnd {
protected:
  void PostNcDestroy() override {}
};
class TestSchemaWnd : public CMDISchemaWnd {
protected:
  void PostNcDestroy() override {}
};

class SchemaWndTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(main.LoadFrame(0xBE00, WS_OVERLAPPEDWINDOW | WS_VISIBLE)); }
  void TearDown() override
  {
    if (child.m_hWnd)
      child.DestroyWindow();
    main.DestroyWindow();
  }
  BOOL MakeChild(const CRuntimeClass* pViewClass)
  {
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    return child.LoadFrame(0xBE01, WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, &main, &context);
  }
  TestMDIFrame main;
  TestSchemaWnd child;
};

TEST_F(SchemaWndTest, MakesItsViewAndItsToolbar)
{
  ASSERT_TRUE(MakeChild(RUNTIME_CLASS(PlainView)));
  CWnd* pView = CWnd::FromHandlePermanent(::GetDlgItem(child.m_hWnd, AFX_IDW_PANE_FIRST));
  EXPECT_TRUE(dynamic_cast<PlainView*>(pView));
  CSchemaToolBar& bar = child.GetSchemaToolBar();
  ASSERT_TRUE(bar.m_hWnd);
  EXPECT_EQ(child.m_hWnd, ::GetParent(bar.m_hWnd));
  EXPECT_TRUE(bar.GetToolTip().m_hWnd);
}

TEST_F(SchemaWndTest, AViewThatCannotBeMadeFailsTheFrame)
{
  // CView is abstract: the context cannot make one.
  EXPECT_FALSE(MakeChild(RUNTIME_CLASS(CView)));
  EXPECT_FALSE(child.m_hWnd);
}

}  // namespace schemawndtest
