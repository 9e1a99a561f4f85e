#include "TarselMessage.h"

#include "MessageInfo.h"

namespace Tarsel {

CTarselMessage::~CTarselMessage() = default;
CTarselMessageAsync::~CTarselMessageAsync() = default;
CTarselMessageResult::~CTarselMessageResult() = default;

long CTarselMessageTypes::SetMessageInfo(const CMessageInfo& info) { return info.ReadLongValue(0, m_lType); }

long CTarselMessageTypes::GetMessageInfo(CMessageInfo& info, std::string&) const
{
    return info.AddLongValue(0, m_lType);
}

void CTarselMessageTypes::CopyTo(CTarselMessageTypes** p) const
{
    if (!p || !*p) return;
    (*p)->m_lType = m_lType;
    (*p)->m_lElapsed = m_lElapsed;
}

long CTarselMessageResultTypes::SetMessageInfo(const CMessageInfo& info)
{
    long hr = CTarselMessageTypes::SetMessageInfo(info);
    if (FAILED(hr)) return hr;
    hr = info.ReadLongValue(1, m_lResult);
    if (FAILED(hr)) return hr;
    return info.ReadStringValue(2, m_strResult);
}

long CTarselMessageResultTypes::GetMessageInfo(CMessageInfo& info, std::string& name) const
{
    long hr = CTarselMessageTypes::GetMessageInfo(info, name);
    if (FAILED(hr)) return hr;
    hr = info.AddLongValue(1, m_lResult);
    if (FAILED(hr)) return hr;
    return info.AddStringValue(2, m_strResult);
}

void CTarselMessageResultTypes::CopyTo(CTarselMessageResultTypes** p) const
{
    if (!p || !*p) return;
    CTarselMessageTypes* types = *p;
    CTarselMessageTypes::CopyTo(&types);
    (*p)->m_lResult = m_lResult;
    (*p)->m_strResult = m_strResult;
}

}  // namespace Tarsel
