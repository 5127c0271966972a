/*
 * Tests the platform file helpers against a temporary program folder. GetProgramDir gives that
 * folder with a trailing backslash, and Path appends backslash-separated relative names to it,
 * which the helpers accept. The tests cover ANSI and UTF-8 conversion, and whole-file writes that
 * leave no temporary behind and keep links and permissions. They also cover moves and deletes that
 * refuse rather than overwrite or follow links. TryReadFileBytes and TryLoadWholeTextFile answer
 * an empty result for a missing file and std::nullopt for one that exists but cannot be read. A
 * CInjectedFault makes one kind of operation fail for as long as the object lives.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/encoding.h"
#include "platform/files.h"
#include "support/seams.h"
#include "support/temp_program_dir.h"

using namespace rg_qelvane_base;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    TempProgramDir dir;
    // Plain concatenation, which relies on GetProgramDir ending in a backslash, as the first test
    // checks.
    CWString Path(const char16_t* relative) { return GetProgramDir() + relative; }
};

TEST_F(FilesTest, ProgramDirEndsWithBackslash) {
    CWString folder = GetProgramDir();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), u'\\');
    EXPECT_EQ(ToNativePath(folder), dir.Folder());
}

TEST_F(FilesTest, SaveTextFileWritesAnsiAndReplacesTheFileWhole) {
    // The old file is longer than the new text, so an exact byte match afterwards shows the file
    // was replaced whole, not overwritten in place.
    dir.WriteBytes("t.ini", std::string(100, 'z'));
    ASSERT_TRUE(CWString::SaveTextFile(u"[translation]\r\nName=名称\r\n", Path(u"t.ini")));
    EXPECT_EQ(dir.ReadBytes("t.ini"), "[translation]\r\nName=\xC3\xFB\xB3\xC6\r\n");
    // Reading the file back as Ansi with AtLastByte must return the same text that was saved.
    EXPECT_EQ(TryLoadWholeTextFile(Path(u"t.ini"), LineEncoding::Ansi, TextFileEnd::AtLastByte),
              CWString(u"[translation]\r\nName=名称\r\n"));
}

TEST_F(FilesTest, AnsiHoldsEveryCharacter) {
    // é, a character outside the basic plane and a CJK character must all come back unchanged from
    // the round trip through the ANSI helpers.
    const std::u16string rare = u"é😀\u4E00";
    EXPECT_EQ(AnsiToUtf16(Utf16ToAnsi(rare)), rare);
}

TEST_F(FilesTest, Utf8BytesWithAndWithoutNul) {
    // The bool asks for a closing zero byte: with true, even empty text yields exactly one zero
    // byte.
    EXPECT_EQ(TextToUtf8Bytes(u"a名", false).Bytes(), "a\xE5\x90\x8D");
    EXPECT_EQ(TextToUtf8Bytes(u"", true).Bytes(), std::string(1, '\0'));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileAndReportsFailure) {
    dir.WriteBytes("keep.dat", "old");
    // An empty path and a path through missing folders both fail without touching other files.
    EXPECT_FALSE(CQelMem("new").WriteFile(u""));
    EXPECT_FALSE(CQelMem("new").WriteFile(Path(u"no\\such\\folder\\x.dat")));
    EXPECT_EQ(dir.ReadBytes("keep.dat"), "old");
    EXPECT_TRUE(CQelMem("new").WriteFile(Path(u"keep.dat")));
    EXPECT_EQ(dir.ReadBytes("keep.dat"), "new");

    // A folder at the target path makes the write fail; the folder is still there afterwards, and
    // the program folder holds exactly keep.dat and folder.dat, so no temporary file was left.
    fs::create_directories(dir / "folder.dat");
    EXPECT_FALSE(CQelMem("x").WriteFile(Path(u"folder.dat")));
    EXPECT_TRUE(fs::is_directory(dir / "folder.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Folder()), fs::directory_iterator()), 2) << "no temporary left";
}

TEST_F(FilesTest, FoldersAreCreatedWithParentsAndBackslashPaths) {
    // An empty path fails; a path with or without a trailing backslash creates every missing
    // parent, and repeating the call on an existing folder still succeeds.
    EXPECT_FALSE(CreateDirectoryChain(u""));
    EXPECT_TRUE(CreateDirectoryChain(Path(u"datas\\规则组\\a\\")));
    EXPECT_TRUE(CreateDirectoryChain(Path(u"datas\\规则组\\a")));
    EXPECT_TRUE(fs::is_directory(dir / "datas/规则组/a"));
    EXPECT_TRUE(PathExists(Path(u"datas\\规则组\\a\\")));
    EXPECT_FALSE(PathExists(Path(u"datas\\nothing")));
}

TEST_F(FilesTest, MoveFailsWhenTheTargetExistsOrTheSourceIsMissing) {
    dir.WriteBytes("a.txt", "a");
    dir.WriteBytes("b.txt", "b");
    // MovePath never overwrites: with b.txt present the move fails and b.txt keeps its content.
    EXPECT_FALSE(MovePath(Path(u"a.txt"), Path(u"b.txt")));
    EXPECT_EQ(dir.ReadBytes("b.txt"), "b");
    EXPECT_FALSE(MovePath(Path(u"none.txt"), Path(u"c.txt")));
    EXPECT_TRUE(MovePath(Path(u"a.txt"), Path(u"c.txt")));
    EXPECT_EQ(dir.ReadBytes("c.txt"), "a");
}

TEST_F(FilesTest, DeleteTreeRemovesContentsButNeverFollowsLinks) {
    dir.WriteBytes("outside/precious.txt", "keep");
    dir.WriteBytes("group/sub/file.txt", "x");
    // group/link points at outside; deleting group must remove the link itself and not the file it
    // leads to, and a second delete of group fails because it is gone.
    fs::create_directory_symlink(dir / "outside", dir / "group/link");
    EXPECT_TRUE(DeleteDirectoryTree(Path(u"group")));
    EXPECT_FALSE(fs::exists(dir / "group"));
    EXPECT_EQ(dir.ReadBytes("outside/precious.txt"), "keep");
    EXPECT_FALSE(DeleteDirectoryTree(Path(u"group")));

    fs::create_directory_symlink(dir / "outside", dir / "linked");
    // A path that is itself a link to a folder, even with a trailing backslash, removes only the
    // link.
    EXPECT_TRUE(DeleteDirectoryTree(Path(u"linked\\")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "linked")));
    EXPECT_EQ(dir.ReadBytes("outside/precious.txt"), "keep");
}

TEST_F(FilesTest, DeleteFileOnlyTakesFiles) {
    dir.WriteBytes("f.txt", "x");
    fs::create_directories(dir / "folder");
    EXPECT_TRUE(DeleteFilePath(Path(u"f.txt")));
    // Deleting a file that is already gone fails, and a folder is refused.
    EXPECT_FALSE(DeleteFilePath(Path(u"f.txt")));
    EXPECT_FALSE(DeleteFilePath(Path(u"folder")));
}

TEST_F(FilesTest, SavesWriteThroughALinkAndKeepTheFilesPermissions) {
    dir.WriteBytes("real/table.ini", "old");
    // Permissions set to a less common mix, so that the check after the save shows they survived
    // it.
    fs::permissions(dir / "real/table.ini", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real/table.ini", dir / "link.ini");
    // Writing through link.ini must change the target in real and leave link.ini a link; real then
    // holds one entry, so no temporary is left there.
    ASSERT_TRUE(WriteFileBytes(Path(u"link.ini"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(dir.ReadBytes("real/table.ini"), "new");
    EXPECT_EQ(fs::status(dir / "real/table.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1) << "no temporary left";

    fs::create_symlink("real/new.ini", dir / "dangling.ini");
    // A link whose target does not exist yet: the write creates real/new.ini.
    ASSERT_TRUE(WriteFileBytes(Path(u"dangling.ini"), "x"));
    EXPECT_EQ(dir.ReadBytes("real/new.ini"), "x") << "a dangling link gets its file";
}

TEST_F(FilesTest, AnUnreadableFileIsToldFromAMissingOne) {
    // A missing file gives an empty string, not nullopt; nullopt is kept for a path that exists
    // but cannot be read, such as a folder.
    EXPECT_EQ(TryReadFileBytes(Path(u"missing.txt")), std::string());
    EXPECT_EQ(TryLoadWholeTextFile(Path(u"no\\such\\missing.txt"), LineEncoding::Utf8, TextFileEnd::AtLastByte),
              CWString());
    fs::create_directories(dir / "folder.txt");
    EXPECT_EQ(TryReadFileBytes(Path(u"folder.txt")), std::nullopt);
    EXPECT_EQ(TryLoadWholeTextFile(Path(u"folder.txt"), LineEncoding::Utf8, TextFileEnd::AtLastByte), std::nullopt);
}

// A byte-order mark wins over the encoding asked for; a text that a box would
// show cut or changed reads as no text at all.
TEST_F(FilesTest, AWholeTextFileReadsOnlyWhatABoxCanShowAndSaveBack) {
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        LineEncoding unmarked;
        TextFileEnd end;
        std::optional<std::u16string> expected;
    };
    const std::string utf8 = "\xE5\x90\x8D\xE7\xA7\xB0";  // 名称
    const std::string gbk = "\xC3\xFB\xB3\xC6";           // 名称
    constexpr LineEncoding kUtf8 = LineEncoding::Utf8;
    // With ClosingZero at most one zero may end the text, and it is dropped: abc followed by a
    // zero, and abc alone, both give abc, while a zero inside or two at the end give nullopt; with
    // AtLastByte any zero gives nullopt. In a marked UTF-16 file the closing zero is one two-byte
    // unit, so a followed by a whole zero unit gives a, but a single trailing byte gives nullopt.
    // Bytes that are not valid in the asked encoding give nullopt.
    const Case cases[] = {
        {"", kUtf8, TextFileEnd::AtLastByte, u""},
        {"\xFF\xFE"
         "a\0b\0"s,
         LineEncoding::Ansi, TextFileEnd::AtLastByte, u"ab"},
        {"\xEF\xBB\xBF" + utf8, LineEncoding::Ansi, TextFileEnd::AtLastByte, u"名称"},
        {utf8, kUtf8, TextFileEnd::AtLastByte, u"名称"},
        {gbk, LineEncoding::Ansi, TextFileEnd::AtLastByte, u"名称"},
        {"x\0y\0"s, LineEncoding::Utf16Le, TextFileEnd::AtLastByte, u"xy"},
        {gbk, kUtf8, TextFileEnd::AtLastByte, std::nullopt},
        {"abc\0"s, kUtf8, TextFileEnd::AtLastByte, std::nullopt},
        {"ab\0cd"s, kUtf8, TextFileEnd::ClosingZero, std::nullopt},
        {"abc\0"s, kUtf8, TextFileEnd::ClosingZero, u"abc"},
        {"abc", kUtf8, TextFileEnd::ClosingZero, u"abc"},
        {"abc\0\0"s, kUtf8, TextFileEnd::ClosingZero, std::nullopt},
        {"\xFF\xFE"
         "a\0\0\0"s,
         kUtf8, TextFileEnd::ClosingZero, u"a"},
        {"\xFF\xFE"
         "a\0\0"s,
         kUtf8, TextFileEnd::ClosingZero, std::nullopt},
    };
    for (const Case& c : cases) {
        // Every case rewrites the same f.txt, so no case depends on an earlier one.
        dir.WriteBytes("f.txt", c.bytes);
        std::optional<CWString> text = TryLoadWholeTextFile(Path(u"f.txt"), c.unmarked, c.end);
        EXPECT_EQ(text, c.expected) << testing::PrintToString(c.bytes) << static_cast<int>(c.end);
    }
}

TEST_F(FilesTest, InjectedFaultsRefuseTheirOperationAndChangeNothing) {
    dir.WriteBytes("a/f.txt", "a");
    {
        // Each fault object covers only the calls inside its braces: here MovePath fails even
        // though a exists and b is free.
        CInjectedFault fault(CQelFault::Move);
        EXPECT_FALSE(MovePath(Path(u"a"), Path(u"b")));
    }
    {
        CInjectedFault fault(CQelFault::CreateFolder);
        EXPECT_FALSE(CreateDirectoryChain(Path(u"c")));
    }
    {
        CInjectedFault fault(CQelFault::Delete);
        EXPECT_FALSE(DeleteDirectoryTree(Path(u"a")));
        EXPECT_FALSE(DeleteFilePath(Path(u"a\\f.txt")));
    }
    {
        CInjectedFault fault(CQelFault::Read);
        EXPECT_EQ(TryReadFileBytes(Path(u"a\\f.txt")), std::nullopt);
        EXPECT_EQ(TryLoadWholeTextFile(Path(u"a\\f.txt"), LineEncoding::Utf8, TextFileEnd::AtLastByte), std::nullopt);
    }
    // With every fault scope closed, nothing was moved, created or deleted, and a plain read
    // succeeds again.
    EXPECT_FALSE(fs::exists(dir / "b"));
    EXPECT_FALSE(fs::exists(dir / "c"));
    EXPECT_EQ(dir.ReadBytes("a/f.txt"), "a");
    EXPECT_EQ(ReadFileBytes(Path(u"a\\f.txt")), "a") << "a fault lasts as long as its object";
}
