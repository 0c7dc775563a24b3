// The XML library's document-type check in every encoding it reads: each
// document that declares a document type (internal entity, external
// entity, external DTD, the declaration after a comment or a processing
// instruction) is refused with 9952 whether it comes as a file or as a
// text, in UTF-8 with or without a byte-order mark, UTF-16 of either byte
// order with or without one, and code pages a declaration names; the
// outside files it names are never read. The same documents without a
// document type parse, their characters decoded; bytes the library cannot
// decode are refused with 9951. A text input is a C string, so UTF-16 goes
// as a file only. Run privately by xmlutil_test.cpp's driver.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "privaterun.h"
#include "testpaths.h"
#include "xmlcases.h"
#include "zqapi.h"

namespace xmldoctypetest {

enum Form { kUtf8, kUtf8Marked, kUtf16Le, kUtf16LeMarked, kUtf16Be, kUtf16BeMarked, kLatin1, kWindows1252 };

const struct {
  const char *what;
  Form form;
  const char *declared;  // the declaration's encoding
} kEncodings[] = {
    {"UTF-8", kUtf8, "UTF-8"},
    {"UTF-8 with a mark", kUtf8Marked, "UTF-8"},
    {"UTF-16 LE", kUtf16Le, "UTF-16"},
    {"UTF-16 LE with a mark", kUtf16LeMarked, "UTF-16"},
    {"UTF-16 BE", kUtf16Be, "UTF-16"},
    {"UTF-16 BE with a mark", kUtf16BeMarked, "UTF-16"},
    {"ISO-8859-1", kLatin1, "ISO-8859-1"},
    {"windows-1252", kWindows1252, "windows-1252"},
};

bool Wide(Form f) { return f >= kUtf16Le && f <= kUtf16BeMarked; }

// UTF-8 text in the bytes of the form.
std::string Encode(const std::string &utf8, Form form) {
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  std::string out;
  switch (form) {
    case kUtf8: return utf8;
    case kUtf8Marked: return "\xEF\xBB\xBF" + utf8;
    case kLatin1:
    case kWindows1252: {
      UINT cp = form == kLatin1 ? 28591 : 1252;
      int m = WideCharToMultiByte(cp, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
      out.resize(m);
      WideCharToMultiByte(cp, 0, wide.data(), n, out.data(), m, nullptr, nullptr);
      return out;
    }
    default: {
      bool big = form == kUtf16Be || form == kUtf16BeMarked;
      if (form == kUtf16LeMarked || form == kUtf16BeMarked) wide.insert(wide.begin(), 0xFEFF);
      for (wchar_t c : wide) {
        char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += big ? std::string{hi, lo} : std::string{lo, hi};
      }
      return out;
    }
  }
}

void WriteFile(const std::string &path, const std::string &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// A file URL of a local path.
std::string Url(std::string path) {
  for (char &c : path)
    if (c == '\\') c = '/';
  return "file:///" + path;
}

// The file's last-access time, set long before its last write so that any
// read moves it (relatime updates an access time older than the write).
FILETIME AccessTime(const std::string &path) {
  FILETIME t{};
  HANDLE h = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  GetFileTime(h, nullptr, &t, nullptr);
  CloseHandle(h);
  return t;
}

FILETIME SetOldAccessTime(const std::string &path) {
  SYSTEMTIME s{2001, 1, 1, 1, 0, 0, 0, 0};
  FILETIME t;
  SystemTimeToFileTime(&s, &t);
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  SetFileTime(h, nullptr, &t, nullptr);
  CloseHandle(h);
  return AccessTime(path);
}

bool Same(const FILETIME &a, const FILETIME &b) { return CompareFileTime(&a, &b) == 0; }

// Pulls a delete call's form name out of the document; the call's result.
int PullForm(ZQXMLInputDoc *in, ZQNameType form, Status *status) {
  ZQEntryIdList id{};
  int rc = ZQPullDeleteEntryFromXML(&g_none, in, form, &id, nullptr, nullptr, status);
  FreeZQEntryIdList(&id, FALSE);
  return rc;
}

const char kBody[] = "<zqdocument><entryCall call=\"deleteEntry\"><form>Caf\xC3\xA9 &amp; Co</form></entryCall>"
                     "</zqdocument>";

PRIVATE_TEST(XMLLibraryChild, DocumentTypesAreRefusedInEveryEncoding) {
  // The parse call keeps its parser in a session.
  ZQControlStruct control{};
  Status started;
  ASSERT_EQ(ZQInitialization(&control, &started), 0);
  std::string entity = zqtest::ScratchPath("entity.txt"), dtd = zqtest::ScratchPath("outside.dtd");
  std::string file = zqtest::ScratchPath("doctype.xml");
  WriteFile(entity, "outside text");
  WriteFile(dtd, "<!ENTITY e SYSTEM \"" + Url(entity) + "\">");
  FILETIME entityTime = SetOldAccessTime(entity), dtdTime = SetOldAccessTime(dtd);
  const std::string inside = "<zqdocument><entryCall call=\"deleteEntry\"><form>&e;</form></entryCall></zqdocument>";
  const struct {
    const char *what;
    std::string prolog;
  } kDocuments[] = {
      {"internal entity", "<!DOCTYPE zqdocument [<!ENTITY e \"x\">]>"},
      {"external entity", "<!DOCTYPE zqdocument [<!ENTITY e SYSTEM \"" + Url(entity) + "\">]>"},
      {"external entity by path", "<!DOCTYPE zqdocument [<!ENTITY e SYSTEM \"" + entity + "\">]>"},
      {"external DTD", "<!DOCTYPE zqdocument SYSTEM \"" + Url(dtd) + "\">"},
      {"after a comment", "\n<!-- a note -->\n<!DOCTYPE zqdocument SYSTEM \"" + Url(dtd) + "\">"},
      {"after a processing instruction", "<?app go?><!DOCTYPE zqdocument [<!ENTITY e SYSTEM \"" + Url(entity) +
                                             "\">]>"},
  };
  for (const auto &e : kEncodings)
    for (const auto &d : kDocuments) {
      SCOPED_TRACE(std::string(e.what) + ", " + d.what);
      std::string bytes =
          Encode("<?xml version=\"1.0\" encoding=\"" + std::string(e.declared) + "\"?>" + d.prolog + inside, e.form);
      ASSERT_NO_FATAL_FAILURE(WriteFile(file, bytes));
      ZQXMLInputDoc asFile{ZQXML_DOC_FILE_NAME, {const_cast<char *>(file.c_str())}};
      ZQXMLInputDoc asText = Input(bytes);
      for (ZQXMLInputDoc *in : {&asFile, &asText}) {
        if (in == &asText && Wide(e.form)) continue;
        SCOPED_TRACE(in == &asFile ? "file" : "text");
        Status status;
        ZQNameType form = "sentinel";
        EXPECT_EQ(PullForm(in, form, &status), 2);
        EXPECT_EQ(status.First(), 9952) << status.Text();
        EXPECT_STREQ(form, "");
        // The parse call refuses it the same way.
        Status parsed;
        ZQXMLParsedStream stream{};
        EXPECT_EQ(ZQParseXMLDocument(&control, in, nullptr, nullptr, &stream, nullptr, &parsed), 2);
        EXPECT_EQ(parsed.First(), 9952) << parsed.Text();
        EXPECT_EQ(stream.document, nullptr);
      }
    }
  // Nothing read the outside files; a read now shows the probe sees one.
  EXPECT_TRUE(Same(AccessTime(entity), entityTime));
  EXPECT_TRUE(Same(AccessTime(dtd), dtdTime));
  FILE *f = fopen(entity.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char c;
  fread(&c, 1, 1, f);
  fclose(f);
  EXPECT_FALSE(Same(AccessTime(entity), entityTime)) << "the file system keeps no access times";
  DeleteFileA(entity.c_str());
  DeleteFileA(dtd.c_str());
  DeleteFileA(file.c_str());
  ZQTermination(&control, &started);
}

PRIVATE_TEST(XMLLibraryChild, DocumentsWithoutATypeParseInEveryEncoding) {
  std::string file = zqtest::ScratchPath("plain.xml");
  for (const auto &e : kEncodings)
    for (bool declared : {true, false}) {
      // Only UTF-8 and UTF-16 can go without a declaration.
      if (!declared && (e.form == kLatin1 || e.form == kWindows1252)) continue;
      SCOPED_TRACE(std::string(e.what) + (declared ? " declared" : ""));
      std::string head = declared ? "<?xml version=\"1.0\" encoding=\"" + std::string(e.declared) + "\"?>\n" : "";
      std::string bytes = Encode(head + "<!-- a note --><?app go?>\n" + kBody, e.form);
      ASSERT_NO_FATAL_FAILURE(WriteFile(file, bytes));
      ZQXMLInputDoc asFile{ZQXML_DOC_FILE_NAME, {const_cast<char *>(file.c_str())}};
      ZQXMLInputDoc asText = Input(bytes);
      for (ZQXMLInputDoc *in : {&asFile, &asText}) {
        if (in == &asText && Wide(e.form)) continue;
        SCOPED_TRACE(in == &asFile ? "file" : "text");
        Status status;
        ZQNameType form = "sentinel";
        EXPECT_EQ(PullForm(in, form, &status), 0) << status.Text();
        EXPECT_STREQ(form, "Caf\xE9 & Co");  // the ANSI code page's e acute
      }
    }
  DeleteFileA(file.c_str());
}

// The library decodes the declared encoding itself; the parser then reads
// characters, never the bytes' encoding again (one it cannot switch to
// refused the document).
PRIVATE_TEST(XMLLibraryChild, AsciiTextParsesUnderEveryEncodingTheLibraryReads) {
  for (const char *name : {"KOI8-R", "Shift_JIS", "EUC-JP", "GB2312", "EUC-KR", "Big5", "windows-1251"}) {
    SCOPED_TRACE(name);
    std::string bytes = std::string("<?xml version=\"1.0\" encoding=\"") + name +
                        "\"?>\n<zqdocument><entryCall call=\"deleteEntry\"><form>Plain Co</form></entryCall>"
                        "</zqdocument>";
    ZQXMLInputDoc asText = Input(bytes);
    Status status;
    ZQNameType form = "sentinel";
    EXPECT_EQ(PullForm(&asText, form, &status), 0) << status.Text();
    EXPECT_STREQ(form, "Plain Co");
  }
}

PRIVATE_TEST(XMLLibraryChild, BytesNotInTheirEncodingAreRefused) {
  const std::string body = kBody;
  const struct {
    const char *what;
    std::string bytes;
  } kCases[] = {
      {"an encoding the library does not read", "<?xml version=\"1.0\" encoding=\"EBCDIC-XY\"?>" + body},
      {"UTF-16 declared over single bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body},
      {"UTF-16 of an odd length", Encode(body, kUtf16LeMarked) + "x"},
      {"a zero character", Encode(body, kUtf16Le).insert(2, std::string(2, '\0'))},
      {"UTF-8 with a mark, bytes not UTF-8", "\xEF\xBB\xBF<zqdocument><x>\xE9</x></zqdocument>"},
      {"UTF-32", std::string("\xFF\xFE\0\0", 4) + Encode(body, kUtf16Le)},
  };
  std::string file = zqtest::ScratchPath("bad.xml");
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(WriteFile(file, c.bytes));
    ZQXMLInputDoc in{ZQXML_DOC_FILE_NAME, {const_cast<char *>(file.c_str())}};
    Status status;
    ZQNameType form = "sentinel";
    EXPECT_EQ(PullForm(&in, form, &status), 2);
    EXPECT_EQ(status.First(), 9951) << status.Text();
    EXPECT_STREQ(form, "");
  }
  DeleteFileA(file.c_str());
}

}  // namespace xmldoctypetest
