#pragma once
// Text from files and the profile, made safe to print on a terminal.

#include <string>
#include <string_view>

namespace roomsave {

// text with everything a terminal would act on written as an escape: "\n",
// "\r", "\t", other control bytes and DEL as "\xHH", C1 control characters as
// "\u00HH", bytes that are not UTF-8 as "\xHH"; a backslash and a double quote
// get a backslash before them. Printable UTF-8 passes unchanged.
std::string EscapedForTerminal(std::string_view text);

} // namespace roomsave
