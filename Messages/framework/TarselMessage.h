// The bases every message class derives from, and the standard members a message
// class declares.
//
// A request derives from CTarselMessageSync<Result> and CTarselMessageTypes, a
// one-way message from CTarselMessageAsync and CTarselMessageTypes, a result from
// CTarselMessageResult and CTarselMessageResultTypes, in that order.
#pragma once

#include "ComTypes.h"
#include "Export.h"
#include "zkEngine.h"

#include <string>
#include <type_traits>

namespace Tarsel {

class CMessageInfo;
struct MessageDescriptor;
template <class X> struct Layout;
struct MessageAccess;
// The access point of tests to a message's private members (fields that only a
// copy sets): every message class befriends it; the library never defines it.
struct TestAccess;

// Root of every message.
class TSL_API CTarselMessage {
public:
    CTarselMessage() = default;
    CTarselMessage(const CTarselMessage&) = default;
    virtual ~CTarselMessage();
    virtual long GetMessageId(GUID& id, std::string& name) const = 0;
    virtual long SetMessageVersion(long version) = 0;
    virtual long GetMessageVersion(long& version) const = 0;
    virtual long SetMessageInfo(const CMessageInfo& info) = 0;
    virtual long GetMessageInfo(CMessageInfo& info, std::string& name) const = 0;
    virtual void CopyTo(CTarselMessage** out) const = 0;

protected:
    CTarselMessage& operator=(const CTarselMessage&) = default;
};

// Base of a request answered by ResultT.
template <class ResultT> class TSL_API CTarselMessageSync : public CTarselMessage {
public:
    CTarselMessageSync() = default;
    CTarselMessageSync(const CTarselMessageSync&) : CTarselMessage() {}
    ~CTarselMessageSync() override = default;
    CTarselMessageSync& operator=(const CTarselMessageSync&) { return *this; }
};

// Base of a message that expects no answer.
class TSL_API CTarselMessageAsync : public CTarselMessage {
public:
    CTarselMessageAsync() = default;
    CTarselMessageAsync(const CTarselMessageAsync&) = default;
    ~CTarselMessageAsync() override;
};

// Base of a result.
class TSL_API CTarselMessageResult : public CTarselMessage {
public:
    CTarselMessageResult() = default;
    CTarselMessageResult(const CTarselMessageResult&) = default;
    ~CTarselMessageResult() override;
};

// Second base of requests and one-way messages: the message type and a second
// word that constructors zero and copies carry. A message class overrides
// SetMessageInfo and GetMessageInfo, so that calls through this base carry the
// whole message.
class TSL_API CTarselMessageTypes {
public:
    explicit CTarselMessageTypes(long type) : m_lType(type), m_lElapsed(0) {}
    CTarselMessageTypes(const CTarselMessageTypes&) = default;
    CTarselMessageTypes& operator=(const CTarselMessageTypes&) = default;

    long GetType() const { return m_lType; }
    long GetElapsed() const { return 0; }

    virtual long SetMessageInfo(const CMessageInfo& info);                     // key 0
    virtual long GetMessageInfo(CMessageInfo& info, std::string& name) const;  // key 0; name untouched
    virtual void CopyTo(CTarselMessageTypes** p) const;                        // into the existing *p

private:
    friend struct MessageAccess;
    long m_lType;
    long m_lElapsed;
};

// Second base of results: adds the result code and the narrow result string.
class TSL_API CTarselMessageResultTypes : public CTarselMessageTypes {
public:
    CTarselMessageResultTypes() : CTarselMessageTypes(-1) {}
    // Takes the request's type; the result code starts at 0.
    explicit CTarselMessageResultTypes(CTarselMessageTypes& request) : CTarselMessageTypes(request.GetType()) {}
    CTarselMessageResultTypes(const CTarselMessageResultTypes&) = default;
    CTarselMessageResultTypes& operator=(const CTarselMessageResultTypes&) = default;

    long GetResult() { return m_lResult; }
    operator long() { return m_lResult; }
    void SetResult(long result) { m_lResult = result; }
    std::string GetResultString() { return m_strResult; }
    void SetResultString(std::string text) { m_strResult = std::move(text); }

    long SetMessageInfo(const CMessageInfo& info) override;                     // keys 0, 1, 2
    long GetMessageInfo(CMessageInfo& info, std::string& name) const override;  // keys 0, 1, 2
    using CTarselMessageTypes::CopyTo;
    virtual void CopyTo(CTarselMessageResultTypes** p) const;

private:
    friend struct MessageAccess;
    long m_lResult = 0;
    std::string m_strResult;
};

// The result class of request X (X derives from CTarselMessageSync<Result>).
template <class R> R* ResultOfRequest(const CTarselMessageSync<R>*);
template <class X> using RequestResult = std::remove_pointer_t<decltype(ResultOfRequest(static_cast<X*>(nullptr)))>;
template <class X> inline constexpr bool kIsRequest = requires { ResultOfRequest(static_cast<X*>(nullptr)); };

}  // namespace Tarsel

// clang-format off
// The instantiation of request X's base, CTarselMessageSync<its result>, which the
// library exports beside X; the macros that define a request's members emit it.
#define TSL_REQUEST_BASE(X) template class ::Tarsel::CTarselMessageSync<::Tarsel::RequestResult<X>>

// A message class nests one enumeration per family of types, with `long` as its
// underlying type so that every type number, also one the class does not know,
// is a value of it: `enum XMessageType : long { Type1 = 1 };`.
//
// The standard members of a message class, declared once: TSL_MESSAGE or
// TSL_RESULT goes right under the class's `public:`. It declares public members,
// befriends the class's own layout (Tarsel::Layout<X>, which its source file
// specialises) and the tests' access point, and changes no access level: what
// follows it keeps the access it had. Each class's source file defines the members
// with TSL_DEFINE_REQUEST (a request) or TSL_DEFINE_MESSAGE (any other class).
#define TSL_MESSAGE_STANDARD_MEMBERS(X)                                                                                \
    friend struct ::Tarsel::Layout<X>;                                                                                 \
    friend struct ::Tarsel::TestAccess;                                                                                \
    static const GUID m_guid;                                                                                          \
    static const std::string m_strMessageName;                                                                         \
    X(const X&) = default;                                                                                             \
    X& operator=(const X&) = default;                                                                                  \
    ~X() override;                                                                                                     \
    long GetMessageId(GUID& id, std::string& name) const override;                                                     \
    long SetMessageVersion(long version) override;                                                                     \
    long GetMessageVersion(long& version) const override;                                                              \
    long SetMessageInfo(const Tarsel::CMessageInfo& info) override;                                                    \
    long GetMessageInfo(Tarsel::CMessageInfo& info, std::string& name) const override;                                 \
    TSL_HIDES_BASE_OVERLOADS(void CopyTo(Tarsel::CTarselMessage** out) const override;)                                \
    zkSlotRecord ConvertToNox(zkMachineRecord* the);                                                                   \
    void ConvertFromNox(zkMachineRecord* the, zkSlotRecord object);

// A message's CopyTo(CTarselMessage**) hides the CopyTo of its second base, which
// copies into an existing object, on purpose: a call on a message always means
// the message's own. The declaration says so, so compilers that warn about hidden
// overloads (clang's -Woverloaded-virtual) say nothing.
#define TSL_HIDES_BASE_OVERLOADS(...)                                                                                  \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Woverloaded-virtual\"") __VA_ARGS__              \
        _Pragma("GCC diagnostic pop")

// Every constructor that TSL_MESSAGE and TSL_RESULT declare is the class's own
// (user-provided), so that X() and `new X()` build the object as `X x;` does: each
// member takes the value its declaration gives it, and nothing zero-fills the
// object first. A scalar member declared without its value (`long m_Count;`)
// then holds whatever the memory held, however the object is spelt, where the
// class list's check names it (tests/Messages/classlist/MemberDefaultsTest.cpp).

// A request or one-way message: default construction gives type -1.
#define TSL_MESSAGE(X)                                                                                                 \
    TSL_MESSAGE_STANDARD_MEMBERS(X)                                                                                    \
    X() : Tarsel::CTarselMessageTypes(-1) {}

// A result: default construction, and construction from its request (which takes
// the request's type only).
#define TSL_RESULT(X, Request)                                                                                         \
    TSL_MESSAGE_STANDARD_MEMBERS(X)                                                                                    \
    X() {}                                                                                                             \
    explicit X(Request& request) : Tarsel::CTarselMessageResultTypes(request) {}
// clang-format on
