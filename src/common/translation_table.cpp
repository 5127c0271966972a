#include "common/translation_table.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "common/translation.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace rg_qelvane_app {

using namespace rg_qelvane_base;

namespace {

// The bytes of a save, put together line by line.
class TableBody {
public:
    TableBody(std::string_view mark, LineEncoding encoding)
        : m_bytes(mark), m_encoding(encoding), m_lineEnd(EncodeText(u"\r\n", encoding)) {}

    // A line of the file, or one in its place, with the line end it had.
    void Put(std::string_view line, std::string_view end) {
        // Only the file's last line can lack a line end, and a line put behind it needs one.
        if (m_open) m_bytes += m_lineEnd;
        (m_bytes += line) += end;
        m_open = end.empty();
    }
    void PutNew(const CWString& line) { Put(EncodeText(line, m_encoding), m_lineEnd); }
    void PutNew(const std::vector<CWString>& lines) {
        for (const CWString& line : lines) PutNew(line);
    }
    void PutEdited(const CWString& line, std::string_view end) { Put(EncodeText(line, m_encoding), end); }

    const std::string& Bytes() const { return m_bytes; }
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
    const LineEncoding m_encoding;
    const std::string m_lineEnd;
    bool m_open = false;
};

// A new line, and the line of the file it goes before or stands in for.
struct PlacedLine {
    size_t at;
    CWString line;
};

// Which part of the table file a line stands in, for the window.
enum class Part {
    Outside,  // before the first header of the section, or in another section
    Lookup,   // the section the lookup reads
    Repeat,   // under a repeat of its header, where the lookup reads nothing
};

bool IsTableHeader(const IniLine& line) {
    return line.kind == IniLine::Kind::Section &&
           std::ranges::equal(line.name, kTranslationSection,
                              [](char16_t a, char16_t b) { return AsciiLower(a) == b; });
}

}  // namespace

std::optional<std::vector<TranslationEntry>> CTranslationTableFile::Read(const CWString& path) {
    std::optional<std::string> bytes = TryReadFileBytes(path);
    m_unreadable = !bytes;
    m_exists = PathExists(path);
    m_written.reset();
    m_bytes = bytes.value_or(std::string());
    m_file = IniFileLines::Cut(m_bytes, LineEncoding::Ansi);
    m_entryLines.clear();
    m_readableEntries = 0;
    m_entryLine.assign(m_file.lines.size(), false);
    m_endOfEntries.reset();
    m_endOfRepeats.reset();
    if (m_unreadable) return std::nullopt;

    std::vector<TranslationEntry> entries;
    Part part = Part::Outside;
    bool headerSeen = false;
    for (size_t line = 0; line < m_file.lines.size(); ++line) {
        // A line that is no text, or holds a zero character that would end it
        // wherever it goes next, makes no row: unshown, it stays as it is.
        const IniFileLines::Line& span = m_file.lines[line];
        std::optional<std::u16string> whole = DecodeWholeText(
            std::string_view(m_bytes).substr(span.begin, span.end - span.begin), m_file.encoding.encoding);
        const bool shown = whole.has_value();
        CWString text = shown ? CWString(std::move(*whole)) : m_file.Text(m_bytes, line);
        IniLine read = ReadIniLine(text);
        // Under a repeated header every line holding "=" is a row that a save
        // put there, whatever it begins with.
        std::optional<IniLine> entry;
        if (part == Part::Repeat) entry = ReadIniLineAsEntry(text);
        else if (part == Part::Lookup && read.kind == IniLine::Kind::Entry) entry = std::move(read);
        const bool header = !entry && IsTableHeader(read);
        if (!entry && read.kind == IniLine::Kind::Section) {
            part = !header ? Part::Outside : headerSeen ? Part::Repeat : Part::Lookup;
            headerSeen = headerSeen || header;
        }
        if (!entry && !header) continue;
        (part == Part::Lookup ? m_endOfEntries : m_endOfRepeats) = line;
        if (!entry || !shown) continue;
        if (part == Part::Lookup) ++m_readableEntries;
        entries.push_back({std::move(entry->name), std::move(entry->value)});
        m_entryLines.push_back(line);
        m_entryLine[line] = true;
    }
    return entries;
}

bool CTranslationTableFile::Write(const CWString& path, const std::vector<TranslationRow>& rows) {
    if (m_unreadable) return false;
    const std::string_view bytes = m_bytes;
    const size_t lineCount = m_file.lines.size();
    // Lines that make no row stay; an entry's line stays only with its row.
    std::vector<bool> put = m_entryLine;
    put.flip();
    std::vector<PlacedLine> edited, added;
    // Rows waiting for the next row read from their part of the file, to go before it.
    std::vector<CWString> addedToEntries, addedToRepeats;
    auto place = [&added](std::vector<CWString>& waiting, size_t before) {
        for (CWString& line : waiting) added.push_back({before, std::move(line)});
        waiting.clear();
    };

    [[maybe_unused]] size_t entriesPassed = 0;
    for (const TranslationRow& row : rows) {
        CWString line = row.english + u"=" + row.chinese;
        const bool readable = IsReadAsIniEntry(row.english, row.chinese);
        std::vector<CWString>& waiting = readable ? addedToEntries : addedToRepeats;
        if (!row.entry) {
            waiting.push_back(std::move(line));
            continue;
        }
        // The grid keeps the rows read in file order.
        assert(*row.entry >= entriesPassed);
        entriesPassed = *row.entry + 1;
        const size_t at = m_entryLines[*row.entry];
        const bool inRepeat = *row.entry >= m_readableEntries;
        place(inRepeat ? addedToRepeats : addedToEntries, at);
        std::optional<IniLine> read = ReadIniLineAsEntry(m_file.Text(bytes, at));
        assert(read);
        if (read->name == row.english && read->value == row.chinese) {
            put[at] = true;
        } else if (readable != inRepeat) {
            put[at] = true;
            edited.push_back({at, std::move(line)});
        } else {
            waiting.push_back(std::move(line));
        }
    }
    // What is left goes after the last line of its part, or to the end of
    // the file under a header of its own, the first one's before a repeat.
    const CWString header = u"[" + CWString(kTranslationSection) + u"]";
    std::vector<CWString> atEnd;
    if (m_endOfEntries) place(addedToEntries, *m_endOfEntries + 1);
    else if (!addedToEntries.empty()) atEnd.push_back(header);
    const bool sectionWritten = m_endOfEntries || !addedToEntries.empty();
    std::ranges::move(addedToEntries, std::back_inserter(atEnd));
    if (m_endOfRepeats) {
        place(addedToRepeats, *m_endOfRepeats + 1);
    } else if (!addedToRepeats.empty()) {
        if (!sectionWritten) atEnd.push_back(header);
        atEnd.push_back(header);
        std::ranges::move(addedToRepeats, std::back_inserter(atEnd));
    }
    std::ranges::stable_sort(added, {}, &PlacedLine::at);

    TableBody body(bytes.substr(0, m_file.bodyBegin), m_file.encoding.encoding);
    auto nextAdded = added.begin();
    auto nextEdited = edited.begin();
    for (size_t line = 0; line <= lineCount; ++line) {
        for (; nextAdded != added.end() && nextAdded->at == line; ++nextAdded) body.PutNew(nextAdded->line);
        if (line == lineCount || !put[line]) continue;
        const IniFileLines::Line& span = m_file.lines[line];
        std::string_view end = bytes.substr(span.end, span.next - span.end);
        if (nextEdited != edited.end() && nextEdited->at == line) body.PutEdited((nextEdited++)->line, end);
        else body.Put(bytes.substr(span.begin, span.end - span.begin), end);
    }
    body.PutNew(atEnd);
    if (!WriteFileBytes(path, body.Bytes())) return false;
    m_written = body.Take();
    m_exists = true;
    return true;
}

bool CTranslationTableFile::ChangedOnDisk(const CWString& path) const {
    if (m_unreadable) return false;
    std::optional<std::string> now = TryReadFileBytes(path);
    return !now || PathExists(path) != m_exists || *now != (m_written ? *m_written : m_bytes);
}

}  // namespace rg_qelvane_app
