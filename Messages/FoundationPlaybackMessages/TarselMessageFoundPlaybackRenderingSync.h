// Rendering request of the playback foundation: a media location (type 1), the
// audio, video and subtitle stream indexes (type 4) or the type alone; the result
// answers with the capabilities (type 6), the state (type 7) or the supported
// formats (type 8).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declares a rendering request and the result that answers it synchronously. The request's types
// are split over three enums, one per constructor, so the compiler rejects a type given with
// another type's arguments. The result holds one field for each of types 6, 7 and 8, and its
// reader takes the one that matches the type.
class CTarselMessageFoundPlaybackRenderingSyncResult;

class TSL_API CTarselMessageFoundPlaybackRenderingSync
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackRenderingSyncResult>,
      public Tarsel::CTarselMessageTypes {
public:
    enum CTarselMessageFoundPlaybackRenderingSyncMessageType : long { Type1 = 1 };
    // Type 4 is left out because it needs the three indexes and has its own enum below.
    enum CTarselMessageFoundPlaybackRenderingSyncMisc1MessageType : long {
        Type2 = 2,
        Type3 = 3,
        Type5 = 5,
        Type6 = 6,
        Type7 = 7,
        Type8 = 8
    };
    enum CTarselMessageFoundPlaybackRenderingSyncMisc2MessageType : long { Type4 = 4 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackRenderingSync)
    CTarselMessageFoundPlaybackRenderingSync(CTarselMessageFoundPlaybackRenderingSyncMessageType type,
                                             std::wstring MediaLocation);
    explicit CTarselMessageFoundPlaybackRenderingSync(CTarselMessageFoundPlaybackRenderingSyncMisc1MessageType type);
    CTarselMessageFoundPlaybackRenderingSync(CTarselMessageFoundPlaybackRenderingSyncMisc2MessageType type,
                                             long AudioIndex, long VideoIndex, long SubtitleIndex);

    long GetAudioIndex() const;
    long GetVideoIndex() const;
    long GetSubtitleIndex() const;
    std::wstring GetMediaLocation() const;

private:
    // The indexes are zero in requests built as other types, where that does not mean that stream
    // 0 was chosen.
    long m_AudioIndex = 0;
    long m_VideoIndex = 0;
    long m_SubtitleIndex = 0;
    std::wstring m_MediaLocation;
};

class TSL_API CTarselMessageFoundPlaybackRenderingSyncResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackRenderingSyncResult, CTarselMessageFoundPlaybackRenderingSync)

    long GetCapabilities() const;
    void SetCapabilities(long Capabilities);
    long GetState() const;
    void SetState(long State);
    // Hands out a reference, not a copy, so it is good only while the result lives; a later change
    // to the list can invalidate iterators into it.
    const std::vector<std::wstring>& GetSupportedFormats() const;
    void SetSupportedFormats(const std::vector<std::wstring>& SupportedFormats);
    // Takes one format at a time, for building up the list without a vector of one's own.
    void PushSupportedFormats(const std::wstring& Format);

private:
    long m_Capabilities = 0;
    long m_State = 0;
    std::vector<std::wstring> m_SupportedFormats;
};
