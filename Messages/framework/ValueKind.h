// The value kind of a message field: one of the types of ValueKinds.def, or a
// vector of one, or bytes (a std::string that holds bytes, not text, which the bag
// stores with a codec of its own). KindOf<T>() gives a member type's kind (and
// stops the build for a type the bag cannot carry), BytesKind<T>() a byte
// field's; KindType<K> gives a kind's member type back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Tarsel {

enum class ValueKind : std::uint8_t {
#define TSL_VALUE_KIND(Name, Type) Name, Name##Vector,
#include "ValueKinds.def"
    Bytes,
};

template <ValueKind K> struct KindType;
// A type of none of the kinds has no value: a layout's field of such a member
// reports it at its own line (TSL_FIELD, Descriptor.h).
template <class T> struct KindOfType {
};
#define TSL_VALUE_KIND(Name, Type)                                                                                     \
    template <> struct KindType<ValueKind::Name> {                                                                     \
        using type = Type;                                                                                             \
    };                                                                                                                 \
    template <> struct KindType<ValueKind::Name##Vector> {                                                             \
        using type = std::vector<Type>;                                                                                \
    };                                                                                                                 \
    template <> struct KindOfType<Type> {                                                                              \
        static constexpr ValueKind value = ValueKind::Name;                                                            \
    };                                                                                                                 \
    template <> struct KindOfType<std::vector<Type>> {                                                                 \
        static constexpr ValueKind value = ValueKind::Name##Vector;                                                    \
    };
#include "ValueKinds.def"

template <> struct KindType<ValueKind::Bytes> {
    using type = std::string;
};

template <class T>
concept HasValueKind = requires
{
    KindOfType<T>::value;
};
template <class T> constexpr ValueKind KindOf()
{
    static_assert(HasValueKind<T>, "a message field has one of the bag's value types");
    if constexpr (HasValueKind<T>) return KindOfType<T>::value;
    else return ValueKind::Long;
}

// The size of a scalar kind's member (a number or a bool), or 0 for a kind that
// holds text, bytes or a vector.
constexpr std::size_t ScalarSize(ValueKind kind)
{
    switch (kind) {
#define TSL_VALUE_KIND(Name, Type)                                                                                     \
    case ValueKind::Name:                                                                                              \
        return std::is_scalar_v<Type> ? sizeof(Type) : 0;
#include "ValueKinds.def"
    default:
        return 0;
    }
}
template <class T> constexpr ValueKind BytesKind()
{
    static_assert(std::is_same_v<T, std::string>, "a byte-string field is a std::string");
    return ValueKind::Bytes;
}

// Calls fn with the member of kind `kind` at `member`, typed: a visit of a field
// whose kind is known only at run time.
template <class Member, class Fn> decltype(auto) VisitKind(ValueKind kind, Member* member, Fn&& fn)
{
    constexpr bool kConst = std::is_const_v<Member>;
    auto as = [&]<ValueKind K>() -> decltype(auto) {
        using T = typename KindType<K>::type;
        using Typed = std::conditional_t<kConst, const T, T>;
        return fn(*static_cast<Typed*>(member));
    };
    switch (kind) {
#define TSL_VALUE_KIND(Name, Type)                                                                                     \
    case ValueKind::Name:                                                                                              \
        return as.template operator()<ValueKind::Name>();                                                              \
    case ValueKind::Name##Vector:                                                                                      \
        return as.template operator()<ValueKind::Name##Vector>();
#include "ValueKinds.def"
    case ValueKind::Bytes:
        return as.template operator()<ValueKind::Bytes>();
    }
    __builtin_unreachable();
}

}  // namespace Tarsel
