// The record's lines as the plugin writes them and the check reads them, and
// the record as the compile's assembly carries it, on their own: no compiler
// runs.
#include "RecordFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using record::Line;

TEST(OneDefinitionRecordFormat, LinesAreReadAsTheyAreWritten)
{
    // One line of each shape is appended to the same text, so the expected string below also shows
    // that each Write ends its own line and leaves the earlier ones alone.
    std::string text;
    record::Write<Line::Definition>(text, "c:@F@Helper#l#", Kind::Function, "Helper(long)", "/src/a b.h", 4u, 14u, 7u);
    record::Write<Line::Type>(text, "Amount (Amount)", "long (long)");
    // Tokens are joined by single spaces, so a space inside a token has to be written as \s; a tab
    // becomes \t and a backslash is doubled.
    record::Write<Line::Tokens>(text, record::Tokens{{"\"a b\"", "\t", "\\"}});
    record::Write<Line::Own>(text, Use::TakesAddress, Entity::Function, "Counter()", DeclaredIn::HeaderConstant);
    record::Write<Line::DefaultArgument>(text, 2u, "3");
    // In a list each element is a field of its own, so the tab inside the last one must be
    // escaped, or the line would read back as four types instead of three.
    const std::string_view types[] = {"S<double>", "unsigned long", "a\tb"};
    record::Write<Line::Types>(text, record::Texts{types});
    record::Write<Line::Unrecorded>(text, record::Digests{{0x1f, 0xffffffffffffffffull}});
    EXPECT_EQ(text,
              "D\tc:@F@Helper#l#\tfunction\tHelper(long)\t/src/a b.h\t4\t14\t7\n"
              "T\tAmount (Amount)\tlong (long)\n"
              "K\t\"a\\sb\" \\t \\\\\n"
              "R\town\taddress\tfunction\tCounter()\theader-constant\n"
              "C\tdefault\t2\t3\n"
              "Y\tS<double>\tunsigned long\ta\\tb\n"
              "N\t1f\tffffffffffffffff\n");

    struct Row {
        std::string_view line;
        // Where this is false, kind and fields are placeholders that the loop does not compare.
        bool read;
        Line kind;
        std::vector<std::string_view> fields;
    };
    const Row rows[] = {
        {"T\tint", true, Line::Type, {"int"}},
        {"T\tAmount\tlong", true, Line::Type, {"Amount", "long"}},
        {"T\ta\tb\tc", false, {}, {}},  // a field too many
        {"T", false, {}, {}},           // too few
        {"K\tint x ;", true, Line::Tokens, {"int x ;"}},
        {"M\tmember\tvalue\tint\t4", true, Line::Member, {"value", "int", "4"}},
        {"M\tbits\tw\tunsigned int\t3\t0", true, Line::BitField, {"w", "unsigned int", "3", "0"}},
        {"M\tmembers\tvalue\tint\t4", false, {}, {}},  // a word that heads no kind
        {"C\tnoreturn", true, Line::NoReturn, {}},
        {"R\tshared\tcalls\tfunction\tF()\tc:@F@F#", true, Line::Shared, {"calls", "function", "F()", "c:@F@F#"}},
        {"Y\tint\tlong double", true, Line::Types, {"int", "long double"}},
        {"Y", false, {}, {}},  // a list of none
        {"N", true, Line::Unrecorded, {}},
        {"E", true, Line::End, {}},
        {"Etc", false, {}, {}},  // no tab after the letter
        {"?\tx", false, {}, {}},
        {"", false, {}, {}},
    };
    // One vector serves all rows, so Parse has to replace what the row before left in it; the
    // comparison of the fields would show leftovers.
    std::vector<std::string_view> fields;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const record::LineKind* kind = record::Parse(row.line, fields);
        // An ASSERT, since a null kind in a row that should be read would be dereferenced below.
        ASSERT_EQ(kind != nullptr, row.read);
        if (row.read) {
            EXPECT_EQ(kind->line, row.kind);
            EXPECT_EQ(fields, row.fields);
        }
    }
    // Unescaped undoes what Write does to a field: \s gives the space back, and a doubled
    // backslash gives one.
    EXPECT_EQ(record::Unescaped("\"a\\sb\""), "\"a b\"");
    EXPECT_EQ(record::Unescaped("\\t\\n\\r\\\\"), "\t\n\r\\");
}

TEST(OneDefinitionRecordFormat, DigestsAreReadAsTheyAreWritten)
{
    struct Row {
        std::string_view line;
        bool read;
        std::vector<std::uint64_t> digests;
    };
    // Digests are hexadecimal without a prefix. Leading zeros and capital letters are accepted,
    // and a line of N alone is a valid list of none, while a tab promises a digest that must
    // follow.
    const Row rows[] = {
        {"N", true, {}},
        {"N\t1f\tffffffffffffffff", true, {0x1f, 0xffffffffffffffffull}},
        {"N\t0123456789abcdef\tFEDCBA9876543210", true, {0x0123456789abcdefull, 0xfedcba9876543210ull}},
        {"N\t89abcdef01234567\t7", true, {0x89abcdef01234567ull, 7}},
        {"N\t", false, {}},                   // a field of nothing
        {"N\t1f\t", false, {}},               // and after a digest
        {"N\t1ffffffffffffffff", false, {}},  // more than 64 bits
        {"Nx\t1f", false, {}},
        {"K\t1f", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::vector<std::uint64_t> digests;
        ASSERT_EQ(record::ReadDigests(row.line, digests), row.read);
        if (row.read) {
            EXPECT_EQ(digests, row.digests);
        }
    }
    // Sixteen digits with one byte that is none, at each place, of each kind
    // that borders a digit's or a letter's range.
    for (const char none : {'/', ':', '@', 'G', '`', 'g', ' ', '\x80', '\xb0', '\xe1'}) {
        // The bytes 0xb0 and 0xe1 are '0' and 'a' with the top bit set, so a reader that ignored
        // that bit would take them for digits.
        for (std::size_t at = 0; at < 16; ++at) {
            std::string line = "N\t0123456789abcdef";
            // The digits start at index 2, after the N and the tab, so the loop covers indices 2
            // to 17.
            line[2 + at] = none;
            std::vector<std::uint64_t> digests;
            EXPECT_FALSE(record::ReadDigests(line, digests)) << line;
        }
    }
}

TEST(OneDefinitionRecordFormat, FactsAreReadByTheirWords)
{
    Kind kind = Kind::Unknown;
    EXPECT_TRUE(record::Read("enumeration", kind));
    EXPECT_EQ(kind, Kind::Enumeration);
    EXPECT_FALSE(record::Read("", kind));  // (an unknown kind is never written)
    EXPECT_FALSE(record::Read("Class", kind));
    Use use = Use::Calls;
    EXPECT_TRUE(record::Read("address", use));
    EXPECT_EQ(use, Use::TakesAddress);
    unsigned long number = 0;
    EXPECT_TRUE(record::Read("42", number));
    EXPECT_EQ(number, 42u);
    // The whole word has to be a number: trailing letters or a sign make the read fail rather than
    // yield the part that fits.
    EXPECT_FALSE(record::Read("42x", number));
    EXPECT_FALSE(record::Read("-1", number));
}

TEST(OneDefinitionRecordFormat, TheAssemblyCarriesEveryByte)
{
    // Quotes and backslashes have a meaning of their own inside an .ascii string, and the loop
    // below adds all 256 byte values, zero and newline among them.
    std::string record = "odr 4\nK\t\"\\\"\n";
    for (int byte = 0; byte < 256; ++byte) {
        record += static_cast<char>(byte);
    }
    record += "\nE\n";
    const std::string assembly = record::Assembly(record);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // newline after "odr 4" is carried as the octal escape \012.
    EXPECT_EQ(assembly.rfind(".pushsection .odr.record,\"e\",@progbits\n.ascii \"odr 4\\012\"\n", 0), 0u);
    // (Before and after the source's own assembly.)
    EXPECT_EQ(record::FromAssembly(".globl f\n" + assembly + "nop\n"), record);
    EXPECT_EQ(record::FromAssembly(".globl f\n"), std::nullopt);
    // An assembly cut off halfway gives no record at all, not a shorter one that could pass for
    // complete.
    EXPECT_EQ(record::FromAssembly(assembly.substr(0, assembly.size() / 2)), std::nullopt);
}

}  // namespace
