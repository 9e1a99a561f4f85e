/*
 * Defines a synchronous rendering request of eight types and its result. Requests differ in what
 * they send: a text for type 1, three indexes for type 4, nothing more for the others. Results
 * differ in what they return, and only types 6 to 8 have a field of their own. Constructors and
 * layout rows state the request's groups separately and have to be kept in step.
 */
#include "TarselMessageFoundPlaybackRenderingSync.h"

#include "Messages/framework/MessageDefinition.h"

TSL_LAYOUT(CTarselMessageFoundPlaybackRenderingSync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(AudioIndex, 10),
        TSL_FIELD(VideoIndex, 11),
        TSL_FIELD(SubtitleIndex, 12),
        TSL_FIELD(MediaLocation, 13),
    };
    // TSL_TYPES(5, 8) includes both ends, so the second row covers 2, 3, 5, 6, 7 and 8; with 1 and
    // 4, each type has exactly one row.
    static constexpr TypeRow rows[] = {
        TSL_ROW((1), MediaLocation),
        TSL_ROW((2, 3, TSL_TYPES(5, 8))),
        TSL_ROW((4), AudioIndex, VideoIndex, SubtitleIndex),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackRenderingSync", fields, rows};
};

TSL_LAYOUT(CTarselMessageFoundPlaybackRenderingSyncResult)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Capabilities, 10),
        TSL_FIELD(State, 11),
        TSL_FIELD(SupportedFormats, 12),
    };
    // Types 1 to 5 get a row without fields: they are known types whose result adds nothing here.
    // A type 7 request, by contrast, takes no arguments, and a type 7 result carries the state.
    static constexpr TypeRow rows[] = {
        TSL_ROW((TSL_TYPES(1, 5))),
        TSL_ROW((6), Capabilities),
        TSL_ROW((7), State),
        TSL_ROW((8), SupportedFormats),
    };
    static constexpr MessageDescriptor descriptor{"FoundPlaybackRenderingSyncResultByType", fields, rows};
};

CTarselMessageFoundPlaybackRenderingSync::CTarselMessageFoundPlaybackRenderingSync(
    CTarselMessageFoundPlaybackRenderingSyncMessageType type, std::wstring MediaLocation)
    : Tarsel::CTarselMessageTypes(type), m_MediaLocation(std::move(MediaLocation))
{
}

// The type is the whole content; the three indexes stay zero and the location empty.
CTarselMessageFoundPlaybackRenderingSync::CTarselMessageFoundPlaybackRenderingSync(
    CTarselMessageFoundPlaybackRenderingSyncMisc1MessageType type)
    : Tarsel::CTarselMessageTypes(type)
{
}

// All three indexes are long, so only their order tells them apart: 1, 0, 2 means audio 1, video
// 0, subtitle 2.
CTarselMessageFoundPlaybackRenderingSync::CTarselMessageFoundPlaybackRenderingSync(
    CTarselMessageFoundPlaybackRenderingSyncMisc2MessageType type, long AudioIndex, long VideoIndex, long SubtitleIndex)
    : Tarsel::CTarselMessageTypes(type), m_AudioIndex(AudioIndex), m_VideoIndex(VideoIndex),
      m_SubtitleIndex(SubtitleIndex)
{
}

TSL_GETTER(long CTarselMessageFoundPlaybackRenderingSync::GetAudioIndex() const, AudioIndex)
TSL_GETTER(long CTarselMessageFoundPlaybackRenderingSync::GetVideoIndex() const, VideoIndex)
TSL_GETTER(long CTarselMessageFoundPlaybackRenderingSync::GetSubtitleIndex() const, SubtitleIndex)
TSL_GETTER(std::wstring CTarselMessageFoundPlaybackRenderingSync::GetMediaLocation() const, MediaLocation)

TSL_DEFINE_REQUEST(CTarselMessageFoundPlaybackRenderingSync, "{BA894D29-995C-4FC5-9FFC-A47CD22F4376}")

TSL_GETTER(long CTarselMessageFoundPlaybackRenderingSyncResult::GetCapabilities() const, Capabilities)
TSL_SETTER(void CTarselMessageFoundPlaybackRenderingSyncResult::SetCapabilities(long Capabilities), Capabilities)
TSL_GETTER(long CTarselMessageFoundPlaybackRenderingSyncResult::GetState() const, State)
TSL_SETTER(void CTarselMessageFoundPlaybackRenderingSyncResult::SetState(long State), State)
TSL_GETTER(const std::vector<std::wstring>& CTarselMessageFoundPlaybackRenderingSyncResult::GetSupportedFormats() const,
           SupportedFormats)
TSL_SETTER(void CTarselMessageFoundPlaybackRenderingSyncResult::SetSupportedFormats(
               const std::vector<std::wstring>& SupportedFormats),
           SupportedFormats)
TSL_PUSHER(void CTarselMessageFoundPlaybackRenderingSyncResult::PushSupportedFormats(const std::wstring& Format),
           SupportedFormats, Format)

TSL_DEFINE_MESSAGE(CTarselMessageFoundPlaybackRenderingSyncResult, "{A3A969B9-D6FD-4CAA-B652-9C72800AA6D9}")
