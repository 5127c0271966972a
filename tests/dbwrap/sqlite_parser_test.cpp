/*
 * Tests ConnectDatabase with the SQLite kind together with the rg_ShuJuKuJieXiQi parser it binds.
 * Each fixture test writes an empty file and connects rg_ShuJuKuLei, rg_SQLiteShuJuKuLei and the
 * parser through ConnectDatabase. It then builds tables with raw SQL on the same
 * rg_SQLiteShuJuKuLei and checks ListTables and ReadColumns. The parser sees tables made through
 * the fixture's sqlite object and goes blank once that object is closed, so it reads through the
 * handle ConnectDatabase opened. ReadColumns answers std::nullopt, not an empty list, when the
 * table is missing, the file is locked or the handle is closed.
 */
#include <gtest/gtest.h>

#include "support/column_records.h"
#include "support/temp_program_dir.h"
#include "tools/dbwrap/database_connect.h"

using namespace rg_qelvane_app;

namespace {

class SqliteParserTest : public ::testing::Test {
protected:
    // Temporary program folder; file names given to Connect and WriteBytes are relative to it, and
    // dir / file gives the full path.
    TempProgramDir dir;
    // The three objects ConnectDatabase takes together live for the whole test, so a connection
    // made in one step is still used by the parser in later steps.
    rg_ShuJuKuLei database;
    rg_SQLiteShuJuKuLei sqlite;
    rg_ShuJuKuJieXiQi parser;

    // A new database: SQLite reads an empty file as one without tables.
    ConnectOutcome Connect(const std::string& file) {
        dir.WriteBytes(file, "");
        DatabasePanelValues panel;
        // Only filePath is filled; the other panel fields stay empty.
        panel.filePath = CWString::FromUtf8((dir / file).string());
        return ConnectDatabase({database, sqlite, parser}, DatabaseKind::kSqlite, panel);
    }
    // Fails the test unless Step returns 101, and prints the statement as UTF-8 so the failing SQL
    // is visible; an ASSERT inside a void helper returns only from Run, so the test's later lines
    // still run.
    void Run(std::u16string_view sql) { ASSERT_EQ(sqlite.Query(CWString(sql)).Step(), 101) << CWString(sql).ToUtf8(); }
    // Builds an expected column in brace order: name, type, key flag, a slot that is always false
    // here, nullable flag, length text, default text and an empty last member; the tests pass key
    // and nullable as 0 or 1.
    rg_ShuJuKuBiaoJieGou Column(CWString name, CWString type, bool key, bool nullable, CWString length = {},
                                CWString defaultValue = {}) {
        return {std::move(name), std::move(type), key, false, nullable, std::move(length), std::move(defaultValue), {}};
    }
};

TEST_F(SqliteParserTest, ReadsTheAwkwardTablesAndSkipsViewsAndInternalTables) {
    ASSERT_EQ(Connect("awkward.db"), ConnectOutcome::kSqliteOpened);
    // The doubled quotes, apostrophe and space show that ListTables gives the unquoted name, and
    // AUTOINCREMENT makes SQLite keep an internal table that the listing must leave out.
    Run(u"CREATE TABLE \"it's a \"\"table\"\"\" (id INTEGER PRIMARY KEY AUTOINCREMENT, \"my col\" varchar(20) NOT NULL DEFAULT 'x')");
    // decimal(10,2) shows how a type splits: type decimal, length 10,2; defaults keep their SQL
    // form, so 'x' keeps its quotes and NULL stays the text NULL.
    Run(u"CREATE TABLE lines (a INTEGER, b TEXT, note decimal(10,2) DEFAULT NULL, PRIMARY KEY (b, a))");
    // A column name holding SQL and a non-ASCII table name must reach SQLite only as names; the
    // table lines must survive.
    Run(u"CREATE TABLE 订单 (名称 nvarchar(40), \"a) ; DROP TABLE lines; --\" int)");
    Run(u"CREATE VIEW v AS SELECT a FROM lines");
    // The view v is left out, and the tables are expected in the order they were created.
    EXPECT_EQ(parser.ListTables(), (rg_WenBenShuZuLei{u"it's a \"table\"", u"lines", u"订单"}));

    // An integer primary key is a key but never marked auto-increment.
    EXPECT_EQ(parser.ReadColumns(u"it's a \"table\""),
              (rg_ShuJuKuBiaoJieGouShuZu{Column(u"id", u"INTEGER", 1, 1),
                                         Column(u"my col", u"varchar", 0, 0, u"20", u"'x'")}));
    // Of a two-column key only the column listed first in the key is marked.
    EXPECT_EQ(parser.ReadColumns(u"lines"),
              (rg_ShuJuKuBiaoJieGouShuZu{Column(u"a", u"INTEGER", 0, 1), Column(u"b", u"TEXT", 1, 1),
                                         Column(u"note", u"decimal", 0, 1, u"10,2", u"NULL")}));
    // The quoted name with a parenthesis and semicolon comes back whole, and its declared int is
    // expected as INT, while varchar and nvarchar keep their case.
    EXPECT_EQ(parser.ReadColumns(u"订单"),
              (rg_ShuJuKuBiaoJieGouShuZu{Column(u"名称", u"nvarchar", 0, 1, u"40"),
                                         Column(u"a) ; DROP TABLE lines; --", u"INT", 0, 1)}));
    // A table that is not there (or no longer) is no table without columns.
    EXPECT_EQ(parser.ReadColumns(u"missing"), std::nullopt);
    // A table name carrying SQL is looked up only as a name: it finds nothing, and the next check
    // shows lines still has all three columns.
    EXPECT_EQ(parser.ReadColumns(u"lines); DROP TABLE lines; --"), std::nullopt);
    EXPECT_EQ(parser.ReadColumns(u"lines").value_or(rg_ShuJuKuBiaoJieGouShuZu{}).size(), 3u);
    // Dropping a table that was read before shows that ReadColumns asks again on each call instead
    // of keeping an earlier answer.
    Run(u"DROP TABLE 订单");
    EXPECT_EQ(parser.ReadColumns(u"订单"), std::nullopt);
}

// A read the file refuses is no table without columns; a table without rows still has its columns.
TEST_F(SqliteParserTest, AFileLockedByAnotherConnectionFailsTheRead) {
    ASSERT_EQ(Connect("locked.db"), ConnectOutcome::kSqliteOpened);
    Run(u"CREATE TABLE t (x int)");
    const rg_ShuJuKuBiaoJieGouShuZu columns{Column(u"x", u"INT", 0, 1)};
    EXPECT_EQ(parser.ReadColumns(u"t"), columns);
    // A second connection to the same file: BEGIN EXCLUSIVE takes a lock that makes the parser's
    // read fail, and COMMIT releases it so the same read succeeds again.
    rg_SQLiteShuJuKuLei other;
    ASSERT_TRUE(other.Open(CWString::FromUtf8((dir / "locked.db").string())));
    ASSERT_EQ(other.Query(u"BEGIN EXCLUSIVE").Step(), 101);
    EXPECT_EQ(parser.ReadColumns(u"t"), std::nullopt);
    ASSERT_EQ(other.Query(u"COMMIT").Step(), 101);
    EXPECT_EQ(parser.ReadColumns(u"t"), columns);
}

TEST_F(SqliteParserTest, ConnectBindsOnlySqliteAndNeverCreatesAFile) {
    dir.WriteBytes("new.db", "");
    DatabasePanelValues panel;
    panel.filePath = CWString::FromUtf8((dir / "new.db").string());
    // database and user are filled only to show that the SQLite kind leaves them empty on the
    // parser.
    panel.database = u"ignored";
    panel.user = u"ignored";
    ASSERT_EQ(ConnectDatabase({database, sqlite, parser}, DatabaseKind::kSqlite, panel), ConnectOutcome::kSqliteOpened);
    EXPECT_EQ(parser.kind, DatabaseKind::kSqlite);
    EXPECT_EQ(parser.databaseName, u"");
    EXPECT_EQ(parser.user, u"");
    // The file was written empty, so the new connection lists no tables.
    EXPECT_TRUE(parser.ListTables().empty());

    // A failed open creates nothing and keeps the handle that was open.
    Run(u"CREATE TABLE kept (x)");
    // This path names no file; the failed connect must not create it and must leave the parser on
    // the earlier file, where kept was just made.
    panel.filePath = CWString::FromUtf8((dir / "mistyped.db").string());
    EXPECT_EQ(ConnectDatabase({database, sqlite, parser}, DatabaseKind::kSqlite, panel), ConnectOutcome::kSqliteFailed);
    EXPECT_FALSE(std::filesystem::exists(dir / "mistyped.db"));
    EXPECT_EQ(parser.ListTables(), (rg_WenBenShuZuLei{u"kept"}));
}

TEST_F(SqliteParserTest, NoKindSelectedOrAClosedHandleGiveNothing) {
    // DatabaseKindAt(-1) and DatabaseKindAt(6) are both treated as no kind selected, so
    // ConnectDatabase returns kNothing with an empty panel.
    EXPECT_EQ(ConnectDatabase({database, sqlite, parser}, DatabaseKindAt(-1), {}), ConnectOutcome::kNothing);
    EXPECT_EQ(ConnectDatabase({database, sqlite, parser}, DatabaseKindAt(6), {}), ConnectOutcome::kNothing);
    ASSERT_EQ(Connect("x.db"), ConnectOutcome::kSqliteOpened);
    Run(u"CREATE TABLE t (x)");
    // Closing the fixture's sqlite after a good connect leaves the parser with an empty list and
    // nullopt, so it has no handle of its own.
    sqlite.Close();
    EXPECT_TRUE(parser.ListTables().empty());
    EXPECT_EQ(parser.ReadColumns(u"t"), std::nullopt);
}

}  // namespace
