#pragma once
// The windows name Windows font faces; these map them to faces installed here.

namespace platform
{

/// Installs the substitutions "宋体" -> Noto Serif CJK SC, "黑体" -> Noto Sans CJK SC and
/// "Arial Black" -> DejaVu Sans (its users ask for bold, which gives DejaVu Sans Bold), each only
/// when its target is installed. Call once after the application object exists.
void installFontSubstitutions();

} // namespace platform
