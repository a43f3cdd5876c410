#pragma once

#include <algorithm>
#include <ranges>

namespace orbit {

/// The first record whose field equals the value, or null.
template <typename List, typename Field, typename Value>
auto* findBy(List& list, Field field, const Value& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

/// A copy of the record, or a default one for null.
template <typename Record>
Record copyOrDefault(const Record* record) {
    return record ? *record : Record{};
}

}  // namespace orbit
