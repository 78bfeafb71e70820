// Record files: direct, unformatted sequential, formatted and append units on POSIX files.

#include "platform/recfile/recfile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"

namespace kalvo {
namespace {
namespace recfile_test {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// Copies the characters into a vector that owns them, so the result does not depend on the view it
// came from. No terminator is added: bytes("DD") is two bytes, which matters where a record's
// length is checked.
std::vector<std::byte> bytes(std::string_view s) {
    std::vector<std::byte> v(s.size());
    std::memcpy(v.data(), s.data(), s.size());
    return v;
}
// Takes the length from the span and not from a terminator, so zero bytes survive. Eight zero
// bytes become a string of size 8 and compare equal to std::string(8, '\0'), which the padding
// checks rely on.
std::string text(std::span<const std::byte> b) {
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}
// A record as it lies in an unformatted sequential file: length, data, length (LE 32-bit).
std::string framed(std::string_view data) {
    // The length is taken apart by shifts, lowest byte first, so the expected text does not depend
    // on the byte order of the host. The 12 characters of "CELLS-CODES-" give 0C 00 00 00.
    const auto n = static_cast<std::uint32_t>(data.size());
    std::string len{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                    static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    // The same four bytes stand before and after the data, so a record takes its size plus 8
    // bytes. Empty data still gives a frame: eight zero bytes.
    return len + std::string(data) + len;
}

// With its defaults this describes a writable connection of unknown status without a record
// length. Fields it has no parameter for, such as exactName, noFollow, ownFolderOnly, maxLines and
// keepInMemory, are set by the tests on the returned value before they connect.
RecConnect connection(const std::string& path, RecForm form, RecAccess access,
                      RecOpenStatus status = RecOpenStatus::Unknown, std::int64_t recl = 0,
                      bool readOnly = false) {
    RecConnect c;
    c.path = path;
    c.form = form;
    c.access = access;
    c.status = status;
    c.recordLength = recl;
    c.readOnly = readOnly;
    return c;
}

// The records are written out of order, 3, 1, 4, so their places can only come from the record
// number. With a length of 8 they start at bytes 16, 0 and 24, and the file ends at byte 32.
TEST(RecordFiles, DirectRecordsSitAtTheirByteOffsets) {
    TempDir d;
    const std::string path = d.str() + "AB12CD53.TMP";
    RecordFiles f;
    ASSERT_EQ(f.connect(53, connection(path, RecForm::Unformatted, RecAccess::Direct,
                                       RecOpenStatus::Unknown, 8)),
              0);
    // Record 3 goes first into an empty file, which leaves bytes 0 to 15 unwritten. Record 1 fills
    // the first eight of them later; bytes 8 to 15 are never written and have to come out as
    // zeros.
    EXPECT_EQ(f.writeDirect(53, 3, bytes("CCCCCCCC")), 0);
    EXPECT_EQ(f.writeDirect(53, 1, bytes("AAAAAAAA")), 0);
    EXPECT_EQ(f.writeDirect(53, 4, bytes("DD")), 0);  // short: padded with zeros
    // Record n at byte (n - 1) * 8; the gap of record 2 reads as zeros.
    EXPECT_EQ(readFile(path), std::string("AAAAAAAA") + std::string(8, '\0') + "CCCCCCCC" + "DD" +
                                  std::string(6, '\0'));

    // The buffer has exactly the record length here. A smaller one, such as the three bytes of
    // head below, is also accepted with status 0 and takes just the first bytes, whereas a
    // sequential record shorter than its buffer gets a status of its own.
    std::array<std::byte, 8> rec{};
    EXPECT_EQ(f.readDirect(53, 3, rec), 0);
    EXPECT_EQ(text(rec), "CCCCCCCC");
    EXPECT_EQ(f.readDirect(53, 2, rec), 0);
    EXPECT_EQ(text(rec), std::string(8, '\0'));
    std::array<std::byte, 3> head{};
    EXPECT_EQ(f.readDirect(53, 1, head), 0);  // the start of a record
    EXPECT_EQ(text(head), "AAA");
    // Record 5 would start at (5 - 1) * 8 = 32, exactly the size of the file, so there is no byte
    // of it to read.
    EXPECT_EQ(f.readDirect(53, 5, rec), recstat::EndOfFile);

    // Nine bytes against a record length of 8 are refused in both directions. A write let through
    // would put its ninth byte into record 2.
    std::array<std::byte, 9> tooLong{};
    EXPECT_EQ(f.readDirect(53, 1, tooLong), recstat::TooLong);
    EXPECT_EQ(f.writeDirect(53, 1, bytes("123456789")), recstat::TooLong);
    // Record numbers start at 1. Numbers 0 and -1 would lead to the byte offsets -8 and -16, so
    // they are refused as arguments and not reported as end of file.
    EXPECT_EQ(f.writeDirect(53, 0, bytes("x")), recstat::BadArgument);
    EXPECT_EQ(f.readDirect(53, -1, rec), recstat::BadArgument);
    EXPECT_EQ(readFile(path).size(), 32u);  // refused writes changed nothing

    // A short record written over a whole one: its tail is zeros again, and an empty one
    // is all zeros.
    EXPECT_EQ(f.writeDirect(53, 3, bytes("E")), 0);
    EXPECT_EQ(f.readDirect(53, 3, rec), 0);
    EXPECT_EQ(text(rec), "E" + std::string(7, '\0'));
    EXPECT_EQ(f.writeDirect(53, 1, {}), 0);
    EXPECT_EQ(f.readDirect(53, 1, rec), 0);
    EXPECT_EQ(text(rec), std::string(8, '\0'));
}

TEST(RecordFiles, DirectAccessNeedsARecordLength) {
    TempDir d;
    RecordFiles f;
    // The record length is left at the helper's default of 0, from which no record offset can be
    // formed. The refusal comes when connecting, not at the first read or write, and leaves the
    // unit unconnected.
    EXPECT_EQ(f.connect(1, connection(d.str() + "X", RecForm::Unformatted, RecAccess::Direct)),
              recstat::BadArgument);
    EXPECT_FALSE(f.connected(1));
}

TEST(RecordFiles, UnformattedSequentialFramesEachRecord) {
    TempDir d;
    const std::string path = d.str() + "AB12CD61.TMP";
    RecordFiles f;
    ASSERT_EQ(f.connect(61, connection(path, RecForm::Unformatted, RecAccess::Sequential)), 0);
    const auto a = bytes("CELLS");
    const auto b = bytes("-CODES-");
    // Several pieces handed over in one call make one record: 5 and 7 bytes lie under a single
    // pair of lengths saying 12, with nothing between the pieces to show where they met.
    EXPECT_EQ(f.writeRecord(61, {std::span<const std::byte>(a), std::span<const std::byte>(b)}), 0);
    const float w[3] = {1.0f, -2.5f, 0.0f};
    EXPECT_EQ(f.writeRecord(61, bytesOf(w)), 0);
    EXPECT_EQ(f.writeRecord(61, std::span<const std::byte>()), 0);  // an empty record

    // 1.0f = 00 00 80 3F, -2.5f = 00 00 20 C0 (IEEE single, little-endian).
    const std::string floats("\x00\x00\x80\x3F\x00\x00\x20\xC0\x00\x00\x00\x00", 12);
    // The file is compared while the unit is still connected, so the writes have to be visible to
    // another reader without a release. The three frames take 20, 20 and 8 bytes, 48 together.
    EXPECT_EQ(readFile(path), framed("CELLS-CODES-") + framed(floats) + framed(""));

    // After the writes the unit stands behind the last record, so it must go back to the start
    // before the records can be read.
    ASSERT_EQ(f.rewind(61), 0);
    // Read into two pieces; the first record is longer than both together: the rest of it is
    // passed over.
    std::array<std::byte, 4> p1{};
    std::array<std::byte, 3> p2{};
    const std::span<std::byte> pieces[] = {p1, p2};
    // The pieces hold 4 + 3 = 7 bytes of a record of 12. The status is still 0, and the length
    // reported is that of the record, not the number of bytes delivered, so a caller can tell that
    // five bytes ("ODES-") were left out.
    RecRead r = f.readRecord(61, std::span<const std::span<std::byte>>(pieces));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.length, 12u);
    EXPECT_EQ(text(p1) + text(p2), "CELLS-C");

    // This read also proves the skipping: had the unit stayed behind byte 7 of the first record's
    // data, it would now take "ODES" for a length.
    float back[3] = {};
    r = f.readRecord(61, writableBytesOf(back));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(back[1], -2.5f);

    // The vector form takes its size from the record. It starts with one byte in it so that the
    // empty result shows it was really resized, and not just left as it was.
    std::vector<std::byte> whole{std::byte{1}};
    r = f.readRecord(61, whole);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(whole.empty());
    // An empty record and the end of the file both bring no data; the status tells them apart, 0
    // for the record above and EndOfFile here.
    EXPECT_EQ(f.readRecord(61, whole).status, recstat::EndOfFile);
}

TEST(RecordFiles, UnformattedReadShorterRecordThanBuffer) {
    TempDir d;
    const std::string path = d.str() + "S.TMP";
    // The content is built by framed() and not written through a unit, so the reader is checked
    // against the layout itself and not against whatever the writer produces.
    writeFile(path, framed("ab") + framed("next"));
    RecordFiles f;
    ASSERT_EQ(f.connect(9, connection(path, RecForm::Unformatted, RecAccess::Sequential,
                                      RecOpenStatus::Old)),
              0);
    std::array<std::byte, 4> buf;
    // The marks show which bytes a read touches. A record of 2 bytes read into 4 leaves the last
    // two as they were; they are not cleared, so a caller must go by the returned length.
    buf.fill(std::byte{'#'});
    const RecRead r = f.readRecord(9, buf);
    EXPECT_EQ(r.status, recstat::ShortRecord);
    EXPECT_EQ(r.length, 2u);
    EXPECT_EQ(text(buf), "ab##");
    // The unit is positioned after the short record all the same.
    EXPECT_EQ(f.readRecord(9, buf).status, 0);
    EXPECT_EQ(text(buf), "next");
}

TEST(RecordFiles, BrokenFramingIsAnErrorNotEndOfFile) {
    // The reason is shown by SCOPED_TRACE when a check fails, since the cases share one path and
    // one unit number.
    struct Case {
        std::string content;
        const char* why;
    };
    // A whole frame of "hello" is 4 + 5 + 4 = 13 bytes; its first 7 keep the length and just
    // "hel". In the third case the leading length is 5 and the trailing one 6. The last two say
    // 2147483647 and, read as a signed number, -1, in files of four bytes.
    const Case cases[] = {
        {std::string("\x05\x00", 2), "a length cut short"},
        {framed("hello").substr(0, 7), "data cut short"},
        {std::string("\x05\x00\x00\x00hello\x06\x00\x00\x00", 13), "trailer differs"},
        {std::string("\xFF\xFF\xFF\x7F", 4), "a length larger than the file"},
        {std::string("\xFF\xFF\xFF\xFF", 4), "a negative length"},
    };
    TempDir d;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string path = d.str() + "B.TMP";
        writeFile(path, c.content);
        // A new object for each case releases its unit at the end of the pass, before the next
        // pass rewrites the same file.
        RecordFiles f;
        // Connecting succeeds for each of these files: the framing is looked at when a record is
        // read, not when the file is opened.
        ASSERT_EQ(f.connect(1, connection(path, RecForm::Unformatted, RecAccess::Sequential,
                                          RecOpenStatus::Old)),
                  0);
        // Since this form of the read sizes the vector from the stored length, an impossible
        // length has to end as BadRecord and must not be taken as a size.
        std::vector<std::byte> whole;
        EXPECT_EQ(f.readRecord(1, whole).status, recstat::BadRecord);
    }
}

TEST(RecordFiles, FormattedLinesReadCrLfAndLfAlike) {
    TempDir d;
    const std::string path = d.str() + "E101.VMT";
    // The content mixes both line ends, an empty line, a line with outer blanks and a last line
    // without any end, so each of these has to come out as one line.
    writeFile(path, "first\r\nsecond\n\n  fourth  \r\nlast without end");
    RecordFiles f;
    ASSERT_EQ(f.connect(54, connection(path, RecForm::Formatted, RecAccess::Sequential,
                                       RecOpenStatus::Old, 80, true)),
              0);
    // Line ends are removed, the carriage return along with the line feed, but blanks at either
    // side are part of the text and stay. The empty line is a result with status 0, and so is the
    // unterminated last one.
    const char* expected[] = {"first", "second", "", "  fourth  ", "last without end"};
    for (const char* line : expected) {
        const LineRead r = f.readLine(54);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.text, line);
    }
    EXPECT_EQ(f.readLine(54).status, recstat::EndOfFile);
    // Reading on at the end is not another kind of error: the unit stays there and gives the same
    // status again, so a loop may test for EndOfFile at any call.
    EXPECT_EQ(f.readLine(54).status, recstat::EndOfFile);
}

TEST(RecordFiles, FormattedWriteUsesLfAndHonoursTheRecordLength) {
    TempDir d;
    const std::string path = d.str() + "R.TXT";
    RecordFiles f;
    // The limit of 5 counts the characters of the line without its line feed: "12345" fits,
    // "abcdef" with 6 does not.
    ASSERT_EQ(f.connect(7, connection(path, RecForm::Formatted, RecAccess::Sequential,
                                      RecOpenStatus::Unknown, 5)),
              0);
    EXPECT_EQ(f.writeLine(7, "abc"), 0);
    EXPECT_EQ(f.writeLine(7, ""), 0);
    EXPECT_EQ(f.writeLine(7, "abcdef"), recstat::TooLong);  // not cut into another record
    EXPECT_EQ(f.writeLine(7, "12345"), 0);
    // The refused line has left nothing behind, not even its first five characters. What is there
    // is 4 + 1 + 6 = 11 bytes, and the unit was still usable for the line after the refusal.
    EXPECT_EQ(readFile(path), "abc\n\n12345\n");
}

TEST(RecordFiles, SequentialWriteMakesItTheLastRecord) {
    TempDir d;
    const std::string path = d.str() + "H.TMP";
    RecordFiles f;
    ASSERT_EQ(f.connect(69, connection(path, RecForm::Unformatted, RecAccess::Sequential)), 0);
    // The three frames take 11, 11 and 13 bytes, so the file is 35 bytes long when it is released.
    for (const char* r : {"one", "two", "three"}) ASSERT_EQ(f.writeRecord(69, bytes(r)), 0);
    ASSERT_EQ(f.release(69), 0);

    // Connected again (status unknown): the file is kept, and writing from the start
    // replaces what was there.
    ASSERT_EQ(f.connect(69, connection(path, RecForm::Unformatted, RecAccess::Sequential)), 0);
    std::vector<std::byte> rec;
    // Reading one record moves the unit to byte 11, the start of "two". The write that follows
    // goes there, not to the start of the file and not to its end.
    ASSERT_EQ(f.readRecord(69, rec).status, 0);
    EXPECT_EQ(text(rec), "one");
    // "TWO" has the same size as "two", so an overwrite alone would leave "three" readable behind
    // it. The write also cuts the file at its own end, from 35 to 22 bytes.
    ASSERT_EQ(f.writeRecord(69, bytes("TWO")), 0);
    EXPECT_EQ(readFile(path), framed("one") + framed("TWO"));
    EXPECT_EQ(f.readRecord(69, rec).status, recstat::EndOfFile);
}

TEST(RecordFiles, AppendWritesAfterTheLastRecord) {
    TempDir d;
    const std::string bin = d.str() + "A.BIN";
    const std::string txt = d.str() + "A.TXT";
    writeFile(bin, framed("old"));
    writeFile(txt, "old line\n");
    RecordFiles f;
    // The status is the helper's Unknown, which keeps an existing file. Append then puts the unit
    // behind what is there, where Sequential would start at the first record.
    ASSERT_EQ(f.connect(1, connection(bin, RecForm::Unformatted, RecAccess::Append)), 0);
    ASSERT_EQ(f.connect(2, connection(txt, RecForm::Formatted, RecAccess::Append)), 0);
    std::vector<std::byte> rec;
    // The failed read must not move the unit either: the record written next has to lie directly
    // behind "old".
    EXPECT_EQ(f.readRecord(1, rec).status, recstat::EndOfFile);  // positioned at the end
    EXPECT_EQ(f.writeRecord(1, bytes("new")), 0);
    EXPECT_EQ(f.writeLine(2, "new line"), 0);
    // Ends both units in one call, without their numbers. The files are compared afterwards, so
    // what was written has to be in them by then.
    f.releaseAll();
    EXPECT_EQ(readFile(bin), framed("old") + framed("new"));
    EXPECT_EQ(readFile(txt), "old line\nnew line\n");
}

TEST(RecordFiles, StatusOldScratchAndUnknown) {
    TempDir d;
    const std::string missing = d.str() + "MISSING.DAT";
    const std::string scratch = d.str() + "SCR.TMP";
    const std::string kept = d.str() + "KEPT.TMP";
    RecordFiles f;
    // Errors of the system come back as their errno value through the same int as the recstat
    // codes. Status Old makes no file, so nothing may appear under the missing name.
    EXPECT_EQ(f.connect(1, connection(missing, RecForm::Formatted, RecAccess::Sequential,
                                      RecOpenStatus::Old)),
              ENOENT);
    EXPECT_FALSE(f.connected(1));
    EXPECT_FALSE(fs::exists(missing));

    // The old text is put there so that the empty file seen after connecting shows a scratch
    // connection discarding content, and not merely creating a file.
    writeFile(scratch, "old content");
    ASSERT_EQ(f.connect(2, connection(scratch, RecForm::Formatted, RecAccess::Sequential,
                                      RecOpenStatus::Scratch)),
              0);
    EXPECT_EQ(readFile(scratch), "");  // a scratch file starts empty
    ASSERT_EQ(f.connect(3, connection(kept, RecForm::Formatted, RecAccess::Sequential)), 0);
    EXPECT_TRUE(fs::exists(kept));  // unknown: created

    // Connecting an already connected unit releases it first: the scratch file goes.
    ASSERT_EQ(f.connect(2, connection(kept, RecForm::Formatted, RecAccess::Sequential)), 0);
    EXPECT_FALSE(fs::exists(scratch));
    // inquire describes the connection now in force; nothing of the scratch connection the unit
    // had before remains.
    EXPECT_EQ(f.inquire(2)->path, kept);
}

TEST(RecordFiles, ReleaseKeepsOrDeletes) {
    TempDir d;
    const std::string a = d.str() + "A.TMP", b = d.str() + "B.TMP", c = d.str() + "C.TMP";
    {
        // The object lives in a block of its own so that its destructor has run before the last
        // check of the test.
        RecordFiles f;
        ASSERT_EQ(f.connect(1, connection(a, RecForm::Unformatted, RecAccess::Sequential)), 0);
        ASSERT_EQ(f.connect(2, connection(b, RecForm::Unformatted, RecAccess::Sequential)), 0);
        ASSERT_EQ(f.connect(3, connection(c, RecForm::Unformatted, RecAccess::Sequential,
                                          RecOpenStatus::Scratch)),
                  0);
        EXPECT_EQ(f.release(1, RecDisposition::Keep), 0);
        // This unit was connected with status Unknown, so the file goes because of the disposition
        // passed here. The scratch file below needs no such argument.
        EXPECT_EQ(f.release(2, RecDisposition::Delete), 0);
        EXPECT_EQ(f.release(4, RecDisposition::Delete), 0);  // not connected: nothing
        EXPECT_FALSE(f.connected(1));
        EXPECT_TRUE(fs::exists(a));
        EXPECT_FALSE(fs::exists(b));
        // A scratch file keeps its name in the folder for as long as its unit is connected; it is
        // removed at the release and not hidden when opened.
        EXPECT_TRUE(fs::exists(c));
    }
    // The facility going away releases its units: the scratch file with them.
    EXPECT_FALSE(fs::exists(c));
}

TEST(RecordFiles, ReadOnlyUnitsAreNeitherWrittenNorDeleted) {
    TempDir d;
    const std::string path = d.str() + "N_STDOPR.PDA";
    // Sixteen bytes make exactly one record of the length given below, so the refused write is
    // aimed at a record that exists.
    writeFile(path, std::string(16, 'x'));
    RecordFiles f;
    ASSERT_EQ(f.connect(1, connection(path, RecForm::Unformatted, RecAccess::Direct,
                                      RecOpenStatus::Unknown, 16, true)),
              0);
    EXPECT_EQ(f.writeDirect(1, 1, bytes("y")), recstat::ReadOnly);
    // The status tells that the file was not deleted, not that the release failed: the unit is
    // free afterwards, as the next check shows. A caller must not release it again because of this
    // code.
    EXPECT_EQ(f.release(1, RecDisposition::Delete), recstat::ReadOnly);
    EXPECT_FALSE(f.connected(1));
    EXPECT_EQ(readFile(path), std::string(16, 'x'));
    // Read-only means the file must be there: it is never created.
    EXPECT_EQ(f.connect(1, connection(d.str() + "NONE.PDA", RecForm::Unformatted, RecAccess::Direct,
                                      RecOpenStatus::Unknown, 16, true)),
              ENOENT);
    EXPECT_FALSE(fs::exists(d.str() + "NONE.PDA"));
}

TEST(RecordFiles, OperationsThatDoNotFitTheUnit) {
    TempDir d;
    RecordFiles f;
    ASSERT_EQ(f.connect(1, connection(d.str() + "D", RecForm::Unformatted, RecAccess::Direct,
                                      RecOpenStatus::Unknown, 4)),
              0);
    ASSERT_EQ(f.connect(2, connection(d.str() + "U", RecForm::Unformatted, RecAccess::Sequential)),
              0);
    ASSERT_EQ(f.connect(3, connection(d.str() + "F", RecForm::Formatted, RecAccess::Sequential)),
              0);
    // Four bytes are just the record length of unit 1, so a refusal there comes from the kind of
    // unit and not from the size of the buffer.
    std::array<std::byte, 4> buf{};
    // Each unit is offered the operations of the other two kinds: the direct one lines and
    // sequential records, the unformatted one direct records and lines, the formatted one both
    // binary forms. They are refused before any data is moved.
    EXPECT_EQ(f.readLine(1).status, recstat::WrongMode);
    EXPECT_EQ(f.writeRecord(1, buf), recstat::WrongMode);
    EXPECT_EQ(f.readDirect(2, 1, buf), recstat::WrongMode);
    EXPECT_EQ(f.writeLine(2, "x"), recstat::WrongMode);
    EXPECT_EQ(f.readRecord(3, buf).status, recstat::WrongMode);
    EXPECT_EQ(f.writeDirect(3, 1, buf), recstat::WrongMode);
}

TEST(RecordFiles, UnconnectedUnitsNeverReachADefaultFile) {
    TempDir d;
    const fs::path before = fs::current_path();
    // The working directory becomes the empty temporary folder, so a file made under some default
    // relative name would land there and be caught by the is_empty check below.
    fs::current_path(d.path());
    RecordFiles f;
    std::array<std::byte, 4> buf{};
    EXPECT_EQ(f.writeLine(55, "x"), recstat::NotConnected);
    EXPECT_EQ(f.writeRecord(61, buf), recstat::NotConnected);
    EXPECT_EQ(f.writeDirect(53, 1, buf), recstat::NotConnected);
    EXPECT_EQ(f.readLine(54).status, recstat::NotConnected);
    EXPECT_EQ(f.readRecord(61, buf).status, recstat::NotConnected);
    EXPECT_EQ(f.readDirect(53, 1, buf), recstat::NotConnected);
    EXPECT_EQ(f.rewind(54), recstat::NotConnected);
    // A blank path is no file name either.
    EXPECT_EQ(f.connect(54, connection("   ", RecForm::Formatted, RecAccess::Sequential)),
              recstat::BadArgument);
    EXPECT_FALSE(f.connected(54));
    EXPECT_TRUE(fs::is_empty(d.path()));
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow, and while the temporary folder still exists.
    fs::current_path(before);
}

TEST(RecordFiles, BackslashesAndTrailingBlanksOfPaths) {
    TempDir d;
    fs::create_directories(d.path() / "DAT" / "PDA");
    writeFile(d.path() / "DAT" / "PDA" / "G_ENGLIS.PDA", "E");
    // In the string itself each separator is a single backslash, and three blanks follow the name,
    // as when a name comes from a text field of fixed width.
    const std::string windowsStyle = d.str() + "DAT\\PDA\\G_ENGLIS.PDA   ";
    EXPECT_EQ(nativePath(windowsStyle), d.str() + "DAT/PDA/G_ENGLIS.PDA");
    EXPECT_TRUE(fileExists(windowsStyle));
    RecordFiles f;
    // The raw spelling goes in here: fileExists and connect convert the path themselves, so
    // callers need not run it through nativePath first.
    EXPECT_EQ(f.connect(1, connection(windowsStyle, RecForm::Formatted, RecAccess::Sequential,
                                      RecOpenStatus::Old, 0, true)),
              0);
    EXPECT_EQ(f.readLine(1).text, "E");
}

TEST(RecordFiles, FilesToBeReadMayDifferInCase) {
    TempDir d;
    writeFile(d.path() / "n_stdlab.pda", "lower");
    writeFile(d.path() / "Twice.Dat", "1");
    writeFile(d.path() / "TWICE.DAT", "2");
    // A folder named like a file must not be taken for one, so finding the name in its parent
    // folder is not enough.
    fs::create_directory(d.path() / "FOLDER.VMT");

    // The result carries the spelling found in the folder, not the one asked for, so it can be
    // opened directly on a file system that tells the cases apart.
    EXPECT_EQ(findExistingFile(d.str() + "N_STDLAB.PDA"), d.str() + "n_stdlab.pda");
    EXPECT_EQ(findExistingFile(d.str() + "TWICE.DAT"), d.str() + "TWICE.DAT");  // exact wins
    // "twice.dat" differs in case from both Twice.Dat and TWICE.DAT and equals neither. An
    // arbitrary pick would depend on the order of the folder's entries, so the result is empty.
    EXPECT_FALSE(findExistingFile(d.str() + "twice.dat"));  // two matches: neither taken
    EXPECT_FALSE(fileExists(d.str() + "FOLDER.VMT"));       // a folder is not a file
    EXPECT_FALSE(fileExists(d.str() + "NOPE.PDA"));
    EXPECT_FALSE(fileExists(d.str() + "NOFOLDER/N_STDLAB.PDA"));

    RecordFiles f;
    // The connection is not read-only, yet status Old means the file must exist already, so the
    // search that ignores case applies and the lower-case file is opened.
    ASSERT_EQ(f.connect(1, connection(d.str() + "N_STDLAB.PDA", RecForm::Formatted,
                                      RecAccess::Sequential, RecOpenStatus::Old)),
              0);
    EXPECT_EQ(f.readLine(1).text, "lower");
    EXPECT_EQ(f.inquire(1)->path, d.str() + "n_stdlab.pda");
    // A file that is written is made under its exact name.
    ASSERT_EQ(f.connect(2, connection(d.str() + "N_STDLAB.PDA", RecForm::Formatted,
                                      RecAccess::Sequential)),
              0);
    // With status Unknown the file may be created, and the lower-case one is then not taken in its
    // place. Both names now exist side by side.
    EXPECT_EQ(f.inquire(2)->path, d.str() + "N_STDLAB.PDA");
}

TEST(RecordFiles, ExactNameTakesNoOtherCase) {
    TempDir d;
    writeFile(d.path() / "A.VMT", "upper");
    RecordFiles f;
    const std::string lower = d.str() + "A.vmt";
    RecConnect c = connection(lower, RecForm::Formatted, RecAccess::Sequential,
                              RecOpenStatus::Old, 0, true);
    // Without this flag the connection would accept A.VMT, being of status Old and the sole match
    // apart from case.
    c.exactName = true;
    EXPECT_EQ(f.connect(1, c), ENOENT) << "A.VMT is not the file A.vmt";
    writeFile(d.path() / "A.vmt", "lower");
    // The same settings now succeed on the same object: the failed attempt before is not held
    // against the path.
    ASSERT_EQ(f.connect(1, c), 0);
    EXPECT_EQ(f.readLine(1).text, "lower");
}

// A path found to name no file is not looked for again in the run: a file put there behind
// the run's back stays unseen, while a new run (new record files) sees it.
TEST(RecordFiles, MissingNamesAreRememberedForTheRun) {
    TempDir d;
    const std::string path = d.str() + "N_STDOPR.PDA";
    RecordFiles f;
    // This first question is what records the miss; the file is then put there by writeFile, which
    // the object knows nothing of.
    EXPECT_FALSE(f.exists(path));
    writeFile(d.path() / "n_stdopr.pda", "put there by another party");
    EXPECT_FALSE(f.exists(path));
    // A new object has no misses recorded, so it searches the folder and finds the lower-case
    // file. The memory belongs to the object and not to the process.
    EXPECT_TRUE(RecordFiles().exists(path));
    // The same file is found when asked for by its own spelling, because the question differs from
    // the one remembered.
    EXPECT_TRUE(f.exists(d.str() + "n_stdopr.pda")) << "only the path found missing is remembered";
}

// A connection that may write a file of the remembered name, in any case, drops the miss; a
// read-only connection does not.
TEST(RecordFiles, AConnectionThatMayWriteDropsARememberedMiss) {
    struct Case {
        RecOpenStatus status;
        bool readOnly;
        const char* connected;  // name the connection gives
        bool seen;              // the file is found afterwards
    };
    // The last two cases differ in nothing but readOnly, so the flag alone decides whether the
    // miss is dropped. In the second and third the connection spells the name in another case than
    // the path asked for.
    const Case cases[] = {
        {RecOpenStatus::New, false, "N_STDLAB.PDA", true},
        {RecOpenStatus::Unknown, false, "n_stdlab.pda", true},
        {RecOpenStatus::Scratch, false, "N_StdLab.Pda", true},
        {RecOpenStatus::Old, false, "N_STDLAB.PDA", true},
        {RecOpenStatus::Old, true, "N_STDLAB.PDA", false},
    };
    for (const Case& c : cases) {
        TempDir d;
        const std::string path = d.str() + "N_STDLAB.PDA";
        RecordFiles f;
        // Needed to plant the miss. Without it the last case would find the file as well and the
        // test would show nothing.
        EXPECT_FALSE(f.exists(path));
        // An existing file for the Old connections; the others make theirs afresh.
        if (c.status == RecOpenStatus::Old) writeFile(d.path() / c.connected, "x");
        ASSERT_EQ(f.connect(1, connection(d.str() + c.connected, RecForm::Formatted,
                                          RecAccess::Sequential, c.status, 0, c.readOnly)),
                  0)
            << c.connected;
        // The unit is still connected at this point; a release would have deleted the file of the
        // Scratch case.
        EXPECT_EQ(f.exists(path), c.seen) << c.connected << " read-only " << c.readOnly;
    }
}

// A file made afresh (New, Scratch) replaces a regular file of its name but never writes
// through a symbolic link planted under it; with noFollow no connection follows a link.
TEST(RecordFiles, FreshFilesAndLinksUnderTheirNames) {
    TempDir d;
    const std::string target = d.str() + "victim.txt";
    writeFile(target, "precious");
    const std::string link = d.str() + "AB12CD61.TMP";
    fs::create_symlink(target, link);
    // This link points to a name that does not exist. An open that creates files and follows links
    // would make that file, which the check for made-through-link would show.
    const std::string dangling = d.str() + "AB12CD63.TMP";
    fs::create_symlink(d.str() + "made-through-link", dangling);

    RecordFiles f;
    for (RecOpenStatus status : {RecOpenStatus::New, RecOpenStatus::Scratch}) {
        SCOPED_TRACE(static_cast<int>(status));
        EXPECT_EQ(f.connect(1, connection(link, RecForm::Unformatted, RecAccess::Sequential,
                                          status)),
                  ELOOP);
        EXPECT_EQ(f.connect(1, connection(dangling, RecForm::Unformatted,
                                          RecAccess::Sequential, status)),
                  ELOOP);
    }
    for (RecOpenStatus status : {RecOpenStatus::Unknown, RecOpenStatus::Old}) {
        SCOPED_TRACE(static_cast<int>(status));
        RecConnect c = connection(link, RecForm::Unformatted, RecAccess::Sequential, status);
        // Unknown and Old are not among the statuses that make a file afresh, so the flag is what
        // asks for the refusal here.
        c.noFollow = true;
        EXPECT_EQ(f.connect(1, c), ELOOP);
        c.path = dangling;
        // For the dangling link the test asks for a failure but not for a particular code, unlike
        // the link with an existing target above.
        EXPECT_NE(f.connect(1, c), 0);
    }
    EXPECT_FALSE(f.connected(1));
    EXPECT_EQ(readFile(target), "precious") << "the link's target is untouched";
    EXPECT_TRUE(fs::is_symlink(link)) << "and the link itself stays";
    EXPECT_FALSE(fs::exists(d.str() + "made-through-link"));

    // A hard link planted under the name (a second name of a file that may lie anywhere) is
    // refused as well, as every connection that writes refuses it: neither unlinked nor
    // written through.
    const std::string outside = d.str() + "outside.txt", hard = d.str() + "AB12CD55.TMP";
    writeFile(outside, "outside");
    fs::create_hard_link(outside, hard);
    for (RecOpenStatus status :
         {RecOpenStatus::New, RecOpenStatus::Scratch, RecOpenStatus::Unknown, RecOpenStatus::Old}) {
        SCOPED_TRACE(static_cast<int>(status));
        // noFollow is not set here, since a hard link is no link to follow but an equal name of
        // the file. What gives it away is the number of names the file has.
        EXPECT_EQ(f.connect(1, connection(hard, RecForm::Unformatted, RecAccess::Sequential, status)),
                  recstat::MoreLinks);
        EXPECT_FALSE(f.connected(1));
    }
    // A count of 2 shows that neither name was removed, so the refusal came before any unlinking.
    EXPECT_EQ(fs::hard_link_count(outside), 2u) << "the planted name stays";
    EXPECT_EQ(readFile(outside), "outside");

    // A regular file of the name is replaced by a new, empty one.
    const std::string plain = d.str() + "AB12CD69.TMP";
    writeFile(plain, "old run");
    // Status New does not fail because the file exists. Had the old content been kept, "old run"
    // would show up in the comparison at the end.
    ASSERT_EQ(f.connect(2, connection(plain, RecForm::Unformatted, RecAccess::Sequential,
                                      RecOpenStatus::New)),
              0);
    EXPECT_EQ(f.inquire(2)->status, RecOpenStatus::New);
    ASSERT_EQ(f.writeRecord(2, bytes("new")), 0);
    f.release(2);
    EXPECT_EQ(readFile(plain), framed("new"));
}

TEST(RecordFiles, ALineTooLongToReadWholeIsAnError) {
    TempDir d;
    // 1 << 20 is 1048576 bytes. The file has one line of exactly that length and one a single byte
    // longer, so both sides of the limit are tried.
    const std::size_t limit = std::size_t{1} << 20;
    writeFile(d.path() / "LONG.TXT",
              "short\n" + std::string(limit, 'x') + "\n" + std::string(limit + 1, 'y') +
                  "\r\nafter\n");
    RecordFiles f;
    ASSERT_EQ(f.connect(1, connection(d.str() + "LONG.TXT", RecForm::Formatted,
                                      RecAccess::Sequential, RecOpenStatus::Old, 0, true)),
              0);
    EXPECT_EQ(f.readLine(1).text, "short");
    const LineRead full = f.readLine(1);
    EXPECT_EQ(full.status, 0) << "a line of exactly 1 MiB is whole";
    EXPECT_EQ(full.text.size(), limit);
    // The whole line is consumed although just its first part is returned: the last 'y' and the CR
    // LF behind it are passed over, so the unit stands at "after".
    const LineRead cut = f.readLine(1);
    EXPECT_EQ(cut.status, recstat::TooLong);
    EXPECT_EQ(cut.text, std::string(limit, 'y')) << "its first part";
    EXPECT_EQ(f.readLine(1).text, "after") << "the next read takes the line after";
}

// A device that never ends a line: one read takes at most kMaxLineRead bytes, reports the
// line too long with its first 1 MiB, and the unit then reads as at its end.
TEST(RecordFiles, ALineWithoutEndStopsAtTheReadCap) {
    RecordFiles f;
    // Connecting a device works here because ownFolderOnly is not set; with it, a link to the same
    // device is refused as NotRegular.
    ASSERT_EQ(f.connect(1, connection("/dev/zero", RecForm::Formatted, RecAccess::Sequential,
                                      RecOpenStatus::Old, 0, true)),
              0);
    const LineRead first = f.readLine(1);
    EXPECT_EQ(first.status, recstat::TooLong);
    // Zero bytes count as ordinary characters of a line. They neither end it nor are dropped, so
    // the text has its full length.
    EXPECT_EQ(first.text, std::string(std::size_t{1} << 20, '\0'));
    EXPECT_EQ(f.readLine(1).status, recstat::EndOfFile);
    EXPECT_EQ(f.readLine(1).status, recstat::EndOfFile);
}

// A unit may hand out a number of lines: a file of exactly that many reads to its end, a
// longer one gives RoomFull for the line past the room (and for every read after it).
TEST(RecordFiles, ALineRoomStopsTheReading) {
    TempDir d;
    writeFile(d.path() / "THREE.TXT", "a\nb\nc\n");
    writeFile(d.path() / "FOUR.TXT", "a\nb\nc\nd\n");
    RecordFiles f;
    for (const char* name : {"THREE.TXT", "FOUR.TXT"}) {
        SCOPED_TRACE(name);
        const std::string path = d.str() + name;
        RecConnect c = connection(path, RecForm::Formatted, RecAccess::Sequential,
                                  RecOpenStatus::Old, 0, true);
        c.maxLines = 3;
        ASSERT_EQ(f.connect(1, c), 0);
        for (const char* line : {"a", "b", "c"}) EXPECT_EQ(f.readLine(1).text, line);
        // The name is turned into a std::string because == on two char pointers would compare
        // addresses and not the text.
        const int past = std::string(name) == "FOUR.TXT" ? recstat::RoomFull : recstat::EndOfFile;
        // Both files hand out three lines; the next read tells them apart. With THREE.TXT nothing
        // is left, so it is a plain end; with FOUR.TXT the line "d" is still there and is not
        // returned.
        EXPECT_EQ(f.readLine(1).status, past);
        EXPECT_EQ(f.readLine(1).status, past);
        ASSERT_EQ(f.rewind(1), 0);
        EXPECT_EQ(f.readLine(1).text, "a") << "rewound, the room is whole again";
    }
}

// A file named from input is connected only as a regular file of its own folder (or a
// folder below it), links followed.
TEST(RecordFiles, OwnFolderOnlyTakesARegularFileOfTheFolder) {
    TempDir d;
    fs::create_directories(d.path() / "job" / "sub");
    fs::create_directories(d.path() / "outside");
    writeFile(d.path() / "job" / "PLAIN.VMI", "x\n");
    writeFile(d.path() / "job" / "sub" / "DEEP.VMI", "x\n");
    writeFile(d.path() / "outside" / "S.VMI", "SSTP=777\n");
    // A relative link target counts from the folder the link lies in, so this one is
    // job/PLAIN.VMI, while "../outside/S.VMI" below leads out of the job folder.
    fs::create_symlink("PLAIN.VMI", d.path() / "job" / "SAME.VMI");
    fs::create_symlink("sub/DEEP.VMI", d.path() / "job" / "DOWN.VMI");
    fs::create_symlink("../outside/S.VMI", d.path() / "job" / "OUT.VMI");
    fs::create_symlink(d.path() / "outside" / "S.VMI", d.path() / "job" / "ABS.VMI");
    fs::create_symlink("/dev/zero", d.path() / "job" / "ZERO.VMI");
    // Opening a pipe to read normally waits for a writer, and none ever comes here, so the kind of
    // file has to be settled without such a wait or the test would hang.
    ASSERT_EQ(::mkfifo((d.path() / "job" / "FIFO.VMI").c_str(), 0600), 0);
    struct Case {
        const char* name;
        int expected;
    };
    // What counts is where the link ends, so SAME and DOWN pass, the latter through a folder
    // below. ZERO leads outside and is no regular file as well; the expected code is NotRegular,
    // so the kind of file takes precedence over its place.
    const Case cases[] = {
        {"PLAIN.VMI", 0},
        {"SAME.VMI", 0},
        {"DOWN.VMI", 0},
        {"OUT.VMI", recstat::OutsideFolder},
        {"ABS.VMI", recstat::OutsideFolder},
        {"ZERO.VMI", recstat::NotRegular},
        {"FIFO.VMI", recstat::NotRegular},
        {"NONE.VMI", ENOENT},
    };
    RecordFiles f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = d.str() + "job/" + c.name;
        // The check is asked for by itself first and then through a connection with ownFolderOnly;
        // both have to give the same code for the same path.
        EXPECT_EQ(ownFolderFile(path), c.expected);
        RecConnect conn = connection(path, RecForm::Formatted, RecAccess::Sequential,
                                     RecOpenStatus::Old, 0, true);
        conn.ownFolderOnly = true;
        EXPECT_EQ(f.connect(1, conn), c.expected);
        EXPECT_EQ(f.connected(1), c.expected == 0);
        f.release(1);
    }
}

TEST(RecordFiles, PathsThatAreNoFiles) {
    TempDir d;
    fs::create_directory(d.path() / "JOB.VMT");
    writeFile(d.path() / "PLAIN", "a file where a folder should be");
    RecordFiles f;
    struct Case {
        std::string path;
        RecOpenStatus status;
        bool readOnly;
        int expected;
        const char* why;
    };
    // A folder under the name gives the same NotAFile whether it is to be read or written. Trouble
    // further up the path keeps the system's code: ENOENT for a folder that is missing, ENOTDIR
    // where PLAIN, a file, stands in the place of a folder.
    const Case cases[] = {
        {d.str() + "JOB.VMT", RecOpenStatus::Old, true, recstat::NotAFile, "a folder, read"},
        {d.str() + "JOB.VMT", RecOpenStatus::Unknown, false, recstat::NotAFile,
         "a folder, written"},
        {d.str() + "NO/SUCH/X.TMP", RecOpenStatus::Unknown, false, ENOENT, "missing folder"},
        {d.str() + "NO/SUCH/X.TMP", RecOpenStatus::Old, false, ENOENT, "missing folder, old"},
        {d.str() + "PLAIN/X.TMP", RecOpenStatus::Unknown, false, ENOTDIR, "a file as folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(f.connect(1, connection(c.path, RecForm::Formatted, RecAccess::Sequential,
                                          c.status, 0, c.readOnly)),
                  c.expected);
        EXPECT_FALSE(f.connected(1));
    }
}

TEST(RecordFiles, ReadOnlyFolderRefusesNewFiles) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    TempDir d;
    // Mode 0555 lets the folder be searched but not changed, so making a file in it fails with
    // EACCES. The mode is set back at the end so that the folder can be cleared away.
    fs::create_directory(d.path() / "ro");
    ::chmod((d.path() / "ro").c_str(), 0555);
    RecordFiles f;
    EXPECT_EQ(
        f.connect(1, connection(d.str() + "ro/X.TMP", RecForm::Formatted, RecAccess::Sequential)),
        EACCES);
    EXPECT_FALSE(f.connected(1));
    ::chmod((d.path() / "ro").c_str(), 0755);
}

TEST(RecordFiles, FileWithoutWritePermissionIsStillRead) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    TempDir d;
    const std::string path = d.str() + "E101.VMT";
    writeFile(path, "line\n");
    ::chmod(path.c_str(), 0444);
    RecordFiles f;
    // The connection does not ask for read-only. The file has mode 0444, so it is opened for
    // reading alone instead of failing, and the unit is marked accordingly.
    ASSERT_EQ(f.connect(54, connection(path, RecForm::Formatted, RecAccess::Sequential,
                                       RecOpenStatus::Old, 80)),
              0);
    EXPECT_TRUE(f.inquire(54)->readOnly);
    EXPECT_EQ(f.readLine(54).text, "line");
    // The refusal is the unit's own ReadOnly status, the same a caller gets from a unit connected
    // read-only on purpose.
    EXPECT_EQ(f.writeLine(54, "x"), recstat::ReadOnly);
    EXPECT_EQ(readFile(path), "line\n");
}

// A read-only unit kept in memory: the file is read once while it stays as it was, and read
// anew when its size or its modification time has changed.
TEST(RecordFiles, KeptFileIsReadAgainOnlyWhenChanged) {
    TempDir d;
    const std::string path = d.str() + "V_VVOC.ENG";
    writeFile(path, "first\nsecond\n");
    RecordFiles f;
    RecConnect c = connection(path, RecForm::Formatted, RecAccess::Sequential,
                              RecOpenStatus::Old, 80, true);
    c.keepInMemory = true;
    // One whole round of connect, read and release. The copy of the file is held by f and not by
    // the unit, so it outlasts the release. The check inside is an EXPECT because the ASSERT
    // macros need a function that returns nothing.
    const auto firstLine = [&] {
        EXPECT_EQ(f.connect(51, c), 0);
        const LineRead r = f.readLine(51);
        f.release(51);
        return r.text;
    };
    // The time is set by hand because two writes in quick succession may get the same time stamp,
    // which would leave the outcome to chance. Access and modification time both get whole
    // seconds.
    const auto setMtime = [&](long seconds) {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    setMtime(1000000000);
    EXPECT_EQ(firstLine(), "first");
    EXPECT_EQ(firstLine(), "first");
    EXPECT_EQ(f.cache().reads(), 1) << "an unchanged file is not read again";

    writeFile(path, "a longer first line\n");  // another size
    // The time goes back to its earlier value, so the size alone, 20 bytes after 13, tells that
    // the file has changed.
    setMtime(1000000000);
    EXPECT_EQ(firstLine(), "a longer first line");
    EXPECT_EQ(f.cache().reads(), 2);

    writeFile(path, "A LONGER FIRST LINE\n");  // the same size, another time
    setMtime(1000000001);
    EXPECT_EQ(firstLine(), "A LONGER FIRST LINE");
    EXPECT_EQ(f.cache().reads(), 3);

    // The same through the whole-file reader.
    EXPECT_EQ(*f.wholeFile(path), "A LONGER FIRST LINE\n");
    EXPECT_EQ(f.cache().reads(), 3);
    writeFile(path, "other\n");
    EXPECT_EQ(*f.wholeFile(path), "other\n");
    EXPECT_EQ(f.cache().reads(), 4);
}

// Read-only units read the file whole when they are connected: records, frames and lines
// read from memory as they read from the file, and what lies past the end is end of file.
TEST(RecordFiles, ReadOnlyUnitsReadFromMemoryAsFromTheFile) {
    TempDir d;
    const std::string direct = d.str() + "D.PDA", seq = d.str() + "S.PDA";
    // Ten bytes at a record length of 4 make two whole records and a rest of 2 bytes.
    writeFile(direct, "AAAABBBBCC");
    writeFile(seq, framed("one") + framed("three"));
    RecordFiles f;
    ASSERT_EQ(f.connect(60, connection(direct, RecForm::Unformatted, RecAccess::Direct,
                                       RecOpenStatus::Old, 4, true)),
              0);
    std::array<std::byte, 4> rec{};
    EXPECT_EQ(f.readDirect(60, 2, rec), 0);
    EXPECT_EQ(text(rec), "BBBB");
    // The two bytes that exist are not handed out padded with zeros: a record that is not whole
    // counts as past the end, just like record 4, which would start at byte 12.
    EXPECT_EQ(f.readDirect(60, 3, rec), recstat::EndOfFile) << "a record cut by the end";
    EXPECT_EQ(f.readDirect(60, 4, rec), recstat::EndOfFile);
    ASSERT_EQ(f.connect(61, connection(seq, RecForm::Unformatted, RecAccess::Sequential,
                                       RecOpenStatus::Old, 0, true)),
              0);
    std::vector<std::byte> whole;
    EXPECT_EQ(f.readRecord(61, whole).status, 0);
    EXPECT_EQ(text(whole), "one");
    EXPECT_EQ(f.readRecord(61, whole).status, 0);
    EXPECT_EQ(text(whole), "three");
    EXPECT_EQ(f.readRecord(61, whole).status, recstat::EndOfFile);
}

// A direct record written is in the file when the write returns, and a later read, through
// the same unit or a kept read-only one, sees it.
TEST(RecordFiles, DirectWriteIsOnDiskBeforeTheNextRead) {
    TempDir d;
    const std::string path = d.str() + "AB12CD53.TMP";
    RecordFiles f;
    RecConnect kept = connection(path, RecForm::Unformatted, RecAccess::Direct,
                                 RecOpenStatus::Old, 4, true);
    kept.keepInMemory = true;
    // The writing unit has to be connected first: it creates the file, which the kept connection
    // with status Old needs to find.
    ASSERT_EQ(f.connect(53, connection(path, RecForm::Unformatted, RecAccess::Direct,
                                       RecOpenStatus::Unknown, 4)),
              0);
    ASSERT_EQ(f.writeDirect(53, 1, bytes("abcd")), 0);
    // Connecting and releasing the kept unit brings "abcd" into memory, the copy that would be out
    // of date after the next write.
    ASSERT_EQ(f.connect(54, kept), 0);
    f.release(54);
    // Both the size and, if the writes are close together, the modification time may be the same
    // as before. The check of size and time could then miss the change, so the write itself has to
    // drop the held copy.
    ASSERT_EQ(f.writeDirect(53, 1, bytes("wxyz")), 0);  // the same size
    EXPECT_EQ(readFile(path), "wxyz");
    std::array<std::byte, 4> rec{};
    EXPECT_EQ(f.readDirect(53, 1, rec), 0);
    EXPECT_EQ(text(rec), "wxyz");
    ASSERT_EQ(f.connect(54, kept), 0);
    EXPECT_EQ(f.readDirect(54, 1, rec), 0);
    EXPECT_EQ(text(rec), "wxyz") << "a write drops what was held of the file";
}

}  // namespace recfile_test
}  // namespace
}  // namespace kalvo
