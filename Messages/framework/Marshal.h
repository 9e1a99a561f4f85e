// Generic marshalling of a message from its descriptor, and the macro that defines a
// message class's standard members on it. Included by message source files only.
#pragma once

#include "Descriptor.h"
#include "MessageInfo.h"
#include "TarselMessage.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace Tarsel {

// Property bag of a request or one-way message, and of a result (keys 0, 1, 2 first).
long WriteMessageInfo(const MessageDescriptor& d, const CTarselMessageTypes& base, const void* self, CMessageInfo& info,
                      std::string& name, const std::string& messageName);
long WriteMessageInfo(const MessageDescriptor& d, const CTarselMessageResultTypes& base, const void* self,
                      CMessageInfo& info, std::string& name, const std::string& messageName);
long ReadMessageInfo(const MessageDescriptor& d, CTarselMessageTypes& base, void* self, const CMessageInfo& info);
long ReadMessageInfo(const MessageDescriptor& d, CTarselMessageResultTypes& base, void* self, const CMessageInfo& info);

// Script objects: a call of the tag's constructor with the type and the type's
// fields, or for a result an object of the "ResultByType" constructor whose result
// and fields are set by name; null for a type the class does not know.
zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageTypes& base, const void* self, zkMachineRecord* the);
zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageResultTypes& base, const void* self,
                   zkMachineRecord* the);
void FromNox(const MessageDescriptor& d, CTarselMessageTypes& base, void* self, zkMachineRecord* the,
             zkSlotRecord object);
void FromNox(const MessageDescriptor& d, CTarselMessageResultTypes& base, void* self, zkMachineRecord* the,
             zkSlotRecord object);

// Throws CTarselException(file, line, text, E_INVALIDARG) unless the row for
// `type` carries field number `field` of the layout.
void RequireField(const MessageDescriptor& d, long type, std::uint8_t field, const char* file, long line,
                  const char* text);

}  // namespace Tarsel

// Defines the standard members declared by TSL_MESSAGE / TSL_RESULT.
#define TSL_DEFINE_MESSAGE(X, GuidText)                                                                                \
    const GUID X::m_guid = ::Platform::MakeGuid(GuidText);                                                             \
    const std::string X::m_strMessageName = #X;                                                                        \
    X::~X() = default;                                                                                                 \
    long X::GetMessageId(GUID& id, std::string& name) const                                                            \
    {                                                                                                                  \
        id = m_guid;                                                                                                   \
        name = m_strMessageName;                                                                                       \
        return S_OK;                                                                                                   \
    }                                                                                                                  \
    long X::SetMessageVersion(long) { return S_OK; }                                                                   \
    long X::GetMessageVersion(long& version) const                                                                     \
    {                                                                                                                  \
        version = 100;                                                                                                 \
        return S_OK;                                                                                                   \
    }                                                                                                                  \
    long X::SetMessageInfo(const ::Tarsel::CMessageInfo& info)                                                         \
    {                                                                                                                  \
        return ::Tarsel::ReadMessageInfo(::Tarsel::Layout<X>::descriptor, *this, this, info);                          \
    }                                                                                                                  \
    long X::GetMessageInfo(::Tarsel::CMessageInfo& info, std::string& name) const                                      \
    {                                                                                                                  \
        return ::Tarsel::WriteMessageInfo(::Tarsel::Layout<X>::descriptor, *this, this, info, name, m_strMessageName); \
    }                                                                                                                  \
    void X::CopyTo(::Tarsel::CTarselMessage** out) const                                                               \
    {                                                                                                                  \
        if (out) *out = new X(*this);                                                                                  \
    }                                                                                                                  \
    zkSlotRecord X::ConvertToNox(zkMachineRecord* the)                                                                 \
    {                                                                                                                  \
        return ::Tarsel::ToNox(::Tarsel::Layout<X>::descriptor, *this, this, the);                                     \
    }                                                                                                                  \
    void X::ConvertFromNox(zkMachineRecord* the, zkSlotRecord object)                                                  \
    {                                                                                                                  \
        ::Tarsel::FromNox(::Tarsel::Layout<X>::descriptor, *this, this, the, object);                                  \
    }

// The type test of an accessor: throws "Unable to get <Field>." (or set) with this
// source file and line unless the current type carries the field. A field that
// the class's layout does not describe, or that no row carries, stops the build.
#define TSL_REQUIRE(Field, Verb)                                                                                       \
    do {                                                                                                               \
        using TslSelf = std::remove_cvref_t<decltype(*this)>;                                                          \
        constexpr std::uint8_t tslField = ::Tarsel::TestedField(::Tarsel::Layout<TslSelf>::descriptor, #Field);        \
        ::Tarsel::RequireField(::Tarsel::Layout<TslSelf>::descriptor,                                                  \
                               this->::Tarsel::CTarselMessageTypes::GetType(),                                         \
                               tslField,                                                                               \
                               __FILE__,                                                                               \
                               __LINE__,                                                                               \
                               "Unable to " Verb " " #Field ".");                                                      \
    } while (false)
#define TSL_REQUIRE_GET(Field) TSL_REQUIRE(Field, "get")
#define TSL_REQUIRE_SET(Field) TSL_REQUIRE(Field, "set")

// Accessors that test the type, defined from their signature as the header declares
// it. A setter's parameter bears the field's name; a Push accessor names its element.
// A setter moves from a parameter taken by value and copies from one taken by
// reference, so the caller's object is left as it was.
//     TSL_GETTER(std::wstring CTarselMessageX::GetName() const, Name)
//     TSL_SETTER(void CTarselMessageX::SetName(std::wstring Name), Name)
//     TSL_PUSHER(void CTarselMessageX::PushIDs(const long& ID), IDs, ID)
#define TSL_GETTER(Signature, Field)                                                                                   \
    Signature                                                                                                          \
    {                                                                                                                  \
        TSL_REQUIRE_GET(Field);                                                                                        \
        return m_##Field;                                                                                              \
    }
#define TSL_SETTER(Signature, Field)                                                                                   \
    Signature                                                                                                          \
    {                                                                                                                  \
        TSL_REQUIRE_SET(Field);                                                                                        \
        m_##Field = std::forward<decltype(Field)>(Field);                                                              \
    }
#define TSL_PUSHER(Signature, Field, Element)                                                                          \
    Signature                                                                                                          \
    {                                                                                                                  \
        TSL_REQUIRE_SET(Field);                                                                                        \
        m_##Field.push_back(Element);                                                                                  \
    }
