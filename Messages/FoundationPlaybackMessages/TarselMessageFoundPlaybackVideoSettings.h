// Video settings of the playback foundation: an odd type sets the video rectangle,
// the window style, the window handle or whether the video is shown; the even type
// above it asks for that setting, which the result then carries.
#pragma once

#include "Messages/framework/TarselMessage.h"

// Declared ahead because the request names its result as a template argument before the result
// class is defined, and the result in turn names the request.
class CTarselMessageFoundPlaybackVideoSettingsResult;

class TSL_API CTarselMessageFoundPlaybackVideoSettings
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackVideoSettingsResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Separate enums let the type argument choose the constructor at compile time. A plain integer
    // doesn't convert to any of them, so a type can't be paired with another type's arguments by
    // accident.
    enum CTarselMessageFoundPlaybackVideoSettingsMessageType : long { Type1 = 1 };
    enum CTarselMessageFoundPlaybackVideoSettingsMisc1MessageType : long { Type2 = 2, Type4 = 4, Type6 = 6, Type8 = 8 };
    // The window style and window handle constructors both take one long after the type. Only the
    // different enums keep their signatures apart.
    enum CTarselMessageFoundPlaybackVideoSettingsMisc2MessageType : long { Type3 = 3 };
    enum CTarselMessageFoundPlaybackVideoSettingsMisc3MessageType : long { Type5 = 5 };
    enum CTarselMessageFoundPlaybackVideoSettingsMisc4MessageType : long { Type7 = 7 };

    TSL_MESSAGE(CTarselMessageFoundPlaybackVideoSettings)
    CTarselMessageFoundPlaybackVideoSettings(CTarselMessageFoundPlaybackVideoSettingsMessageType type, long X, long Y,
                                             long Width, long Height);
    // Explicit, because a lone enumerator such as Type2 would otherwise convert silently to a
    // whole message.
    explicit CTarselMessageFoundPlaybackVideoSettings(CTarselMessageFoundPlaybackVideoSettingsMisc1MessageType type);
    CTarselMessageFoundPlaybackVideoSettings(CTarselMessageFoundPlaybackVideoSettingsMisc2MessageType type,
                                             long WindowStyle);
    CTarselMessageFoundPlaybackVideoSettings(CTarselMessageFoundPlaybackVideoSettingsMisc3MessageType type,
                                             long WindowHandle);
    CTarselMessageFoundPlaybackVideoSettings(CTarselMessageFoundPlaybackVideoSettingsMisc4MessageType type, bool Shown);

    long GetWidth() const;
    long GetHeight() const;
    long GetWindowStyle() const;
    long GetWindowHandle() const;
    long GetX() const;
    long GetY() const;
    bool GetShown() const;

private:
    // The defaults matter: each constructor sets only its own type's fields, so a type 3 request
    // still has a zero rectangle and m_Shown false.
    long m_Width = 0;
    long m_Height = 0;
    long m_WindowStyle = 0;
    long m_WindowHandle = 0;
    long m_X = 0;
    long m_Y = 0;
    bool m_Shown = false;
};

class TSL_API CTarselMessageFoundPlaybackVideoSettingsResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    // Ties the result to its request class, the reverse of the link in the request's base.
    TSL_RESULT(CTarselMessageFoundPlaybackVideoSettingsResult, CTarselMessageFoundPlaybackVideoSettings)

    long GetWidth() const;
    // The setters exist on the result only, since the answering side fills in the fields after the
    // result has been created. The request has getters alone and gets its values at construction.
    void SetWidth(long Width);
    long GetHeight() const;
    void SetHeight(long Height);
    long GetWindowStyle() const;
    void SetWindowStyle(long WindowStyle);
    long GetWindowHandle() const;
    void SetWindowHandle(long WindowHandle);
    long GetX() const;
    void SetX(long X);
    long GetY() const;
    void SetY(long Y);
    bool GetShown() const;
    void SetShown(bool Shown);

private:
    long m_Width = 0;
    long m_Height = 0;
    long m_WindowStyle = 0;
    long m_WindowHandle = 0;
    long m_X = 0;
    long m_Y = 0;
    bool m_Shown = false;
};
