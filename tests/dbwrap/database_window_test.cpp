// The database window driven through the headless backend as a user would,
// on real SQLite files.
#include "tools/dbwrap/database_window.h"

#include <functional>

#include "platform/db/sqlite.h"
#include "platform/ui/clipboard.h"
#include "support/translate_box_suite.h"

using namespace rg_qelvane_app;
using namespace rg_qelvane_base::headless;
using namespace generator_test;
using rg_qelvane_base::CQelStyle;

namespace {

// A database file with two tables in the folder, made the way any other program would.
CWString MakeShop(const TempProgramDir& folder) {
    // The file goes in the test's own temporary folder, so tests never share a database.
    CWString path = CWString::FromUtf8((folder / "shop.db").string());
    folder.WriteBytes("shop.db", "");  // SQLite reads an empty file as a database without tables
    // Built with the platform SQLite wrapper rather than through the window, so the window reads a
    // file it did not create.
    rg_qelvane_windows_SQLiteshjk::rg_SQLiteShuJuKuLei db;
    EXPECT_TRUE(db.Open(path));
    // order is quoted because it is a reserved word. user has a key, a varchar(20) and a NOT NULL
    // default, so the grid has a key mark, a length and a default to show; Step runs each
    // statement once.
    for (const char16_t* sql : {u"CREATE TABLE user (id INTEGER PRIMARY KEY, name varchar(20) NOT NULL DEFAULT 'x')",
                                u"CREATE TABLE \"order\" (no int, total real)"})
        db.Query(sql).Step();
    // Closed before returning, so the window is the only connection when the tests connect.
    db.Close();
    return path;
}

// Drives the window as a user would: picks SQLite in the kind box, types the path, then clicks
// connect, which does the connecting inside the click.
void ConnectSqlite(rg_win_ShuJuKuFengZhuang& window, const CWString& path) {
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kSqlite));
    Type(window.m_sqlitePanel.m_path, path);
    Click(window.m_connect);
}

// Joins the shared TranslateBox suite: the factory connects to a fresh shop.db, ticks the first
// table (user) and hands over the translate checkbox, the output box and an action that
// regenerates by clicking the wrap-ticked button.
INSTANTIATE_TEST_SUITE_P(Database, TranslateBox,
                         ::testing::Values(TranslateBoxCase{"Database", false, u"INTEGER",
                                                            [](const TempProgramDir& folder) {
                                                                auto window =
                                                                    std::make_shared<rg_win_ShuJuKuFengZhuang>();
                                                                EXPECT_TRUE(window->CreateFormWindow());
                                                                ConnectSqlite(*window, MakeShop(folder));
                                                                ClickCheckMark(window->m_tables, 0);
                                                                // The lambda keeps its own copy of the shared_ptr,
                                                                // so the window stays alive as long as the
                                                                // regenerate action exists.
                                                                return TranslatingWindow{
                                                                    window, window->m_translate, window->m_output,
                                                                    [window] { Click(window->m_wrapTicked); }};
                                                            }}),
                         CaseName<TranslateBoxCase>);

// The base SetUp runs first; ASSERT_TRUE stops a test whose window could not be created instead of
// driving a missing window.
class DatabaseWindow : public ToolWindowTest {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        ASSERT_TRUE(window.CreateFormWindow());
    }
    CWString MakeShop() { return ::MakeShop(programDir_); }
    void ConnectSqlite(const CWString& path) { ::ConnectSqlite(window, path); }
    // Reads the table list top to bottom, so comparisons also check the listing order.
    std::vector<CWString> ListedTables() {
        std::vector<CWString> names;
        for (int i = 0; i < window.m_tables.GetItemCount(); ++i) names.push_back(window.m_tables.GetListItemText(i));
        return names;
    }
    // Titles and widths come from the headless backend's record of the grid window, not from the
    // grid object.
    const std::vector<rg_qelvane_base::headless::CHeadlessColumn>& GridColumns() {
        return FindWindow(window.m_grid)->columns;
    }

    rg_win_ShuJuKuFengZhuang window;
};

// Expected classes: the type keeps the declared name without its length, so name(varchar(20))
// shows varchar, while order's int and real appear as INT and REAL.
const CWString kUserClass = CrLfLines({u"类 user <公开>", u"{", u"\t变量 id <公开 类型 = INTEGER 注释 = \"\">",
                                       u"\t变量 name <公开 类型 = varchar 注释 = \"\">", u"}"});
const CWString kOrderClass = CrLfLines({u"类 order <公开>", u"{", u"\t变量 no <公开 类型 = INT 注释 = \"\">",
                                        u"\t变量 total <公开 类型 = REAL 注释 = \"\">", u"}"});

// Runs twice: the first round changes the kind, a port, the output and the translate tick, then
// closes and recreates the window; the second round must still see every default, so nothing
// carries over between openings.
TEST_F(DatabaseWindow, OpensWithItsDefaultsEveryTime) {
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(U8(window.GetControlText()), "数据库封装");
        EXPECT_EQ(window.m_kind.GetItemCount(), 6);
        // Each entry's item data equals its position, which is what KindBoxIndex selections rely
        // on.
        for (int entry = 0; const char* kind : {"Mysql", "Postgresql", "Oracle", "Mssql", "Access", "Sqlite"}) {
            EXPECT_EQ(U8(window.m_kind.GetListItemText(entry)), kind);
            EXPECT_EQ(window.m_kind.GetItemData(entry), entry);
            ++entry;
        }
        EXPECT_EQ(window.m_kind.GetCurSel(), 0);
        EXPECT_TRUE(FindWindow(window.m_mySqlPanel)->visible);
        EXPECT_FALSE(FindWindow(window.m_postgreSqlPanel)->visible);
        EXPECT_EQ(U8(window.m_mySqlPanel.m_port.GetControlText()), "3306");
        EXPECT_EQ(U8(window.m_postgreSqlPanel.m_port.GetControlText()), "5432");
        EXPECT_EQ(U8(window.m_sqlServerPanel.m_address.GetControlText()), "127.0.0.1,59157");
        EXPECT_TRUE(window.m_accessPanel.m_password.HasStyle(CQelStyle::Password));
        EXPECT_TRUE(window.m_plainCode.IsChecked());
        EXPECT_FALSE(window.m_serverCode.IsChecked() || window.m_translate.IsChecked() || window.m_json.IsChecked());
        EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
        EXPECT_EQ(window.m_grid.GetColumnCount(), 0);
        EXPECT_EQ(window.m_output.GetControlText(), u"");
        Select(window.m_kind, KindBoxIndex(DatabaseKind::kOracle));
        Type(window.m_mySqlPanel.m_port, u"1");
        Type(window.m_output, u"旧");
        SetCheck(window.m_translate, true);
        ASSERT_TRUE(Close(window));
        ASSERT_TRUE(window.CreateFormWindow());
    }
}

// A queued answer fills the Access path, and a cancelled dialog leaves the typed SQLite path
// unchanged. Both dialogs are recorded with their filter text, and the SQLite one is owned by the
// window.
TEST_F(DatabaseWindow, OpenButtonsAskForTheirKindOfFile) {
    QueueFileDialogAnswer(u"/data/old.MDB");
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kAccess));
    Click(window.m_accessPanel.m_open);
    EXPECT_EQ(U8(window.m_accessPanel.m_path.GetControlText()), "/data/old.MDB");
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kSqlite));
    Type(window.m_sqlitePanel.m_path, u"typed.db");
    QueueFileDialogCancel();
    Click(window.m_sqlitePanel.m_open);
    EXPECT_EQ(U8(window.m_sqlitePanel.m_path.GetControlText()), "typed.db");
    ASSERT_EQ(ShownBoxes().size(), 2u);
    EXPECT_EQ(U8(ShownBoxes()[0].text), "旧数据库文件(*.mdb)|*.mdb|新数据库文件(*.accdb)|*.accdb");
    EXPECT_EQ(U8(ShownBoxes()[1].text), "Sqlite数据库文件(*.db)|*.db");
    EXPECT_EQ(ShownBoxes()[1].owner, &window);
}

// The whole SQLite path: connect, list tables, show one table's columns in the grid and its class
// in the output, then wrap ticked tables and copy.
TEST_F(DatabaseWindow, SqliteFromConnectToClipboard) {
    ConnectSqlite(MakeShop());
    ExpectOneNotice(u"数据库连接成功！");
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "断开");
    ASSERT_EQ(ListedTables(), (std::vector<CWString>{u"user", u"order"}));

    ASSERT_TRUE(Select(window.m_tables, 0));
    ASSERT_EQ(GridColumns().size(), 8u);
    const char* titles[] = {"序号", "字段名称", "字段类型", "最大长度", "主键", "自增", "是否为空", "默认值"};
    const int widths[] = {100, 200, 200, 100, 100, 100, 100, 100};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(U8(GridColumns()[c].title), titles[c]);
        EXPECT_EQ(GridColumns()[c].width, widths[c]);
    }
    ASSERT_EQ(window.m_grid.GetRowCount(), 2);
    // Row 1 is the second column, name: position "2", length "20" from varchar(20); row 0 is id,
    // the key.
    EXPECT_EQ(U8(window.m_grid.GetCellText(1, 0)), "2");
    EXPECT_EQ(U8(window.m_grid.GetCellText(1, 1)), "name");
    EXPECT_EQ(U8(window.m_grid.GetCellText(1, 3)), "20");
    EXPECT_EQ(U8(window.m_grid.GetCellText(0, 4)), "是");
    // Selecting a table writes the header, a blank line, then that table's class.
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(CrLfLines({kHeader, u""}) + kUserClass));

    // Ticking keeps the output; generating takes the ticked tables in list order.
    ClickCheckMark(window.m_tables, 1);
    // Ticked order then user, yet the wrap below writes user before order, following the list.
    ClickCheckMark(window.m_tables, 0);
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(CrLfLines({kHeader, u""}) + kUserClass));
    Click(window.m_wrapTicked);
    CWString both = CrLfLines({kHeader, u""}) + kUserClass + kOrderClass;
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(both));
    // Earlier notices are cleared so ExpectOneNotice sees only the copy notice.
    ClearShownBoxes();
    Click(window.m_copy);
    EXPECT_EQ(U8(rg_qelvane_base::GetClipboardText()), U8(both));
    ExpectOneNotice(u"复制成功！");

    // Clicking a table generates it alone, ticked or not.
    Select(window.m_tables, 1);
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(CrLfLines({kHeader, u""}) + kOrderClass));
}

// A file another program holds locked cannot be read, and a table it drops
// is gone: the wrap says which tables it left out, writes no empty class for
// them, and the window goes on.
TEST_F(DatabaseWindow, TablesThatCannotBeReadAreNamedAndLeftOut) {
    const CWString path = MakeShop();
    ConnectSqlite(path);
    Click(window.m_selectAll);
    // A second connection takes an exclusive transaction; 101 is SQLITE_DONE, so the lock is held
    // and the window's reads of both tables fail.
    rg_qelvane_windows_SQLiteshjk::rg_SQLiteShuJuKuLei other;
    ASSERT_TRUE(other.Open(path));
    ASSERT_EQ(other.Query(u"BEGIN EXCLUSIVE").Step(), 101);
    const CWString header = CrLfLines({kHeader, u""});
    // Wrapping the ticked tables names both with a count of 2; clicking table 1 tries only order
    // and names only it.
    const struct {
        const char* what;
        std::function<void()> wrap;
        std::u16string_view notice;
    } wraps[] = {
        {"ticked", [&] { Click(window.m_wrapTicked); },
         u"表结构未能完整读取，只封装了已读取的表！\n未能读取的表（共2个）：user、order"},
        {"clicked", [&] { Select(window.m_tables, 1); },
         u"表结构未能完整读取，只封装了已读取的表！\n未能读取的表（共1个）：order"},
    };
    for (const auto& w : wraps) {
        ClearShownBoxes();
        w.wrap();
        ExpectOneNotice(w.notice);
        EXPECT_EQ(U8(window.m_output.GetControlText()), U8(header)) << w.what;
    }
    // After failed reads the grid is left with no rows.
    EXPECT_EQ(window.m_grid.GetRowCount(), 0);
    ClearShownBoxes();
    Click(window.m_copy);
    EXPECT_EQ(U8(rg_qelvane_base::GetClipboardText()), U8(header));

    // Once the lock is released, the same wrap shows no notice and writes both classes.
    ASSERT_EQ(other.Query(u"COMMIT").Step(), 101);
    ClearShownBoxes();
    Click(window.m_wrapTicked);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(header + kUserClass + kOrderClass));

    // The other connection drops order while the window still lists it, so the wrap names it as
    // unread; disconnecting and connecting again relists only user.
    ASSERT_EQ(other.Query(u"DROP TABLE \"order\"").Step(), 101);
    Click(window.m_wrapTicked);
    ExpectOneNotice(u"表结构未能完整读取，只封装了已读取的表！\n未能读取的表（共1个）：order");
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(header + kUserClass));
    Click(window.m_connect);
    Click(window.m_connect);
    EXPECT_EQ(ListedTables(), std::vector<CWString>{u"user"});
}

// With server code and gorm chosen, the key column id gets a gorm primarykey tag and output name
// "Id", and the class ends with a block returning the table name.
TEST_F(DatabaseWindow, ServerCodeWithTags) {
    ConnectSqlite(MakeShop());
    Click(window.m_serverCode);
    Click(window.m_gorm);
    ClickCheckMark(window.m_tables, 0);
    Click(window.m_wrapTicked);
    CWString text = window.m_output.GetControlText();
    EXPECT_TRUE(text.Contains(
        u"\t变量 id <公开 类型 = INTEGER @输出名 = \"Id\" @服务器.标签 = \"gorm:\\\"primarykey\\\"\" 注释"))
        << U8(text);
    EXPECT_TRUE(text.Contains(u"\t\t返回 (\"user\")\r\n\t}\r\n\r\n}\r\n"));
}

// With nothing ticked the wrap still writes the header; after a refresh the tables are listed
// again with their ticks cleared.
TEST_F(DatabaseWindow, NothingTickedGivesTheHeaderAlone) {
    ConnectSqlite(MakeShop());
    Click(window.m_wrapTicked);
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(CrLfLines({kHeader, u""})));
    Click(window.m_selectAll);
    Click(window.m_wrapTicked);
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(CrLfLines({kHeader, u""}) + kUserClass + kOrderClass));
    Click(window.m_refresh);
    EXPECT_EQ(ListedTables().size(), 2u);
    EXPECT_FALSE(window.m_tables.GetCheck(0)) << "listed again, unticked";
}

// Disconnecting clears the grid and the table list but keeps the output; connecting again relists
// from the same file.
TEST_F(DatabaseWindow, DisconnectKeepsTheOutputAndReconnectListsAgain) {
    CWString path = MakeShop();
    ConnectSqlite(path);
    Select(window.m_tables, 0);
    CWString output = window.m_output.GetControlText();
    Click(window.m_connect);
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
    EXPECT_EQ(window.m_grid.GetColumnCount(), 0);
    EXPECT_EQ(window.m_tables.GetItemCount(), 0);
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(output));
    Click(window.m_connect);
    EXPECT_EQ(ListedTables().size(), 2u);
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "断开");
}

// Changing the kind while connected only swaps the visible panel. The connect button then follows
// the MySQL kind, finds no server connection to close, and keeps its caption; only an exact "连接"
// caption connects.
TEST_F(DatabaseWindow, KindChangedWhileConnectedOnlySwitchesThePanel) {
    ConnectSqlite(MakeShop());
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kMySql));
    EXPECT_TRUE(FindWindow(window.m_mySqlPanel)->visible);
    EXPECT_FALSE(FindWindow(window.m_sqlitePanel)->visible);
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "断开");
    EXPECT_EQ(ListedTables().size(), 2u);
    Click(window.m_connect);
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "断开") << "no server connection to close";
    // A caption that differs from "连接" in any way disconnects.
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kSqlite));
    window.m_connect.SetControlText(u"连接 ");
    Click(window.m_connect);
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
}

// A path to a file that does not exist fails to open, and the attempt creates no file there.
TEST_F(DatabaseWindow, SqliteFileThatCannotOpenSaysSoAndLeavesNoFile) {
    ConnectSqlite(CWString::FromUtf8((programDir_ / "mistyped.db").string()));
    ExpectOneNotice(u"打开失败！");
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
    EXPECT_EQ(window.m_tables.GetItemCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(programDir_ / "mistyped.db"));
}

// Copying an empty output replaces the old clipboard text with an empty one and still shows the
// copy notice.
TEST_F(DatabaseWindow, CopyOfNothingEmptiesTheClipboard) {
    rg_qelvane_base::SetClipboardText(u"旧");
    Click(window.m_copy);
    EXPECT_EQ(rg_qelvane_base::GetClipboardText(), u"");
    ExpectOneNotice(u"复制成功！");
}

// setup.ini turns on asynchronous MySQL connecting, and port 1 makes the attempt fail; the result
// arrives only as a posted task, which WaitForPostedTasks runs before the error notice and the
// restored caption are checked.
TEST_F(DatabaseWindow, AsynchronousConnectAnswersLaterAndTheWindowWaitsForNothing) {
    programDir_.WriteBytes("setup.ini", "[Mysql]\r\nAsync=1\r\n");
    Type(window.m_mySqlPanel.m_port, u"1");
    Click(window.m_connect);
    EXPECT_TRUE(ShownBoxes().empty()) << "the click returns before the server answers";
    EXPECT_TRUE(Click(window.m_copy)) << "and the window takes clicks meanwhile";
    ClearShownBoxes();
    WaitForPostedTasks(20000);
    ExpectOneNotice(u"数据库连接错误（请检查驱动）！");
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
}

}  // namespace
