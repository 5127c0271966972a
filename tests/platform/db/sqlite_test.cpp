/*
 * Tests the SQLite wrapper rg_SQLiteShuJuKuLei on files in a temporary folder. It covers Open,
 * Query, statement Step and column reads, handle sharing between copies, and which paths fail to
 * open. Rows steps a query to its end and renders each row as column 0's text, column 1's text and
 * column 1's integer, joined by |, so a NULL shows as empty text and 0. FolderListing takes a
 * sorted snapshot of every path under the folder, so a test can show that a failed open created
 * nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/db/sqlite.h"
#include "support/temp_program_dir.h"

using namespace rg_qelvane_windows_SQLiteshjk;

namespace {

std::vector<CWString> Rows(const rg_SQLiteShuJuKuLei& database, const CWString& sql) {
    std::vector<CWString> rows;
    auto statement = database.Query(sql);
    while (statement.Step() == SQLITE_ROW_RESULT)
        rows.push_back(statement.GetColumnText(0) + u"|" + statement.GetColumnText(1) + u"|" +
                       CWString::FromUtf8(std::to_string(statement.GetColumnInt(1))));
    return rows;
}

// An empty file, which SQLite reads as a database without tables.
CWString EmptyDatabase(const TempProgramDir& dir, const std::string& name) {
    dir.WriteBytes(name, "");
    return CWString::FromUtf8((dir / name).string());
}

std::vector<std::filesystem::path> FolderListing(const TempProgramDir& dir) {
    std::vector<std::filesystem::path> entries;
    // Directory iteration order is unspecified, so the listing is sorted before two snapshots are
    // compared.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Folder())) entries.push_back(entry);
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

TEST(SQLiteObjects, AnEmptyFileOpensAndQueriesReadTextNullAndIntegers) {
    TempProgramDir dir;
    rg_SQLiteShuJuKuLei database;
    ASSERT_TRUE(database.Open(EmptyDatabase(dir, "新.db")));
    // These Step results go unchecked; the later SELECT is what shows both statements ran.
    database.Query(u"CREATE TABLE t(名 TEXT, n INTEGER)").Step();
    database.Query(u"INSERT INTO t VALUES ('表一', 7), (NULL, NULL)").Step();
    EXPECT_EQ(Rows(database, u"SELECT 名, n FROM t"), (std::vector<CWString>{u"表一|7|7", u"||0"}));
}

TEST(SQLiteObjects, CopiesShareTheHandleAcrossOpenAndClose) {
    TempProgramDir dir;
    rg_SQLiteShuJuKuLei window;
    const rg_SQLiteShuJuKuLei parser = window;  // bound before the open, as the connect operation does
    ASSERT_TRUE(window.Open(EmptyDatabase(dir, "a.db")));
    // A copy made before Open sees the open, so copies share one handle rather than each holding
    // its own.
    EXPECT_TRUE(parser.IsOpen());
    window.Query(u"CREATE TABLE t(x)").Step();
    auto statement = parser.Query(u"SELECT name, 0 FROM sqlite_master");
    // Closing through one copy closes the handle for every copy.
    window.Close();
    EXPECT_FALSE(parser.IsOpen());
    // A statement made before the close still reads, then goes quietly.
    EXPECT_EQ(statement.Step(), SQLITE_ROW_RESULT);
    EXPECT_EQ(statement.GetColumnText(0), u"t");
}

// Only an existing file that SQLite reads as a database opens: whatever else
// is typed fails, creates nothing, changes nothing and keeps the old handle.
TEST(SQLiteObjects, FailuresAreSilent) {
    TempProgramDir dir;
    rg_SQLiteShuJuKuLei database;
    // A Query on an object that was never opened still returns a statement, and its Step gives 1.
    EXPECT_EQ(database.Query(u"SELECT 1").Step(), 1);  // no handle
    ASSERT_TRUE(database.Open(EmptyDatabase(dir, "a.db")));
    database.Query(u"CREATE TABLE kept(x)").Step();
    dir.WriteBytes("notes.db", "not a database\n");
    // For each refused path the open must fail, the folder listing must equal the snapshot, and
    // the kept table must still be readable through the old handle.
    const struct {
        const char* what;
        std::string path;
    } refused[] = {
        {"missing file", (dir / "missing.db").string()},
        {"folder", dir.Folder().string()},
        {"text file", (dir / "notes.db").string()},
        {"empty path", ""},
        {"device", "/dev/null"},
    };
    const auto before = FolderListing(dir);
    for (const auto& r : refused) {
        EXPECT_FALSE(database.Open(CWString::FromUtf8(r.path))) << r.what;
        EXPECT_EQ(FolderListing(dir), before) << r.what;
        EXPECT_EQ(Rows(database, u"SELECT name, 0 FROM sqlite_master"), std::vector<CWString>{u"kept|0|0"}) << r.what;
    }
    EXPECT_EQ(dir.ReadBytes("notes.db"), "not a database\n");

    rg_SQLiteShuJuKuLei other;
    // A second connection to a.db still sees kept, so the refused opens left the file itself as it
    // was.
    ASSERT_TRUE(other.Open(CWString::FromUtf8((dir / "a.db").string())));
    EXPECT_EQ(Rows(other, u"SELECT name, 0 FROM sqlite_master"), std::vector<CWString>{u"kept|0|0"});
    rg_SQLiteShuJuKuLei null;
    // An object marked as the null object refuses Open even for a file that opens elsewhere.
    null.SetNullObject(true);
    EXPECT_FALSE(null.Open(CWString::FromUtf8((dir / "a.db").string())));

    // SQL that fails to prepare gives a statement that holds no prepared statement; its Step gives
    // 1 and its column text is empty.
    auto broken = database.Query(u"SELEC nonsense");
    EXPECT_FALSE(broken.HasStatement());
    EXPECT_EQ(broken.Step(), 1);
    EXPECT_EQ(broken.GetColumnText(0), u"");
}
