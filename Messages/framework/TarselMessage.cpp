#include "TarselMessage.h"

#include "BagCodec.h"

namespace Tarsel {

CTarselMessage::~CTarselMessage() = default;
CTarselMessageAsync::~CTarselMessageAsync() = default;
CTarselMessageResult::~CTarselMessageResult() = default;

// The framework's keys, written and read here only: 0 the type; for a result also
// 1 the result code and 2 the result string. Each stops at the first that cannot be
// added or read and returns its outcome.
long CTarselMessageTypes::SetMessageInfo(const CMessageInfo& info)
{
    return Bag::ReadValue(info, 0, m_lType);  // a missing key 0 keeps the current type
}

long CTarselMessageTypes::GetMessageInfo(CMessageInfo& info, std::string&) const
{
    return Bag::AddNumber(info, 0, m_lType);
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
    if (SUCCEEDED(hr)) hr = Bag::ReadValue(info, 1, m_lResult);
    if (SUCCEEDED(hr)) hr = Bag::ReadValue(info, 2, m_strResult);
    return hr;
}

long CTarselMessageResultTypes::GetMessageInfo(CMessageInfo& info, std::string& name) const
{
    long hr = CTarselMessageTypes::GetMessageInfo(info, name);
    if (SUCCEEDED(hr)) hr = Bag::AddNumber(info, 1, m_lResult);
    if (SUCCEEDED(hr)) hr = Bag::AddEntry<std::string>(info, 2, Bag::One<std::string>{m_strResult});
    return hr;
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
