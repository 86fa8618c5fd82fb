#pragma once
// Course files (.crd) from plain course texts.

#include "tools/generated_lines.h"

namespace tools
{

/// The enciphered course file for the plain lines, using the loaded code list. Every line that
/// code page 936 cannot hold or that would not decipher back unchanged is an error.
GeneratedLines courseFileLines(const QStringList& plainLines);

} // namespace tools
