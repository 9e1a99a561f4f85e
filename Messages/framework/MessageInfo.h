// The property bag a message flattens itself into and reads itself back from.
//
// Every value is a VARIANT and every block is COM task memory, so the receiver of a
// filled bag can free it: it clears each value and frees each value array and the
// entry array with CoTaskMemFree. The library never frees a bag it has filled.
#pragma once

#include "ComTypes.h"
#include "Export.h"

#include <string>
#include <vector>

namespace Tarsel {

// What adding or reading narrow text (std::string) returns when the calling
// thread's code page has no converter to be had: none for its character set, or
// none could be opened (no descriptor left). The system's "no mapping for the
// Unicode character exists in the target multi-byte code page"; the text is
// never dropped behind S_OK.
constexpr long kTextNotConverted = static_cast<HRESULT>(0x80070459u);

struct MessageInfoEntry {
    long key;
    long count;       // number of values
    VARIANT* values;  // `count` values in task memory
};

class TSL_API CMessageInfo {
public:
    MessageInfoEntry* m_pEntries = nullptr;  // task memory; null in an empty bag
    long m_lCount = 0;

    // Each Add appends one entry with the key and the values (S_OK, or E_OUTOFMEMORY
    // with the bag unchanged). A vector read appends the values of the first entry
    // with the key to `values` (S_OK, also when there is nothing to read). A single
    // read stores the value when the first entry with the key holds exactly one
    // value of the right type, and gives E_FAIL otherwise. Narrow text that cannot
    // be converted is kTextNotConverted: nothing is added, or nothing read.
    long AddLongValue(long key, const long& value);
    long AddLongVector(long key, const std::vector<long>& values);
    long ReadLongValue(long key, long& value) const;
    long ReadLongVector(long key, std::vector<long>& values) const;

    long AddULongValue(long key, const unsigned long& value);
    long AddULongVector(long key, const std::vector<unsigned long>& values);
    long ReadULongValue(long key, unsigned long& value) const;
    long ReadULongVector(long key, std::vector<unsigned long>& values) const;

    long AddBoolValue(long key, const bool& value);
    long AddBoolVector(long key, const std::vector<bool>& values);
    long ReadBoolValue(long key, bool& value) const;
    long ReadBoolVector(long key, std::vector<bool>& values) const;

    long AddFloatValue(long key, const float& value);
    long AddFloatVector(long key, const std::vector<float>& values);
    long ReadFloatValue(long key, float& value) const;
    long ReadFloatVector(long key, std::vector<float>& values) const;

    long AddDoubleValue(long key, const double& value);
    long AddDoubleVector(long key, const std::vector<double>& values);
    long ReadDoubleValue(long key, double& value) const;
    long ReadDoubleVector(long key, std::vector<double>& values) const;

    long AddStringValue(long key, const std::string& value);
    long AddStringVector(long key, const std::vector<std::string>& values);
    long ReadStringValue(long key, std::string& value) const;
    long ReadStringVector(long key, std::vector<std::string>& values) const;

    long AddWStringValue(long key, const std::wstring& value);
    long AddWStringVector(long key, const std::vector<std::wstring>& values);
    long ReadWStringValue(long key, std::wstring& value) const;
    long ReadWStringVector(long key, std::vector<std::wstring>& values) const;
};

}  // namespace Tarsel
