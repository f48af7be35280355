#pragma once
// The text form of a profile file: sections of named values, every name and
// value an arbitrary byte string without NUL. Names compare without regard to
// ASCII case and keep the spelling of their first write.
//
// File format, one item a line:
//   ; comment            (also '#')
//   [Section name]
//   Entry name=value
// In names and values a backslash starts an escape: \\ \n \r \t \= \[ \] \; \#
// \@ \xHH. The writer escapes line breaks, control bytes and the characters
// that would change the meaning of a line, and any space at either end (the
// reader trims unescaped blanks around names and values, so hand-edited files
// with "key = value" read as expected). The registry's unnamed default value
// is written with the name "@".

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat::profile {

struct IniEntry {
    std::string name;
    std::string value;
};

struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
};

bool NamesEqual(std::string_view a, std::string_view b);

class IniDocument {
public:
    const std::vector<IniSection>& Sections() const { return sections_; }

    const IniSection* FindSection(std::string_view section) const;
    const std::string* Find(std::string_view section, std::string_view entry) const;

    // Each returns true when the document changed.
    bool AddSection(std::string_view section);
    bool Set(std::string_view section, std::string_view entry, std::string_view value);
    bool Erase(std::string_view section, std::string_view entry);
    bool EraseSection(std::string_view section);

private:
    using Index = std::unordered_map<std::string, std::size_t>; // folded name -> position

    IniSection* FindMutable(std::string_view section);
    std::size_t FindEntry(std::size_t section, std::string_view entry) const;
    void Reindex();

    std::vector<IniSection> sections_;
    Index sectionIndex_;
    std::vector<Index> entryIndex_; // one per section
};

// Nothing when the text is not a well-formed profile file (a stray line, an
// entry before the first section, a bad escape, a NUL byte).
std::optional<IniDocument> ParseIni(std::string_view text);
std::string SerializeIni(const IniDocument& document);

} // namespace plat::profile
