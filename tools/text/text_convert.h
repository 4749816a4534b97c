// The conversion of a UTF-8 text of content/ into the Shift_JIS (CP932) bytes the game reads.
#pragma once
#include <string>

// Converts `in` line by line. Comment lines starting with '#' are dropped unless
// keepComments; a leading byte-order mark and carriage returns go. A character CP932 cannot
// hold, bad UTF-8 or a control character other than a tab stops the conversion: false, with
// the 1-based line in *badLine and the reason in *why.
bool ConvertContentText(const std::string& in, bool keepComments, std::string* out, int* badLine,
                        std::string* why);
