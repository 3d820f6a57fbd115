#include "repeats.h"

#include "description/names.h"

#include <algorithm>

namespace description {

namespace {

struct Keyed
{
    std::uint32_t key; // the hash's high half
    std::size_t index; // in the order given
};

// Names of one key stay in the order given.
void sortByKey(std::vector<Keyed>& keyed)
{
    std::ranges::sort(keyed, {}, [](const Keyed& k) { return std::pair(k.key, k.index); });
}

} // namespace

std::optional<Repeats::Repeat> Repeats::find() const
{
    std::vector<Keyed> keyed(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        keyed[i] = {static_cast<std::uint32_t>(foldedHash(names_[i].name) >> 32), i};
    }
    sortByKey(keyed);

    // Within a run of one key, in the order given, the first name that an earlier one equals is the
    // run's earliest repeat. Runs are one name long but for the rare names whose keys collide.
    std::optional<Repeat> earliest;
    std::size_t earliestIndex = names_.size();
    for (auto run = keyed.begin(); run != keyed.end();) {
        const auto runEnd =
            std::find_if(run, keyed.end(), [run](const Keyed& k) { return k.key != run->key; });
        for (auto later = run + 1; later < runEnd && later->index < earliestIndex; ++later) {
            const Name& name = names_[later->index];
            const auto first = std::find_if(
                run, later, [&](const Keyed& k) { return sameName(names_[k.index].name, name.name); });
            if (first != later) {
                earliest = Repeat{name.name, name.line, names_[first->index].line};
                earliestIndex = later->index;
                break;
            }
        }
        run = runEnd;
    }
    return earliest;
}

} // namespace description
