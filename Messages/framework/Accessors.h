// The accessors that test the message type, defined from their signature as the
// header declares it:
//     TSL_GETTER(std::wstring CTarselMessageX::GetName() const, Name)
//     TSL_SETTER(void CTarselMessageX::SetName(std::wstring Name), Name)
//     TSL_PUSHER(void CTarselMessageX::PushIDs(const long& ID), IDs, ID)
// Each throws "Unable to get <Field>." (or set) with E_INVALIDARG, this source file
// and line, unless the current type's row carries the field. The build stops when
// the field is not in the class's layout, when no row carries it, or when the
// accessor is not named after it (Get, Set or Push, then the field's name; an
// accessor whose name ends in W after the field's, as GetDriveTypeW of DriveType,
// is written TSL_GETTER_W). An accessor that does not test the type but only
// returns, stores or appends to its field is written TSL_PLAIN_GETTER,
// TSL_PLAIN_SETTER or TSL_PLAIN_PUSHER, under the same name rule. A setter's
// parameter bears the field's name; a Push accessor names its element.
// An accessor's types are its field's: a getter returns the field's type (by
// value or by reference), a setter takes it, a Push accessor takes the type of
// the field's elements; another type stops the build with one error, whose note
// names the class, the field, the accessor's type and the field's.
// A setter moves from a parameter taken by value and copies from one taken by
// reference, so the caller's object is left as it was.
#pragma once

#include "Descriptor.h"
#include "TarselMessage.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tarsel {

// Throws CTarselException(file, line, text, E_INVALIDARG) unless the row for
// `type` carries field number `field` of the layout.
TSL_API void RequireField(const MessageDescriptor& d, long type, std::uint8_t field, const char* file, long line,
                          const char* text);

consteval bool NamedAs(std::string_view function, std::string_view name) { return function == name; }

// Instantiated, stops the build: an accessor of class X takes or gives another
// type than its field's (a long field's getter returning int or bool, its setter
// taking short: values cut without a word).
template <class X, class Field, class AccessorType, class FieldType> struct AccessorTypeIsNotItsField {
    static_assert(kLayoutMistake<X>, "an accessor's type is its field's: see the note, which names the class, the "
                                     "field, the accessor's type and the field's");
};

// Whether the accessor's type is the field's, const and reference aside; when it
// is not, the report stops the build.
template <class X, FieldName Name, class AccessorType, class FieldType> consteval bool IsFieldType()
{
    if constexpr (std::is_same_v<std::remove_cvref_t<AccessorType>, std::remove_cv_t<FieldType>>) {
        return true;
    } else {
        using Report [[maybe_unused]] =
            decltype(AccessorTypeIsNotItsField<X, FieldNamed<Name>, AccessorType, std::remove_cv_t<FieldType>>{});
        return false;
    }
}

// What a getter returns in place of a field of another type, once the report has
// stopped the build: it converts to whatever the getter gives, so the getter's
// body adds no error of its own. Never defined: nothing calls it.
struct StandInForField {
    template <class T> operator T&() const;
};

// A getter's field, or a stand-in when the getter's type is not the field's. The
// getter's type is that of a call of `getter`, read only when the accessor bears
// the name `Named` says (the name's own check reports another name).
template <bool Named, FieldName Name, class X, class Field, class Getter>
constexpr decltype(auto) GetField(X* self, Field& field, Getter getter)
{
    if constexpr (Named) {
        if constexpr (!IsFieldType<std::remove_cv_t<X>, Name, decltype(getter(self)), Field>())
            return StandInForField{};
        else return (field);
    } else {
        return (field);
    }
}

// A setter's store and a Push accessor's append, made only when the accessor's
// type is the field's, so that a mismatch costs the report's one error.
template <FieldName Name, class Value, class X, class Field> constexpr void StoreField(X*, Field& field, Value&& value)
{
    if constexpr (IsFieldType<std::remove_cv_t<X>, Name, Value, Field>()) field = std::forward<Value>(value);
}
template <FieldName Name, class Element, class X, class Field>
constexpr void AppendField(X*, Field& field, const Element& element)
{
    if constexpr (IsFieldType<std::remove_cv_t<X>, Name, Element, typename Field::value_type>())
        field.push_back(element);
}

}  // namespace Tarsel

// clang-format off
#define TSL_GETTER(Signature, Field)                                                          \
    TSL_ACCESSOR_GET(Signature, Field, Get##Field, TSL_REQUIRE_FIELD(Field, "Get" #Field, "get"))
#define TSL_GETTER_W(Signature, Field)                                                        \
    TSL_ACCESSOR_GET(Signature, Field, Get##Field##W, TSL_REQUIRE_FIELD(Field, "Get" #Field "W", "get"))
#define TSL_SETTER(Signature, Field)                                                          \
    TSL_ACCESSOR_SET(Signature, Field, TSL_REQUIRE_FIELD(Field, "Set" #Field, "set"))
#define TSL_PUSHER(Signature, Field, Element)                                                 \
    TSL_ACCESSOR_PUSH(Signature, Field, Element, TSL_REQUIRE_FIELD(Field, "Push" #Field, "set"))

// An accessor that reads, stores or appends to its field whatever the message
// type, defined from its signature as the header declares it and named after its
// field as a tested one:
//     TSL_PLAIN_GETTER(long CTarselMessageX::GetViewID() const, ViewID)
//     TSL_PLAIN_SETTER(void CTarselMessageX::SetViewID(long ViewID), ViewID)
//     TSL_PLAIN_PUSHER(void CTarselMessageX::PushIDs(const long& ID), IDs, ID)
#define TSL_PLAIN_GETTER(Signature, Field)                                                    \
    TSL_ACCESSOR_GET(Signature, Field, Get##Field, TSL_NAMED_AFTER_FIELD("Get" #Field, false))
#define TSL_PLAIN_SETTER(Signature, Field)                                                    \
    TSL_ACCESSOR_SET(Signature, Field, TSL_NAMED_AFTER_FIELD("Set" #Field, false))
#define TSL_PLAIN_PUSHER(Signature, Field, Element)                                           \
    TSL_ACCESSOR_PUSH(Signature, Field, Element, TSL_NAMED_AFTER_FIELD("Push" #Field, false))

// The accessor's body: the field's checks, `Check`, then the read, store or
// append, each of which checks the accessor's type. A getter's type is that of a
// call of the getter `Function`.
#define TSL_ACCESSOR_GET(Signature, Field, Function, Check)                                   \
    Signature                                                                                 \
    {                                                                                         \
        Check;                                                                                \
        return ::Tarsel::GetField<::Tarsel::NamedAs(__func__, #Function), #Field>(           \
            this, m_##Field, [](auto* self) -> decltype(self->Function()) { throw; });        \
    }
#define TSL_ACCESSOR_SET(Signature, Field, Check)                                             \
    Signature                                                                                 \
    {                                                                                         \
        Check;                                                                                \
        ::Tarsel::StoreField<#Field, decltype(Field)>(this, m_##Field,                        \
                                                      std::forward<decltype(Field)>(Field));  \
    }
#define TSL_ACCESSOR_PUSH(Signature, Field, Element, Check)                                   \
    Signature                                                                                 \
    {                                                                                         \
        Check;                                                                                \
        ::Tarsel::AppendField<#Field, decltype(Element)>(this, m_##Field, Element);           \
    }

// The field's checks and the accessor's name, then the type test with this file
// and line. A mistake in the layout itself is reported once, where the layout is
// checked; these checks then stay silent.
#define TSL_REQUIRE_FIELD(Field, Name, Verb)                                                  \
    do {                                                                                      \
        using TslSelf = std::remove_cvref_t<decltype(*this)>;                                 \
        constexpr const ::Tarsel::MessageDescriptor& tslLayout =                              \
            ::Tarsel::Layout<TslSelf>::descriptor;                                            \
        constexpr bool tslValid = ::Tarsel::kValidLayout<TslSelf>;                            \
        constexpr std::uint8_t tslField = ::Tarsel::FieldIndex(tslLayout, #Field);           \
        static_assert(!tslValid || tslField < tslLayout.fields.size(),                        \
                      "a tested accessor names a field that is not in the layout: " #Field);  \
        static_assert(!tslValid || tslField >= tslLayout.fields.size() ||                     \
                          ::Tarsel::RowCarries(tslLayout, tslField),                          \
                      "a tested accessor names a field that no row carries: " #Field);        \
        TSL_NAMED_AFTER_FIELD(Name, tslField >= tslLayout.fields.size());                     \
        ::Tarsel::RequireField(tslLayout, this->::Tarsel::CTarselMessageTypes::GetType(),     \
                               tslField, __FILE__, __LINE__, "Unable to " Verb " " #Field "."); \
    } while (false)

// The accessor is named `Name`, unless `Unchecked` (its field is unknown, which
// the caller reports).
#define TSL_NAMED_AFTER_FIELD(Name, Unchecked)                                                \
    static_assert((Unchecked) || ::Tarsel::NamedAs(__func__, Name),                           \
                  "an accessor is named after its field: " Name)
// clang-format on
