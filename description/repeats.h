#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace description {

// The names given in one scope (an object's properties, a set's members, the tree's components), for
// finding one given twice under the rule for names (ASCII letters in any case are the same) once the
// scope is read.
class Repeats
{
public:
    // `name` is a view of the text being read, which must outlive the search.
    void add(std::string_view name, std::size_t line) { names_.push_back({name, line}); }

    struct Repeat
    {
        std::string_view name; // as given the second time
        std::size_t line;
        std::size_t firstLine;
    };

    // The earliest name given again, if any: the one whose second mention comes first.
    std::optional<Repeat> find() const;

private:
    struct Name
    {
        std::string_view name;
        std::size_t line;
    };
    std::vector<Name> names_;
};

} // namespace description
