// The browser view's text fallback without a window: the text of a page
// (tags, scripts, styles and comments dropped, entities read, block tags
// breaking lines) and what each link may do: one external call with string
// literals, or an http, https or mailto address; nothing else.
#include "afxhtmltext.h"

#include <gtest/gtest.h>

namespace htmltexttest {

TEST(AfxHtmlToText, TheTextOfAPage) {
  static const struct {
    const char* html;
    const char* text;
  } kCases[] = {
      {"<b>bold</b> and <i>plain</i>", "bold and plain"},
      {"one<br>two<p>three</p>four", "one\ntwo\nthree\nfour"},
      {"<script src=x></script><SCRIPT>document.write('no')</SCRIPT>yes", "yes"},
      {"<style>b{}</style><!-- <b>hidden</b> -->shown", "shown"},
      {"  many \r\n\t blanks  ", "many blanks"},
      {"&lt;tag&gt; &amp; &quot;q&quot; &#39;s&#39;&nbsp;x", "<tag> & \"q\" 's' x"},
      {"<div></div><div></div>", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.html);
    std::string text = "sentinel";
    std::vector<CHtmlTextLink> links(1);
    AfxHtmlToText(c.html, text, links);
    EXPECT_EQ(c.text, text);
    EXPECT_TRUE(links.empty());
  }
}

TEST(AfxHtmlToText, OnlySafeLinksDoAnything) {
  static const struct {
    const char* anchor;  // the attributes of <a ...>go</a>
    const char* call;    // null: the link is text only
    std::vector<std::string> args;
    const char* href;
  } kCases[] = {
      {"href=# onclick=\"zqInvokeForm('srv','Form','search'); return false;\"", "zqInvokeForm",
       {"srv", "Form", "search"}, ""},
      {"onclick='zqInvokeGuide(\"srv\", \"A, B\")'", "zqInvokeGuide", {"srv", "A, B"}, ""},
      {"onclick=\"window.external.vtlDrillDown('1','2','3','4','5','it\\'s')\"", "vtlDrillDown",
       {"1", "2", "3", "4", "5", "it's"}, ""},
      {"onclick=\"zqInvokeEntryPoint('srv', 'EP');\"", "zqInvokeEntryPoint", {"srv", "EP"}, ""},
      {"href=\"HTTPS://example.com/a?b=1&amp;c=2\"", "", {}, "HTTPS://example.com/a?b=1&c=2"},
      {"href=http://x/", "", {}, "http://x/"},
      {"href=\"mailto:a@b\"", "", {}, "mailto:a@b"},
      // Refused: other calls, expressions, more than the call, other schemes.
      {"href=# onclick=\"zqInvokeForm('srv', name)\"", nullptr, {}, nullptr},
      {"href=# onclick=\"zqInvokeForm('a'+'b','c','d')\"", nullptr, {}, nullptr},
      {"href=# onclick=\"zqInvokeForm('a','b','c'); evil()\"", nullptr, {}, nullptr},
      {"href=# onclick=\"alert(1); zqInvokeForm('a','b','c')\"", nullptr, {}, nullptr},
      {"href=# onclick=\"zqinvokeform('a','b','c')\"", nullptr, {}, nullptr},
      {"href=# onclick=\"zqInvokeForm('a','b','c')\" ", "zqInvokeForm", {"a", "b", "c"}, ""},
      {"href=\"javascript:zqInvokeForm('a','b','c')\"", nullptr, {}, nullptr},
      {"href=\"file:///C:/secret.txt\"", nullptr, {}, nullptr},
      {"href=\"vbscript:x\"", nullptr, {}, nullptr},
      {"href=\"ftp://x/\"", nullptr, {}, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.anchor);
    std::string text;
    std::vector<CHtmlTextLink> links;
    AfxHtmlToText(std::string("Do <a ") + c.anchor + ">go</a> now", text, links);
    EXPECT_EQ("Do go now", text);
    if (!c.call) {
      EXPECT_TRUE(links.empty());
      continue;
    }
    ASSERT_EQ(1u, links.size());
    EXPECT_EQ(c.call, links[0].call);
    EXPECT_EQ(c.args, links[0].args);
    EXPECT_EQ(c.href, links[0].href);
    EXPECT_EQ("go", links[0].text);
    EXPECT_EQ(0, links[0].line);
    EXPECT_EQ(3u, links[0].start);
  }
}

TEST(AfxHtmlToText, LinksKeepTheirLines) {
  std::string text;
  std::vector<CHtmlTextLink> links;
  AfxHtmlToText("<p>first</p><p>a <a href=http://x>one</a> b <a href=http://y>two</a></p>", text, links);
  EXPECT_EQ("first\na one b two", text);
  ASSERT_EQ(2u, links.size());
  EXPECT_EQ(1, links[0].line);
  EXPECT_EQ(2u, links[0].start);
  EXPECT_EQ("one", links[0].text);
  EXPECT_EQ(8u, links[1].start);
  EXPECT_EQ("two", links[1].text);
}

}  // namespace htmltexttest
