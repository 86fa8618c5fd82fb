#include "speech/speech_rate.h"

#include <algorithm>
#include <cmath>

namespace speech
{

namespace
{

// Both scales put their normal value on the synthesiser's normal speed and stretch linearly from
// there to each end, so the start values sound natural and the ends still reach 80 and 450.
int mapThroughNormal(int value, int lowest, int normal, int highest)
{
    value = std::clamp(value, lowest, highest);
    const double wpm = value <= normal
                           ? kSlowestWordsPerMinute + double(value - lowest) / (normal - lowest) *
                                                          (kNormalWordsPerMinute - kSlowestWordsPerMinute)
                           : kNormalWordsPerMinute + double(value - normal) / (highest - normal) *
                                                         (kFastestWordsPerMinute - kNormalWordsPerMinute);
    return int(std::lround(wpm));
}

} // namespace

int chineseRateToWordsPerMinute(int rate)
{
    return mapThroughNormal(rate, -10, 0, 10);
}

int englishSpeedToWordsPerMinute(int speed)
{
    return mapThroughNormal(speed, 0, 170, 300);
}

} // namespace speech
