#pragma once
// The windows' speed numbers in the synthesiser's words per minute.

namespace speech
{

/// The slowest and fastest speech the windows can ask for, and the synthesiser's normal speed.
inline constexpr int kSlowestWordsPerMinute = 80;
inline constexpr int kNormalWordsPerMinute = 175;
inline constexpr int kFastestWordsPerMinute = 450;

/// The Chinese voice's rate, -10 to 10 (0 is normal speed), in words per minute; out-of-range rates
/// are held at the nearest end.
int chineseRateToWordsPerMinute(int rate);

/// The English speaker's speed, 0 to 300 (170, its start value, is normal speed), in words per minute;
/// out-of-range speeds are held at the nearest end.
int englishSpeedToWordsPerMinute(int speed);

} // namespace speech
