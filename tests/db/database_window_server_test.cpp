// The database window against the throwaway MariaDB and PostgreSQL servers:
// connect through the panel, list, show, generate, disconnect, and the refusals.
#include <signal.h>

#include <algorithm>

#include "platform/ui/clipboard.h"
#include "support/db_servers.h"
#include "support/processes.h"
#include "support/tool_window_test.h"
#include "support/wait.h"
#include "tools/dbwrap/database_window.h"

using namespace rg_qelvane_app;
using namespace rg_qelvane_base::headless;
using generator_test::CrLfLines;
using generator_test::kHeader;
using generator_test::U8;
using rg_qelvane_windows_ShuJuKu::rg_ShuJuKuLei;

namespace {

// Runs each statement on a connection of its own, as an administrator would.
void RunAll(rg_ShuJuKuLei& db, std::initializer_list<CWString> statements) {
    // The statements run one after another on the same open connection of `db`, so a `CREATE
    // DATABASE` listed first exists before the `CREATE TABLE` lines that follow it; whatever
    // `Execute` returns is discarded.
    for (const CWString& sql : statements) db.Execute(sql);
}

// Each test gets a freshly created form window from `SetUp`; the helpers below drive one kind's
// panel, connect, and check what the list, grid, output and notices show.
class DatabaseWindowOnServers : public generator_test::ToolWindowTest {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        ASSERT_TRUE(window.CreateFormWindow());
    }
    // The password is passed apart from the server so that `ExpectRefused` can type a wrong one
    // while host, port, database and user still match the server; the port goes in as decimal
    // text, e.g. 3306 becomes "3306".
    void FillPanel(rg_control_MoShi& panel, const CTestDbServer& server, const CWString& database,
                   const CWString& password) {
        Type(panel.m_address, server.host);
        Type(panel.m_port, CWString::Format(u"%d", {server.port}));
        Type(panel.m_database, database);
        Type(panel.m_user, server.user);
        Type(panel.m_password, password);
    }
    std::vector<CWString> ListedTables() {
        std::vector<CWString> names;
        for (int i = 0; i < window.m_tables.GetItemCount(); ++i) names.push_back(window.m_tables.GetListItemText(i));
        // Sorted because the window's listing order is not relied on, so comparisons against a
        // literal list such as {goods, users} stay stable.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Connect, look at a table, tick both, generate, copy, disconnect, connect again.
    void UseShop(DatabaseKind kind, rg_control_MoShi& panel, const CTestDbServer& server, const CWString& database) {
        Select(window.m_kind, KindBoxIndex(kind));
        FillPanel(panel, server, database, server.password);
        Click(window.m_connect);
        ExpectOneNotice(u"数据库连接成功！");
        EXPECT_EQ(U8(window.m_connect.GetControlText()), "断开");
        ASSERT_EQ(ListedTables(), (std::vector<CWString>{u"goods", u"users"}));

        // With exactly two tables listed, users is row 0 or row 1, whichever order the server
        // gave.
        int users = window.m_tables.GetListItemText(0) == u"users" ? 0 : 1;
        Select(window.m_tables, users);
        // Selecting a table fills the grid with one row per column of that table (id, then name)
        // and also writes that table's class into the output.
        EXPECT_EQ(window.m_grid.GetColumnCount(), 8);
        ASSERT_EQ(window.m_grid.GetRowCount(), 2);
        EXPECT_EQ(U8(window.m_grid.GetCellText(0, 1)), "id");
        EXPECT_EQ(U8(window.m_grid.GetCellText(0, 4)), "是");
        EXPECT_EQ(U8(window.m_grid.GetCellText(1, 1)), "name");
        EXPECT_TRUE(window.m_output.GetControlText().Contains(u"类 users <公开>\r\n{\r\n\t变量 id <公开 类型 = "));

        // Server code with the json option, every table ticked, then a wrap: the output is the
        // header line followed by a class for each ticked table.
        Click(window.m_serverCode);
        Click(window.m_json);
        Click(window.m_selectAll);
        Click(window.m_wrapTicked);
        CWString text = window.m_output.GetControlText();
        EXPECT_TRUE(text.starts_with(CrLfLines({kHeader, u""}))) << U8(text);
        EXPECT_TRUE(text.Contains(u"类 goods <公开>") && text.Contains(u"类 users <公开>")) << U8(text);
        // The json tag's inner quotes come out backslash-escaped inside the quoted tag value, and
        // the output name is the column name with its first letter raised (name gives Name).
        EXPECT_TRUE(text.Contains(u"@输出名 = \"Name\" @服务器.标签 = \"json:\\\"name\\\"\" 注释 = \"\">\r\n"));
        ClearShownBoxes();
        Click(window.m_copy);
        EXPECT_EQ(U8(rg_qelvane_base::GetClipboardText()), U8(text));

        // Clicking the button while connected disconnects: it reads 连接 again, the table list and
        // grid empty, but the generated text is kept.
        Click(window.m_connect);
        EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
        EXPECT_EQ(window.m_tables.GetItemCount(), 0);
        EXPECT_EQ(window.m_grid.GetColumnCount(), 0);
        EXPECT_EQ(U8(window.m_output.GetControlText()), U8(text)) << "the output stays";
        ClearShownBoxes();
        // Reconnecting needs no retyping, because the panel still holds the values typed before.
        Click(window.m_connect);
        ExpectOneNotice(u"数据库连接成功！");
        EXPECT_EQ(ListedTables().size(), 2u);
    }
    // A fresh PostgreSQL database holding what `statements` make; the window
    // reaches it through the PostgreSQL Unicode driver, so the port box counts.
    CWString MakePostgreSqlDatabase(const CTestDbServer& pg, rg_ShuJuKuLei& admin,
                                    std::initializer_list<CWString> statements) {
        // Written before any connect in the test, so every PostgreSQL connect that follows finds
        // this driver name under the Postgresql section.
        programDir_.WriteBytes("setup.ini", "[Postgresql]\r\nDriver=PostgreSQL Unicode\r\n");
        const CWString driver = u"PostgreSQL Unicode";
        // A unique name keeps concurrent or leftover runs from meeting each other's database.
        const CWString database = UniqueTestDatabaseName("qel_window");
        // The admin connection goes to the postgres database because the new one does not exist
        // yet.
        admin.ConnectPostgreSql(pg.host, u"postgres", pg.user, pg.password, pg.port, driver, false);
        RunAll(admin, {u"CREATE DATABASE " + database});
        // A PostgreSQL connection stays in the database it connected to, so the tables are made
        // through a second connection inside the new database, where unqualified names land.
        RunInPostgreSql(pg, database, statements);
        return database;
    }
    void RunInPostgreSql(const CTestDbServer& pg, const CWString& database,
                         std::initializer_list<CWString> statements) {
        rg_ShuJuKuLei inside;
        inside.ConnectPostgreSql(pg.host, database, pg.user, pg.password, pg.port, u"PostgreSQL Unicode", false);
        RunAll(inside, statements);
    }
    // Both listed tables ticked, "goods" dropped since the listing: the wrap
    // names it and gives it no class, and "users" is wrapped whole.
    void ExpectGoodsLeftOut() {
        // Every row is ticked, including goods, which the window still lists even though the
        // server has dropped it.
        for (int i = 0; i < window.m_tables.GetItemCount(); ++i) ClickCheckMark(window.m_tables, i);
        ClearShownBoxes();
        Click(window.m_wrapTicked);
        ExpectOneNotice(u"表结构未能完整读取，只封装了已读取的表！\n未能读取的表（共1个）：goods");
        const CWString text = window.m_output.GetControlText();
        EXPECT_FALSE(text.Contains(u"类 goods")) << U8(text);
        EXPECT_TRUE(text.Contains(u"类 users <公开>\r\n{\r\n\t变量 id ")) << U8(text);
        EXPECT_TRUE(text.Contains(u"\t变量 name ")) << U8(text);
    }
    void ExpectRefused(DatabaseKind kind, rg_control_MoShi& panel, const CTestDbServer& server,
                       const CWString& database) {
        Select(window.m_kind, KindBoxIndex(kind));
        // Everything right but the password, so the refusal comes from the server and not from a
        // wrong host or port.
        FillPanel(panel, server, database, u"wrong");
        ClearShownBoxes();
        Click(window.m_connect);
        ExpectOneNotice(u"数据库连接错误（请检查驱动）！");
        // A refused connect leaves the window unconnected with an empty table list.
        EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
        EXPECT_EQ(window.m_tables.GetItemCount(), 0);
    }

    rg_win_ShuJuKuFengZhuang window;
};

TEST_F(DatabaseWindowOnServers, MariaDb) {
    QEL_DB_SERVER(mysql, "MYSQL");
    CWString database = UniqueTestDatabaseName("qel_window");
    rg_ShuJuKuLei admin;
    // No database is named because the test database does not exist yet; the table statements
    // below therefore qualify each table with the database name.
    admin.ConnectMySql(mysql.host, u"", mysql.user, mysql.password, mysql.port, u"MySQL ODBC 8.0 Unicode Driver",
                       false);
    RunAll(admin, {u"CREATE DATABASE " + database,
                   u"CREATE TABLE " + database + u".users (id INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20))",
                   u"CREATE TABLE " + database + u".goods (no INT, price DECIMAL(8,2))"});
    UseShop(DatabaseKind::kMySql, window.m_mySqlPanel, mysql, database);
    // Dropped while the window is still connected from `UseShop`, so its listing is now out of
    // date.
    RunAll(admin, {u"DROP TABLE " + database + u".goods"});
    ExpectGoodsLeftOut();
    // Disconnects first; clicking connect while connected would only disconnect, not try the wrong
    // password.
    Click(window.m_connect);
    ExpectRefused(DatabaseKind::kMySql, window.m_mySqlPanel, mysql, database);
    RunAll(admin, {u"DROP DATABASE " + database});
}

TEST_F(DatabaseWindowOnServers, PostgreSql) {
    QEL_DB_SERVER(pg, "PG");
    rg_ShuJuKuLei admin;
    const CWString database = MakePostgreSqlDatabase(pg, admin,
                                                     {u"CREATE TABLE users (id SERIAL PRIMARY KEY, name VARCHAR(20))",
                                                      u"CREATE TABLE goods (no INT, price NUMERIC(8,2))"});
    UseShop(DatabaseKind::kPostgreSql, window.m_postgreSqlPanel, pg, database);
    // Dropped through a connection inside the test database, since `admin` is connected to the
    // postgres database.
    RunInPostgreSql(pg, database, {u"DROP TABLE goods"});
    ExpectGoodsLeftOut();
    Click(window.m_connect);
    ExpectRefused(DatabaseKind::kPostgreSql, window.m_postgreSqlPanel, pg, database);
    RunAll(admin, {u"DROP DATABASE " + database});
}

// Tables of the same name in another schema, and a foreign key named like a
// primary key, leave the public tables' keys and columns as they are.
TEST_F(DatabaseWindowOnServers, PostgreSqlGormTagsMarkEachTablesOwnKeyOnce) {
    QEL_DB_SERVER(pg, "PG");
    rg_ShuJuKuLei admin;
    const CWString database =
        MakePostgreSqlDatabase(pg, admin,
                               {u"CREATE SCHEMA other", u"CREATE TABLE t (id int, note text)",
                                u"CREATE TABLE other.t (id int PRIMARY KEY, note text)",
                                u"CREATE TABLE u (id int CONSTRAINT u_pkey PRIMARY KEY, note text)",
                                u"CREATE TABLE other.u (id int CONSTRAINT u_pkey PRIMARY KEY, note text)",
                                u"CREATE TABLE parent (id int CONSTRAINT shared PRIMARY KEY)",
                                u"CREATE TABLE child (parent_id int CONSTRAINT shared REFERENCES parent (id))"});
    // Server code with the gorm option over every public table; the expected text is then built
    // exactly.
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kPostgreSql));
    FillPanel(window.m_postgreSqlPanel, pg, database, pg.password);
    Click(window.m_connect);
    ExpectOneNotice(u"数据库连接成功！");
    Click(window.m_serverCode);
    Click(window.m_gorm);
    Click(window.m_selectAll);
    Click(window.m_wrapTicked);
    const CWString text = window.m_output.GetControlText();
    // Builds a class's whole expected text: each variable line ends with an empty comment, and
    // every class ends with a 表名 method returning the table's name.
    auto classOf = [](const char16_t* table, std::initializer_list<std::u16string_view> variables) {
        CWString lines = u"类 " + CWString(table) + u" <公开>\r\n{\r\n";
        for (std::u16string_view variable : variables) lines += u"\t变量 " + CWString(variable) + u" 注释 = \"\">\r\n";
        return lines +
               u"\t方法 表名 <公开 类型 = 文本型  @强制输出 = 真 @输出名 = \"TableName\">\r\n\t{\r\n\t\t返回 (\"" +
               table + u"\")\r\n\t}\r\n\r\n}\r\n";
    };
    // Only a column that is its own table's primary key gets the gorm primarykey tag.
    const std::u16string_view key =
        u"id <公开 类型 = integer @输出名 = \"Id\" @服务器.标签 = \"gorm:\\\"primarykey\\\"\"";
    // t's id carries no key tag, because only other.t declares id as a key; child's parent_id
    // likewise gets none although its constraint shares a name with parent's key.
    const std::u16string_view plainId = u"id <公开 类型 = integer @输出名 = \"Id\" ";
    const std::u16string_view note = u"note <公开 类型 = text @输出名 = \"Note\" ";
    const std::u16string_view parentId = u"parent_id <公开 类型 = integer @输出名 = \"Parent_id\" ";
    const CWString classes[] = {classOf(u"t", {plainId, note}), classOf(u"u", {key, note}), classOf(u"parent", {key}),
                                classOf(u"child", {parentId})};
    // The text must contain each class and be exactly the header plus their lengths, so a column
    // written twice or any extra class would make it longer; the order of the classes is not
    // checked.
    size_t length = CrLfLines({kHeader, u""}).size();
    for (const CWString& expected : classes) {
        EXPECT_TRUE(text.Contains(expected)) << U8(expected) << "\nin\n" << U8(text);
        length += expected.size();
    }
    EXPECT_EQ(text.size(), length) << "nothing else, no column twice";
    Click(window.m_connect);
    RunAll(admin, {u"DROP DATABASE " + database});
}

// A table without columns is still a class; once the server has ended the
// window's session, no read gives one, and the wrap names what it left out.
TEST_F(DatabaseWindowOnServers, PostgreSqlTablesWithoutColumnsWrapAndALostSessionIsNamed) {
    QEL_DB_SERVER(pg, "PG");
    rg_ShuJuKuLei admin;
    // `bare` has no columns at all, yet the first wrap below must still give it an empty class and
    // show no notice.
    const CWString database =
        MakePostgreSqlDatabase(pg, admin, {u"CREATE TABLE bare ()", u"CREATE TABLE users (id int)"});
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kPostgreSql));
    FillPanel(window.m_postgreSqlPanel, pg, database, pg.password);
    Click(window.m_connect);
    ExpectOneNotice(u"数据库连接成功！");
    ASSERT_EQ(ListedTables(), (std::vector<CWString>{u"bare", u"users"}));
    Click(window.m_selectAll);
    ClearShownBoxes();
    Click(window.m_wrapTicked);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_TRUE(window.m_output.GetControlText().Contains(u"类 bare <公开>\r\n{\r\n}\r\n"));
    EXPECT_TRUE(window.m_output.GetControlText().Contains(u"类 users <公开>\r\n{\r\n\t变量 id"));

    // Ends every session on the test database, the window's included; `admin` is on the postgres
    // database and survives.
    RunAll(admin, {u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + database + u"'"});
    ClearShownBoxes();
    Click(window.m_wrapTicked);
    // Both tables are named, in the order the list shows them, and neither gets a class, leaving
    // only the header.
    ExpectOneNotice(u"表结构未能完整读取，只封装了已读取的表！\n未能读取的表（共2个）：" +
                    window.m_tables.GetListItemText(0) + u"、" + window.m_tables.GetListItemText(1));
    EXPECT_EQ(U8(window.m_output.GetControlText()), U8(CrLfLines({kHeader, u""})));
    // Disconnecting and connecting again opens a new session, so the lost one does not stop the
    // window from listing again.
    Click(window.m_connect);
    ClearShownBoxes();
    Click(window.m_connect);
    ExpectOneNotice(u"数据库连接成功！");
    EXPECT_EQ(ListedTables().size(), 2u);
    Click(window.m_connect);
    RunAll(admin, {u"DROP DATABASE " + database});
}

// Closing the window closes the connection; its Disconnect handler meets a
// window whose controls are going, and the next opening starts unconnected.
TEST_F(DatabaseWindowOnServers, ClosingTheWindowClosesTheConnection) {
    QEL_DB_SERVER(mysql, "MYSQL");
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kMySql));
    // The server's own mysql database is used, so no test database has to be made or dropped.
    FillPanel(window.m_mySqlPanel, mysql, u"mysql", mysql.password);
    Click(window.m_connect);
    ASSERT_EQ(U8(window.m_connect.GetControlText()), "断开");
    ASSERT_TRUE(Close(window));
    // The same window object opens again and must start with no connection held over from before.
    ASSERT_TRUE(window.CreateFormWindow());
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
    Click(window.m_refresh);
    EXPECT_EQ(window.m_tables.GetItemCount(), 0) << "no connection left to list";

    // The same when the toolkit takes the window away and the controls are gone first.
    FillPanel(window.m_mySqlPanel, mysql, u"mysql", mysql.password);
    Click(window.m_connect);
    ASSERT_EQ(U8(window.m_connect.GetControlText()), "断开");
    // The toolkit's own teardown path, where the controls are gone before the window's handlers
    // run.
    window.NativeFormGone();
    ASSERT_TRUE(window.CreateFormWindow());
    Click(window.m_refresh);
    EXPECT_EQ(window.m_tables.GetItemCount(), 0);
}

// Nothing of a connect may be heard of once its window is gone, and nothing of it stays open.
TEST_F(DatabaseWindowOnServers, ClosingTheWindowDuringAnAsynchronousConnectGivesItUpUnheard) {
    QEL_DB_SERVER(mysql, "MYSQL");
    // With this setting in the Mysql section, the connect the click starts runs while the test
    // goes on to close the window.
    programDir_.WriteBytes("setup.ini", "[Mysql]\r\nAsync=1\r\n");
    const CWString database = UniqueTestDatabaseName("qel_closed");
    rg_ShuJuKuLei admin;
    admin.ConnectMySql(mysql.host, u"", mysql.user, mysql.password, mysql.port, u"MySQL ODBC 8.0 Unicode Driver",
                       false);
    RunAll(admin, {u"CREATE DATABASE " + database});
    FillPanel(window.m_mySqlPanel, mysql, database, mysql.password);
    Click(window.m_connect);
    // Closed straight after the click, before the connect can have finished.
    ASSERT_TRUE(Close(window));
    rg_qelvane_base::headless::WaitForPostedTasks(20000);  // the attempt's own end
    EXPECT_TRUE(ShownBoxes().empty());
    // Counts the server's sessions on the test database; the connect's session must reach zero
    // once it has been given up.
    auto sessions = [&] {
        rg_qelvane_windows_ShuJuKu::rg_JiLuJiLei rows =
            admin.Execute(u"SELECT COUNT(*) FROM information_schema.processlist WHERE db = '" + database + u"'");
        return rg_qelvane_windows_ShuJuKu::CQelComVariant::ToText(rows.GetFieldValue(0));
    };
    EXPECT_TRUE(WaitFor("the server to end the connect's session", [&] { return sessions() == u"0"; }));

    ASSERT_TRUE(window.CreateFormWindow());
    EXPECT_EQ(U8(window.m_connect.GetControlText()), "连接");
    RunAll(admin, {u"DROP DATABASE " + database});
}

// The window's statement waits on a frozen server; closing the window ends
// its reader at once, and what the statement's handler does afterwards shows nothing.
TEST_F(DatabaseWindowOnServers, ClosingTheWindowDuringAStatementGivesItUpAtOnce) {
    QEL_DB_SERVER(pg, "PG");
    rg_ShuJuKuLei admin;
    const CWString database = MakePostgreSqlDatabase(pg, admin, {u"CREATE TABLE t (id int)"});
    // Child processes before connecting, so the comparison after the close shows that the window's
    // reader process ended.
    const auto readersBefore = ChildProcesses();
    Select(window.m_kind, KindBoxIndex(DatabaseKind::kPostgreSql));
    FillPanel(window.m_postgreSqlPanel, pg, database, pg.password);
    Click(window.m_connect);
    ASSERT_EQ(ListedTables(), std::vector<CWString>{u"t"});
    // PostgreSQL serves each connection in a process of its own: the window's is the newest on its database.
    const int backend = rg_qelvane_base::TextToInt(rg_qelvane_windows_ShuJuKu::CQelComVariant::ToText(
        admin
            .Execute(u"SELECT pid FROM pg_stat_activity WHERE datname = '" + database +
                     u"' ORDER BY backend_start DESC LIMIT 1")
            .GetFieldValue(u"pid")));
    ASSERT_GT(backend, 0);
    // Freezes the window's server process, so the table read started by `Select` gets no answer.
    ASSERT_EQ(kill(backend, SIGSTOP), 0);
    int turnsAfterClosing = 0;
    // Called on each turn of the window's wait: the first turn closes the window, and any turn
    // after that counts and resumes the server once.
    rg_qelvane_base::headless::OnRepaintingWait([&] {
        if (window.WindowHandle()) Close(window);
        else if (++turnsAfterClosing == 1) kill(backend, SIGCONT);  // rather than wait out the deadline
    });
    ClearShownBoxes();
    // Starts the statement that blocks on the frozen server; it must return as soon as the window
    // is closed.
    Select(window.m_tables, 0);
    kill(backend, SIGCONT);
    // Zero means that no wait turn came after the close, so the statement did not wait on the
    // server once the window had gone.
    EXPECT_EQ(turnsAfterClosing, 0) << "the statement kept waiting after the window closed";
    EXPECT_EQ(ChildProcesses(), readersBefore) << "the window's reader is gone";
    EXPECT_TRUE(ShownBoxes().empty());
    // `FORCE` drops the database even if some session on it is still open.
    RunAll(admin, {u"DROP DATABASE " + database + u" WITH (FORCE)"});
}

}  // namespace
