#include "repeats.h"

#include "description/names.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <span>

namespace description {

namespace {

struct Dealt
{
    std::uint64_t hash;
    std::size_t index; // in the order given
};

// The names dealt into parts by the top bits of their hashes, each part in the order given: `starts`
// holds where each part begins, and where the last ends.
struct Parts
{
    std::vector<Dealt> dealt;
    std::vector<std::size_t> starts;

    std::span<const Dealt> part(std::size_t i) const
    {
        return std::span(dealt).subspan(starts[i], starts[i + 1] - starts[i]);
    }
    std::size_t count() const { return starts.size() - 1; }
};

// Parts of 2,000 to 4,000 names on the average, and no more than 256 parts: beyond a million names the
// parts grow.
Parts deal(const std::vector<std::uint64_t>& hashes)
{
    const int bits = std::bit_width(std::min<std::size_t>(hashes.size() >> 12, 255));
    const auto partOf = [bits](std::uint64_t hash) -> std::size_t {
        return bits == 0 ? 0 : hash >> (64 - bits);
    };
    Parts parts{std::vector<Dealt>(hashes.size()), std::vector<std::size_t>((std::size_t{1} << bits) + 1)};
    for (const std::uint64_t hash : hashes) {
        ++parts.starts[partOf(hash) + 1];
    }
    std::partial_sum(parts.starts.begin(), parts.starts.end(), parts.starts.begin());
    std::vector<std::size_t> next(parts.starts.begin(), parts.starts.end() - 1);
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        parts.dealt[next[partOf(hashes[i])]++] = {hashes[i], i};
    }
    return parts;
}

} // namespace

// A table of every name would be far larger than the cache, and each look-up in it a miss. So the names
// are first dealt into parts, and each part is looked up in a table of its own that stays in the cache:
// in the order given, the first name found there already is the part's earliest repeat.
std::optional<Repeats::Repeat> Repeats::find() const
{
    if (names_.size() < 2) {
        return std::nullopt;
    }
    std::vector<std::uint64_t> hashes(names_.size());
    std::ranges::transform(names_, hashes.begin(), [](const Name& name) { return foldedHash(name.name); });
    const Parts parts = deal(hashes);

    std::optional<Repeat> earliest;
    std::size_t earliestIndex = names_.size();
    std::vector<std::size_t> slots; // 1 + a name's place in its part, 0 where empty
    for (std::size_t i = 0; i < parts.count(); ++i) {
        const std::span<const Dealt> part = parts.part(i);
        slots.assign(std::bit_ceil(2 * part.size() + 1), 0);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t place = 0; place < part.size() && part[place].index < earliestIndex; ++place) {
            const Dealt& name = part[place];
            std::size_t at = name.hash & mask;
            while (slots[at] != 0) {
                const Dealt& earlier = part[slots[at] - 1];
                if (earlier.hash == name.hash &&
                    sameName(names_[earlier.index].name, names_[name.index].name)) {
                    const Name& again = names_[name.index];
                    earliest = Repeat{again.name, again.line, names_[earlier.index].line};
                    earliestIndex = name.index;
                    break;
                }
                at = (at + 1) & mask;
            }
            if (earliestIndex == name.index) {
                break;
            }
            slots[at] = place + 1;
        }
    }
    return earliest;
}

} // namespace description
