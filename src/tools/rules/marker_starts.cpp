#include "tools/rules/marker_starts.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace rg_qelvane_app {

namespace {

uint64_t EdgeKey(uint32_t node, char16_t next) { return uint64_t{node} << 16 | next; }

// How long a beginning of a marker the values asked about might hold: no
// longer than the longest value, and past `kShallow` characters only while
// each two of its characters stand side by side in a value that long. So
// short a beginning costs no more nodes than its marker has characters, where
// telling which ones the values hold would mean reading every value. The pairs
// of the longer values are hashed into a table of a million slots, a byte each
// (marking one is a store alone); two pairs in one slot cost no more than
// nodes built in vain.
class ValueContents {
public:
    ValueContents(const std::vector<rg_ShuJuXiang>& rules, const std::vector<bool>& asked) {
        for (size_t rule = 0; rule < rules.size(); ++rule)
            if (asked[rule])
                for (const CWString& value : rules[rule].values) Add(value);
    }
    size_t Longest() const { return longest_; }
    // Whether a value could hold the marker's first `length` characters,
    // when it could hold one fewer.
    bool CouldHold(std::u16string_view marker, size_t length) const {
        assert(length > 0 && length <= marker.size());
        if (length > longest_) return false;
        return length <= kShallow || pairs_[Slot(marker[length - 2], marker[length - 1])] != 0;
    }

private:
    void Add(std::u16string_view value) {
        longest_ = std::max(longest_, value.size());
        if (value.size() <= kShallow) return;
        if (pairs_.empty()) pairs_.assign(size_t{1} << kSlotBits, 0);
        for (size_t at = 1; at < value.size(); ++at) pairs_[Slot(value[at - 1], value[at])] = 1;
    }
    static size_t Slot(char16_t first, char16_t second) {
        return (uint32_t{first} << 16 | second) * uint32_t{0x9E3779B1} >> (32 - kSlotBits);
    }

    static constexpr size_t kShallow = 64;
    static constexpr int kSlotBits = 20;
    size_t longest_ = 0;
    std::vector<uint8_t> pairs_;
};

}  // namespace

// The trie is built one depth at a time over all markers together, so that
// every shallower node is there, with its fallback, when a node's own is
// looked for.
MarkerStarts::MarkerStarts(const std::vector<rg_ShuJuXiang>& rules, const std::vector<bool>& asked, WorkBudget& work)
    : nodes_(1) {
    assert(rules.size() < std::numeric_limits<uint32_t>::max() && asked.size() == rules.size());
    const ValueContents contents(rules, asked);
    longestValue_ = contents.Longest();
    struct Growing {
        uint32_t rule;  // counted from 1
        uint32_t node;
    };
    std::vector<Growing> growing;
    for (size_t rule = 0; rule < rules.size(); ++rule)
        if (!rules[rule].name.empty() && contents.CouldHold(rules[rule].name, 1))
            growing.push_back({static_cast<uint32_t>(rule + 1), kRoot});
    // All at once, as far as the work allows: grown by doubling, the nodes
    // would be held twice over while they move.
    size_t mostNodes = 1;
    for (const Growing& marker : growing) mostNodes += std::min(rules[marker.rule - 1].name.size(), longestValue_);
    nodes_.reserve(std::min(mostNodes, 1 + work.Left() / kNodeWork));
    for (size_t depth = 0; !growing.empty(); ++depth) {
        [[maybe_unused]] const auto levelBegin = static_cast<uint32_t>(nodes_.size());
        size_t kept = 0;
        for (const Growing& marker : growing) {
            const CWString& name = rules[marker.rule - 1].name;
            uint32_t child = Child(marker.node, name[depth]);
            if (child == kNoChild) {
                if (!work.Spend(kNodeWork)) return;
                child = AddChild(marker.node, name[depth]);
                [[maybe_unused]] const uint32_t fallback = LinkFallback(child, marker.node, name[depth]);
                assert(fallback < levelBegin);
            }
            Node& reached = nodes_[child];
            reached.latestBegun = std::max(reached.latestBegun, marker.rule);
            if (depth + 1 == name.size()) reached.latestEnding = std::max(reached.latestEnding, marker.rule);
            // Where no value could hold more of a marker, the rest of it
            // could only run on past a value's end, which the beginning kept
            // already tells.
            else if (contents.CouldHold(name, depth + 2)) growing[kept++] = {marker.rule, child};
        }
        growing.resize(kept);
    }
    built_ = true;
}

uint32_t MarkerStarts::Child(uint32_t node, char16_t next) const {
    if (node == kRoot && !firstCharacters_[next]) return kNoChild;
    const Node& from = nodes_[node];
    if (from.firstChild == kNoChild || from.firstNext == next) return from.firstChild;
    const auto more = moreChildren_.find(EdgeKey(node, next));
    return more == moreChildren_.end() ? kNoChild : more->second;
}

uint32_t MarkerStarts::AddChild(uint32_t node, char16_t next) {
    const auto child = static_cast<uint32_t>(nodes_.size());
    nodes_.emplace_back();
    Node& from = nodes_[node];
    if (from.firstChild == kNoChild) {
        from.firstNext = next;
        from.firstChild = child;
    } else {
        moreChildren_.emplace(EdgeKey(node, next), child);
    }
    if (node == kRoot) firstCharacters_.set(next);
    return child;
}

uint32_t MarkerStarts::Step(uint32_t node, char16_t next) const {
    for (;;) {
        if (const uint32_t child = Child(node, next); child != kNoChild) return child;
        if (node == kRoot) return kRoot;
        node = nodes_[node].fallback;
    }
}

// The fallback is the child, by the same character, of the parent's fallback
// or of the first node along its fallbacks that has one; what ends or begins
// at the fallback ends or begins at the node too.
uint32_t MarkerStarts::LinkFallback(uint32_t node, uint32_t parent, char16_t next) {
    uint32_t fallback = kRoot;
    if (parent != kRoot) fallback = Step(nodes_[parent].fallback, next);
    Node& linked = nodes_[node];
    linked.fallback = fallback;
    linked.latestEnding = std::max(linked.latestEnding, nodes_[fallback].latestEnding);
    linked.latestBegun = std::max(linked.latestBegun, nodes_[fallback].latestBegun);
    return fallback;
}

bool MarkerStarts::AnyAfter(size_t rule, std::u16string_view value) const {
    assert(built_ && value.size() <= longestValue_);
    const size_t latestBefore = rule + 1;
    uint32_t node = kRoot;
    for (char16_t next : value) {
        // Text that begins no marker is passed over at once.
        if (node == kRoot && !firstCharacters_[next]) continue;
        node = Step(node, next);
        if (nodes_[node].latestEnding > latestBefore) return true;
    }
    return nodes_[node].latestBegun > latestBefore;
}

}  // namespace rg_qelvane_app
