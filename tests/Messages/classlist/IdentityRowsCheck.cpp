// The identity check of a family: every class of the family has its name and
// GUID checked by an identity row that ran. It reads the record that the
// family's tests wrote as they ran (TSL_IDENTITY_RECORD, MessageTestDriver.cpp)
// and names each class of the family's folder that no recorded row checks. It
// also names each class of the library that lies in none of the family folders,
// since no family's check would name it.
// Run as: IdentityRowsCheck <record> <family folder>/ <every family folder>/...
#include "MessageClassList.h"
#include "MessageTestDriver.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: IdentityRowsCheck <record> <family folder>/ <every family folder>/...\n";
        return 2;
    }
    // The rows that ran, each "<name> <GUID>", the GUID in capitals as GuidText
    // writes it: the tests may write theirs in either case.
    std::set<std::pair<std::string, std::string>> rows;
    std::ifstream record(argv[1]);
    for (std::string name, guid; record >> name >> guid;) {
        std::transform(guid.begin(), guid.end(), guid.begin(), [](unsigned char c) { return std::toupper(c); });
        rows.emplace(name, guid);
    }
    const std::string_view family = argv[2];

    int failures = 0;
    int checked = 0;
    for (const ClassList::Class& c : ClassList::Classes()) {
        const std::string_view file = c.file;
        if (std::none_of(argv + 2, argv + argc, [&](const char* folder) { return file.starts_with(folder); })) {
            std::cout << c.name << " (" << file
                      << ") lies in no family folder, so no family's identity check names it\n";
            ++failures;
        }
        if (!file.starts_with(family)) continue;
        ++checked;
        const std::unique_ptr<Tarsel::CTarselMessage> m(c.ops.fresh());
        GUID guid{};
        std::string name;
        m->GetMessageId(guid, name);
        if (!rows.count({name, TestDriver::GuidText(guid)})) {
            std::cout << c.name << ": no identity row that ran checks " << name << " with its GUID "
                      << TestDriver::GuidText(guid) << "\n";
            ++failures;
        }
    }
    if (checked == 0) {
        std::cout << "no class of the library comes from " << family << "\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
