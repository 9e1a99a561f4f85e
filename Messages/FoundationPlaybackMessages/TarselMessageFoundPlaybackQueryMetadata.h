// Metadata query: the request names a media item and one of its metadata values;
// the result answers with the value in the shape the type asks for (a string, a
// number, an image, or vectors of these).
#pragma once

#include "Messages/framework/TarselMessage.h"

#include <string>
#include <vector>

// Declares a query by label and media identifier, and a result that has members for each shape an
// answer can take. The type passed to the request's constructor selects the shape, and the result
// is used to match: set and read the members that belong to the current type. Vectors can be
// replaced whole with a Set method or grown one element at a time with a Push method.
class CTarselMessageFoundPlaybackQueryMetadataResult;

class TSL_API CTarselMessageFoundPlaybackQueryMetadata
    : public Tarsel::CTarselMessageSync<CTarselMessageFoundPlaybackQueryMetadataResult>,
      public Tarsel::CTarselMessageTypes {
public:
    // Adding 3 to a single-value type gives its vector type: 1 becomes 4 for strings, 2 becomes 5
    // for numbers, 3 becomes 6 for images.
    enum CTarselMessageFoundPlaybackQueryMetadataMessageType : long {
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type4 = 4,
        Type5 = 5,
        Type6 = 6
    };

    TSL_MESSAGE(CTarselMessageFoundPlaybackQueryMetadata)
    CTarselMessageFoundPlaybackQueryMetadata(CTarselMessageFoundPlaybackQueryMetadataMessageType type,
                                             std::wstring Label, long MediaID);

    long GetMediaID() const;
    std::wstring GetLabel() const;

private:
    long m_MediaID = 0;
    std::wstring m_Label;
};

class TSL_API CTarselMessageFoundPlaybackQueryMetadataResult : public Tarsel::CTarselMessageResult,
                                                               public Tarsel::CTarselMessageResultTypes {
public:
    TSL_RESULT(CTarselMessageFoundPlaybackQueryMetadataResult, CTarselMessageFoundPlaybackQueryMetadata)

    std::wstring GetStringData() const;
    void SetStringData(std::wstring StringData);
    float GetNumericData() const;
    void SetNumericData(float NumericData);
    std::wstring GetImageData() const;
    void SetImageData(std::wstring ImageData);
    long GetWidth() const;
    void SetWidth(long Width);
    long GetHeight() const;
    void SetHeight(long Height);
    std::wstring GetFormat() const;
    void SetFormat(std::wstring Format);
    std::wstring GetFilename() const;
    void SetFilename(std::wstring Filename);
    // The vector getters return references, not copies, so what they return must not be kept
    // longer than the result object lives.
    const std::vector<std::wstring>& GetStringDataVec() const;
    void SetStringDataVec(const std::vector<std::wstring>& StringDataVec);
    void PushStringDataVec(const std::wstring& StringData);
    const std::vector<float>& GetNumericDataVec() const;
    void SetNumericDataVec(const std::vector<float>& NumericDataVec);
    void PushNumericDataVec(const float& NumericData);
    const std::vector<long>& GetWidthVec() const;
    void SetWidthVec(const std::vector<long>& WidthVec);
    // Adds to the widths alone. One image needs a push to each of the width, height, format and
    // data vectors, or the same index no longer means the same image.
    void PushWidthVec(const long& Width);
    const std::vector<long>& GetHeightVec() const;
    void SetHeightVec(const std::vector<long>& HeightVec);
    void PushHeightVec(const long& Height);
    const std::vector<std::wstring>& GetFormatVec() const;
    void SetFormatVec(const std::vector<std::wstring>& FormatVec);
    void PushFormatVec(const std::wstring& Format);
    const std::vector<std::wstring>& GetImageDataVec() const;
    void SetImageDataVec(const std::vector<std::wstring>& ImageDataVec);
    void PushImageDataVec(const std::wstring& ImageData);

private:
    std::wstring m_StringData;
    // A single-precision float holds whole numbers exactly up to 16,777,216; larger ones may be
    // rounded.
    float m_NumericData = 0;
    std::wstring m_ImageData;
    long m_Width = 0;
    long m_Height = 0;
    std::wstring m_Format;
    std::wstring m_Filename;
    std::vector<std::wstring> m_StringDataVec;
    std::vector<float> m_NumericDataVec;
    // The first of four parallel vectors for type 6: the same index in each describes one image,
    // and the side that fills them keeps their lengths equal.
    std::vector<long> m_WidthVec;
    std::vector<long> m_HeightVec;
    std::vector<std::wstring> m_FormatVec;
    std::vector<std::wstring> m_ImageDataVec;
};
