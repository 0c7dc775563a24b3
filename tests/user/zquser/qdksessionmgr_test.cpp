// The session manager: ids that grow by 1 to 100 from 2-101, the default
// session the application sees, look-up, removal refused while a view of
// the session is shown, and the end of every session.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "afxdoc.h"
#include "afxview.h"
#include "mainframetest.h"
#include "qdksessionmgr.h"

namespace qdksessionmgrtest {

class PlainView : public CView {
public:
  void OnDraw(CDC*) override {}
};

class CountedDocument : public CDocument {
public:
  explicit CountedDocument(int* closed) : closed_(closed) {}
  ~CountedDocument() override { ++*closed_; }

private:
  int* closed_;
};

class SessionMgrTest : public ::testing::Test {
protected:
  CQDKSession* NewSession(long* id = nullptr)
  {
    CZQStatusList status;
    CQDKSession* session = manager_.CreateSession(0, id, false, false, status);
    EXPECT_NE(session, nullptr);
    return session;
  }
  // A document of the session with one view in a window of its own.
  PlainView* AddDocumentWithView(CQDKSession& session)
  {
    auto* document = new CountedDocument(&closed_);
    hosts_.push_back(std::make_unique<CWnd>());
    RECT rc{0, 0, 100, 100};
    EXPECT_TRUE(hosts_.back()->CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, rc, nullptr, 0));
    CCreateContext context;
    context.m_pCurrentDoc = document;
    auto* view = new PlainView;
    EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, hosts_.back().get(), 1, &context));
    session.AddDocument(document);
    return view;
  }

  mainframetest::RecordingApp app_;
  CQDKSessionMgr manager_;
  std::vector<std::unique_ptr<CWnd>> hosts_;
  int closed_ = 0;
};

// First in the file: the first id of the run.
TEST_F(SessionMgrTest, FirstIdOfTheRunThenStepsOfOneToAHundred)
{
  long previous = CQDKSessionMgr::NewSessionId();
  EXPECT_GE(previous, 2);
  EXPECT_LE(previous, 101);
  for (int i = 0; i < 200; ++i) {
    long next = CQDKSessionMgr::NewSessionId();
    EXPECT_GE(next - previous, 1);
    EXPECT_LE(next - previous, 100);
    previous = next;
  }
}

TEST_F(SessionMgrTest, FirstSessionIsTheDefaultAndFindableByItsId)
{
  EXPECT_EQ(manager_.GetDefaultSession(), nullptr);
  long first = 0, second = 0;
  CQDKSession* a = NewSession(&first);
  CQDKSession* b = NewSession(&second);
  EXPECT_EQ(a->GetId(), first);
  EXPECT_GT(second, first);
  EXPECT_EQ(manager_.GetDefaultSession(), a);
  EXPECT_EQ(app_.GetDefaultSession(), a);
  EXPECT_EQ(manager_.FindSession(second), b);
  EXPECT_EQ(manager_.IndexOfSession(second), 1);
  EXPECT_EQ(manager_.IndexOfSession(second + 1000), -1);
  // Removing the default session makes the next one the default.
  EXPECT_EQ(manager_.RemoveSession(first), 1);
  EXPECT_EQ(manager_.FindSession(first), nullptr);
  EXPECT_EQ(manager_.GetDefaultSession(), b);
  EXPECT_EQ(app_.GetDefaultSession(), b);
  EXPECT_EQ(manager_.RemoveSession(first), 0);
}

TEST_F(SessionMgrTest, RemoveRefusesWhileAViewIsShownAndClosesHiddenDocuments)
{
  long id = 0;
  CQDKSession* session = NewSession(&id);
  PlainView* shown = AddDocumentWithView(*session);
  PlainView* hidden = AddDocumentWithView(*session);
  hidden->ShowWindow(SW_HIDE);
  EXPECT_EQ(manager_.RemoveSession(id), 0);
  EXPECT_EQ(manager_.FindSession(id), session);
  // The hidden document was closed all the same.
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(session->GetDocumentList().GetCount(), 1);
  shown->ShowWindow(SW_HIDE);
  EXPECT_EQ(manager_.RemoveSession(id), 1);
  EXPECT_EQ(closed_, 2);
  EXPECT_EQ(manager_.GetCount(), 0);
  EXPECT_EQ(app_.GetDefaultSession(), nullptr);
}

TEST_F(SessionMgrTest, CloseAllSessionsEndsEveryOneAndLeavesNothingOnAnEmptyList)
{
  manager_.CloseAllSessions();
  EXPECT_EQ(manager_.GetCount(), 0);
  CQDKSession* session = NewSession();
  NewSession();
  AddDocumentWithView(*session);
  manager_.CloseAllSessions();
  EXPECT_EQ(manager_.GetCount(), 0);
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(manager_.GetDefaultSession(), nullptr);
  EXPECT_EQ(app_.GetDefaultSession(), nullptr);
}

}  // namespace qdksessionmgrtest
