//===- Judging.cpp - The copies that gcc's objects hold, for the reporter -===//

#include "Judging.h"

#include "Demangled.h"

Copies CopiesOfPlaces(const Findings& findings)
{
    Copies copies;
    // One entry for each object, in the order of findings.objects, so that the index in
    // definition.object fits this list too.
    for (const Object& object : findings.objects) {
        copies.objects.push_back({"", "", object.source, 0});
    }
    for (const Diagnostic& unreadable : findings.unreadable) {
        copies.unreadable.emplace_back(unreadable);
    }
    for (const auto& [symbol, definitions] : findings.symbols) {
        std::vector<Copy>& named = copies.definitions[symbol];
        for (const Definition& definition : definitions) {
            Copy copy;
            copy.object = definition.object;
            copy.name = Demangled(symbol.c_str());
            copy.placed = !definition.place.file.empty();
            // Without a place the copy is still named somewhere, at its object's source; placed
            // stays false, so that the two cases can be told apart.
            copy.place = copy.placed ? definition.place : Place{findings.objects[definition.object].source};
            copy.size = definition.size;
            named.push_back(std::move(copy));
        }
    }
    return copies;
}
