#pragma once
// The overhead map's typed codes: "QZPLUM", "QZFINCH", "QZOCTAL" and
// "QZGLACIER", numbered 0 to 3. Letters are matched in upper case; after the
// common "QZ" the third letter chooses the code, and any letter that does not
// continue the match starts it again (and is used up).

#include <array>
#include <string_view>

class GMapCodes {
public:
    static constexpr std::array<std::string_view, 4> kCodes = {"QZPLUM", "QZFINCH", "QZOCTAL",
                                                               "QZGLACIER"};
    // Takes one typed character; the number of the code it completes, or -1.
    int Feed(unsigned character);
    int Matched() const { return matched; }

private:
    std::size_t matched = 0;
    std::size_t candidate = 0;
};
