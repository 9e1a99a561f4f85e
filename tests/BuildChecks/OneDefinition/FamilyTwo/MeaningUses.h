// What each source that includes Meaning.h uses of it: a function of the
// including source's own (static), so that each source compiles it with its
// own meanings, and no copy of it is shared.
#pragma once

static long MeaningUses(long v)
{
    MeaningReply reply{};
    MeaningFlags flags{};
    return static_cast<long>(reply.status) + gMeaningStatus + MeaningStatusIsSigned() + MeaningWideIsSigned() +
           MeaningUnderLimit(v) + MeaningChecked(v) + MeaningScaled(v) + static_cast<long>(MeaningLevel::High) +
           flags.wide + MeaningSize(v) + MeaningOrdered(MeaningRow{v}, MeaningRow{1}) + MeaningSystemScaled(v) +
           MeaningReachedScaled(v) + *MeaningStepOf(MeaningRow{v}) + MeaningHelped(v) + MeaningOwnTypeBytes() +
           (MeaningNotified(v), 0L);
}
