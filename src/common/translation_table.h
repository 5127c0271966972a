#pragma once
// The translation table as its window edits it: a row for every entry the
// file holds, each tied to the line it stands on, while every other line of
// the file stays where it is, byte for byte, so that a save changes only what
// the user changed.
#include <optional>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "platform/text.h"

namespace rg_qelvane_app {

using rg_qelvane_base::CWString;

struct TranslationEntry {
    CWString english;  // the key as the lookup compares it
    CWString chinese;  // the value as the lookup gives it
};

// A row of the window as a save takes it.
struct TranslationRow {
    std::optional<size_t> entry;  // its index among the entries read; none for a row added since
    CWString english;
    CWString chinese;
};

class CTranslationTableFile {
public:
    // Reads the file afresh: in file order, every entry of the lookup's
    // section (a key that an entry above already has included: the lookup
    // takes the first), then every line holding "=" under a repeat of the
    // section's header, where the lookup reads nothing, split at its first
    // "=". Lines that are no text (a zero character, bytes that are no text
    // in the file's encoding) make no entry. None when the file is missing;
    // nullopt when it exists or may exist but cannot be read.
    std::optional<std::vector<TranslationEntry>> Read(const CWString& path);

    // Writes the file as the last read found it with the rows in its entries'
    // place: a row as it was read keeps its line unchanged, an edited row
    // rewrites only its line, an entry that no row holds loses its line, and
    // an added row goes before the next row that was read, else after the
    // section's last entry. A row whose line would not be read as its entry
    // (its key is empty, begins a section or a comment, or holds "=") goes
    // under a repeat of the section's header instead, by the same rules, a
    // repeat being added at the end of the file when there is none (behind
    // a first header when the file has not even that): the lookup reads only
    // the first, so such a line neither hides an entry nor makes one. False
    // when the last read could not read the file, or the file could not be
    // written.
    bool Write(const CWString& path, const std::vector<TranslationRow>& rows);

    // Whether the file is no longer what the last read found, or the last
    // write wrote since: another program changed, created or removed it, or
    // it cannot be read now. False when the last read could not read it,
    // for then it is never written.
    bool ChangedOnDisk(const CWString& path) const;

private:
    std::string m_bytes;
    bool m_exists = false;
    // What the last write since the read wrote.
    std::optional<std::string> m_written;
    rg_qelvane_base::IniFileLines m_file{};
    // The line of each entry read, in file order.
    std::vector<size_t> m_entryLines;
    // How many of them stand in the lookup's section; the rest are under repeats of its header.
    size_t m_readableEntries = 0;
    // Whether each line holds an entry read; such a line is written only for its row.
    std::vector<bool> m_entryLine;
    // The lines after which added rows go: the last entry of the lookup's
    // section, or its header; none when the file has no such section. The
    // same under the repeats of its header.
    std::optional<size_t> m_endOfEntries;
    std::optional<size_t> m_endOfRepeats;
    bool m_unreadable = false;
};

}  // namespace rg_qelvane_app
