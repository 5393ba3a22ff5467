// The number conversions of the settings text form (the key/value lines that IAlgoSettings::serialize
// writes and IAlgoSettings::deserialize reads). They read and write as the C library does in the "C"
// locale, whatever locale the process or the calling thread has set.
#pragma once

#include <cstdint>
#include <string>

namespace Vemo {

// The readers take the number at the start of the text as the standard conversions std::stoi,
// std::stoull, std::stoll and std::stod do: leading white space is skipped, what follows the number
// is ignored, std::invalid_argument is thrown when no number starts the text and std::out_of_range
// when the number does not fit.
namespace SettingsText {

// Reads a signed 32-bit number, as std::stoi does.
int toInt(const std::string& text);
// Reads an unsigned 64-bit number, as std::stoull does: a leading minus sign negates the value
// modulo 2^64.
std::uint64_t toUInt64(const std::string& text);
// Reads a signed 64-bit number, as std::stoll does.
std::int64_t toInt64(const std::string& text);
// Reads a double, as std::stod does (exponent notation, hexadecimal, inf and nan included; a result
// that overflows or underflows is out of range).
double toDouble(const std::string& text);

// Signed decimal notation: a minus sign for negative values, no leading zeros.
std::string fromInt64(std::int64_t value);
// Fixed notation with six digits after the decimal point, as the C format "%f" writes it.
std::string fromDouble(double value);

}  // namespace SettingsText

}  // namespace Vemo
