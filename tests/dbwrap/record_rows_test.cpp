/*
 * Tests the record_rows readers, which turn catalogue rowsets (rg_JiLuJiLei) into column records
 * (rg_ShuJuKuBiaoJieGouShuZu) or lists of table names, with one reader per database kind. Rowsets
 * are built in memory with FromRows, FromCells or the fields-and-rows constructor; Repeated builds
 * large ones by copying encoded cells. The checks cover each kind's own yes words and field
 * layouts, duplicate rows, and the row limits MostColumnsInATable and MostTablesInACatalogue. They
 * also cover closed rowsets, and how a failed read (nullopt) is told apart from a table with no
 * columns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/value_cells.h"
#include "support/column_records.h"
#include "tools/dbwrap/record_rows.h"

using namespace rg_qelvane_app;
using rg_qelvane_base::CQelComVariant;
using rg_qelvane_windows_ShuJuKu::CQelField;

namespace {

const CQelComVariant kNull = CQelComVariant::Null();

// `row` `times` times, then `last`, laid out as a reply brings them.
rg_JiLuJiLei Repeated(const std::vector<CWString>& names, const rg_JiLuJiLei::Row& row, int times,
                      const std::vector<rg_JiLuJiLei::Row>& last = {}) {
    // Every field is declared adVarWChar; the cells carry the actual values.
    std::vector<CQelField> fields;
    for (const CWString& name : names) fields.push_back({name, rg_qelvane_windows_ShuJuKu::adVarWChar, {}});
    auto cellsOf = [](const rg_JiLuJiLei::Row& values) {
        std::string cells;
        for (const CQelComVariant& value : values) rg_qelvane_windows_ShuJuKu::AppendCell(cells, value);
        return cells;
    };
    // The row is encoded once and its bytes copied times times, so a rowset one past a limit is
    // built without re-encoding every row.
    const std::string once = cellsOf(row);
    std::string cells;
    cells.reserve(once.size() * times);
    for (int i = 0; i < times; ++i) cells += once;
    for (const rg_JiLuJiLei::Row& values : last) cells += cellsOf(values);
    // The row count passed must match the cells appended: times copies plus one per row in last.
    return rg_JiLuJiLei::FromCells(std::move(fields), times + last.size(), std::move(cells));
}

// Arguments run name, type, key, auto-increment, nullable, length, default; the last member is
// left empty in every expected record.
rg_ShuJuKuBiaoJieGou Column(CWString name, CWString type, bool key, bool autoIncrement, bool nullable,
                            CWString length = {}, CWString defaultValue = {}) {
    return {std::move(name),   std::move(type),         key, autoIncrement, nullable,
            std::move(length), std::move(defaultValue), {}};
}

// The field names shared by the PostgreSQL and SQL Server catalogue rowsets; the Oracle test
// builds the same set without the auto-increment field.
const std::vector<CWString> kCatalogueFields = {u"字段名称", u"字段类型", u"最大长度", u"是否为空",
                                                u"默认值",   u"是否主键", u"是否自增"};
const std::vector<CWString> kAccessColumnFields = {u"TABLE_NAME", u"COLUMN_NAME"};
// The keys rowset uses the same two fields as the columns rowset: table name first, column name
// second.
const std::vector<CWString> kAccessKeyFields = {u"TABLE_NAME", u"COLUMN_NAME"};

// How many records a read built; none when it failed.
std::size_t Built(const ColumnsRead& read) { return read ? read->size() : 0; }

// The Access reader on a columns rowset, with an answered keys rowset and no query.
ColumnsRead AccessColumnsOf(rg_JiLuJiLei& columns) {
    // The keys rowset is answered but empty and emptyQuery stays unset, so only the columns rowset
    // decides what is built.
    AccessRowsets rowsets;
    rowsets.columns = std::move(columns);
    rowsets.primaryKeys = rg_JiLuJiLei::FromRows(kAccessKeyFields, {});
    return AccessColumnsFromRows(rowsets, u"t");
}

// SQL Server rows are kept one record per row, duplicates included. "YES" marks a key and 1 marks
// auto-increment; a NULL length reads as empty while -1 stays "-1". The reader leaves the rowset
// closed.
TEST(RecordRowsTest, SqlServerRowsRepeatAColumnOncePerKeyRow) {
    auto rows = rg_JiLuJiLei::FromRows(kCatalogueFields, {
                                                             {u"id", u"int", kNull, u"NO", kNull, u"YES", 1},
                                                             {u"id", u"int", kNull, u"NO", kNull, u"YES", 1},
                                                             {u"name", u"nvarchar", 50, u"YES", u"(N'x')", u"NO", 0},
                                                             {u"body", u"nvarchar", -1, u"YES", u"((0))", u"NO", kNull},
                                                         });
    EXPECT_EQ(SqlServerColumnsFromRows(rows),
              (rg_ShuJuKuBiaoJieGouShuZu{Column(u"id", u"int", 1, 1, 0), Column(u"id", u"int", 1, 1, 0),
                                         Column(u"name", u"nvarchar", 0, 0, 1, u"50", u"(N'x')"),
                                         Column(u"body", u"nvarchar", 0, 0, 1, u"-1", u"((0))")}));
    EXPECT_FALSE(rows.IsOpen());
}

// Oracle's nullable field reads "Y" as nullable, so "N" and "YES" both give not-nullable, and only
// "是" marks a key. A default's trailing blank is kept. PostgreSQL reads "是" for both key and
// auto-increment.
TEST(RecordRowsTest, OracleAndPostgreSqlUseTheirOwnYesWords) {
    // Oracle's field names come back in capitals; Oracle never marks auto-increment.
    auto oracle = rg_JiLuJiLei::FromRows({u"字段名称", u"字段类型", u"最大长度", u"是否为空", u"默认值", u"是否主键"},
                                         {
                                             {u"ID", u"NUMBER", 22, u"N", kNull, u"是"},
                                             {u"NAME", u"VARCHAR2", 40, u"Y", u"'x' ", u"否"},
                                             {u"FLAG", u"CHAR", 1, u"YES", kNull, u"YES"},
                                         });
    EXPECT_EQ(OracleColumnsFromRows(oracle),
              (rg_ShuJuKuBiaoJieGouShuZu{Column(u"ID", u"NUMBER", 1, 0, 0, u"22"),
                                         Column(u"NAME", u"VARCHAR2", 0, 0, 1, u"40", u"'x' "),
                                         Column(u"FLAG", u"CHAR", 0, 0, 0, u"1")}));

    auto postgres = rg_JiLuJiLei::FromRows(
        kCatalogueFields, {
                              {u"id", u"integer", kNull, u"NO", u"nextval('t_id_seq'::regclass)", u"是", u"是"},
                              {u"name", u"character varying", 20, u"YES", kNull, u"否", u"否"},
                          });
    EXPECT_EQ(PostgreSqlColumnsFromRows(postgres),
              (rg_ShuJuKuBiaoJieGouShuZu{Column(u"id", u"integer", 1, 1, 0, u"", u"nextval('t_id_seq'::regclass)"),
                                         Column(u"name", u"character varying", 0, 0, 1, u"20")}));
}

// The MySQL Type is split at its parenthesis, so "int(11) unsigned" gives type int and length 11.
// auto_increment anywhere in Extra marks auto-increment, every PRI row is a key and MUL is not.
TEST(RecordRowsTest, MySqlRowsSplitTheTypeAndMarkEveryKeyColumn) {
    auto rows =
        rg_JiLuJiLei::FromRows({u"Field", u"Type", u"Null", u"Key", u"Default", u"Extra"},
                               {
                                   {u"a", u"int(11) unsigned", u"NO", u"PRI", kNull, u"on update auto_increment x"},
                                   {u"b", u"varchar(20)", u"NO", u"PRI", u"x", u""},
                                   {u"c", u"text", u"YES", u"MUL", kNull, u""},
                               });
    EXPECT_EQ(MySqlColumnsFromRows(rows), (rg_ShuJuKuBiaoJieGouShuZu{Column(u"a", u"int", 1, 1, 0, u"11"),
                                                                     Column(u"b", u"varchar", 1, 0, 0, u"20", u"x"),
                                                                     Column(u"c", u"text", 0, 0, 1)}));
}

// The columns rowset holds every table, and only rows named exactly Orders are read, so "orders"
// is skipped. Type codes map 3, 2 and 202 to names and 999 to the unknown-type text. A false or
// NULL IS_NULLABLE gives not-nullable. Of the keys rows for Orders only Line ends up a key, and
// only No is marked auto-increment, not Note with its lowercase property name.
TEST(RecordRowsTest, AccessMarksTheLastKeyRowAndTheLastAutoIncrementField) {
    AccessRowsets rowsets;
    rowsets.columns = rg_JiLuJiLei::FromRows(
        {u"TABLE_NAME", u"COLUMN_NAME", u"DATA_TYPE", u"IS_NULLABLE", u"COLUMN_DEFAULT", u"CHARACTER_MAXIMUM_LENGTH"},
        {
            {u"Orders", u"No", 3, false, kNull, kNull},
            {u"Other", u"x", 3, true, kNull, kNull},
            {u"Orders", u"Line", 2, false, u"0", kNull},
            {u"Orders", u"Note", 202, true, kNull, 255},
            {u"orders", u"lower", 130, true, kNull, kNull},
            {u"Orders", u"Odd", 999, kNull, kNull, kNull},
        });
    rowsets.primaryKeys = rg_JiLuJiLei::FromRows({u"TABLE_NAME", u"COLUMN_NAME"},
                                                 {{u"Orders", u"No"}, {u"Other", u"x"}, {u"Orders", u"Line"}});
    rowsets.emptyQuery = rg_JiLuJiLei(
        {CQelField{u"No", 3, {{u"ISAUTOINCREMENT", true}}}, CQelField{u"Line", 2, {{u"ISAUTOINCREMENT", false}}},
         CQelField{u"Note", 202, {{u"isautoincrement", true}}}},
        {});
    EXPECT_EQ(AccessColumnsFromRows(rowsets, u"Orders"),
              (rg_ShuJuKuBiaoJieGouShuZu{
                  Column(u"No", u"Integer", 0, 1, 0), Column(u"Line", u"SmallInt", 1, 0, 0, u"", u"0"),
                  Column(u"Note", u"VarWChar", 0, 0, 1, u"255"), Column(u"Odd", u"未知类型", 0, 0, 0)}));
}

// Names keep their order and duplicates, and a NULL name reads as empty; the field asked for as
// table_name matches TABLE_NAME. Access lists only rows whose type is exactly "TABLE", so "table",
// views, links and system tables are dropped.
TEST(RecordRowsTest, TableNamesKeepTheirOrderAndAccessListsOnlyTables) {
    auto names = rg_JiLuJiLei::FromRows({u"TABLE_NAME"}, {{u"b"}, {u"a"}, {u"b"}, {kNull}});
    EXPECT_EQ(TableNamesFromRows(names, u"table_name"), (rg_WenBenShuZuLei{u"b", u"a", u"b", u""}));
    auto tables = rg_JiLuJiLei::FromRows({u"TABLE_NAME", u"TABLE_TYPE"}, {{u"MSysObjects", u"SYSTEM TABLE"},
                                                                          {u"Asset Items", u"TABLE"},
                                                                          {u"q", u"VIEW"},
                                                                          {u"t", u"table"},
                                                                          {u"l", u"LINK"}});
    EXPECT_EQ(AccessTableNamesFromRows(tables), (rg_WenBenShuZuLei{u"Asset Items"}));
}

// Each reader given one row more than its limit gives nothing at all rather than a truncated list.
TEST(RecordRowsTest, MoreRowsThanTheStatementCanGiveGiveNothing) {
    auto accessColumns = [](rg_JiLuJiLei& rows) { return Built(AccessColumnsOf(rows)); };
    struct Case {
        const char* what;
        std::vector<CWString> fields;
        rg_JiLuJiLei::Row row;  // read as one name or record
        int most;
        std::function<std::size_t(rg_JiLuJiLei&)> read;
    };
    const Case cases[] = {
        {"MySQL columns",
         {u"Field", u"Type"},
         {u"c", u"int"},
         MostColumnsInATable,
         [](rg_JiLuJiLei& rows) { return Built(MySqlColumnsFromRows(rows)); }},
        {"catalogue columns",
         {u"字段名称"},
         {u"c"},
         MostColumnsInATable,
         [](rg_JiLuJiLei& rows) { return Built(PostgreSqlColumnsFromRows(rows)); }},
        {"Access columns", kAccessColumnFields, {u"t", u"c"}, MostColumnsInATable, accessColumns},
        {"table names",
         {u"table_name"},
         {u"t"},
         MostTablesInACatalogue,
         [](rg_JiLuJiLei& rows) { return TableNamesFromRows(rows, u"table_name").size(); }},
        {"Access tables",
         {u"TABLE_NAME", u"TABLE_TYPE"},
         {u"t", u"TABLE"},
         MostTablesInACatalogue,
         [](rg_JiLuJiLei& rows) { return AccessTableNamesFromRows(rows).size(); }},
    };
    // Repeating one row c.most + 1 times puts the rowset just past the limit.
    for (const Case& c : cases) {
        rg_JiLuJiLei tooMany = Repeated(c.fields, c.row, c.most + 1);
        EXPECT_EQ(c.read(tooMany), 0u) << c.what;
    }
    // The Access columns rowset holds every table's columns: only the table's own rows count.
    rg_JiLuJiLei others = Repeated(kAccessColumnFields, {u"other", u"c"}, MostColumnsInATable + 1, {{u"t", u"c"}});
    EXPECT_EQ(accessColumns(others), 1u);
}

// A default-constructed rowset reads as failed: nullopt for columns, an empty list for names. The
// second row {} holds no values, so both rows give empty records with every flag 0.
TEST(RecordRowsTest, ClosedOrNullRowsGiveNothingOrEmptyRecords) {
    rg_JiLuJiLei closed;
    EXPECT_EQ(MySqlColumnsFromRows(closed), std::nullopt);
    EXPECT_TRUE(TableNamesFromRows(closed, u"table_name").empty());
    AccessRowsets none;
    EXPECT_EQ(AccessColumnsFromRows(none, u"t"), std::nullopt);
    // A field the rows lack, or NULL everywhere, reads as empty and flags 0.
    auto nulls = rg_JiLuJiLei::FromRows(kCatalogueFields, {{kNull, kNull, kNull, kNull, kNull, kNull, kNull}, {}});
    EXPECT_EQ(SqlServerColumnsFromRows(nulls), (rg_ShuJuKuBiaoJieGouShuZu(2)));
    auto wrongFields = rg_JiLuJiLei::FromRows({u"other"}, {{u"x"}});
    EXPECT_EQ(TableNamesFromRows(wrongFields, u"table_name"), (rg_WenBenShuZuLei{u""}));
}

// A column read that failed must not pass for a table without columns: a
// failed call (a closed record set) and rows that are no answer give null.
// An answer without rows gives no records only where a table may have no
// columns (PostgreSQL); elsewhere it found no table, and gives null.
TEST(RecordRowsTest, AFailedColumnReadIsToldApartFromATableWithoutColumns) {
    using Reader = std::function<ColumnsRead(rg_JiLuJiLei&)>;
    // withoutRows is what a reader gives for an answered rowset without rows: an empty list for
    // PostgreSQL, nullopt for the rest.
    const struct {
        const char* what;
        std::vector<CWString> fields;
        Reader read;
        ColumnsRead withoutRows;
    } readers[] = {
        {"MySQL", {u"Field", u"Type"}, MySqlColumnsFromRows, std::nullopt},
        {"PostgreSQL", kCatalogueFields, PostgreSqlColumnsFromRows, rg_ShuJuKuBiaoJieGouShuZu{}},
        {"SQL Server", kCatalogueFields, SqlServerColumnsFromRows, std::nullopt},
        {"Oracle", kCatalogueFields, OracleColumnsFromRows, std::nullopt},
        {"Access", kAccessColumnFields, AccessColumnsOf, std::nullopt},
    };
    for (const auto& reader : readers) {
        rg_JiLuJiLei failed;
        EXPECT_EQ(reader.read(failed), std::nullopt) << reader.what;
        rg_JiLuJiLei noRows = rg_JiLuJiLei::FromRows(reader.fields, {});
        EXPECT_EQ(reader.read(noRows), reader.withoutRows) << reader.what;
        rg_JiLuJiLei::Row row(reader.fields.size(), u"c");
        row.front() = u"t";  // the Access rows name their table first
        // A row one past MostColumnsInATable is enough to make every reader fail.
        rg_JiLuJiLei tooMany = Repeated(reader.fields, row, MostColumnsInATable + 1);
        EXPECT_EQ(reader.read(tooMany), std::nullopt) << reader.what;
    }

    // Access reads three record sets: any of them failing fails the read,
    // but a query not run (a name that cannot be quoted) only loses the mark.
    const auto accessRowsets = [] {
        // One column answered in all three rowsets: id is the key, and the empty query marks it
        // auto-increment; DATA_TYPE is missing, so the type reads as unknown.
        AccessRowsets rowsets;
        rowsets.columns = rg_JiLuJiLei::FromRows(kAccessColumnFields, {{u"t", u"id"}});
        rowsets.primaryKeys = rg_JiLuJiLei::FromRows(kAccessKeyFields, {{u"t", u"id"}});
        rowsets.emptyQuery = rg_JiLuJiLei({CQelField{u"id", 3, {{u"ISAUTOINCREMENT", true}}}}, {});
        return rowsets;
    };
    // Closing any of the three rowsets fails the read. Resetting emptyQuery, meaning the query
    // never ran, keeps the column but loses its auto-increment mark.
    const struct {
        const char* what;
        std::function<void(AccessRowsets&)> change;
        ColumnsRead expected;
    } accessCases[] = {
        {"all answered", [](AccessRowsets&) {}, rg_ShuJuKuBiaoJieGouShuZu{Column(u"id", u"未知类型", 1, 1, 0)}},
        {"query not run", [](AccessRowsets& r) { r.emptyQuery.reset(); },
         rg_ShuJuKuBiaoJieGouShuZu{Column(u"id", u"未知类型", 1, 0, 0)}},
        {"columns failed", [](AccessRowsets& r) { r.columns.Close(); }, std::nullopt},
        {"keys failed", [](AccessRowsets& r) { r.primaryKeys.Close(); }, std::nullopt},
        {"query failed", [](AccessRowsets& r) { r.emptyQuery->Close(); }, std::nullopt},
    };
    // Each case starts from fresh rowsets, so one case's change never reaches the next.
    for (const auto& c : accessCases) {
        AccessRowsets rowsets = accessRowsets();
        c.change(rowsets);
        EXPECT_EQ(AccessColumnsFromRows(rowsets, u"t"), c.expected) << c.what;
    }
}

}  // namespace
