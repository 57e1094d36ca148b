#pragma once
// The text forms of property set values in the settings: "%d" and "%f"
// single values, "%d:" lists (a colon after every element) and "%f:" lists
// (colons between elements). Reading follows the scanf rules of the "%d" and
// "%lf" conversions and stops at the first element that does not parse; the
// elements before it are taken. Both directions ignore the C locale.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvo {

std::string FormatInt(std::int32_t value);
std::string FormatDouble(double value);                           // six decimals, "75.000000"
std::string FormatIntList(std::span<const std::int32_t> values);  // "255:0:"
std::string FormatDoubleList(std::span<const double> values);     // "0.100000:0.200000"

// Each returns the number of leading elements stored into values.
std::size_t ParseIntList(std::string_view text, std::span<std::int32_t> values);
std::size_t ParseDoubleList(std::string_view text, std::span<double> values);
bool ParseInt(std::string_view text, std::int32_t& value);
bool ParseDouble(std::string_view text, double& value);

}  // namespace tarvo
