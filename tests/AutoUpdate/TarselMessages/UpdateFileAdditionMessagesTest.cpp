// Update and file-addition messages.
#include "MessageTestDriver.h"

#include "AutoUpdate/TarselMessages/TarselMessageFileAdditionMessages.h"
#include "AutoUpdate/TarselMessages/TarselMessageUpdateMessages.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using FileAddition = CTarselMessageFileAdditionMessages;
using FileAdditionResult = CTarselMessageFileAdditionMessagesResult;
using Update = CTarselMessageUpdateMessages;
using UpdateResult = CTarselMessageUpdateMessagesResult;

// The names by which scripts construct the messages of both families. Each test below takes its
// tag from these four, and all pass the whole list to RunCases, so a new message class needs its
// name here as well as in its cases.
const std::vector<std::string> kConstructors{
    "FileAdditionMessages",
    "FileAdditionMessagesResultByType",
    "UpdateMessages",
    "UpdateMessagesResultByType",
};

// Signatures as exported: const copies and a const scalar from the requests, the
// results' accessors not const, setters by value.
static_assert(std::is_same_v<decltype(&FileAddition::GetIndexOfEntry), const long (FileAddition::*)() const>);
// is_same_v compares the whole member pointer type, so losing the const of the returned copy or of
// the method itself stops the build, even though most callers would still compile.
static_assert(std::is_same_v<decltype(&Update::GetInstallName), const std::wstring (Update::*)() const>);
static_assert(std::is_same_v<decltype(&Update::GetHelpFilePathAndFileName), const std::wstring (Update::*)() const>);
// No const follows the parameter list here: a result's getter cannot be called through a const
// reference, and the assertion holds it to that.
static_assert(
    std::is_same_v<decltype(&FileAdditionResult::GetPathAndFileName), std::wstring (FileAdditionResult::*)()>);
static_assert(
    std::is_same_v<decltype(&FileAdditionResult::SetPathAndFileName), void (FileAdditionResult::*)(std::wstring)>);
// The pair below takes one accessor that works for any type and one that tests it; both have the
// plain form without const.
static_assert(std::is_same_v<decltype(&UpdateResult::GetUpdatesAvailable), bool (UpdateResult::*)()>);
static_assert(std::is_same_v<decltype(&UpdateResult::SetHelpFileLaunched), void (UpdateResult::*)(bool)>);

TEST(UpdateFileAdditionMessages, Identity)
{
    // The names and ids are spelled out instead of being taken from the classes, so a changed id
    // fails here. ReadId is instantiated for the class of its own row, which ties each id to one
    // type.
    ExpectIdentities({
        {"CTarselMessageFileAdditionMessages", "{D8C4ABA9-6AE3-48F4-9DA9-D487217A1AA9}", ReadId<FileAddition>},
        {"CTarselMessageFileAdditionMessagesResult",
         "{AF93E54A-3418-47C3-860F-4072D3364477}",
         ReadId<FileAdditionResult>},
        {"CTarselMessageUpdateMessages", "{7E0914A6-E0B6-437E-ACCC-EDF977FE3AD6}", ReadId<Update>},
        {"CTarselMessageUpdateMessagesResult", "{31623739-7866-4145-B57C-EB2EA1CC1561}", ReadId<UpdateResult>},
    });
}

TEST(UpdateFileAdditionMessages, FileAdditionRequest)
{
    // An accessor pairs a call with the message of the exception expected when the message's type
    // does not carry the field. The lambda drops the value because only the refusal matters;
    // values are checked separately below.
    const Accessor<FileAddition> getIndex{"Unable to get IndexOfEntry.", [](FileAddition& m) { m.GetIndexOfEntry(); }};
    const std::string tag = "FileAdditionMessages";
    // Key 0 of a bag holds the type and key 10 the index. Types 0 and 5 lie just outside the range
    // 1 to 4 and have no script form here. The type 0 case starts as type 2 with index 5, yet its
    // expected bag is only key 0, which shows that the current type, not what was once set,
    // decides what is written.
    const Case<FileAddition> cases[] = {
        {.name = "type 1",
         .make = [] { return FileAddition(FileAddition::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2, an entry by index",
         .make = [] { return FileAddition(FileAddition::Type2, 5); },
         .bag = {Long(0, 2), Long(10, 5)},
         .script = Constructed(tag, {2, 5}),
         .argumentNames = {"IndexOfEntry"},
         .carries = {"IndexOfEntry"}},
        {.name = "type 3",
         .make = [] { return FileAddition(FileAddition::Type3); },
         .bag = {Long(0, 3)},
         .script = Constructed(tag, {3})},
        {.name = "type 4",
         .make = [] { return FileAddition(FileAddition::Type4); },
         .bag = {Long(0, 4)},
         .script = Constructed(tag, {4})},
        {.name = "type 0",
         .make = [] { return Retyped(FileAddition(FileAddition::Type2, 5), 0); },
         .bag = {Long(0, 0)}},
        {.name = "type 5", .make = [] { return Retyped(FileAddition(), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return FileAddition(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = {getIndex},
              .file = "AutoUpdate/TarselMessages/TarselMessageFileAdditionMessages.cpp"});

    // An index of -1 comes back unchanged: it is an ordinary value for the getter, not a sign that
    // the field is absent.
    EXPECT_EQ(FileAddition(FileAddition::Type2, -1).GetIndexOfEntry(), -1);
}

TEST(UpdateFileAdditionMessages, FileAdditionResult)
{
    using R = FileAdditionResult;
    // A getter and a setter for each of the three fields. The setters' arguments are arbitrary,
    // since a refused call must not store them.
    const std::vector<Accessor<R>> accessors{
        {"Unable to get NumberOfEntriesAvailable.", [](R& m) { m.GetNumberOfEntriesAvailable(); }},
        {"Unable to set NumberOfEntriesAvailable.", [](R& m) { m.SetNumberOfEntriesAvailable(1); }},
        {"Unable to get PathAndFileName.", [](R& m) { m.GetPathAndFileName(); }},
        {"Unable to set PathAndFileName.", [](R& m) { m.SetPathAndFileName(L"x"); }},
        {"Unable to get FoldersReloaded.", [](R& m) { m.GetFoldersReloaded(); }},
        {"Unable to set FoldersReloaded.", [](R& m) { m.SetFoldersReloaded(true); }},
    };
    const std::string tag = "FileAdditionMessagesResultByType";
    const Case<R> cases[] = {
        {.name = "type 1, entry count",
         .make =
             [] {
                 FileAddition request(FileAddition::Type1);
                 // The result takes its type from the request it answers, which is why the
                 // expected bag begins with type 1 though no line sets it.
                 R r(request);
                 r.SetNumberOfEntriesAvailable(12);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 12)}),
         .script = ResultObject(tag, 1, 0, "", {{"NumberOfEntriesAvailable", 12}}),
         .carries = {"NumberOfEntriesAvailable"}},
        {.name = "type 2, a path",
         .make =
             [] {
                 // The request's index has no counterpart in the expected bag: the result brings
                 // back the path under key 11 and nothing under key 10.
                 FileAddition request(FileAddition::Type2, 0);
                 R r(request);
                 // The path is set as wide text and expected as narrow text in both bag and
                 // script. The accented letter makes the case fail if the conversion handles ASCII
                 // alone.
                 r.SetPathAndFileName(L"C:\\Musik\\Caf\u00e9.wma");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Text(11, "C:\\Musik\\Caf\u00e9.wma")}),
         .script = ResultObject(tag, 2, 0, "", {{"PathAndFileName", "C:\\Musik\\Caf\u00e9.wma"}}),
         .carries = {"PathAndFileName"}},
        // Type 3 carries no request field, yet its result carries the path as type 2 does.
        {.name = "type 3, a path",
         .make =
             [] {
                 // E_FAIL is 0x80004005, which as a signed 32-bit number is 2147500037 -
                 // 4294967296 = -2147467259, the value expected in bag and script. The failure
                 // code does not keep the path from being carried.
                 R r = ResultOfType<R>(3, E_FAIL, "partial");
                 r.SetPathAndFileName(L"D:\\a.mp3");
                 return r;
             },
         .bag = ResultBag(3, -2147467259L, "partial", {Text(11, "D:\\a.mp3")}),
         .script = ResultObject(tag, 3, -2147467259L, "partial", {{"PathAndFileName", "D:\\a.mp3"}}),
         .carries = {"PathAndFileName"}},
        {.name = "type 4, folders reloaded",
         .make =
             [] {
                 // With no code or text given, the result has code 0 and an empty string, as the
                 // expected bag shows.
                 R r = ResultOfType<R>(4);
                 r.SetFoldersReloaded(true);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Bool(12, true)}),
         .script = ResultObject(tag, 4, 0, "", {{"FoldersReloaded", true}}),
         .carries = {"FoldersReloaded"}},
        {.name = "type 0", .make = [] { return Retyped(R(), 0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 5", .make = [] { return Retyped(R(), 5); }, .bag = ResultBag(5, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "AutoUpdate/TarselMessages/TarselMessageFileAdditionMessages.cpp"});

    // The accessor table drops what getters return, so these round trips check the values. Each
    // result has a type that carries its field; any other type would make the setter throw.
    auto counted = ResultOfType<R>(1);
    counted.SetNumberOfEntriesAvailable(7);
    EXPECT_EQ(counted.GetNumberOfEntriesAvailable(), 7);
    // Type 3 is used here, so that the path is read back for the type whose request carries
    // nothing.
    auto located = ResultOfType<R>(3);
    located.SetPathAndFileName(L"p");
    EXPECT_EQ(located.GetPathAndFileName(), L"p");
    auto reloadedResult = ResultOfType<R>(4);
    reloadedResult.SetFoldersReloaded(true);
    EXPECT_TRUE(reloadedResult.GetFoldersReloaded());
}

TEST(UpdateFileAdditionMessages, UpdateRequest)
{
    // Only getters are listed: in these cases a request gets its text from the constructor.
    const std::vector<Accessor<Update>> accessors{
        {"Unable to get InstallName.", [](Update& m) { m.GetInstallName(); }},
        {"Unable to get HelpFilePathAndFileName.", [](Update& m) { m.GetHelpFilePathAndFileName(); }},
    };
    const std::string tag = "UpdateMessages";
    // Types 4 and 7 go through the same constructor with one text, and the type decides where it
    // lands: key 10 for the install name, key 11 for the help file. The other types from 1 to 7
    // carry the type alone. Types 0 and 8 are the neighbours outside that range, and the type 0
    // case again drops a text that was set while the type was 4.
    const Case<Update> cases[] = {
        {.name = "type 1",
         .make = [] { return Update(Update::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2",
         .make = [] { return Update(Update::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed(tag, {2})},
        {.name = "type 3",
         .make = [] { return Update(Update::Type3); },
         .bag = {Long(0, 3)},
         .script = Constructed(tag, {3})},
        {.name = "type 5",
         .make = [] { return Update(Update::Type5); },
         .bag = {Long(0, 5)},
         .script = Constructed(tag, {5})},
        {.name = "type 6",
         .make = [] { return Update(Update::Type6); },
         .bag = {Long(0, 6)},
         .script = Constructed(tag, {6})},
        {.name = "type 4, an install",
         .make = [] { return Update(Update::Type4, L"Aktualisierung \u2013 1.2"); },
         .bag = {Long(0, 4), Text(10, "Aktualisierung \u2013 1.2")},
         .script = Constructed(tag, {4, "Aktualisierung \u2013 1.2"}),
         .argumentNames = {"InstallName"},
         .carries = {"InstallName"}},
        {.name = "type 7, a help file",
         .make = [] { return Update(Update::Type7, L"C:\\Hilfe\\player.chm"); },
         .bag = {Long(0, 7), Text(11, "C:\\Hilfe\\player.chm")},
         .script = Constructed(tag, {7, "C:\\Hilfe\\player.chm"}),
         .argumentNames = {"HelpFilePathAndFileName"},
         .carries = {"HelpFilePathAndFileName"}},
        {.name = "type 0", .make = [] { return Retyped(Update(Update::Type4, L"i"), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 8", .make = [] { return Retyped(Update(), 8); }, .bag = {Long(0, 8)}},
        {.name = "default", .make = [] { return Update(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "AutoUpdate/TarselMessages/TarselMessageUpdateMessages.cpp"});

    // The same text argument is read back through a different getter for each type, which would
    // show the two fields being mixed up.
    EXPECT_EQ(Update(Update::Type4, L"setup").GetInstallName(), L"setup");
    EXPECT_EQ(Update(Update::Type7, L"help").GetHelpFilePathAndFileName(), L"help");
}

// Every accessor of the update result that tests the type.
const std::vector<Accessor<UpdateResult>> kUpdateResultAccessors{
    {"Unable to get TimeOfLastCheckForUpdate.", [](UpdateResult& m) { m.GetTimeOfLastCheckForUpdate(); }},
    {"Unable to set TimeOfLastCheckForUpdate.", [](UpdateResult& m) { m.SetTimeOfLastCheckForUpdate(1); }},
    {"Unable to get ExitCodeForInstall.", [](UpdateResult& m) { m.GetExitCodeForInstall(); }},
    {"Unable to set ExitCodeForInstall.", [](UpdateResult& m) { m.SetExitCodeForInstall(1); }},
    {"Unable to get WereUpdatesCheckedForToday.", [](UpdateResult& m) { m.GetWereUpdatesCheckedForToday(); }},
    {"Unable to set WereUpdatesCheckedForToday.", [](UpdateResult& m) { m.SetWereUpdatesCheckedForToday(true); }},
    {"Unable to get UpdateCheckSucceeded.", [](UpdateResult& m) { m.GetUpdateCheckSucceeded(); }},
    {"Unable to set UpdateCheckSucceeded.", [](UpdateResult& m) { m.SetUpdateCheckSucceeded(true); }},
    {"Unable to get HelpFileLaunched.", [](UpdateResult& m) { m.GetHelpFileLaunched(); }},
    {"Unable to set HelpFileLaunched.", [](UpdateResult& m) { m.SetHelpFileLaunched(true); }},
};

// An update result answering a request of the given type. Unlike the driver's
// ResultOfType, it also sets the two copy-only flags, so that every case shows
// that no bag and no script object carries them.
UpdateResult UpdateAnswer(long type)
{
    // The request takes its type as a receiver sets it, so one helper serves every type.
    Update request = Retyped(Update(Update::Type1), type);
    // The result copies the request's type, even one outside 1 to 7, so UpdateAnswer(0) and
    // UpdateAnswer(8) give the out-of-range results that the cases below need.
    UpdateResult r(request);
    // These two setters do not test the type, unlike those in kUpdateResultAccessors, so they can
    // be called here for every type, 0 and 8 included.
    r.SetUpdatesAvailable(true);
    r.SetInstallsAvailable(true);
    return r;
}

// An update answered by the result code alone.
template <long Type> UpdateResult CodeOnly()
{
    // The type is a template argument so that CodeOnly<2> is a function without parameters and can
    // serve as a case's make, where the other cases give a lambda.
    UpdateResult r = UpdateAnswer(Type);
    // 1 is the value of S_FALSE, so code and text agree. Both differ from the defaults 0 and "",
    // so a case fails if either is lost on the way.
    r.SetResult(1);
    r.SetResultString("S_FALSE");
    return r;
}

TEST(UpdateFileAdditionMessages, UpdateResult)
{
    using R = UpdateResult;
    const std::string tag = "UpdateMessagesResultByType";
    // Fields go under key 10 for type 1, 13 for type 4, and 14, 15 and 16 for types 5, 6 and 7.
    // UpdateAnswer has set both copy-only flags in each case but the default one, so their absence
    // from the expected bags and scripts is itself part of the check.
    const Case<R> cases[] = {
        {.name = "type 1, time of the last check",
         .make =
             [] {
                 R r = UpdateAnswer(1);
                 // A time in seconds close to the present; 1700000000 still fits a signed 32-bit
                 // long, whose limit is 2147483647.
                 r.SetTimeOfLastCheckForUpdate(1700000000L);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 1700000000L)}),
         .script = ResultObject(tag, 1, 0, "", {{"TimeOfLastCheckForUpdate", 1700000000L}}),
         .carries = {"TimeOfLastCheckForUpdate"}},
        {.name = "type 4, exit code of the install",
         .make =
             [] {
                 R r = UpdateAnswer(4);
                 // A negative exit code shows that the sign survives in the bag and in the script
                 // object.
                 r.SetExitCodeForInstall(-3);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(13, -3)}),
         .script = ResultObject(tag, 4, 0, "", {{"ExitCodeForInstall", -3}}),
         .carries = {"ExitCodeForInstall"}},
        {.name = "type 5, checked today",
         .make =
             [] {
                 R r = UpdateAnswer(5);
                 r.SetWereUpdatesCheckedForToday(true);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Bool(14, true)}),
         .script = ResultObject(tag, 5, 0, "", {{"WereUpdatesCheckedForToday", true}}),
         .carries = {"WereUpdatesCheckedForToday"}},
        {.name = "type 6, check succeeded",
         .make =
             [] {
                 R r = UpdateAnswer(6);
                 r.SetUpdateCheckSucceeded(true);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Bool(15, true)}),
         .script = ResultObject(tag, 6, 0, "", {{"UpdateCheckSucceeded", true}}),
         .carries = {"UpdateCheckSucceeded"}},
        {.name = "type 7, help file launched",
         .make =
             [] {
                 R r = UpdateAnswer(7);
                 r.SetHelpFileLaunched(true);
                 return r;
             },
         .bag = ResultBag(7, 0, "", {Bool(16, true)}),
         .script = ResultObject(tag, 7, 0, "", {{"HelpFileLaunched", true}}),
         .carries = {"HelpFileLaunched"}},
        {.name = "type 2, result code only",
         .make = CodeOnly<2>,
         .bag = ResultBag(2, 1, "S_FALSE"),
         .script = ResultObject(tag, 2, 1, "S_FALSE")},
        {.name = "type 3, result code only",
         .make = CodeOnly<3>,
         .bag = ResultBag(3, 1, "S_FALSE"),
         .script = ResultObject(tag, 3, 1, "S_FALSE")},
        {.name = "type 0", .make = [] { return UpdateAnswer(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 8", .make = [] { return UpdateAnswer(8); }, .bag = ResultBag(8, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kUpdateResultAccessors,
              .file = "AutoUpdate/TarselMessages/TarselMessageUpdateMessages.cpp"});

    // One round trip for each of the five fields that depend on the type. The flags are set to
    // true because false is what an untouched result could return as well.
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

// The two flags go along when a result is copied or assigned, but not when it passes through a bag
// or a script object. Each receiver starts with both false, so a true flag can only have come from
// the source.
TEST(UpdateFileAdditionMessages, CopyOnlyFlagsTravelWithCopiesAlone)
{
    // Type 5 is chosen because it carries a field of its own, key 14, which the script and foreign
    // bag parts below use beside the flags.
    UpdateResult r = Retyped(UpdateResult(), 5);
    EXPECT_FALSE(r.GetUpdatesAvailable());
    EXPECT_FALSE(r.GetInstallsAvailable());
    r.SetUpdatesAvailable(true);
    r.SetInstallsAvailable(true);

    Tarsel::CTarselMessage* copy = nullptr;
    r.CopyTo(&copy);
    // Ownership is taken before the assertion: a failing ASSERT_NE returns from the test at once,
    // and the copy must still be deleted then. The pointer from the cast below only looks at the
    // owned object.
    std::unique_ptr<Tarsel::CTarselMessage> owned(copy);
    auto* copied = dynamic_cast<UpdateResult*>(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->GetUpdatesAvailable());
    EXPECT_TRUE(copied->GetInstallsAvailable());

    // Declared first and assigned on the next line, so that the assignment operator runs; an
    // initialiser would call the copy constructor instead.
    UpdateResult assigned;
    assigned = r;
    EXPECT_TRUE(assigned.GetUpdatesAvailable());
    EXPECT_TRUE(assigned.GetInstallsAvailable());

    OwnedBag bag;
    std::string name;
    // r still has both flags set when it fills the bag, so false on the other side means that the
    // bag route left them out.
    r.GetMessageInfo(bag.info, name);
    UpdateResult viaBag;
    viaBag.SetMessageInfo(bag.info);
    EXPECT_FALSE(viaBag.GetUpdatesAvailable());
    EXPECT_FALSE(viaBag.GetInstallsAvailable());

    UpdateResult viaScript;
    // The object offers both flags as true beside the field of type 5. That field is checked last
    // and must arrive, which proves that the object was read and the flags were passed over, not
    // that reading failed as a whole.
    FromScript(viaScript,
               Plain({{"msgType", 5},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"WereUpdatesCheckedForToday", true},
                      {"UpdatesAvailable", true},
                      {"InstallsAvailable", true}}));
    EXPECT_FALSE(viaScript.GetUpdatesAvailable());
    EXPECT_FALSE(viaScript.GetInstallsAvailable());
    EXPECT_TRUE(viaScript.GetWereUpdatesCheckedForToday());

    // A bag that holds keys 11 and 12 all the same does not reach them.
    OwnedBag foreign;
    // Key 0 makes this a type 5 message and key 14 is that type's field, so only keys 11 and 12
    // are out of place.
    foreign.info.AddLongValue(0, 5);
    foreign.info.AddBoolValue(11, true);
    foreign.info.AddBoolValue(12, true);
    foreign.info.AddBoolValue(14, true);
    UpdateResult fromForeign;
    fromForeign.SetMessageInfo(foreign.info);
    EXPECT_FALSE(fromForeign.GetUpdatesAvailable());
    EXPECT_FALSE(fromForeign.GetInstallsAvailable());
}

// A field is set under a type that allows it, the type is changed so that the setter refuses, and
// the type is changed back to see which value is there: 3 if the refused call stored nothing, 9 if
// it wrote before testing.
TEST(UpdateFileAdditionMessages, RefusedSetterLeavesTheFieldAsItWas)
{
    auto r = UpdateAnswer(4);
    r.SetExitCodeForInstall(3);
    // Type 1 carries the time of the last check, not the exit code. Retyped changes the type and
    // keeps the stored fields, without which the last check would mean nothing.
    r = Retyped(r, 1);
    try {
        r.SetExitCodeForInstall(9);
        // Reached only if the setter returned normally. The failure is recorded without leaving
        // the test, so the stored value is still checked below.
        ADD_FAILURE() << "did not throw";
    } catch (CTarselException& e) {
        EXPECT_EQ(e.GetMsg(), L"Unable to set ExitCodeForInstall.");
    }
    // The getter tests the type too, so the result must be type 4 again before the exit code can
    // be read.
    r = Retyped(r, 4);
    EXPECT_EQ(r.GetExitCodeForInstall(), 3);
}

}  // namespace
