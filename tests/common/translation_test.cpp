/*
 * Tests the lookup of words in the translation table file datas/对应关系.ini, the change check of
 * CTranslationTableFile, and the ASCII-only case helpers. Each TranslateWordTest works in its own
 * TempProgramDir and has the TranslateEnabled flag on while it runs. The table tests show when
 * TranslateWord reads the file again: after a save, after a rewrite that keeps size and time once
 * its clock tick has passed, and with a new TranslationTableScope. Inside one scope, TranslateWord
 * keeps the table it began with. CInjectedFault blocks reads, which shows whether an answer came
 * from the file or from memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "support/seams.h"

#include "common/data_folder.h"
#include "common/text_helpers.h"
#include "common/translation.h"
#include "common/translation_table.h"
#include "support/temp_program_dir.h"
#include "support/wait.h"

using namespace rg_qelvane_app;

class TranslateWordTest : public ::testing::Test {
protected:
    TempProgramDir dir;
    void SetUp() override { TranslateEnabled = true; }
    // The flag is a global, so it is switched back off here so that it does not stay on for the
    // tests after this one.
    void TearDown() override { TranslateEnabled = false; }
    // The caller passes raw bytes, which are written as given after a CRLF section header, so each
    // table line must end with its own line break.
    void WriteTable(const std::string& ansiLines) {
        dir.WriteBytes("datas/对应关系.ini", "[translation]\r\n" + ansiLines);
    }
};

TEST_F(TranslateWordTest, FlagOffGivesEveryWordBack) {
    WriteTable("Name=\xC3\xFB\xB3\xC6\r\n");
    // The table holds Name, so the only reason the word comes back unchanged is the flag.
    TranslateEnabled = false;
    EXPECT_EQ(TranslateWord(u"Name"), u"Name");
}

TEST_F(TranslateWordTest, KeysMatchWithoutCaseAndTheFirstWins) {
    // The second name line repeats the first key in other case and loses to it, Empty has an empty
    // value, and the line a=b=c is split only at its first '='.
    WriteTable("Name=\xC3\xFB\xB3\xC6\r\nname=other\r\nEmpty=\r\na=b=c\r\n");
    EXPECT_EQ(TranslateWord(u"Name"), u"名称");
    EXPECT_EQ(TranslateWord(u"NAME"), u"名称");
    // A key must match the whole word, so a longer word that begins with a key is not translated.
    EXPECT_EQ(TranslateWord(u"Names"), u"Names");
    EXPECT_EQ(TranslateWord(u"Empty"), u"Empty");
    EXPECT_EQ(TranslateWord(u"a"), u"b=c");
    EXPECT_EQ(TranslateWord(u""), u"");
}

TEST_F(TranslateWordTest, LfOnlyTablesStillReadEveryEntryAndAMissingTableGivesTheWord) {
    // No table file exists yet, so the word itself comes back. The file is written only after this
    // lookup.
    EXPECT_EQ(TranslateWord(u"x"), u"x");
    dir.WriteBytes("datas/对应关系.ini", "[translation]\nx=1\ny=2\n");
    EXPECT_EQ(TranslateWord(u"y"), u"2");
}

TEST_F(TranslateWordTest, ASavedTableIsSeenByTheNextWord) {
    WriteTable("k=1\r\n");
    EXPECT_EQ(TranslateWord(u"k"), u"1");
    // The new table goes through SaveTextFile, not WriteTable, and the very next lookup must
    // already see k=2.
    ASSERT_TRUE(rg_qelvane_base::CWString::SaveTextFile(u"[translation]\r\nk=2\r\n", TranslationTableFile()));
    EXPECT_EQ(TranslateWord(u"k"), u"2");
}

TEST_F(TranslateWordTest, AFileTimeFarFromNowStillLeavesTheLookupAHashProbe) {
    using namespace std::chrono_literals;
    using rg_qelvane_base::CInjectedFault;
    using rg_qelvane_base::CQelFault;
    namespace fs = std::filesystem;
    WriteTable("Name=\xC3\xFB\xB3\xC6\r\n");
    // Moves the file's time an hour past now, so that a check that treats a recent time as a
    // reason to read again would read on every lookup.
    fs::last_write_time(dir / "datas/对应关系.ini", fs::file_time_type::clock::now() + 1h);
    EXPECT_EQ(TranslateWord(u"Name"), u"名称");
    {
        CInjectedFault unreadable(CQelFault::Read);
        // Reads fail here, so this answer can only come from the table held in memory.
        EXPECT_EQ(TranslateWord(u"NAME"), u"名称") << "the file was not read again";
        ASSERT_TRUE(rg_qelvane_base::CWString::SaveTextFile(u"[translation]\r\nName=新\r\n", TranslationTableFile()));
        // The save changes the file, so the table is read again, the read fails, and the word
        // comes back untranslated.
        EXPECT_EQ(TranslateWord(u"Name"), u"Name") << "a new file is read, and this one cannot be";
    }
    EXPECT_EQ(TranslateWord(u"Name"), u"新");
}

TEST_F(TranslateWordTest, ARewriteThatKeepsSizeAndTimeIsSeenOnceItsClockTickIsOver) {
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;
    const fs::path table = dir / "datas/对应关系.ini";
    // Only a read within the clock tick of the write can miss such a rewrite;
    // a busy machine may come to read later than that, and then writes again.
    fs::file_time_type written;
    // WaitFor repeats the attempt until a lookup ends within 40ms of the write. Each attempt
    // writes the table again and records its time.
    ASSERT_TRUE(WaitFor("a read within the clock tick of its write", [&] {
        WriteTable("k=1\r\n");
        written = fs::last_write_time(table);
        EXPECT_EQ(TranslateWord(u"k"), u"1");
        return fs::file_time_type::clock::now() - written < 40ms;
    }));
    WriteTable("k=2\r\n");
    // k=2 has the same size as k=1, and the old time is put back, so size and time alone cannot
    // show this rewrite.
    fs::last_write_time(table, written);
    EXPECT_TRUE(WaitFor("the rewrite to be seen", [] { return TranslateWord(u"k") == u"2"; }));
}

TEST_F(TranslateWordTest, AClickLooksAtTheTableOnceAndTheNextClickSeesAChange) {
    WriteTable("k=1\r\n");
    {
        // The table read when the outer scope begins is used for every lookup inside it, even
        // after the file changes.
        TranslationTableScope click;
        EXPECT_EQ(TranslateWord(u"k"), u"1");
        WriteTable("k=22\r\n");
        EXPECT_EQ(TranslateWord(u"k"), u"1") << "a click works with the table as it began";
        {
            // A nested scope reads the file again for itself, and when it ends the outer scope's
            // table is used again.
            TranslationTableScope nested;
            EXPECT_EQ(TranslateWord(u"k"), u"22");
        }
        EXPECT_EQ(TranslateWord(u"k"), u"1");
    }
    TranslationTableScope nextClick;
    EXPECT_EQ(TranslateWord(u"k"), u"22");
}

// What the table file's reader tells the window's save: whether the file is
// still what it read or last wrote, compared byte for byte.
TEST(TranslationTableFile, TellsWhetherTheFileChangedSinceItWasReadOrWritten) {
    using rg_qelvane_base::CInjectedFault;
    using rg_qelvane_base::CQelFault;
    using File = std::optional<std::string>;  // none: missing
    // read is the file when Read is called, and now is the file when ChangedOnDisk is called.
    // Either one can be missing.
    struct Case {
        const char* change;
        File read, now;
        bool changed;
    };
    const std::string table = "[translation]\r\na=1\r\n";
    const Case cases[] = {
        {"none", table, table, false},
        {"a line appended", table, table + "b=2\r\n", true},
        {"a byte changed", table, "[translation]\r\na=2\r\n", true},
        {"removed", table, std::nullopt, true},
        {"missing, still missing", std::nullopt, std::nullopt, false},
        {"missing, created empty", std::nullopt, "", true},
    };
    TempProgramDir dir;
    const CWString path = TranslationTableFile();
    auto put = [&dir](const File& file) {
        if (file) dir.WriteBytes("datas/对应关系.ini", *file);
        else std::filesystem::remove(dir / "datas/对应关系.ini");
    };
    for (const Case& c : cases) {
        put(c.read);
        CTranslationTableFile file;
        // Read succeeds even when the file is missing, so a missing file is a state that is
        // compared like any content.
        ASSERT_TRUE(file.Read(path)) << c.change;
        put(c.now);
        EXPECT_EQ(file.ChangedOnDisk(path), c.changed) << c.change;
        {
            CInjectedFault unreadable(CQelFault::Read);
            // A failed read counts as changed in every case.
            EXPECT_TRUE(file.ChangedOnDisk(path)) << c.change << ": what cannot be read may hold anything";
        }
        // After Write the comparison is made against the bytes written, not against what Read saw.
        ASSERT_TRUE(file.Write(path, {{std::nullopt, u"x", u"9"}})) << c.change;
        EXPECT_FALSE(file.ChangedOnDisk(path)) << c.change << ": what it wrote";
        put(c.read);
        EXPECT_TRUE(file.ChangedOnDisk(path)) << c.change << ": no longer what it wrote";
    }
    CInjectedFault unreadable(CQelFault::Read);
    CTranslationTableFile neverWritten;
    ASSERT_FALSE(neverWritten.Read(path));
    // Read failed, so there is nothing to compare against and the answer is false.
    EXPECT_FALSE(neverWritten.ChangedOnDisk(path)) << "a file it could not read is never written";
}

TEST(TextHelpers, CaseChangesTouchOnlyAsciiLetters) {
    EXPECT_EQ(LowerFirstLetter(u"URL"), u"uRL");
    // Only ASCII letters change case, so an accented capital and a full-width letter come back
    // unchanged.
    EXPECT_EQ(LowerFirstLetter(u"É"), u"É");
    EXPECT_EQ(LowerFirstLetter(u""), u"");
    EXPECT_EQ(UpperFirstLetter(u"user_name"), u"User_name");
    EXPECT_EQ(UpperFirstLetter(u"ａb"), u"ａb");
}

TEST(TextHelpers, IsLowerInitialJudgesTheNameWithoutStars) {
    struct Case {
        const char16_t* name;
        bool lower;
    };
    // Leading stars are skipped. The result is false only for an empty name or when the first
    // character after the stars is a capital letter, so a name made only of stars counts as lower.
    for (Case c : {Case{u"", false},
                   {u"*", true},
                   {u"node", true},
                   {u"_node", true},
                   {u"[]Node", true},
                   {u"9x", true},
                   {u"Node", false},
                   {u"*Node", false},
                   {u"**node", true}})
        EXPECT_EQ(IsLowerInitial(c.name), c.lower);
}
