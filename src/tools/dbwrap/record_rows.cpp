/*
 * Turns the record sets of table listings and column reads into name lists and column records, one
 * reader per kind of database. Each reader walks its rows through ForEachRow, which decides
 * whether the record set is an answer at all and closes it afterwards. The catalogue kinds share
 * one record builder that differs only in the words meaning yes, and Access combines three record
 * sets into one table's columns. Readers other than PostgreSQL's wrap their result in
 * NoColumnsMeansNoTable.
 */
#include "tools/dbwrap/record_rows.h"

#include <limits>

#include "tools/dbwrap/column_types.h"

namespace rg_qelvane_app {

using rg_qelvane_base::CQelComVariant;

namespace {

// For record sets whose rows are not all kept.
constexpr int kAnyRows = std::numeric_limits<int>::max();

// False when the record set is no answer: a failed call's, which is closed,
// or one of more than `mostRows` rows, which is closed unread.
template <typename ReadRow>
bool ForEachRow(rg_JiLuJiLei& rows, int mostRows, ReadRow readRow) {
    // The count is checked before any row is read: with a limit of 100,000, a set of 100,001 rows
    // is no answer and is closed unread.
    const bool answered = rows.IsOpen() && rows.GetRecordCount() <= mostRows;
    if (!answered) rows.Close();
    for (int i = 0; i < rows.GetRecordCount(); ++i) {
        readRow();
        rows.MoveNext();
    }
    rows.Close();
    return answered;
}

CWString FieldText(const rg_JiLuJiLei& rows, std::u16string_view field) {
    return CQelComVariant::ToText(rows.GetFieldValue(field));
}

// The catalogue queries name their result columns alike; only the words that
// mean "yes" differ between kinds.
struct CatalogueWords {
    std::u16string_view keyYes;
    std::u16string_view nullableYes;
    std::u16string_view autoIncrementYes;  // empty: the kind never says
};

// Does not apply NoColumnsMeansNoTable itself, so each caller decides what an empty answer means
// for its kind.
ColumnsRead CatalogueColumnsFromRows(rg_JiLuJiLei& rows, const CatalogueWords& words) {
    rg_ShuJuKuBiaoJieGouShuZu columns;
    const bool answered = ForEachRow(rows, MostColumnsInATable, [&] {
        rg_ShuJuKuBiaoJieGou column;
        column.columnName = FieldText(rows, u"字段名称");
        column.type = FieldText(rows, u"字段类型");
        column.maxLength = FieldText(rows, u"最大长度");
        column.nullable = FieldText(rows, u"是否为空") == words.nullableYes;
        column.defaultValue = FieldText(rows, u"默认值");
        column.primaryKey = FieldText(rows, u"是否主键") == words.keyYes;
        // With no word the field is not read and the record keeps its default auto-increment
        // value.
        if (!words.autoIncrementYes.empty())
            column.autoIncrement = FieldText(rows, u"是否自增") == words.autoIncrementYes;
        columns.push_back(std::move(column));
    });
    if (!answered) return std::nullopt;
    return columns;
}

}  // namespace

rg_WenBenShuZuLei TableNamesFromRows(rg_JiLuJiLei& rows, const CWString& field) {
    rg_WenBenShuZuLei names;
    // Whether the set was an answer is not used: a listing reports no errors and returns whatever
    // names were read.
    ForEachRow(rows, MostTablesInACatalogue, [&] { names.push_back(FieldText(rows, field)); });
    return names;
}

rg_WenBenShuZuLei AccessTableNamesFromRows(rg_JiLuJiLei& tablesRowset) {
    rg_WenBenShuZuLei names;
    ForEachRow(tablesRowset, MostTablesInACatalogue, [&] {
        // Exact comparison, so rows typed VIEW or SYSTEM TABLE are left out.
        if (FieldText(tablesRowset, u"TABLE_TYPE") == u"TABLE") names.push_back(FieldText(tablesRowset, u"TABLE_NAME"));
    });
    return names;
}

ColumnsRead MySqlColumnsFromRows(rg_JiLuJiLei& rows) {
    rg_ShuJuKuBiaoJieGouShuZu columns;
    const bool answered = ForEachRow(rows, MostColumnsInATable, [&] {
        rg_ShuJuKuBiaoJieGou column;
        column.columnName = FieldText(rows, u"Field");
        TypeAndLength split = SplitTypeAndLength(FieldText(rows, u"Type"));
        column.type = std::move(split.type);
        column.maxLength = std::move(split.maxLength);
        // Only PRI marks a key; UNI and MUL columns are not keys.
        column.primaryKey = FieldText(rows, u"Key") == u"PRI";
        column.nullable = FieldText(rows, u"Null") == u"YES";
        column.defaultValue = FieldText(rows, u"Default");
        // A substring test, since Extra can hold more than auto_increment.
        column.autoIncrement = FieldText(rows, u"Extra").Contains(u"auto_increment");
        columns.push_back(std::move(column));
    });
    if (!answered) return std::nullopt;
    return NoColumnsMeansNoTable(std::move(columns));
}

ColumnsRead PostgreSqlColumnsFromRows(rg_JiLuJiLei& rows) {
    // Left unwrapped: an empty answer stays an empty list, and the parser then asks whether the
    // table is still there.
    return CatalogueColumnsFromRows(rows, {u"是", u"YES", u"是"});
}

ColumnsRead SqlServerColumnsFromRows(rg_JiLuJiLei& rows) {
    // The auto-increment word is 1, the value IsIdentity gives.
    return NoColumnsMeansNoTable(CatalogueColumnsFromRows(rows, {u"YES", u"YES", u"1"}));
}

ColumnsRead OracleColumnsFromRows(rg_JiLuJiLei& rows) {
    // Nullable reads Y or N, and no auto-increment column is read.
    return NoColumnsMeansNoTable(CatalogueColumnsFromRows(rows, {u"是", u"Y", u""}));
}

bool HasARow(rg_JiLuJiLei& rows) {
    const bool found = rows.IsOpen() && rows.GetRecordCount() > 0;
    rows.Close();
    return found;
}

ColumnsRead AccessColumnsFromRows(AccessRowsets& rowsets, const CWString& table) {
    rg_ShuJuKuBiaoJieGouShuZu columns;
    rg_JiLuJiLei& columnRows = rowsets.columns;
    // Every table's columns are in it: one record more than a table can have
    // is as many as are built.
    const bool columnsAnswered = ForEachRow(columnRows, kAnyRows, [&] {
        // Once the records number one more than the limit, further rows of this table are skipped;
        // the size check after the loop turns that into null.
        if (columns.size() > MostColumnsInATable || FieldText(columnRows, u"TABLE_NAME") != table) return;
        rg_ShuJuKuBiaoJieGou column;
        column.columnName = FieldText(columnRows, u"COLUMN_NAME");
        // DATA_TYPE arrives as a number in text and is named through its ADO type.
        column.type = AdoTypeName(rg_qelvane_base::TextToInt(FieldText(columnRows, u"DATA_TYPE")));
        // The rowset gives true as -1.
        column.nullable = FieldText(columnRows, u"IS_NULLABLE") == u"-1";
        column.defaultValue = FieldText(columnRows, u"COLUMN_DEFAULT");
        column.maxLength = FieldText(columnRows, u"CHARACTER_MAXIMUM_LENGTH");
        columns.push_back(std::move(column));
    });

    CWString keyName;
    rg_JiLuJiLei& keyRows = rowsets.primaryKeys;
    const bool keysAnswered = ForEachRow(keyRows, kAnyRows, [&] {
        if (FieldText(keyRows, u"TABLE_NAME") == table) keyName = FieldText(keyRows, u"COLUMN_NAME");
    });

    // Both rowsets have already been walked and closed, so returning null here leaves neither
    // open.
    if (!columnsAnswered || !keysAnswered) return std::nullopt;

    CWString autoIncrementName;
    // With no query run, the auto-increment name stays empty and no column gets the mark.
    if (rowsets.emptyQuery) {
        rg_JiLuJiLei& query = *rowsets.emptyQuery;
        // A closed query is a failed call and makes the whole read null, even though columns and
        // keys were read.
        if (!query.IsOpen()) return std::nullopt;
        for (int i = 0; i < query.GetFieldCount(); ++i) {
            const auto field = query.GetField(i);
            for (size_t j = 0; j < field.Properties.size(); ++j) {
                const auto& property = field.Properties[j];
                if (property.Name == u"ISAUTOINCREMENT" && CQelComVariant::ToBool(property.Value))
                    autoIncrementName = field.Name;
            }
        }
        query.Close();
    }

    // No key row (or no such field) leaves the name empty and marks nothing,
    // not even a column whose name read as empty.
    for (auto& column : columns) {
        column.primaryKey = !keyName.empty() && column.columnName == keyName;
        column.autoIncrement = !autoIncrementName.empty() && column.columnName == autoIncrementName;
    }
    // Reached with at most one record over the limit, since the reader stops building there.
    if (columns.size() > MostColumnsInATable) return std::nullopt;
    return NoColumnsMeansNoTable(std::move(columns));
}

}  // namespace rg_qelvane_app
