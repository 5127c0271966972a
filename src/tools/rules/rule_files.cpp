/*
 * Reads and writes the template and marker files of one rule group. Every function checks the
 * group name with IsSafeEntryName before building a path, so an unsafe name reads as empty and
 * never writes.
 */
#include "tools/rules/rule_files.h"

#include "common/data_folder.h"
#include "common/name_list.h"
#include "platform/files.h"

namespace rg_qelvane_app {

using namespace rg_qelvane_base;

namespace {
constexpr LineEncoding kRuleFileEncoding = LineEncoding::Utf8;
constexpr LineFileFormat kRuleListFormat{kRuleFileEncoding, LineEnd::CrLf};
}  // namespace

std::optional<CWString> ReadTemplate(const CWString& groupName) {
    if (!IsSafeEntryName(groupName)) return CWString();
    // Read to the last byte, with no closing zero, unlike the prompt files.
    return TryLoadWholeTextFile(RuleGroupTemplateFile(groupName), kRuleFileEncoding, TextFileEnd::AtLastByte);
}

bool WriteTemplate(const CWString& groupName, const CWString& text) {
    if (!IsSafeEntryName(groupName)) return false;
    // The false flag adds no zero byte, matching the AtLastByte read above.
    return TextToUtf8Bytes(text, false).WriteFile(RuleGroupTemplateFile(groupName));
}

std::optional<std::vector<rg_ShuJuXiang>> ReadRules(const CWString& groupName, ShownLineFile& file) {
    std::vector<rg_ShuJuXiang> rules;
    // An empty list, not nullopt, so an unsafe name reads like a missing file and is not taken as
    // a read failure.
    if (!IsSafeEntryName(groupName)) return rules;
    const std::optional<rg_WenBenShuZuLei> lines = file.Read(RuleGroupMarkersFile(groupName), kRuleListFormat);
    if (!lines) return std::nullopt;
    for (CWString& marker : TrimmedNames(*lines)) rules.push_back(rg_ShuJuXiang{std::move(marker), {}});
    return rules;
}

bool WriteRules(const CWString& groupName, const ShownLineFile& file, const rg_WenBenShuZuLei& markers) {
    if (!IsSafeEntryName(groupName)) return false;
    return file.Write(RuleGroupMarkersFile(groupName), markers, kRuleListFormat);
}

}  // namespace rg_qelvane_app
