/*
 * Reads table names and column descriptions from several kinds of database through one parser
 * object. Bind stores the connections, the kind, the database name and the user, and every list or
 * read below relies on those fields, so Bind must run first. ListTables and ReadColumns choose a
 * per-kind method through the member pointers that TraitsOf(kind) gives. Most kind methods run one
 * statement or schema query and hand the rows to a converter. SQLite is stepped here directly. A
 * column read answers nullopt for a failed read or a missing table, so neither can pass for a
 * table without columns.
 */
#include "tools/dbwrap/database_parser.h"

#include "tools/dbwrap/column_types.h"
#include "tools/dbwrap/database_kind_table.h"
#include "tools/dbwrap/database_statements.h"
#include "tools/dbwrap/record_rows.h"

namespace rg_qelvane_app {

using rg_qelvane_windows_ShuJuKu::adSchemaColumns;
using rg_qelvane_windows_ShuJuKu::adSchemaPrimaryKeys;
using rg_qelvane_windows_ShuJuKu::adSchemaTables;
using rg_qelvane_windows_SQLiteshjk::SQLITE_DONE_RESULT;
using rg_qelvane_windows_SQLiteshjk::SQLITE_ROW_RESULT;

void rg_ShuJuKuJieXiQi::Bind(const rg_ShuJuKuLei& database, const rg_SQLiteShuJuKuLei& sqliteDatabase,
                             DatabaseKind kind, const CWString& databaseName, const CWString& user) {
    this->database = database;
    this->sqliteDatabase = sqliteDatabase;
    this->kind = kind;
    this->databaseName = databaseName;
    this->user = user;
}

// The kind stored by Bind picks the method; a kind changed by a later Bind changes which one runs.
rg_WenBenShuZuLei rg_ShuJuKuJieXiQi::ListTables() const { return (this->*TraitsOf(kind).listTables)(); }

rg_WenBenShuZuLei rg_ShuJuKuJieXiQi::ListTablesMySql() const {
    auto rows = database.Execute(kMySqlListTables);
    // The field holding the names is derived from the database name, unlike the other kinds, which
    // read "table_name".
    return TableNamesFromRows(rows, MySqlTablesField(databaseName));
}

rg_WenBenShuZuLei rg_ShuJuKuJieXiQi::ListTablesPostgreSql() const {
    auto rows = database.Execute(kPostgreSqlListTables);
    return TableNamesFromRows(rows, u"table_name");
}

rg_WenBenShuZuLei rg_ShuJuKuJieXiQi::ListTablesOracle() const {
    // Oracle's listing depends on the bound user.
    auto rows = database.Execute(OracleListTablesStatement(user));
    return TableNamesFromRows(rows, u"table_name");
}

rg_WenBenShuZuLei rg_ShuJuKuJieXiQi::ListTablesSqlServer() const {
    auto rows = database.Execute(kSqlServerListTables);
    return TableNamesFromRows(rows, u"table_name");
}

rg_WenBenShuZuLei rg_ShuJuKuJieXiQi::ListTablesAccess() const {
    // Access lists tables from a schema rowset, not from a statement.
    auto rows = database.OpenSchema(adSchemaTables);
    return AccessTableNamesFromRows(rows);
}

rg_WenBenShuZuLei rg_ShuJuKuJieXiQi::ListTablesSqlite() const {
    rg_WenBenShuZuLei names;
    auto statement = sqliteDatabase.Query(kSqliteListTables);
    while (statement.Step() == SQLITE_ROW_RESULT) {
        CWString name = statement.GetColumnText(0);
        // Names starting with "sqlite_" are skipped. A shorter name stays, since Left cuts at the
        // text's end.
        if (name.Left(7) != u"sqlite_") names.push_back(std::move(name));
    }
    statement.Finalize();
    return names;
}

ColumnsRead rg_ShuJuKuJieXiQi::ReadColumns(const CWString& table) const {
    return (this->*TraitsOf(kind).readColumns)(table);
}

ColumnsRead rg_ShuJuKuJieXiQi::ReadColumnsMySql(const CWString& table) const {
    auto rows = database.Execute(MySqlColumnsStatement(table));
    return MySqlColumnsFromRows(rows);
}

// PostgreSQL alone allows a table without columns (CREATE TABLE t ()): an
// answer without columns is that table's only while the table is still there.
ColumnsRead rg_ShuJuKuJieXiQi::ReadColumnsPostgreSql(const CWString& table) const {
    auto rows = database.Execute(PostgreSqlColumnsStatement(table));
    ColumnsRead columns = PostgreSqlColumnsFromRows(rows);
    // An empty answer is checked against the table's existence: no row means the table was dropped
    // since the listing, so the read fails.
    if (columns && columns->empty()) {
        auto found = database.Execute(PostgreSqlTableStatement(table));
        if (!HasARow(found)) return std::nullopt;
    }
    return columns;
}

ColumnsRead rg_ShuJuKuJieXiQi::ReadColumnsOracle(const CWString& table) const {
    auto rows = database.Execute(OracleColumnsStatement(table, user));
    return OracleColumnsFromRows(rows);
}

ColumnsRead rg_ShuJuKuJieXiQi::ReadColumnsSqlServer(const CWString& table) const {
    auto rows = database.Execute(SqlServerColumnsStatement(table));
    return SqlServerColumnsFromRows(rows);
}

ColumnsRead rg_ShuJuKuJieXiQi::ReadColumnsAccess(const CWString& table) const {
    AccessRowsets rowsets;
    rowsets.columns = database.OpenSchema(adSchemaColumns);
    rowsets.primaryKeys = database.OpenSchema(adSchemaPrimaryKeys);
    // A name that cannot be quoted runs no query: its columns still come,
    // only the auto-increment mark is missing.
    const CWString emptyQuery = AccessEmptyQueryStatement(table);
    if (!emptyQuery.empty()) rowsets.emptyQuery = database.Execute(emptyQuery);
    return AccessColumnsFromRows(rowsets, table);
}

// Stepping ends at the last row, or at an error (a locked or damaged file).
// SQLite refuses a table without columns: none found no such table.
ColumnsRead rg_ShuJuKuJieXiQi::ReadColumnsSqlite(const CWString& table) const {
    rg_ShuJuKuBiaoJieGouShuZu columns;
    auto statement = sqliteDatabase.Query(SqliteColumnsStatement(table));
    // Without a prepared statement the read has failed, so it answers nullopt instead of an empty
    // table.
    if (!statement.HasStatement()) return std::nullopt;
    int step = 0;
    // The last step result is kept, so that after the loop it tells a finished read from one cut
    // short.
    while ((step = statement.Step()) == SQLITE_ROW_RESULT) {
        rg_ShuJuKuBiaoJieGou column;
        column.columnName = statement.GetColumnText(1);
        TypeAndLength split = SplitTypeAndLength(statement.GetColumnText(2));
        column.type = std::move(split.type);
        column.maxLength = std::move(split.maxLength);
        // Column 3 being zero makes the column nullable, and only a column 5 value of exactly 1
        // marks a primary key.
        column.nullable = statement.GetColumnInt(3) == 0;
        column.defaultValue = statement.GetColumnText(4);
        column.primaryKey = statement.GetColumnInt(5) == 1;
        columns.push_back(std::move(column));
    }
    statement.Finalize();
    // Any end other than done (a locked or damaged file) discards the columns gathered so far.
    if (step != SQLITE_DONE_RESULT) return std::nullopt;
    return NoColumnsMeansNoTable(std::move(columns));
}

}  // namespace rg_qelvane_app
