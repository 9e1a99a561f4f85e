// A message class whose layout is built with one mistake at a time: each mistake,
// chosen by a macro, must stop the compilation with a text that names it. Built
// without any of them, the class compiles, so each failure has its own cause.
#include "Messages/framework/Marshal.h"

#include <string>
#include <vector>

class CTarselMessageLayoutAsync : public Tarsel::CTarselMessageAsync, public Tarsel::CTarselMessageTypes {
// What follows the standard members keeps the access level that precedes them.
#ifdef ACCESS_AFTER_STANDARD_MEMBERS
private:
#else
public:
#endif
    TSL_MESSAGE(CTarselMessageLayoutAsync)
    long m_Hidden = 0;

public:
    long GetCount() const;

private:
    long m_Count = 0;
    std::wstring m_Title;
    std::vector<long> m_IDs;
    bool m_Kept = false;
};

TSL_LAYOUT(CTarselMessageLayoutAsync)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(Count, 10),
#if defined(DUPLICATE_KEY)
        TSL_FIELD(Title, 10),
#elif defined(KEY_BELOW_TEN)
        TSL_FIELD(Title, 2),
#else
        TSL_FIELD(Title, 11),
#endif
#if defined(DUPLICATE_FIELD)
        TSL_FIELD(Title, 14),
#endif
        TSL_FIELD(IDs, 12),
#if defined(RESERVED_KEY_TAKEN)
        TSL_COPY_ONLY(Kept, 12),
#else
        TSL_COPY_ONLY(Kept, 13),
#endif
    };
    static constexpr TypeRow rows[] = {
#if defined(TYPE_IN_TWO_ROWS)
        TSL_ROW((1, TSL_TYPES(2, 4)), Count, Title, IDs),
        TSL_ROW((4)),
#elif defined(TYPE_RANGE_BACKWARDS)
        TSL_ROW((TSL_TYPES(4, 2)), Count),
#elif defined(FIELD_TWICE_IN_ROW)
        TSL_ROW((1), Count, Title, Count),
#elif defined(COPY_ONLY_IN_ROW)
        TSL_ROW((1), Count, Kept),
#elif defined(UNKNOWN_FIELD_IN_ROW)
        TSL_ROW((1), Count, Name),
#else
        TSL_ROW((1), Count, Title, IDs),
#endif
    };
#if defined(FIXED_BAG_DIFFERS_FROM_ONLY_ROW)
    static constexpr MessageDescriptor descriptor{"LayoutAsync", fields, rows, TSL_BAG_FIELDS(Count, Title)};
#elif defined(FIXED_BAG_IS_EVERY_FIELD)
    static constexpr MessageDescriptor descriptor{"LayoutAsync", fields, rows, TSL_BAG_FIELDS(Count, Title, IDs)};
#else
    static constexpr MessageDescriptor descriptor{"LayoutAsync", fields, rows, BagEveryField};
#endif
};

#if defined(TESTED_ACCESSOR_UNKNOWN_FIELD)
TSL_GETTER(long CTarselMessageLayoutAsync::GetCount() const, Counter)
#elif defined(TESTED_ACCESSOR_UNCARRIED_FIELD)
long CTarselMessageLayoutAsync::GetCount() const
{
    TSL_REQUIRE_GET(Kept);
    return m_Count;
}
#else
TSL_GETTER(long CTarselMessageLayoutAsync::GetCount() const, Count)
#endif

TSL_DEFINE_MESSAGE(CTarselMessageLayoutAsync, "{00000000-0000-0000-0000-00000000000E}")

long Peek(CTarselMessageLayoutAsync& m) { return m.m_Hidden; }
