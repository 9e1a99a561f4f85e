// What a message class's source file includes: the layout vocabulary
// (Descriptor.h), the accessors that test the type (Accessors.h), and the macros
// that define a class's standard members from its layout.
//
// How a message travels. GetMessageInfo / SetMessageInfo: the second base's own
// members carry the framework's keys (TarselMessage.cpp), then the class's bag code,
// made from its layout in its own source file (BagCode.h), adds or reads each field
// of the type's row through the field operations (BagCode.cpp), which store each
// value in a VARIANT (BagCodec.h, shared with CMessageInfo's own operations in
// MessageInfo.cpp). ConvertToNox / ConvertFromNox: the layout's descriptor is walked
// at run time (ScriptObjects.cpp), each field visited by its value kind
// (ValueKind.h) and its text converted by the code-page converters.
#pragma once

#include "Accessors.h"
#include "BagCode.h"
#include "ClassRecord.h"
#include "Descriptor.h"
#include "ScriptObjects.h"
#include "TarselMessage.h"

// clang-format off
// Defines the standard members that TSL_MESSAGE / TSL_RESULT declare, for a result
// or a one-way message.
#define TSL_DEFINE_MESSAGE(X, GuidText)                                                       \
    static_assert(!::Tarsel::kIsRequest<X>,                                                   \
                  "a request is defined with TSL_DEFINE_REQUEST, which instantiates its base"); \
    TSL_DEFINE_STANDARD_MEMBERS(X, GuidText)

// Defines a request's standard members and its base's instantiation,
// CTarselMessageSync<its result>, which the library exports beside it.
#define TSL_DEFINE_REQUEST(X, GuidText)                                                       \
    TSL_REQUEST_BASE(X);                                                                      \
    TSL_DEFINE_STANDARD_MEMBERS(X, GuidText)

#define TSL_DEFINE_STANDARD_MEMBERS(X, GuidText)                                              \
    TSL_CLASS_RECORD(X);                                                                      \
    const GUID X::m_guid = ::Platform::MakeGuid(GuidText);                                    \
    const std::string X::m_strMessageName = #X;                                               \
    X::~X() = default;                                                                        \
    long X::GetMessageId(GUID& id, std::string& name) const                                   \
    {                                                                                         \
        id = m_guid;                                                                          \
        name = m_strMessageName;                                                              \
        return S_OK;                                                                          \
    }                                                                                         \
    long X::SetMessageVersion(long) { return S_OK; }                                          \
    long X::GetMessageVersion(long& version) const                                            \
    {                                                                                         \
        version = 100;                                                                        \
        return S_OK;                                                                          \
    }                                                                                         \
    long X::SetMessageInfo(const ::Tarsel::CMessageInfo& info)                                \
    {                                                                                         \
        return ::Tarsel::ReadMessageInfoOf(*this, info);                                      \
    }                                                                                         \
    long X::GetMessageInfo(::Tarsel::CMessageInfo& info, std::string& name) const             \
    {                                                                                         \
        return ::Tarsel::WriteMessageInfoOf(*this, info, name);                               \
    }                                                                                         \
    void X::CopyTo(::Tarsel::CTarselMessage** out) const                                      \
    {                                                                                         \
        if (out) *out = new X(*this);                                                         \
    }                                                                                         \
    zkSlotRecord X::ConvertToNox(zkMachineRecord* the)                                        \
    {                                                                                         \
        return ::Tarsel::ToNox(::Tarsel::Layout<X>::descriptor, *this, this, the);            \
    }                                                                                         \
    void X::ConvertFromNox(zkMachineRecord* the, zkSlotRecord object)                         \
    {                                                                                         \
        ::Tarsel::FromNox(::Tarsel::Layout<X>::descriptor, *this, this, the, object);         \
    }
// clang-format on
