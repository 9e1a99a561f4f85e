/*
 * Lays out and builds a one-way request to update the metadata of several library objects. Type 1
 * brings property numbers with text and number values, type 2 brings file paths, and both bring
 * the object list and a tag. As with other list messages, a caller either passes full lists to a
 * constructor or starts with empty ones and pushes entries singly. The tag has no push or set
 * method here, so each constructor asks for it.
 */
#include "TarselMessageLibraryAppLogicUpdateObjectListMetadataAsync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync)
{
    // Tag is the one single value among the lists. Its number, like the others, must stay distinct
    // within this table.
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(ObjectIDs, 10),
        TSL_FIELD(PropertyIDs, 11),
        TSL_FIELD(StringValues, 12),
        TSL_FIELD(LongValues, 13),
        TSL_FIELD(FilePaths, 14),
        TSL_FIELD(Tag, 15),
    };
    // A type 1 message leaves out FilePaths; a type 2 message leaves out PropertyIDs, StringValues
    // and LongValues. A field added to the class has to be entered in the row of each type that is
    // to carry it.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), ObjectIDs, PropertyIDs, StringValues, LongValues, Tag),
        TSL_ROW((2), ObjectIDs, FilePaths, Tag),
    };
    static constexpr MessageDescriptor descriptor{"LibraryAppLogicUpdateObjectListMetadataAsync", fields, rows};
};

using LibraryAppLogicUpdateObjectListMetadataAsync = CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync;

// Starts a type 1 message with empty lists. The tag must be known at this point, while objects,
// properties and values can follow through the Push methods.
LibraryAppLogicUpdateObjectListMetadataAsync::CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync(
    CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMessageType type, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag)
{
}

// The type 2 counterpart, told apart from the constructor above by the enum alone, since the
// remaining parameter is the same. The lists to fill next are ObjectIDs and FilePaths.
LibraryAppLogicUpdateObjectListMetadataAsync::CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync(
    CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMisc1MessageType type, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_Tag(Tag)
{
}

// ObjectIDs, PropertyIDs and LongValues are all lists of long, so exchanging them compiles without
// complaint. FilePaths is left empty, as the type 1 row does not list it.
LibraryAppLogicUpdateObjectListMetadataAsync::CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync(
    CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMessageType type, std::vector<long> ObjectIDs,
    std::vector<long> PropertyIDs, std::vector<std::wstring> StringValues, std::vector<long> LongValues, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_PropertyIDs(std::move(PropertyIDs)),
      m_StringValues(std::move(StringValues)), m_LongValues(std::move(LongValues)), m_Tag(Tag)
{
}

// Only the lists of the type 2 row are set; the property and value lists stay empty. The lengths
// of ObjectIDs and FilePaths are not compared here.
LibraryAppLogicUpdateObjectListMetadataAsync::CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync(
    CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsyncMisc1MessageType type, std::vector<long> ObjectIDs,
    std::vector<std::wstring> FilePaths, long Tag)
    : Tarsel::CTarselMessageTypes(type), m_ObjectIDs(std::move(ObjectIDs)), m_FilePaths(std::move(FilePaths)),
      m_Tag(Tag)
{
}

// Both types carry the objects and the tag: their accessors work whatever the type.
TSL_PLAIN_GETTER(const std::vector<long>& LibraryAppLogicUpdateObjectListMetadataAsync::GetObjectIDs() const, ObjectIDs)
TSL_GETTER(const std::vector<long>& LibraryAppLogicUpdateObjectListMetadataAsync::GetPropertyIDs() const, PropertyIDs)
TSL_GETTER(const std::vector<std::wstring>& LibraryAppLogicUpdateObjectListMetadataAsync::GetStringValues() const,
           StringValues)
TSL_GETTER(const std::vector<long>& LibraryAppLogicUpdateObjectListMetadataAsync::GetLongValues() const, LongValues)
TSL_GETTER(const std::vector<std::wstring>& LibraryAppLogicUpdateObjectListMetadataAsync::GetFilePaths() const,
           FilePaths)
TSL_PLAIN_GETTER(long LibraryAppLogicUpdateObjectListMetadataAsync::GetTag() const, Tag)
TSL_PLAIN_PUSHER(void LibraryAppLogicUpdateObjectListMetadataAsync::PushObjectIDs(const long& ObjectID), ObjectIDs,
                 ObjectID)
TSL_PUSHER(void LibraryAppLogicUpdateObjectListMetadataAsync::PushPropertyIDs(const long& PropertyID), PropertyIDs,
           PropertyID)
TSL_PUSHER(void LibraryAppLogicUpdateObjectListMetadataAsync::PushStringValues(const std::wstring& StringValue),
           StringValues, StringValue)
TSL_PUSHER(void LibraryAppLogicUpdateObjectListMetadataAsync::PushLongValues(const long& LongValue), LongValues,
           LongValue)
TSL_PUSHER(void LibraryAppLogicUpdateObjectListMetadataAsync::PushFilePaths(const std::wstring& FilePath), FilePaths,
           FilePath)

TSL_DEFINE_MESSAGE(CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync, "{C3A95A53-17A7-4643-877E-7A667F48F111}")
