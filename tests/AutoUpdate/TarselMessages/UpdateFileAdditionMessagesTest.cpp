// Update and file-addition messages.
#include "MessageTestDriver.h"

#include "TarselMessages/TarselMessageFileAdditionMessages.h"
#include "TarselMessages/TarselMessageUpdateMessages.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using FileAddition = CTarselMessageFileAdditionMessages;
using FileAdditionResult = CTarselMessageFileAdditionMessagesResult;
using Update = CTarselMessageUpdateMessages;
using UpdateResult = CTarselMessageUpdateMessagesResult;

const std::vector<std::string> kConstructors{
    "FileAdditionMessages", "FileAdditionMessagesResultByType", "UpdateMessages", "UpdateMessagesResultByType",
};

Host::Value ResultObject(const std::string& constructor, long type,
                         std::vector<std::pair<std::string, Host::Value>> fields, long code = 0,
                         const std::string& text = "")
{
    std::vector<std::pair<std::string, Host::Value>> properties{{"Result", code}, {"ResultString", text}};
    properties.insert(properties.end(), fields.begin(), fields.end());
    return Constructed(constructor, {type}, std::move(properties));
}

std::vector<BagEntry> ResultBag(long type, std::vector<BagEntry> fields, long code = 0, const std::string& text = "")
{
    std::vector<BagEntry> out{Long(0, type), Long(1, code), Text(2, text)};
    out.insert(out.end(), fields.begin(), fields.end());
    return out;
}

// Signatures as exported: const copies and a const scalar from the requests, the
// results' accessors not const, setters by value.
static_assert(std::is_same_v<decltype(&FileAddition::GetIndexOfEntry), const long (FileAddition::*)() const>);
static_assert(std::is_same_v<decltype(&Update::GetInstallName), const std::wstring (Update::*)() const>);
static_assert(std::is_same_v<decltype(&Update::GetHelpFilePathAndFileName), const std::wstring (Update::*)() const>);
static_assert(std::is_same_v<decltype(&FileAdditionResult::GetPathAndFileName), std::wstring (FileAdditionResult::*)()>);
static_assert(std::is_same_v<decltype(&FileAdditionResult::SetPathAndFileName),
                             void (FileAdditionResult::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&UpdateResult::GetUpdatesAvailable), bool (UpdateResult::*)()>);
static_assert(std::is_same_v<decltype(&UpdateResult::SetHelpFileLaunched), void (UpdateResult::*)(bool)>);

TEST(UpdateFileAdditionMessages, Identity)
{
    const FileAddition fileAddition;
    const FileAdditionResult fileAdditionResult;
    const Update update;
    const UpdateResult updateResult;
    ExpectIdentities({
        {&fileAddition, {0xD8C4ABA9, 0x6AE3, 0x48F4, {0x9D, 0xA9, 0xD4, 0x87, 0x21, 0x7A, 0x1A, 0xA9}},
         "CTarselMessageFileAdditionMessages"},
        {&fileAdditionResult, {0xAF93E54A, 0x3418, 0x47C3, {0x86, 0x0F, 0x40, 0x72, 0xD3, 0x36, 0x44, 0x77}},
         "CTarselMessageFileAdditionMessagesResult"},
        {&update, {0x7E0914A6, 0xE0B6, 0x437E, {0xAC, 0xCC, 0xED, 0xF9, 0x77, 0xFE, 0x3A, 0xD6}},
         "CTarselMessageUpdateMessages"},
        {&updateResult, {0x31623739, 0x7866, 0x4145, {0xB5, 0x7C, 0xEB, 0x2E, 0xA1, 0xCC, 0x15, 0x61}},
         "CTarselMessageUpdateMessagesResult"},
    });
}

TEST(UpdateFileAdditionMessages, FileAdditionRequest)
{
    const auto getIndex = Throwing<FileAddition>{"Unable to get IndexOfEntry.", [](FileAddition& m) { m.GetIndexOfEntry(); }};
    const Case<FileAddition> cases[] = {
        {"type 1", [] { return FileAddition(FileAddition::Type1); }, {Long(0, 1)},
         Constructed("FileAdditionMessages", {1}), {}, {getIndex}},
        {"type 2, an entry by index", [] { return FileAddition(FileAddition::Type2, 5); }, {Long(0, 2), Long(10, 5)},
         Constructed("FileAdditionMessages", {2, 5}), {"IndexOfEntry"}},
        {"type 3", [] { return FileAddition(FileAddition::Type3); }, {Long(0, 3)},
         Constructed("FileAdditionMessages", {3}), {}, {getIndex}},
        {"type 4", [] { return FileAddition(FileAddition::Type4); }, {Long(0, 4)},
         Constructed("FileAdditionMessages", {4}), {}, {getIndex}},
        {"type 0", [] { return Retyped(FileAddition(FileAddition::Type2, 5), 0); }, {Long(0, 0)}, Host::Null{}, {},
         {getIndex}},
        {"type 5", [] { return Retyped(FileAddition(), 5); }, {Long(0, 5)}, Host::Null{}, {}, {getIndex}},
        {"default", [] { return FileAddition(); }, {Long(0, -1)}, Host::Null{}, {}, {getIndex}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    EXPECT_EQ(FileAddition(FileAddition::Type2, -1).GetIndexOfEntry(), -1);
}

TEST(UpdateFileAdditionMessages, FileAdditionResult)
{
    using R = FileAdditionResult;
    const auto entries = std::vector<Throwing<R>>{
        {"Unable to get NumberOfEntriesAvailable.", [](R& m) { m.GetNumberOfEntriesAvailable(); }},
        {"Unable to set NumberOfEntriesAvailable.", [](R& m) { m.SetNumberOfEntriesAvailable(1); }}};
    const auto path = std::vector<Throwing<R>>{
        {"Unable to get PathAndFileName.", [](R& m) { m.GetPathAndFileName(); }},
        {"Unable to set PathAndFileName.", [](R& m) { m.SetPathAndFileName(L"x"); }}};
    const auto reloaded = std::vector<Throwing<R>>{
        {"Unable to get FoldersReloaded.", [](R& m) { m.GetFoldersReloaded(); }},
        {"Unable to set FoldersReloaded.", [](R& m) { m.SetFoldersReloaded(true); }}};
    auto join = [](std::vector<std::vector<Throwing<R>>> parts) {
        std::vector<Throwing<R>> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    auto answer = [](long type) {
        FileAddition request(static_cast<FileAddition::CTarselMessageFileAdditionMessagesMessageType>(type));
        return R(request);
    };
    const std::string kCtor = "FileAdditionMessagesResultByType";
    const Case<R> cases[] = {
        {"type 1, entry count",
         [&] {
             auto r = answer(1);
             r.SetNumberOfEntriesAvailable(12);
             return r;
         },
         ResultBag(1, {Long(10, 12)}), ResultObject(kCtor, 1, {{"NumberOfEntriesAvailable", 12}}), {},
         join({path, reloaded})},
        {"type 2, a path",
         [&] {
             FileAddition request(FileAddition::Type2, 0);
             R r(request);
             r.SetPathAndFileName(L"C:\\Musik\\Caf\u00e9.wma");
             return r;
         },
         ResultBag(2, {Text(11, "C:\\Musik\\Caf\u00e9.wma")}),
         ResultObject(kCtor, 2, {{"PathAndFileName", "C:\\Musik\\Caf\u00e9.wma"}}), {}, join({entries, reloaded})},
        // Type 3 carries no request field, yet its result carries the path as type 2 does.
        {"type 3, a path",
         [&] {
             auto r = answer(3);
             r.SetPathAndFileName(L"D:\\a.mp3");
             r.SetResult(E_FAIL);
             r.SetResultString("partial");
             return r;
         },
         ResultBag(3, {Text(11, "D:\\a.mp3")}, -2147467259L, "partial"),
         ResultObject(kCtor, 3, {{"PathAndFileName", "D:\\a.mp3"}}, -2147467259L, "partial"), {},
         join({entries, reloaded})},
        {"type 4, folders reloaded",
         [&] {
             auto r = answer(4);
             r.SetFoldersReloaded(true);
             return r;
         },
         ResultBag(4, {Bool(12, true)}), ResultObject(kCtor, 4, {{"FoldersReloaded", true}}), {},
         join({entries, path})},
        {"type 0", [] { return Retyped(R(), 0); }, ResultBag(0, {}), Host::Null{}, {}, join({entries, path, reloaded})},
        {"type 5", [] { return Retyped(R(), 5); }, ResultBag(5, {}), Host::Null{}, {}, join({entries, path, reloaded})},
        {"default", [] { return R(); }, ResultBag(-1, {}), Host::Null{}, {}, join({entries, path, reloaded})},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    auto counted = answer(1);
    counted.SetNumberOfEntriesAvailable(7);
    EXPECT_EQ(counted.GetNumberOfEntriesAvailable(), 7);
    auto located = answer(3);
    located.SetPathAndFileName(L"p");
    EXPECT_EQ(located.GetPathAndFileName(), L"p");
    auto reloadedResult = answer(4);
    reloadedResult.SetFoldersReloaded(true);
    EXPECT_TRUE(reloadedResult.GetFoldersReloaded());
}

TEST(UpdateFileAdditionMessages, UpdateRequest)
{
    const auto getInstall = Throwing<Update>{"Unable to get InstallName.", [](Update& m) { m.GetInstallName(); }};
    const auto getHelp =
        Throwing<Update>{"Unable to get HelpFilePathAndFileName.", [](Update& m) { m.GetHelpFilePathAndFileName(); }};
    std::vector<Case<Update>> cases;
    for (long type : {1L, 2L, 3L, 5L, 6L}) {
        cases.push_back({"type " + std::to_string(type),
                         [=] { return Update(static_cast<Update::CTarselMessageUpdateMessagesMessageType>(type)); },
                         {Long(0, type)}, Constructed("UpdateMessages", {type}), {}, {getInstall, getHelp}});
    }
    cases.push_back({"type 4, an install", [] { return Update(Update::Type4, L"Aktualisierung \u2013 1.2"); },
                     {Long(0, 4), Text(10, "Aktualisierung \u2013 1.2")},
                     Constructed("UpdateMessages", {4, "Aktualisierung \u2013 1.2"}), {"InstallName"}, {getHelp}});
    cases.push_back({"type 7, a help file", [] { return Update(Update::Type7, L"C:\\Hilfe\\player.chm"); },
                     {Long(0, 7), Text(11, "C:\\Hilfe\\player.chm")},
                     Constructed("UpdateMessages", {7, "C:\\Hilfe\\player.chm"}), {"HelpFilePathAndFileName"},
                     {getInstall}});
    cases.push_back({"type 0", [] { return Retyped(Update(Update::Type4, L"i"), 0); }, {Long(0, 0)}, Host::Null{}, {},
                     {getInstall, getHelp}});
    cases.push_back({"type 8", [] { return Retyped(Update(), 8); }, {Long(0, 8)}, Host::Null{}, {}, {getInstall, getHelp}});
    cases.push_back({"default", [] { return Update(); }, {Long(0, -1)}, Host::Null{}, {}, {getInstall, getHelp}});
    for (const auto& c : cases) RunCase(c, kConstructors);

    EXPECT_EQ(Update(Update::Type4, L"setup").GetInstallName(), L"setup");
    EXPECT_EQ(Update(Update::Type7, L"help").GetHelpFilePathAndFileName(), L"help");
}

std::vector<Throwing<UpdateResult>> UpdateResultThrowing(const std::string& carried)
{
    using R = UpdateResult;
    const std::vector<std::pair<std::string, std::vector<Throwing<R>>>> byField{
        {"TimeOfLastCheckForUpdate",
         {{"Unable to get TimeOfLastCheckForUpdate.", [](R& m) { m.GetTimeOfLastCheckForUpdate(); }},
          {"Unable to set TimeOfLastCheckForUpdate.", [](R& m) { m.SetTimeOfLastCheckForUpdate(1); }}}},
        {"ExitCodeForInstall",
         {{"Unable to get ExitCodeForInstall.", [](R& m) { m.GetExitCodeForInstall(); }},
          {"Unable to set ExitCodeForInstall.", [](R& m) { m.SetExitCodeForInstall(1); }}}},
        {"WereUpdatesCheckedForToday",
         {{"Unable to get WereUpdatesCheckedForToday.", [](R& m) { m.GetWereUpdatesCheckedForToday(); }},
          {"Unable to set WereUpdatesCheckedForToday.", [](R& m) { m.SetWereUpdatesCheckedForToday(true); }}}},
        {"UpdateCheckSucceeded",
         {{"Unable to get UpdateCheckSucceeded.", [](R& m) { m.GetUpdateCheckSucceeded(); }},
          {"Unable to set UpdateCheckSucceeded.", [](R& m) { m.SetUpdateCheckSucceeded(true); }}}},
        {"HelpFileLaunched",
         {{"Unable to get HelpFileLaunched.", [](R& m) { m.GetHelpFileLaunched(); }},
          {"Unable to set HelpFileLaunched.", [](R& m) { m.SetHelpFileLaunched(true); }}}},
    };
    std::vector<Throwing<R>> out;
    for (const auto& [field, accessors] : byField)
        if (field != carried) out.insert(out.end(), accessors.begin(), accessors.end());
    return out;
}

UpdateResult UpdateAnswer(long type)
{
    // The request takes its type as a receiver sets it, so one helper serves every type.
    Update request = Retyped(Update(Update::Type1), type);
    UpdateResult r(request);
    // The two copy-only flags are set in every case: no bag or script object may show them.
    r.SetUpdatesAvailable(true);
    r.SetInstallsAvailable(true);
    return r;
}

TEST(UpdateFileAdditionMessages, UpdateResult)
{
    using R = UpdateResult;
    const std::string kCtor = "UpdateMessagesResultByType";
    std::vector<Case<R>> cases{
        {"type 1, time of the last check",
         [] {
             auto r = UpdateAnswer(1);
             r.SetTimeOfLastCheckForUpdate(1700000000L);
             return r;
         },
         ResultBag(1, {Long(10, 1700000000L)}), ResultObject(kCtor, 1, {{"TimeOfLastCheckForUpdate", 1700000000L}}), {},
         UpdateResultThrowing("TimeOfLastCheckForUpdate")},
        {"type 4, exit code of the install",
         [] {
             auto r = UpdateAnswer(4);
             r.SetExitCodeForInstall(-3);
             return r;
         },
         ResultBag(4, {Long(13, -3)}), ResultObject(kCtor, 4, {{"ExitCodeForInstall", -3}}), {},
         UpdateResultThrowing("ExitCodeForInstall")},
        {"type 5, checked today",
         [] {
             auto r = UpdateAnswer(5);
             r.SetWereUpdatesCheckedForToday(true);
             return r;
         },
         ResultBag(5, {Bool(14, true)}), ResultObject(kCtor, 5, {{"WereUpdatesCheckedForToday", true}}), {},
         UpdateResultThrowing("WereUpdatesCheckedForToday")},
        {"type 6, check succeeded",
         [] {
             auto r = UpdateAnswer(6);
             r.SetUpdateCheckSucceeded(true);
             return r;
         },
         ResultBag(6, {Bool(15, true)}), ResultObject(kCtor, 6, {{"UpdateCheckSucceeded", true}}), {},
         UpdateResultThrowing("UpdateCheckSucceeded")},
        {"type 7, help file launched",
         [] {
             auto r = UpdateAnswer(7);
             r.SetHelpFileLaunched(true);
             return r;
         },
         ResultBag(7, {Bool(16, true)}), ResultObject(kCtor, 7, {{"HelpFileLaunched", true}}), {},
         UpdateResultThrowing("HelpFileLaunched")},
        {"type 0", [] { return UpdateAnswer(0); }, ResultBag(0, {}), Host::Null{}, {}, UpdateResultThrowing("")},
        {"type 8", [] { return UpdateAnswer(8); }, ResultBag(8, {}), Host::Null{}, {}, UpdateResultThrowing("")},
        {"default", [] { return R(); }, ResultBag(-1, {}), Host::Null{}, {}, UpdateResultThrowing("")},
    };
    // Answered by the result code alone.
    for (long type : {2L, 3L}) {
        cases.push_back({"type " + std::to_string(type) + ", result code only",
                         [=] {
                             auto r = UpdateAnswer(type);
                             r.SetResult(1);
                             r.SetResultString("S_FALSE");
                             return r;
                         },
                         ResultBag(type, {}, 1, "S_FALSE"), ResultObject(kCtor, type, {}, 1, "S_FALSE"), {},
                         UpdateResultThrowing("")});
    }
    for (const auto& c : cases) RunCase(c, kConstructors);

    auto timed = UpdateAnswer(1);
    timed.SetTimeOfLastCheckForUpdate(5);
    EXPECT_EQ(timed.GetTimeOfLastCheckForUpdate(), 5);
    auto installed = UpdateAnswer(4);
    installed.SetExitCodeForInstall(2);
    EXPECT_EQ(installed.GetExitCodeForInstall(), 2);
    auto checked = UpdateAnswer(5);
    checked.SetWereUpdatesCheckedForToday(true);
    EXPECT_TRUE(checked.GetWereUpdatesCheckedForToday());
    auto succeeded = UpdateAnswer(6);
    succeeded.SetUpdateCheckSucceeded(true);
    EXPECT_TRUE(succeeded.GetUpdateCheckSucceeded());
    auto launched = UpdateAnswer(7);
    launched.SetHelpFileLaunched(true);
    EXPECT_TRUE(launched.GetHelpFileLaunched());
}

TEST(UpdateFileAdditionMessages, CopyOnlyFlagsTravelWithCopiesAlone)
{
    UpdateResult r = Retyped(UpdateResult(), 5);
    EXPECT_FALSE(r.GetUpdatesAvailable());
    EXPECT_FALSE(r.GetInstallsAvailable());
    r.SetUpdatesAvailable(true);
    r.SetInstallsAvailable(true);

    Tarsel::CTarselMessage* copy = nullptr;
    r.CopyTo(&copy);
    std::unique_ptr<Tarsel::CTarselMessage> owned(copy);
    auto* copied = dynamic_cast<UpdateResult*>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->GetUpdatesAvailable());
    EXPECT_TRUE(copied->GetInstallsAvailable());

    UpdateResult assigned;
    assigned = r;
    EXPECT_TRUE(assigned.GetUpdatesAvailable());
    EXPECT_TRUE(assigned.GetInstallsAvailable());

    OwnedBag bag;
    std::string name;
    r.GetMessageInfo(bag.info, name);
    UpdateResult viaBag;
    viaBag.SetMessageInfo(bag.info);
    EXPECT_FALSE(viaBag.GetUpdatesAvailable());
    EXPECT_FALSE(viaBag.GetInstallsAvailable());

    UpdateResult viaScript;
    FromScript(viaScript, Plain({{"msgType", 5}, {"Result", 0}, {"ResultString", ""}, {"WereUpdatesCheckedForToday", true},
                                 {"UpdatesAvailable", true}, {"InstallsAvailable", true}}));
    EXPECT_FALSE(viaScript.GetUpdatesAvailable());
    EXPECT_FALSE(viaScript.GetInstallsAvailable());
    EXPECT_TRUE(viaScript.GetWereUpdatesCheckedForToday());

    // A bag that holds keys 11 and 12 all the same does not reach them.
    OwnedBag foreign;
    foreign.info.AddLongValue(0, 5);
    foreign.info.AddBoolValue(11, true);
    foreign.info.AddBoolValue(12, true);
    foreign.info.AddBoolValue(14, true);
    UpdateResult fromForeign;
    fromForeign.SetMessageInfo(foreign.info);
    EXPECT_FALSE(fromForeign.GetUpdatesAvailable());
    EXPECT_FALSE(fromForeign.GetInstallsAvailable());
}

TEST(UpdateFileAdditionMessages, RefusedSetterLeavesTheFieldAsItWas)
{
    auto r = UpdateAnswer(4);
    r.SetExitCodeForInstall(3);
    r = Retyped(r, 1);
    try {
        r.SetExitCodeForInstall(9);
        ADD_FAILURE() << "did not throw";
    } catch (CTarselException& e) {
        EXPECT_EQ(e.GetMsg(), L"Unable to set ExitCodeForInstall.");
    }
    r = Retyped(r, 4);
    EXPECT_EQ(r.GetExitCodeForInstall(), 3);
}

}  // namespace
