// The script conversions of every message class, driven by the class's layout: a
// request or one-way message becomes a call of its constructor with the type and
// the type's fields; a result, an object of its "ResultByType" constructor with
// "Result", "ResultString" and the fields set by name. Every read is by name.
#include "ScriptObjects.h"

#include "CodePage.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace Tarsel {

struct MessageAccess {
    static long& Type(CTarselMessageTypes& m) { return m.m_lType; }
    static long& Result(CTarselMessageResultTypes& m) { return m.m_lResult; }
    static std::string& ResultString(CTarselMessageResultTypes& m) { return m.m_strResult; }
    static long Result(const CTarselMessageResultTypes& m) { return m.m_lResult; }
    static const std::string& ResultString(const CTarselMessageResultTypes& m) { return m.m_strResult; }
};

namespace {

// Calls fn with the member a field describes, typed; a const message is only read.
template <class Self, class F> decltype(auto) VisitField(const FieldDesc& f, Self* self, F&& fn)
{
    // The layout's function only locates the member.
    void* p = f.member(const_cast<std::remove_const_t<Self>*>(self));
    using Member = std::conditional_t<std::is_const_v<Self>, const void, void>;
    return VisitKind(f.kind, static_cast<Member*>(p), std::forward<F>(fn));
}

// ---- Script objects -------------------------------------------------------------

// Keeps a slot of ours alive in the engine while it is in scope.
class Protected {
public:
    Protected(zkMachineRecord* the, zkSlotRecord* slot) : m_the(the), m_slot(slot) { qwRemember(m_the, m_slot); }
    ~Protected() { qwForget(m_the, m_slot); }
    Protected(const Protected&) = delete;
    Protected& operator=(const Protected&) = delete;

private:
    zkMachineRecord* m_the;
    zkSlotRecord* m_slot;
};

zkSlotRecord* Top(zkMachineRecord* the) { return --the->stack; }

void Push(zkMachineRecord* the, long v) { qwInteger(the, Top(the), v); }
void Push(zkMachineRecord* the, unsigned long v) { qwInteger(the, Top(the), static_cast<long>(v)); }
void Push(zkMachineRecord* the, bool v) { qwBoolean(the, Top(the), v ? 1 : 0); }
void Push(zkMachineRecord* the, float v) { qwNumber(the, Top(the), v); }
void Push(zkMachineRecord* the, double v) { qwNumber(the, Top(the), v); }
void Push(zkMachineRecord* the, const std::string& v) { qwString(the, Top(the), v.c_str()); }
// Wide text as NUL-terminated UTF-8, converted in one pass up to the text's first
// NUL into storage sized once for the worst case and kept for the next text.
class Utf8Buffer {
public:
    // The text's UTF-8 (a surrogate or a value above U+10FFFF as U+FFFD).
    const char* Convert(const std::wstring& text)
    {
        const std::size_t need = Platform::CodePage::kUtf8PerWide * text.size() + 1;
        if (need > m_room) {
            m_data.reset();
            m_data.reset(new char[need]);
            m_room = need;
        }
        m_data[Platform::CodePage::WideToUtf8(text, m_data.get())] = '\0';
        return m_data.get();
    }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_room = 0;
};

void Push(zkMachineRecord* the, const std::wstring& v, Utf8Buffer& utf8) { qwString(the, Top(the), utf8.Convert(v)); }
void Push(zkMachineRecord* the, const std::wstring& v)
{
    Utf8Buffer utf8;
    Push(the, v, utf8);
}
// An element of an array; wide text shares the array's UTF-8 buffer.
template <class T> void Push(zkMachineRecord* the, const T& v, Utf8Buffer&) { Push(the, v); }

// Sets a property (or an element, by index) of an object to the value that push
// puts on the stack.
template <class PushValue>
void SetProperty(zkMachineRecord* the, const zkSlotRecord& object, zkIndex id, PushValue&& push)
{
    qwOverflow(the, -2, nullptr, 0);
    push();
    zkPush(the, object);
    qwSetID(the, id);
    ++the->stack;
}

// A vector becomes a new array: "length", then each element by index.
template <class T> void Push(zkMachineRecord* the, const std::vector<T>& values)
{
    qwOverflow(the, -1, nullptr, 0);
    zkPush(the, zkArrayPrototype(the));
    qwNewInstanceOf(the);
    zkSlotRecord array = zkPop(the);
    Protected guard(the, &array);
    SetProperty(the, array, qwID(the, "length"), [&] { Push(the, static_cast<long>(values.size())); });
    Utf8Buffer utf8;  // one for every text of the array
    zkIndex i = 0;
    for (const T& element : values) SetProperty(the, array, i++, [&] { Push(the, element, utf8); });
    zkPush(the, array);
}

void PushField(zkMachineRecord* the, const FieldDesc& f, const void* self)
{
    VisitField(f, self, [&](const auto& member) { Push(the, member); });
}

// Writes variable i from the value that push puts on the stack.
template <class PushValue> void SetVariable(zkMachineRecord* the, long i, PushValue&& push)
{
    qwOverflow(the, -1, nullptr, 0);
    push();
    zkVar(the, i) = *the->stack;
    ++the->stack;
}

zkSlotRecord NullValue(zkMachineRecord* the)
{
    qwOverflow(the, -1, nullptr, 0);
    qwNull(the, Top(the));
    return zkPop(the);
}

// Calls the constructor with `count` variables as arguments; the new object.
zkSlotRecord Construct(zkMachineRecord* the, const char* constructor, long count)
{
    qwOverflow(the, -(count + 2), nullptr, 0);
    for (long i = count - 1; i >= 0; --i) zkPush(the, zkVar(the, i));
    Push(the, count);
    zkPush(the, zkGlobal(the));
    qwNewID(the, qwID(the, constructor));
    return zkPop(the);
}

// The property of an object, in the machine's scratch slot.
zkSlotRecord* GetProperty(zkMachineRecord* the, const zkSlotRecord& object, zkIndex id)
{
    qwOverflow(the, -1, nullptr, 0);
    zkPush(the, object);
    qwGetID(the, id);
    the->scratch = zkPop(the);
    return &the->scratch;
}

void Convert(zkMachineRecord* the, zkSlotRecord* s, long& v) { v = qwToInteger(the, s); }
void Convert(zkMachineRecord* the, zkSlotRecord* s, unsigned long& v)
{
    v = static_cast<unsigned long>(qwToInteger(the, s));
}
void Convert(zkMachineRecord* the, zkSlotRecord* s, bool& v) { v = qwToBoolean(the, s) != 0; }
void Convert(zkMachineRecord* the, zkSlotRecord* s, double& v) { v = qwToNumber(the, s); }
void Convert(zkMachineRecord* the, zkSlotRecord* s, float& v)
{
    // Out of single precision's range: infinity, as the hardware rounds, never undefined.
    double d = qwToNumber(the, s);
    v = std::isnan(d) ? NAN : d > FLT_MAX ? INFINITY : d < -FLT_MAX ? -INFINITY : static_cast<float>(d);
}
void Convert(zkMachineRecord* the, zkSlotRecord* s, std::string& v)
{
    const char* text = qwToString(the, s);
    v.assign(text ? text : "");
}
void Convert(zkMachineRecord* the, zkSlotRecord* s, std::wstring& v)
{
    const char* text = qwToString(the, s);
    if (!text) return v.clear();
    const std::string_view utf8(text);
    v.resize(utf8.size());  // never more characters than bytes
    v.resize(Platform::CodePage::Utf8ToWide(utf8, v.data()));
}
// An array property replaces the vector's contents. Its "length" is outside
// input: one that is not positive, or longer than the engine's largest array,
// belongs to no array and reads as an empty vector, with nothing reserved or
// read for it.
template <class T> void Convert(zkMachineRecord* the, zkSlotRecord* s, std::vector<T>& values)
{
    zkSlotRecord array = *s;
    Protected guard(the, &array);
    long length = qwToInteger(the, GetProperty(the, array, qwID(the, "length")));
    values.clear();
    if (length <= 0 || length > zkMaxArrayLength) return;
    // Room grows with the elements actually read, so a large "length" reserves nothing up front.
    values.reserve(std::min(static_cast<std::size_t>(length), std::size_t{1024}));
    for (long i = 0; i < length; ++i) {
        T element{};
        Convert(the, GetProperty(the, array, i), element);
        values.push_back(std::move(element));
    }
}

void ReadProperty(zkMachineRecord* the, const zkSlotRecord& object, const FieldDesc& f, void* self)
{
    zkSlotRecord* value = GetProperty(the, object, qwID(the, f.name));
    VisitField(f, self, [&](auto& member) { Convert(the, value, member); });
}

void ReadFieldsFromNox(const MessageDescriptor& d, long type, void* self, zkMachineRecord* the,
                       const zkSlotRecord& object)
{
    const TypeRow* row = d.FindRow(type);
    if (!row) return;
    for (std::uint8_t i = 0; i < row->fields.count; ++i)
        ReadProperty(the, object, d.fields[row->fields.index[i]], self);
}

long ReadType(zkMachineRecord* the, const zkSlotRecord& object)
{
    return qwToInteger(the, GetProperty(the, object, qwID(the, "msgType")));
}

}  // namespace

zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageTypes& base, const void* self, zkMachineRecord* the)
{
    zkSlotRecord result = NullValue(the);
    const TypeRow* row = d.FindRow(base.GetType());
    if (!row) return result;

    const long count = row->fields.count + 1;
    qwVars(the, count);
    SetVariable(the, 0, [&] { Push(the, base.GetType()); });
    for (std::uint8_t i = 0; i < row->fields.count; ++i)
        SetVariable(the, i + 1, [&] { PushField(the, d.fields[row->fields.index[i]], self); });
    result = Construct(the, d.constructor, count);
    Protected guard(the, &result);
    return result;
}

zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageResultTypes& base, const void* self,
                   zkMachineRecord* the)
{
    zkSlotRecord result = NullValue(the);
    const TypeRow* row = d.FindRow(base.GetType());
    if (!row) return result;

    qwVars(the, 1);
    SetVariable(the, 0, [&] { Push(the, base.GetType()); });
    result = Construct(the, d.constructor, 1);
    Protected guard(the, &result);
    SetProperty(the, result, qwID(the, "Result"), [&] { Push(the, MessageAccess::Result(base)); });
    SetProperty(the, result, qwID(the, "ResultString"), [&] { Push(the, MessageAccess::ResultString(base)); });
    for (std::uint8_t i = 0; i < row->fields.count; ++i) {
        const FieldDesc& f = d.fields[row->fields.index[i]];
        SetProperty(the, result, qwID(the, f.name), [&] { PushField(the, f, self); });
    }
    return result;
}

void FromNox(const MessageDescriptor& d, CTarselMessageTypes& base, void* self, zkMachineRecord* the,
             zkSlotRecord object)
{
    MessageAccess::Type(base) = ReadType(the, object);
    ReadFieldsFromNox(d, base.GetType(), self, the, object);
}

void FromNox(const MessageDescriptor& d, CTarselMessageResultTypes& base, void* self, zkMachineRecord* the,
             zkSlotRecord object)
{
    MessageAccess::Type(base) = ReadType(the, object);
    Convert(the, GetProperty(the, object, qwID(the, "Result")), MessageAccess::Result(base));
    Convert(the, GetProperty(the, object, qwID(the, "ResultString")), MessageAccess::ResultString(base));
    ReadFieldsFromNox(d, base.GetType(), self, the, object);
}

}  // namespace Tarsel
