// The record of a message class: one line of text that the macros defining a
// class's members put in the library's section ".tsl.classes", so that the
// tests list every class from the definitions themselves. Each line is nine
// columns separated by tabs:
//     class <name> <kind> <source> <constructor> <types> <fields> <result> <scalars>
// "class"; the class's name; D for a class described by its layout, A for a
// jukebox-adapter class; its source file; its script constructor; the types it
// knows as spans "first-last"; its script fields by name; for a request, its
// result class; the scalar members (numbers and bools) that the layout describes
// as "name:offset:size", the offset from the start of the object, so that a test
// can see which of them a constructor leaves unset. Lists are comma-separated,
// "-" stands where there is nothing. Every reader reads the records through
// cmake/ClassRecords.cmake, which names these
// columns: a column added here is added there. The record is built at compile
// time and holds no pointer: the library's loader neither relocates nor reads
// it, and it names no symbol (the section's name is no C identifier, so the
// linker adds none for it).
#pragma once

#include "Descriptor.h"
#include "TarselMessage.h"

#include <cstddef>
#include <string_view>

namespace Tarsel {

// A string as a template argument: the source file of the class's definitions.
template <std::size_t N> struct RecordFile {
    char text[N];
    consteval RecordFile(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// The class's name as the compiler spells it, whatever alias names it.
template <class T> consteval std::string_view ClassName()
{
    const std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = Name; ...]" or "... [with T = Name]"
    const std::size_t from = f.find("T = ") + 4;
    std::size_t to = f.find(';', from);
    if (to == std::string_view::npos) to = f.find(']', from);
    return f.substr(from, to - from);
}

// Writes a record, or counts its characters when `out` is null.
struct RecordWriter {
    char* out = nullptr;
    std::size_t size = 0;
    constexpr void Put(std::string_view s)
    {
        for (char c : s) {
            if (out) out[size] = c;
            ++size;
        }
    }
    constexpr void Put(long n)
    {
        if (n < 0) {
            Put("-");
            n = -n;
        }
        char digits[20] = {};
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n);
        while (count) Put(std::string_view(&digits[--count], 1));
    }
    constexpr void Span(TypeSpan s, bool first)
    {
        if (!first) Put(",");
        Put(s.first);
        Put("-");
        Put(s.last);
    }
};

// Calls fn(name, offset, size) for each scalar member (number or bool) that
// layout `d` describes, copy-only and keyless members included: the members that
// a constructor must give a value.
template <class F> constexpr void ForEachScalarMember(const MessageDescriptor& d, F&& fn)
{
    for (const FieldDesc& f : d.fields)
        if (const std::size_t size = ScalarSize(f.kind)) fn(f.name, f.offset, size);
}

// The result class of a request, or "-".
template <class X> constexpr void PutResultOf(RecordWriter& w)
{
    if constexpr (kIsRequest<X>) w.Put(ClassName<RequestResult<X>>());
    else w.Put("-");
}

template <class X, RecordFile File> constexpr void WriteDescribedRecord(RecordWriter& w)
{
    if constexpr (!kValidLayout<X>) return;  // the layout's check has stopped the build
    constexpr const MessageDescriptor& d = Layout<X>::descriptor;
    w.Put("class\t");
    w.Put(ClassName<X>());
    w.Put("\tD\t");
    w.Put(File.View());
    w.Put("\t");
    w.Put(d.constructor);
    w.Put("\t");
    bool first = true;
    for (const TypeRow& row : d.rows)
        for (std::uint8_t i = 0; i < row.types.count; ++i, first = false) w.Span(row.types.spans[i], first);
    if (first) w.Put("-");
    w.Put("\t");
    first = true;
    for (const FieldDesc& f : d.fields) {
        if (f.copyOnly) continue;
        if (!first) w.Put(",");
        w.Put(f.name);
        first = false;
    }
    if (first) w.Put("-");
    w.Put("\t");
    PutResultOf<X>(w);
    w.Put("\t");
    first = true;
    ForEachScalarMember(d, [&](const char* name, std::size_t offset, std::size_t size) {
        if (!first) w.Put(",");
        w.Put(name);
        w.Put(":");
        w.Put(static_cast<long>(offset));
        w.Put(":");
        w.Put(static_cast<long>(size));
        first = false;
    });
    if (first) w.Put("-");
    w.Put("\n");
}

template <class X, RecordFile File, TypeSpan... Types> constexpr void WriteAdapterRecord(RecordWriter& w)
{
    w.Put("class\t");
    w.Put(ClassName<X>());
    w.Put("\tA\t");
    w.Put(File.View());
    w.Put("\t-\t");
    bool first = true;
    ((w.Span(Types, first), first = false), ...);
    if (first) w.Put("-");
    w.Put("\t-\t");
    PutResultOf<X>(w);
    w.Put("\t-\n");  // no layout describes the members
}

template <std::size_t N> struct RecordText {
    char text[N > 0 ? N : 1];
};

template <auto Write> consteval std::size_t RecordSize()
{
    RecordWriter w;
    Write(w);
    return w.size;
}

template <auto Write> consteval RecordText<RecordSize<Write>()> MakeRecord()
{
    RecordText<RecordSize<Write>()> record{};
    RecordWriter w{record.text};
    Write(w);
    return record;
}

}  // namespace Tarsel

#define TSL_RECORD_NAME2(Number) tslClassRecord##Number
#define TSL_RECORD_NAME(Number) TSL_RECORD_NAME2(Number)
#define TSL_PUT_RECORD(...)                                                                                            \
    [[gnu::used, gnu::section(".tsl.classes")]] static constexpr auto TSL_RECORD_NAME(__COUNTER__) =                   \
        ::Tarsel::MakeRecord<__VA_ARGS__>()

// The record of class X, described by its layout.
#define TSL_CLASS_RECORD(X) TSL_PUT_RECORD(::Tarsel::WriteDescribedRecord<X, ::Tarsel::RecordFile{__FILE__}>)
// The record of jukebox-adapter class X, whose types the arguments give (as
// numbers or TSL_TYPES spans).
#define TSL_ADAPTER_RECORD(X, ...)                                                                                     \
    TSL_PUT_RECORD(::Tarsel::WriteAdapterRecord<X, ::Tarsel::RecordFile{__FILE__} __VA_OPT__(, ) __VA_ARGS__>)
