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
#include <span>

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
    void* p = MemberAt(const_cast<std::remove_const_t<Self>*>(self), f.offset);
    using Member = std::conditional_t<std::is_const_v<Self>, const void, void>;
    return VisitKind(f.kind, static_cast<Member*>(p), std::forward<F>(fn));
}

// ---- Script objects -------------------------------------------------------------
//
// Every engine call below is one the script objects need: a value made, a name
// looked up once per conversion, a property set or read, the room for what is
// pushed asked once for the deepest point. What a conversion makes stays rooted
// on the engine's stack (an array while it is filled or read, a result's object
// while its properties are set, a request's last argument) or in the frame's
// variables (a request's other arguments until they are pushed), so no slot of
// ours needs remembering.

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

// Converts the value in the scratch slot into a member.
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

constexpr bool IsVector(ValueKind kind)
{
    switch (kind) {
#define TSL_VALUE_KIND(Name, Type)                                                                                     \
    case ValueKind::Name##Vector:                                                                                      \
        return true;
#include "ValueKinds.def"
    default:
        return false;
    }
}

// Variable i of the current frame, i + 2 slots below the frame pointer; read
// directly, since the conversion reserved the variables it uses.
zkSlotRecord& Variable(zkMachineRecord* the, long i) { return the->frame[-(i + 2)]; }

// One conversion's use of the engine: what it pushes, the identifier of "length"
// looked up once for all of its arrays, and one UTF-8 buffer for all of its texts.
// Leaving it, normally or by an exception, leaves the stack where it found it.
class Conversion {
public:
    explicit Conversion(zkMachineRecord* the) : m_the(the), m_level(the->stack) {}
    ~Conversion() { m_the->stack = m_level; }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // Pushes a member's value: a script value on top of the stack.
    void Push(long v) { qwInteger(m_the, Top(), v); }
    void Push(unsigned long v) { qwInteger(m_the, Top(), static_cast<long>(v)); }
    void Push(bool v) { qwBoolean(m_the, Top(), v ? 1 : 0); }
    void Push(float v) { qwNumber(m_the, Top(), v); }
    void Push(double v) { qwNumber(m_the, Top(), v); }
    void Push(const std::string& v) { qwString(m_the, Top(), v.c_str()); }
    void Push(const std::wstring& v)
    {
        const char* text = m_utf8.Convert(v);
        qwString(m_the, Top(), text);
    }
    // A vector becomes a new array, on top while its "length" and then each
    // element by index are set.
    template <class T> void Push(const std::vector<T>& values)
    {
        zkPush(m_the, zkArrayPrototype(m_the));
        qwNewInstanceOf(m_the);
        Push(static_cast<long>(values.size()));
        SetBelow(Length());
        zkIndex i = 0;
        for (const T& element : values) {
            Push(element);
            SetBelow(i++);
        }
    }
    void PushField(const FieldDesc& f, const void* self)
    {
        VisitField(f, self, [&](const auto& member) { Push(member); });
    }

    // Sets property `id` of the object just below the top to the value on top,
    // and drops the value.
    void SetBelow(zkIndex id)
    {
        const zkSlotRecord object = m_the->stack[1];
        zkPush(m_the, object);
        qwSetID(m_the, id);
        ++m_the->stack;
    }

    // Reads property `id` of an object into a member, converted as its kind says.
    template <class T> void Read(const zkSlotRecord& object, zkIndex id, T& member)
    {
        zkPush(m_the, object);
        qwGetID(m_the, id);
        ReadTop(member);
    }
    void ReadField(const zkSlotRecord& object, const FieldDesc& f, void* self)
    {
        const zkIndex id = qwID(m_the, f.name);
        VisitField(f, self, [&](auto& member) { Read(object, id, member); });
    }

private:
    zkSlotRecord* Top() { return --m_the->stack; }
    zkIndex Length()
    {
        if (!m_haveLength) {
            m_length = qwID(m_the, "length");
            m_haveLength = true;
        }
        return m_length;
    }

    // The value on top, popped into the machine's scratch slot and converted.
    template <class T> void ReadTop(T& member)
    {
        m_the->scratch = zkPop(m_the);
        Convert(m_the, &m_the->scratch, member);
    }
    // An array on top replaces the vector's contents, and is popped once read. Its
    // "length" is outside input: one that is not positive, or longer than the
    // engine's largest array, belongs to no array and reads as an empty vector,
    // with nothing reserved or read for it.
    template <class T> void ReadTop(std::vector<T>& values)
    {
        long length = 0;
        Read(*m_the->stack, Length(), length);
        values.clear();
        if (length > 0 && length <= zkMaxArrayLength) {
            // Room grows with the elements actually read, so a large "length" reserves nothing up front.
            values.reserve(std::min(static_cast<std::size_t>(length), std::size_t{1024}));
            for (long i = 0; i < length; ++i) {
                T element{};
                Read(*m_the->stack, i, element);
                values.push_back(std::move(element));
            }
        }
        ++m_the->stack;
    }

    zkMachineRecord* m_the;
    zkSlotRecord* m_level;
    Utf8Buffer m_utf8;
    zkIndex m_length = 0;
    bool m_haveLength = false;
};

// Whether any of the fields is a vector, which is filled or read on the stack.
bool HasVector(const MessageDescriptor& d, std::span<const std::uint8_t> fields)
{
    for (std::uint8_t i : fields)
        if (IsVector(d.fields[i].kind)) return true;
    return false;
}

// The value of a type the class does not know: null, made in our own slot.
zkSlotRecord NullValue(zkMachineRecord* the)
{
    zkSlotRecord result;
    qwNull(the, &result);
    return result;
}

}  // namespace

zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageTypes& base, const void* self, zkMachineRecord* the)
{
    const TypeRow* row = d.FindRow(base.GetType());
    if (!row) return NullValue(the);

    // The arguments are made first to last and pushed last to first: each but the
    // last waits, rooted, in a variable of the frame; the last is made on top,
    // where it is pushed.
    const long count = row->fields.count + 1;
    if (count > 1) qwVars(the, count - 1);
    // The deepest point: the arguments, their count and the global object (an
    // array being filled needs three slots, and comes with at least two arguments).
    qwOverflow(the, -(count + 2), nullptr, 0);
    Conversion script(the);
    script.Push(base.GetType());
    for (std::uint8_t i = 0; i < row->fields.count; ++i) {
        Variable(the, i) = zkPop(the);
        script.PushField(d.fields[row->fields.index[i]], self);
    }
    for (long i = count - 2; i >= 0; --i) zkPush(the, Variable(the, i));
    script.Push(count);
    zkPush(the, zkGlobal(the));
    qwNewID(the, qwID(the, d.constructor));
    return zkPop(the);
}

zkSlotRecord ToNox(const MessageDescriptor& d, const CTarselMessageResultTypes& base, const void* self,
                   zkMachineRecord* the)
{
    const TypeRow* row = d.FindRow(base.GetType());
    if (!row) return NullValue(the);

    const std::span<const std::uint8_t> fields(row->fields.index, row->fields.count);
    // The deepest point: the object, an array, an element and the array again;
    // without arrays, the constructor's argument, its count and the global object.
    qwOverflow(the, HasVector(d, fields) ? -4 : -3, nullptr, 0);
    Conversion script(the);
    // The object stays on top, rooted, while its properties are set.
    script.Push(base.GetType());
    script.Push(1L);
    zkPush(the, zkGlobal(the));
    qwNewID(the, qwID(the, d.constructor));
    script.Push(MessageAccess::Result(base));
    script.SetBelow(qwID(the, "Result"));
    script.Push(MessageAccess::ResultString(base));
    script.SetBelow(qwID(the, "ResultString"));
    for (std::uint8_t i : fields) {
        const FieldDesc& f = d.fields[i];
        script.PushField(f, self);
        script.SetBelow(qwID(the, f.name));
    }
    return zkPop(the);
}

namespace {

// The deepest point of a read: an array and the array again; without arrays, the object.
void RoomToRead(const MessageDescriptor& d, zkMachineRecord* the)
{
    bool vectors = false;
    for (const FieldDesc& f : d.fields) vectors = vectors || IsVector(f.kind);
    qwOverflow(the, vectors ? -2 : -1, nullptr, 0);
}

// For a type the class knows, each field of its row, by name.
void ReadFields(const MessageDescriptor& d, long type, void* self, const zkSlotRecord& object, Conversion& script)
{
    const TypeRow* row = d.FindRow(type);
    if (!row) return;
    for (std::uint8_t i = 0; i < row->fields.count; ++i) script.ReadField(object, d.fields[row->fields.index[i]], self);
}

}  // namespace

void FromNox(const MessageDescriptor& d, CTarselMessageTypes& base, void* self, zkMachineRecord* the,
             zkSlotRecord object)
{
    RoomToRead(d, the);
    Conversion script(the);
    script.Read(object, qwID(the, "msgType"), MessageAccess::Type(base));
    ReadFields(d, base.GetType(), self, object, script);
}

void FromNox(const MessageDescriptor& d, CTarselMessageResultTypes& base, void* self, zkMachineRecord* the,
             zkSlotRecord object)
{
    RoomToRead(d, the);
    Conversion script(the);
    script.Read(object, qwID(the, "msgType"), MessageAccess::Type(base));
    script.Read(object, qwID(the, "Result"), MessageAccess::Result(base));
    script.Read(object, qwID(the, "ResultString"), MessageAccess::ResultString(base));
    ReadFields(d, base.GetType(), self, object, script);
}

}  // namespace Tarsel
