#pragma once
// How a block value reads on the block: in full up to four digits (8192), above that in
// binary thousands, as players of merge games count powers of two: 16384 is "16K",
// 524288 "512K", 1048576 "1M", 2^30 "1G". The value itself is never changed, only the
// text; the floating points use the same text after their plus sign.

#include <string>

// The largest number shown in full.
inline constexpr int kLongestFullValue = 9999;

// `value` is 0 or more. Above kLongestFullValue the largest of K = 1024, M = 1024^2 and
// G = 1024^3 that leaves at least 1 is used, rounded down: 10000 reads "9K".
std::string BlockValueText(int value);
