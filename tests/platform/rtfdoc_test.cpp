// The rich-text document writer: the document's opening, the escaping of texts, the
// paragraphs that keep a row's leading blanks, and a document that is complete after
// every write.

#include "platform/richtext/rtfdoc.h"

#include <gtest/gtest.h>

#include <string>

#include "support/files.h"
#include "support/rtf_reader.h"

namespace kalvo {
namespace {
namespace rtfdoc_test {

TEST(RtfText, SpecialCharactersAreEscaped) {
    // The fields are std::string rather than const char*, because one row carries a NUL byte that
    // would end a C string early.
    struct Case {
        std::string in, out;
        const char* why;
    };
    const Case cases[] = {
        {"a\\b", "a\\\\b", "backslash"},
        {"{x}", "\\{x\\}", "braces"},
        {"\xe9t\xc3\xa9", "\\'e9t\\'c3\\'a9", "bytes 0x80-0xFF as \\'hh"},
        {"\xff\x80", "\\'ff\\'80", "the ends of the range"},
        {std::string("a\tb\x01\x7f", 5) + std::string(1, '\0') + "c", "a b   c",
         "control bytes, DEL and NUL as blanks"},
        {"  P = 1.5 ", "  P = 1.5 ", "printable ASCII as it stands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Escaping goes byte by byte with no decoding: the lone byte E9 becomes one escape, while
        // the UTF-8 pair C3 A9 becomes two. In the control row the tab turns into one blank, and
        // 01, 7F and NUL into three, so "a b   c" keeps the length of its input.
        EXPECT_EQ(rtf::escape(c.in), c.out);
    }
}

TEST(RtfText, ParagraphKeepsLeadingBlanksAfterTheSwallowedOne) {
    const std::string p = rtf::paragraph("   A{1}");
    // A reader takes the first blank after \fs18 as the end of that control word. The writer
    // therefore adds one of its own: four blanks stand here, one swallowed and three belonging to
    // the text.
    EXPECT_EQ(p, "\\pard\\plain\\f0\\fs18    A\\{1\\}\\par\n");
    // The braces make the fragment a group, which the reader can parse without a document header.
    const auto d = test::readRtf("{" + p + "}");
    ASSERT_TRUE(d.wellFormed) << d.fault;
    ASSERT_EQ(d.paragraphs.size(), 1u);
    EXPECT_EQ(d.paragraphs[0], "   A{1}");
    EXPECT_EQ(rtf::paragraph(""), "\\pard\\plain\\f0\\fs18 \\par\n") << "an empty paragraph";
}

TEST(RtfDocumentFile, StartsWithTheHeaderAndStaysCompleteAfterEveryWrite) {
    test::TempDir dir;
    const std::string path = dir.str() + "R1.RTF";
    // The file exists beforehand, so create has to replace its content; the header must then stand
    // at the very first byte.
    test::writeFile(path, "old text of an earlier run");
    ASSERT_TRUE(rtf::create(path));
    std::string doc = test::readFile(path);
    EXPECT_EQ(doc.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 "
                        "Courier New;}}",
                        0),
              0u);
    // Letter paper (12240 x 15840 twips), 0.75 in margins (1080), 9-point type.
    for (const char* w : {"\\paperw12240", "\\paperh15840", "\\margl1080", "\\margr1080",
                          "\\margt1080", "\\margb1080", "\\fs18"})
        EXPECT_NE(doc.find(w), std::string::npos) << w;
    EXPECT_TRUE(test::readRtf(doc).wellFormed);

    const std::string pieces[] = {rtf::bookmarkStart("DetMainComp"), rtf::paragraph(" ROW 1"),
                                  std::string(rtf::kPageBreak), rtf::paragraph("ROW 2"),
                                  rtf::bookmarkEnd("DetMainComp")};
    // Each piece has to go in ahead of the brace that closes the document. Text added after it
    // would leave the file ending in something other than '}'.
    for (const auto& piece : pieces) {
        ASSERT_TRUE(rtf::append(path, piece));
        doc = test::readFile(path);
        const auto d = test::readRtf(doc);
        EXPECT_TRUE(d.wellFormed) << d.fault;
        EXPECT_EQ(doc.back(), '}');
    }
    const auto d = test::readRtf(doc);
    EXPECT_EQ(d.paragraphs, (std::vector<std::string>{" ROW 1", "ROW 2"}));
    EXPECT_EQ(d.bookmarks, (std::vector<std::string>{"start:DetMainComp", "end:DetMainComp"}));
    EXPECT_EQ(d.pageBreaks, 1);
}

TEST(RtfDocumentFile, AppendNeedsADocument) {
    test::TempDir dir;
    EXPECT_FALSE(rtf::append(dir.str() + "none.RTF", "x")) << "no file";
    test::writeFile(dir.str() + "plain.txt", "not a document");
    // Without a closing brace there is no place to insert, so append refuses and the file keeps
    // its bytes.
    EXPECT_FALSE(rtf::append(dir.str() + "plain.txt", "x")) << "no closing brace";
    EXPECT_EQ(test::readFile(dir.str() + "plain.txt"), "not a document");
    EXPECT_FALSE(rtf::create(dir.str() + "no/such/folder/R1.RTF"));
}

}  // namespace rtfdoc_test
}  // namespace
}  // namespace kalvo
