/*
 * Tests the translation table window and its batch insert dialog against datas/对应关系.ini in a
 * temporary program folder, run headlessly. The grid rows are the entries of the [translation]
 * section as the lookup reads them. A save rewrites only the lines of changed rows, keeps every
 * other line byte for byte, and puts rows the lookup would misread under a repeated header at the
 * end. It also asks before writing over a file that changed since it was read, and refuses to
 * write after a failed read. `TranslateWord` checks that the lookup sees what was saved, and the
 * fixture turns its global switch off after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "app/batch_insert_window.h"
#include "app/translation_window.h"
#include "common/translation.h"
#include "platform/encoding.h"
#include "platform/ui/dialogs.h"
#include "support/headless_driver.h"
#include "support/seams.h"
#include "support/temp_program_dir.h"

using namespace rg_qelvane_app;
using namespace rg_qelvane_base;
using namespace rg_qelvane_base::headless;

namespace {

using Row = std::pair<CWString, CWString>;
using Rows = std::vector<Row>;

// GB18030 bytes of the Chinese texts the tests write and expect.
const std::string kMingCheng = "\xC3\xFB\xB3\xC6";                                 // 名称
const std::string kQingShuRuNeiRong = "\xC7\xEB\xCA\xE4\xC8\xEB\xC4\xDA\xC8\xDD";  // 请输入内容
const std::string kJia = "\xBC\xD7";                                               // 甲
const std::string kYi = "\xD2\xD2";                                                // 乙

// Relative to the temporary program folder; `OpenWith` writes it there before the window opens.
const char* const kTable = "datas/对应关系.ini";
// Headers the window adds itself are written in this CR LF form, even in files whose other lines
// end in LF alone.
const std::string kHeader = "[translation]\r\n";

// The table the testers saw change: GB18030, CR LF, a value beginning with "=",
// a quoted value, a lone CR between two entries, a key repeated in other case
// and an entry of another section.
const std::string kTestersTable = Utf16ToAnsi(
    u"[translation]\r\nalpha=一\r\nbeta==二\r\ngamma='三'\r\ndelta=四\rhidden=藏\r\nALPHA=壹\r\n[other]\r\nepsilon=五\r\n");

}  // namespace

class TranslationWindowTest : public ::testing::Test {
protected:
    // Each test gets a new folder, and `window` is reused across Close and Open within a test.
    TempProgramDir dir;
    rg_win_FanYiGuanLi window;

    void SetUp() override {
        UseHeadlessBackend();
        // Only the datas folder is made, so a test that calls `Open` without `OpenWith` starts
        // with no table at all.
        std::filesystem::create_directories(dir / "datas");
    }
    // The switch is global and some tests turn it on, so it is reset to keep later tests
    // independent of it.
    void TearDown() override { TranslateEnabled = false; }

    void Open() { ASSERT_TRUE(window.CreateFormWindow()); }
    // Closing drops the grid's state and opening reads the file again; tests use this to see
    // exactly what a save left on disk.
    void Reopen() {
        Close(window);
        Open();
    }
    void OpenWith(const std::string& tableBytes) {
        dir.WriteBytes(kTable, tableBytes);
        Open();
    }
    Rows GridRows() {
        Rows rows;
        for (int row = 0; row < window.m_grid.GetRowCount(); ++row)
            rows.emplace_back(window.m_grid.GetCellText(row, 0), window.m_grid.GetCellText(row, 1));
        return rows;
    }
    std::string TableBytes() { return dir.ReadBytes(kTable); }
    void Save() {
        // Cleared first, so the boxes counted afterwards are only those the save showed.
        ClearShownBoxes();
        ASSERT_TRUE(Click(window.m_save));
    }
    // Pastes the two columns into the batch insert window, presses its "保存", then closes it as its close box would.
    void BatchInsert(const CWString& english, const CWString& chinese) {
        // Registered before the click that opens the dialog, so it runs while the dialog is modal.
        OnModalForm([english, chinese](CQelWinForm& form) {
            auto& batch = dynamic_cast<rg_win_PiLiangChaRu&>(form);
            Type(batch.m_english, english);
            Type(batch.m_chinese, chinese);
            Click(batch.m_save);
        });
        ASSERT_TRUE(Click(window.m_batchInsert));
    }
};

TEST_F(TranslationWindowTest, ControlsStandWhereTheyBelong) {
    Open();
    EXPECT_EQ(window.GetControlText(), u"翻译管理");
    EXPECT_EQ(window.GetClientRect(), (CQelRect{0, 0, 800, 600}));
    struct Case {
        CQelControl* control;
        CWString text;
        CQelRect rect;
    };
    const Case cases[] = {
        {&window.m_batchInsert, u"批量插入", {21, 550, 136, 40}}, {&window.m_insert, u"插入", {173, 550, 136, 40}},
        {&window.m_delete, u"删除", {325, 550, 136, 40}},         {&window.m_save, u"保存", {653, 550, 136, 40}},
        {&window.m_contentGroup, u"内容", {13, 6, 776, 536}},     {&window.m_grid, u"", {8, 24, 760, 504}},
    };
    for (const Case& c : cases) {
        const CHeadlessWindow* native = FindWindow(*c.control);
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(native->text, c.text);
        EXPECT_EQ(native->rect, c.rect) << c.text.ToUtf8();
        // Every control listed here uses an 11-point font.
        EXPECT_EQ(native->font.points, 11) << c.text.ToUtf8();
    }
    const CHeadlessWindow* grid = FindWindow(window.m_grid);
    // The grid sits inside the content group, has two columns 200 wide, lets its cells be edited
    // and starts with no rows.
    EXPECT_EQ(grid->parent, FindWindow(window.m_contentGroup));
    EXPECT_EQ(grid->columns, (std::vector<CHeadlessColumn>{{u"英文", 200}, {u"中文", 200}}));
    EXPECT_TRUE(window.m_grid.HasStyle(CQelStyle::EditableCells));
    EXPECT_TRUE(grid->rows.empty());
}

// Every entry of the file is a row, showing the value the lookup gives, and
// a save without edits leaves every byte of the file as it was.
TEST_F(TranslationWindowTest, RowsAreTheEntriesOfTheFileAndASaveWithoutEditsKeepsEveryByte) {
    struct Case {
        std::string file;
        Rows rows;
    };
    // Values are split at the first "=", trimmed and unquoted; a lone CR ends a line; keys
    // repeated in another case are separate rows; and lines without "=", comments and other
    // sections make no rows. The section header matches in any case ("[Translation]" counts), and
    // a line beginning with "[" ends the first block, hiding Age. Under a repeated header, "[]c=3"
    // and ";d==4" still come back as rows.
    const Case cases[] = {
        {kTestersTable,
         {{u"alpha", u"一"},
          {u"beta", u"=二"},
          {u"gamma", u"三"},
          {u"delta", u"四"},
          {u"hidden", u"藏"},
          {u"ALPHA", u"壹"}}},
        {kHeader + "Name=" + kMingCheng + "\r\n", {{u"Name", u"名称"}}},
        {kHeader + "no equals sign\r\n=" + kMingCheng + "\r\nName=\r\na=b=c\r\n",
         {{u"", u"名称"}, {u"Name", u""}, {u"a", u"b=c"}}},
        {kHeader + " Name = " + kMingCheng + " \r\n; Age=1\r\n", {{u"Name", u"名称"}}},
        {"x=0\r\n[other]\r\nx=1\r\n\r\n\r\n[Translation]\r\ny=2\r\n[translation]\r\nz=3", {{u"y", u"2"}, {u"z", u"3"}}},
        {kHeader + "a=1\r\n[other]\r\nb=2\r\n" + kHeader + "[]c=3\r\n;d==4\r\n\r\n; e\r\n[Translation]\r\n f = ' 5' ",
         {{u"a", u"1"}, {u"[]c", u"3"}, {u";d", u"=4"}, {u"f", u" 5"}}},
        {"[translation]\nx=1\ny=2\n", {{u"x", u"1"}, {u"y", u"2"}}},
        {kHeader + "Name=1\r\n[]string=x\r\nAge=2\r\n", {{u"Name", u"1"}}},
        {"\xEF\xBB\xBF" + Utf16ToUtf8(u"[translation]\r\nName=名称\r\nName=别\r\n"),
         {{u"Name", u"名称"}, {u"Name", u"别"}}},
        {"\xFF\xFE" + TextToUtf16Le(u"[translation]\rName=名称\rAge=年龄"), {{u"Name", u"名称"}, {u"Age", u"年龄"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        OpenWith(c.file);
        EXPECT_EQ(GridRows(), c.rows) << c.file;
        Save();
        // Even an empty file stays empty: a save without edits adds no header.
        EXPECT_EQ(TableBytes(), c.file);
        Close(window);
    }
}

// A row edited changes its own line and no other, keeping that line's end; a
// row deleted takes only its own line away.
TEST_F(TranslationWindowTest, AnEditChangesOnlyItsOwnLine) {
    struct Case {
        const char* edit;
        std::function<void()> make;
        std::u16string saved;
    };
    // Editing a cell rewrites the line as key=value, so quotes and a second "=" are not kept.
    // Deleting rows 0 and 3 removes the alpha line and the delta line with its lone CR. A key
    // beginning with "[" moves the row under a new header after [other].
    const Case cases[] = {
        {"a value", [this] { ASSERT_TRUE(EditCell(window.m_grid, 1, 1, u"贰")); },
         u"[translation]\r\nalpha=一\r\nbeta=贰\r\ngamma='三'\r\ndelta=四\rhidden=藏\r\nALPHA=壹\r\n[other]\r\nepsilon=五\r\n"},
        {"a key", [this] { ASSERT_TRUE(EditCell(window.m_grid, 2, 0, u"Gamma")); },
         u"[translation]\r\nalpha=一\r\nbeta==二\r\nGamma=三\r\ndelta=四\rhidden=藏\r\nALPHA=壹\r\n[other]\r\nepsilon=五\r\n"},
        {"the line before a lone CR", [this] { ASSERT_TRUE(EditCell(window.m_grid, 3, 1, u"肆")); },
         u"[translation]\r\nalpha=一\r\nbeta==二\r\ngamma='三'\r\ndelta=肆\rhidden=藏\r\nALPHA=壹\r\n[other]\r\nepsilon=五\r\n"},
        {"deleted rows",
         [this] {
             ASSERT_TRUE(SelectRows(window.m_grid, {0, 3}));
             ASSERT_TRUE(Click(window.m_delete));
         },
         u"[translation]\r\nbeta==二\r\ngamma='三'\r\nhidden=藏\r\nALPHA=壹\r\n[other]\r\nepsilon=五\r\n"},
        {"a key that would begin a section", [this] { ASSERT_TRUE(EditCell(window.m_grid, 0, 0, u"[alpha]")); },
         u"[translation]\r\nbeta==二\r\ngamma='三'\r\ndelta=四\rhidden=藏\r\nALPHA=壹\r\n[other]\r\nepsilon=五\r\n[translation]\r\n[alpha]=一\r\n"},
    };
    // Each case starts from a fresh opening of the same table, and the expected text is compared
    // as GB18030 bytes.
    for (const Case& c : cases) {
        OpenWith(kTestersTable);
        c.make();
        Save();
        EXPECT_EQ(TableBytes(), Utf16ToAnsi(c.saved)) << c.edit;
        Close(window);
    }
}

// A row whose line the lookup would not read as that row goes where the
// lookup reads nothing, under a repeat of the section's header, so it neither
// makes an entry nor hides one; it is a row again at the next opening.
TEST_F(TranslationWindowTest, RowsTheLookupCouldNotReadAsShownAreSavedWhereItReadsNothing) {
    struct Case {
        const char* edit;
        std::string file;
        CWString english;
        std::string saved;
        Rows rows;
    };
    const Case cases[] = {
        {"a key holding =", kHeader + "a=1\r\n", u"x=y", kHeader + kHeader + "x=y=1\r\n", {{u"x", u"y=1"}}},
        {"an empty key", kHeader + "a=1\r\n", u"", kHeader + kHeader + "=1\r\n", {{u"", u"1"}}},
        {"a key holding = before another section",
         kHeader + "a=1\r\n[other]\r\nb=2\r\n",
         u"x=y",
         kHeader + "[other]\r\nb=2\r\n" + kHeader + "x=y=1\r\n",
         {{u"x", u"y=1"}}},
        {"a key beginning a section in a file without the section",
         "[other]\r\na=1\r\n",
         u"[]x",
         "[other]\r\na=1\r\n" + kHeader + kHeader + "[]x=1\r\n",
         {{u"[]x", u"1"}}},
    };
    // Turned on so that `TranslateWord` consults the saved table; "x" must come back unchanged,
    // showing that a line under the repeated header makes no entry for it.
    TranslateEnabled = true;
    for (const Case& c : cases) {
        OpenWith(c.file);
        // A file without the section gives no rows, so one is inserted before it is edited.
        if (GridRows().empty()) {
            ASSERT_TRUE(Click(window.m_insert));
        }
        ASSERT_TRUE(EditCell(window.m_grid, 0, 0, c.english));
        ASSERT_TRUE(EditCell(window.m_grid, 0, 1, u"1"));
        Save();
        EXPECT_EQ(TableBytes(), c.saved) << c.edit;
        EXPECT_EQ(TranslateWord(u"x"), u"x") << c.edit;
        // At the next opening the misread row is a grid row again, and saving it a second time
        // gives the same bytes.
        Reopen();
        EXPECT_EQ(GridRows(), c.rows) << c.edit;
        Save();
        EXPECT_EQ(TableBytes(), c.saved) << c.edit << ": a second save changes nothing";
        Close(window);
    }
}

// Added rows go where the grid shows them: before the next row read from the
// file, else after the section's last entry; a file without the section gets
// it at its end.
TEST_F(TranslationWindowTest, AddedRowsGoAmongTheEntriesWhereTheGridShowsThem) {
    struct Case {
        std::string file;
        std::vector<int> selected;  // before the insert
        std::string saved;
    };
    const std::string placeholder = kQingShuRuNeiRong + "=\r\n";
    // Selected row 1 puts the placeholder before b. Without a selection it goes after the last
    // entry, before the comment and [other]. A last line without a line end gets CR LF first, and
    // a file without the section gets the header at its end.
    const Case cases[] = {
        {kHeader + "a=1\r\nb=2\r\n", {1}, kHeader + "a=1\r\n" + placeholder + "b=2\r\n"},
        {kHeader + "a=1\r\nA=2\r\n; end\r\n[other]\r\nc=3\r\n",
         {},
         kHeader + "a=1\r\nA=2\r\n" + placeholder + "; end\r\n[other]\r\nc=3\r\n"},
        {"[translation]\nb=2", {}, "[translation]\nb=2\r\n" + placeholder},
        {"[translation]", {}, kHeader + placeholder},
        {"; notes\n[other]\nc=3\n", {}, "; notes\n[other]\nc=3\n" + kHeader + placeholder},
        {"", {}, kHeader + placeholder},
    };
    for (const Case& c : cases) {
        OpenWith(c.file);
        ASSERT_TRUE(SelectRows(window.m_grid, c.selected));
        ASSERT_TRUE(Click(window.m_insert));
        Save();
        EXPECT_EQ(TableBytes(), c.saved) << c.file;
        Close(window);
    }
}

TEST_F(TranslationWindowTest, InsertPutsThePlaceholderBeforeTheFirstSelectedRowOrAtTheEnd) {
    OpenWith(kHeader + "r0=0\r\nr1=1\r\nr2=2\r\nr3=3\r\nr4=4\r\nr5=5\r\n");
    ASSERT_TRUE(Click(window.m_insert));
    EXPECT_EQ(GridRows().back(), (Row{u"请输入内容", u""}));
    ASSERT_TRUE(SelectRows(window.m_grid, {3, 5}));
    ASSERT_TRUE(Click(window.m_insert));
    // The selection moves with its rows: rows 3 and 5 become 4 and 6 once the placeholder is at 3,
    // giving 6 + 2 = 8 rows.
    EXPECT_EQ(GridRows()[3], (Row{u"请输入内容", u""}));
    EXPECT_EQ(GridRows()[4], (Row{u"r3", u"3"}));
    EXPECT_TRUE(window.m_grid.IsRowSelected(4));
    EXPECT_TRUE(window.m_grid.IsRowSelected(6));
    EXPECT_EQ(window.m_grid.GetRowCount(), 8);
}

TEST_F(TranslationWindowTest, DeleteRemovesTheSelectedRowsWithoutAsking) {
    OpenWith(kHeader + "r0=0\r\nr1=1\r\nr2=2\r\nr3=3\r\n");
    // Without a selection, Delete removes nothing.
    ASSERT_TRUE(Click(window.m_delete));
    EXPECT_EQ(window.m_grid.GetRowCount(), 4);
    ASSERT_TRUE(SelectRows(window.m_grid, {0, 2}));
    ASSERT_TRUE(Click(window.m_delete));
    EXPECT_EQ(GridRows(), (Rows{{u"r1", u"1"}, {u"r3", u"3"}}));
    EXPECT_TRUE(ShownBoxes().empty());
    // Deleting changes only the grid; the file stays as it was until a save.
    EXPECT_EQ(TableBytes(), kHeader + "r0=0\r\nr1=1\r\nr2=2\r\nr3=3\r\n");
}

TEST_F(TranslationWindowTest, SavingWritesEveryRowExactlyAsItStands) {
    OpenWith("[translation]\r\nName=" + kMingCheng + "\r\nx=1\r\n[other]\r\ny=2\r\n");
    ASSERT_TRUE(EditCell(window.m_grid, 1, 1, u" 乙 "));
    ASSERT_TRUE(Click(window.m_insert));
    ASSERT_TRUE(Click(window.m_insert));
    // The second insert becomes row 3. With an empty key the lookup could not read it, so it is
    // saved under a new header after [other], while the first placeholder goes after x.
    ASSERT_TRUE(EditCell(window.m_grid, 3, 0, u""));
    ASSERT_TRUE(EditCell(window.m_grid, 3, 1, u"甲"));
    Save();
    EXPECT_EQ(TableBytes(), "[translation]\r\nName=" + kMingCheng + "\r\nx= " + kYi + " \r\n" + kQingShuRuNeiRong +
                                "=\r\n[other]\r\ny=2\r\n" + kHeader + "=" + kJia + "\r\n");
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, u"保存成功！");
    EXPECT_EQ(ShownBoxes()[0].title, u"信息:");
    EXPECT_EQ(ShownBoxes()[0].flags, MB_OK);

    // The edited row comes back trimmed, as the lookup reads it.
    Reopen();
    EXPECT_EQ(GridRows(), (Rows{{u"Name", u"名称"}, {u"x", u"乙"}, {u"请输入内容", u""}, {u"", u"甲"}}));
}

TEST_F(TranslationWindowTest, SavingKeepsEveryLineThatMakesNoRowWhereItStands) {
    const std::string lfTable =
        "; " + kMingCheng + "\n[translation]\nName=" + kMingCheng + "\n  a=b=c \nEmpty=\n\n[other]\nx=1\n";
    // The file uses LF; the inserted line is written with CR LF while every other line keeps LF,
    // and it goes after "Empty=" and before the blank line.
    OpenWith(lfTable);
    EXPECT_EQ(GridRows(), (Rows{{u"Name", u"名称"}, {u"a", u"b=c"}, {u"Empty", u""}}));
    ASSERT_TRUE(Click(window.m_insert));
    Save();
    const std::string saved = "; " + kMingCheng + "\n[translation]\nName=" + kMingCheng + "\n  a=b=c \nEmpty=\n" +
                              kQingShuRuNeiRong + "=\r\n\n[other]\nx=1\n";
    EXPECT_EQ(TableBytes(), saved);
    Reopen();
    Save();
    EXPECT_EQ(TableBytes(), saved) << "a second save changes nothing";
}

// A zero byte inside a line and bytes that are no GB18030, in the section and
// under a repeat of its header: the lines after them still make rows, and
// "保存" keeps the damaged lines byte for byte where they stand.
TEST_F(TranslationWindowTest, SavingKeepsTheLinesItCannotShowByteForByte) {
    // The zero byte is kept inside the 5-byte string by giving its length; "\x81\x20" is what the
    // test uses as bytes that are no GB18030.
    const std::string zeroByte("a=\0\r\n", 5), noGb18030 = "b=\x81\x20\r\n";
    const std::string repeat = kHeader + noGb18030 + "y=2\r\n" + zeroByte;
    OpenWith("[translation]\r\nName=1\r\n" + zeroByte + "x=" + kJia + "\r\n" + noGb18030 + "; note\r\n" + repeat);
    // Damaged lines make no rows, while the lines after them, and the y entry under the repeated
    // header, still do.
    EXPECT_EQ(GridRows(), (Rows{{u"Name", u"1"}, {u"x", u"甲"}, {u"y", u"2"}}));
    ASSERT_TRUE(EditCell(window.m_grid, 1, 1, u"乙"));
    Save();
    EXPECT_EQ(TableBytes(),
              "[translation]\r\nName=1\r\n" + zeroByte + "x=" + kYi + "\r\n" + noGb18030 + "; note\r\n" + repeat);
}

TEST_F(TranslationWindowTest, AnUnreadableTableIsReportedAndNeverOverwritten) {
    dir.WriteBytes(kTable, "[translation]\r\nName=1\r\n");
    {
        // The read fault lasts only to the end of this scope, so just the opening fails.
        CInjectedFault unreadable(CQelFault::Read);
        Open();
    }
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, u"翻译表读取失败，本次打开不会保存！");
    EXPECT_EQ(ShownBoxes()[0].title, u"信息:");
    // Even with a change in the grid, the save is refused and the file is left as it was.
    ASSERT_TRUE(Click(window.m_insert));
    Save();
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, u"保存失败！");
    EXPECT_EQ(TableBytes(), "[translation]\r\nName=1\r\n");
    Reopen();
    EXPECT_EQ(GridRows(), (Rows{{u"Name", u"1"}})) << "the next opening reads it again";
}

// "保存" compares the file with what this opening read or last wrote: one that
// another program changed, created or removed meanwhile is written over only
// when the user says so; "否" keeps the file and the grid as they are.
TEST_F(TranslationWindowTest, ASaveAsksBeforeWritingOverWhatAnotherProgramChanged) {
    using File = std::optional<std::string>;  // none: missing
    struct Case {
        const char* change;
        File opened, changed;
        int answer;  // 0: nothing is asked
        std::string saved;
    };
    const std::string read = kHeader + "a=1\r\n", placeholder = kQingShuRuNeiRong + "=\r\n";
    const std::string appended = read + "added=" + Utf16ToAnsi(u"外部") + "\r\n";
    // Answering 否 keeps the other program's file; 是 writes the grid, dropping the appended line. A
    // file missing at both opening and save is not asked about, while one created empty in between
    // counts as a change.
    const Case cases[] = {
        {"a line appended, kept", read, appended, IDNO, appended},
        {"a line appended, written over", read, appended, IDYES, read + placeholder},
        {"missing, still missing", std::nullopt, std::nullopt, 0, kHeader + placeholder},
        {"missing, created empty, kept", std::nullopt, "", IDNO, ""},
    };
    auto put = [this](const File& file) {
        if (file) dir.WriteBytes(kTable, *file);
        else std::filesystem::remove(dir / kTable);
    };
    for (const Case& c : cases) {
        put(c.opened);
        Open();
        // The insert gives the save something to write; `grid` is then compared after the save,
        // which leaves the grid the same whatever the answer.
        ASSERT_TRUE(Click(window.m_insert));
        const Rows grid = GridRows();
        put(c.changed);
        if (c.answer) QueueMessageBoxAnswer(c.answer);
        Save();
        std::vector<CWString> shown;
        for (const CShownBox& box : ShownBoxes()) shown.push_back(box.text);
        std::vector<CWString> expected;
        if (c.answer) expected.push_back(u"翻译表已被其他程序修改，确定要覆盖吗？");
        if (c.answer != IDNO) expected.push_back(u"保存成功！");
        EXPECT_EQ(shown, expected) << c.change;
        if (c.answer) {
            EXPECT_EQ(ShownBoxes()[0].flags, MB_YESNO) << c.change;
            EXPECT_EQ(ShownBoxes()[0].title, u"信息:") << c.change;
        }
        EXPECT_EQ(TableBytes(), c.saved) << c.change;
        EXPECT_EQ(GridRows(), grid) << c.change;
        // After a save that wrote, the comparison is with what was written, so a second save asks
        // nothing.
        if (c.answer != IDNO) {
            Save();
            ASSERT_EQ(ShownBoxes().size(), 1u) << c.change << ": nothing changed since the save";
            EXPECT_EQ(ShownBoxes()[0].text, u"保存成功！");
        }
        Close(window);
    }
}

TEST_F(TranslationWindowTest, SavingAnEmptiedGridLeavesOnlyTheHeader) {
    OpenWith(kHeader + "a=1\r\nb=2\r\n");
    ASSERT_TRUE(SelectRows(window.m_grid, {0, 1}));
    ASSERT_TRUE(Click(window.m_delete));
    Save();
    EXPECT_EQ(TableBytes(), "[translation]\r\n");
}

TEST_F(TranslationWindowTest, ClosingDiscardsUnsavedChanges) {
    OpenWith(kHeader + "a=1\r\n");
    ASSERT_TRUE(Click(window.m_insert));
    Reopen();
    EXPECT_EQ(GridRows(), (Rows{{u"a", u"1"}}));
}

TEST_F(TranslationWindowTest, SavingWritesAnEditStillOpenWhileClosingDropsIt) {
    OpenWith("[translation]\r\nName=old\r\nAge=1\r\n");
    ASSERT_TRUE(BeginCellEdit(window.m_grid, 0, 1, u"new"));
    Save();
    EXPECT_EQ(TableBytes(), "[translation]\r\nName=new\r\nAge=1\r\n");
    ASSERT_TRUE(BeginCellEdit(window.m_grid, 1, 1, u"dropped"));
    Reopen();
    EXPECT_EQ(GridRows(), (Rows{{u"Name", u"new"}, {u"Age", u"1"}}));
}

TEST_F(TranslationWindowTest, AFailedSaveIsReportedAndKeepsTheGrid) {
    Open();
    EXPECT_TRUE(GridRows().empty()) << "no table yet";
    ASSERT_TRUE(Click(window.m_insert));
    // A folder now stands where no file was read at opening, so the save first asks whether to
    // write over it, is answered 是, and then fails to write.
    std::filesystem::create_directories(dir / kTable);  // a folder where the file should go
    QueueMessageBoxAnswer(IDYES);
    Save();
    ASSERT_EQ(ShownBoxes().size(), 2u) << "the question whether to write over what another program made";
    EXPECT_EQ(ShownBoxes()[1].text, u"保存失败！");
    EXPECT_EQ(ShownBoxes()[1].title, u"信息:");
    EXPECT_EQ(window.m_grid.GetRowCount(), 1);
}

TEST_F(TranslationWindowTest, TheLookupSeesASaveAtOnce) {
    OpenWith("[translation]\r\nName=1\r\n");
    TranslateEnabled = true;
    // The lookup matches the key "Name" for the word "name" regardless of case.
    EXPECT_EQ(TranslateWord(u"name"), u"1");
    ASSERT_TRUE(EditCell(window.m_grid, 0, 1, u"名称"));
    Save();
    EXPECT_EQ(TranslateWord(u"name"), u"名称");
}

// Every row saved is a row at the next opening, in the same order, a key that
// an earlier row has too included: the lookup takes the first. A row the
// lookup would read otherwise than it stands (a line beginning with "[" starts
// a section, which hides every entry behind it, one beginning with ";" is a
// comment, and a key holding "=" is read as its first part) is saved where the
// lookup reads nothing, and comes back after the rows it reads.
TEST_F(TranslationWindowTest, EverySavedRowComesBackAndTheLookupReadsOnlyWhatItCan) {
    struct Case {
        const char* how;
        std::function<void()> enter;
        Rows rows;
        Rows translations;  // words and what the lookup gives for them
    };
    // The lookup takes the first entry of a key. Rows it would misread, such as a key "Name=别" or
    // " ;c", are saved after the readable ones and come back split at their first "=" and trimmed,
    // as "Name"/"别=名" and ";c". Batch-inserted rows that the lookup cannot read go after "Age".
    const Case cases[] = {
        {"in the file",
         [this] { OpenWith(Utf16ToAnsi(u"[translation]\r\nName=名称\r\n[]string=切片\r\n;c=注\r\nAge=年龄\r\n")); },
         {{u"Name", u"名称"}},
         {{u"Name", u"名称"}, {u"Age", u"Age"}}},
        {"repeated in the file",
         [this] { OpenWith(Utf16ToAnsi(u"[translation]\r\nword=旧\r\nWORD=更旧\r\n")); },
         {{u"word", u"旧"}, {u"WORD", u"更旧"}},
         {{u"Word", u"旧"}}},
        {"inserted before a row of the same key",
         [this] {
             OpenWith(Utf16ToAnsi(u"[translation]\r\nname=名称\r\nother=其他\r\n"));
             ASSERT_TRUE(SelectRows(window.m_grid, {0}));
             ASSERT_TRUE(Click(window.m_insert));
             ASSERT_TRUE(EditCell(window.m_grid, 0, 0, u"Name"));
             ASSERT_TRUE(EditCell(window.m_grid, 0, 1, u"XM"));
         },
         {{u"Name", u"XM"}, {u"name", u"名称"}, {u"other", u"其他"}},
         {{u"name", u"XM"}}},
        {"typed in place",
         [this] {
             OpenWith("[translation]\r\n");
             const Row typed[] = {
                 {u"Name=别", u"名"}, {u"Name", u"名称"}, {u"[]string", u"切片"}, {u" ;c", u"注"}, {u"Age", u"年龄"}};
             for (int row = 0; row < 5; ++row) {
                 ASSERT_TRUE(Click(window.m_insert));
                 ASSERT_TRUE(EditCell(window.m_grid, row, 0, typed[row].first));
                 ASSERT_TRUE(EditCell(window.m_grid, row, 1, typed[row].second));
             }
         },
         {{u"Name", u"名称"}, {u"Age", u"年龄"}, {u"Name", u"别=名"}, {u"[]string", u"切片"}, {u";c", u"注"}},
         {{u"Name", u"名称"}, {u"Age", u"年龄"}}},
        {"batch inserted",
         [this] {
             OpenWith(Utf16ToAnsi(u"[translation]\r\nName=名称\r\n"));
             BatchInsert(u"[]string\n;c\nAge", u"切片\n注\n年龄");
         },
         {{u"Name", u"名称"}, {u"Age", u"年龄"}, {u"[]string", u"切片"}, {u";c", u"注"}},
         {{u"Age", u"年龄"}}},
    };
    for (const Case& c : cases) {
        c.enter();
        Save();
        Reopen();
        TranslateEnabled = true;
        EXPECT_EQ(GridRows(), c.rows) << c.how;
        for (const Row& word : c.translations) EXPECT_EQ(TranslateWord(word.first), word.second) << c.how;
        // Words the lookup cannot read come back as they were given.
        for (const char16_t* unread : {u"[]string", u";c"}) EXPECT_EQ(TranslateWord(unread), unread) << c.how;
        Close(window);
    }
}

TEST_F(TranslationWindowTest, BatchInsertAppendsTrimmedPairsAfterTheRows) {
    OpenWith(kHeader + "a=old\r\n");
    // Blank lines are dropped before the two lists are paired, giving two pairs; both are trimmed
    // and appended even though key a already has a row.
    BatchInsert(u"  a  \n\nb\n", u"甲\n乙");
    EXPECT_EQ(GridRows(), (Rows{{u"a", u"old"}, {u"a", u"甲"}, {u"b", u"乙"}}));
    // The batch only adds grid rows; the file changes only on a save.
    EXPECT_EQ(TableBytes(), kHeader + "a=old\r\n");
}

TEST_F(TranslationWindowTest, BatchInsertHandsNothingOverWhenTheCountsDisagreeOrTheBoxesAreEmpty) {
    Open();
    bool stayedOpen = false;
    OnModalForm([&stayedOpen](CQelWinForm& form) {
        auto& batch = dynamic_cast<rg_win_PiLiangChaRu&>(form);
        Type(batch.m_english, u"a\nb\nc");
        Type(batch.m_chinese, u"甲\n乙");
        Click(batch.m_save);
        stayedOpen = IsOpen(batch);
        // With 3 English lines and 2 Chinese lines, the dialog stays open and keeps its text,
        // which the box now shows with CR LF.
        EXPECT_EQ(batch.m_english.GetControlText(), u"a\r\nb\r\nc");
    });
    ASSERT_TRUE(Click(window.m_batchInsert));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, u"英文和中文列表的行数不一致！");
    EXPECT_EQ(ShownBoxes()[0].title, u"信息:");
    EXPECT_TRUE(GridRows().empty());

    // Both lists are empty once blank lines are dropped, so nothing is added and, with no boxes
    // cleared since, the count shows that no further notice appeared.
    BatchInsert(u"", u"\n \n");
    EXPECT_TRUE(GridRows().empty());
    EXPECT_EQ(ShownBoxes().size(), 1u);
}

TEST_F(TranslationWindowTest, TheBatchInsertWindowIsModalAndLaidOutAsItBelongs) {
    Open();
    bool ran = false;
    OnModalForm([&](CQelWinForm& form) {
        ran = true;
        auto& batch = dynamic_cast<rg_win_PiLiangChaRu&>(form);
        // The dialog is modal: the table window's save button cannot be used while it is open, and
        // can be again after it closes.
        EXPECT_FALSE(IsUsable(window.m_save));
        EXPECT_EQ(batch.GetControlText(), u"批量插入");
        EXPECT_EQ(FindWindow(batch)->border, CQelBorderStyle::DialogFrame);
        EXPECT_EQ(batch.GetClientRect(), (CQelRect{0, 0, 800, 600}));
        struct Case {
            CQelControl* control;
            CWString text;
            CQelRect rect;
            int points;
        };
        const Case cases[] = {
            {&batch.m_hint, u"英文和中文行数必须保持一致。", {21, 550, 232, 37}, 11},
            {&batch.m_save, u"保存", {653, 550, 136, 40}, 11},
            {&batch.m_arrow, u"=>", {386, 22, 32, 512}, 11},
            {&batch.m_chineseGroup, u"中文", {425, 15, 364, 519}, 11},
            {&batch.m_chinese, u"", {7, 18, 350, 491}, 0},
            {&batch.m_englishGroup, u"英文", {13, 15, 368, 519}, 11},
            {&batch.m_english, u"", {7, 16, 350, 491}, 0},
        };
        for (const Case& c : cases) {
            const CHeadlessWindow* native = FindWindow(*c.control);
            ASSERT_NE(native, nullptr);
            EXPECT_EQ(native->text, c.text);
            EXPECT_EQ(native->rect, c.rect) << c.text.ToUtf8();
            EXPECT_EQ(native->font.points, c.points) << c.text.ToUtf8();
        }
        EXPECT_TRUE(FindWindow(batch.m_hint)->style & CQelStyle::StaticEdge);
        EXPECT_EQ(FindWindow(batch.m_english)->parent, FindWindow(batch.m_englishGroup));
        for (const rg_edit_box* edit : {&batch.m_english, &batch.m_chinese}) {
            EXPECT_TRUE(edit->HasStyle(CQelStyle::MultiLine | CQelStyle::VScroll));
            EXPECT_FALSE(edit->HasStyle(CQelStyle::HScroll));
        }
    });
    ASSERT_TRUE(Click(window.m_batchInsert));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(IsUsable(window.m_save));
}
