#pragma once

// Readable test failure messages for the description's own value kinds. Every test file that compares
// values includes this, so that all of them print values the same way.

#include "description/parser.h"

#include <ostream>

namespace description {

inline void PrintTo(const Identifier& identifier, std::ostream* out)
{
    *out << "Identifier " << identifier.name;
}

inline void PrintTo(const Set& set, std::ostream* out)
{
    *out << "Set [";
    for (const auto& member : set.members) {
        *out << ' ' << member;
    }
    *out << " ]";
}

} // namespace description
