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
//
// A line that cannot be read (no '=', a bad escape, an entry before the first
// section) is kept as it stands and written back unchanged, as are comments;
// reads ignore it. After a section header that cannot be read, every line up
// to the next good header is kept so, since it belongs to no section the
// store can name. Only text that is not text at all (control bytes other than
// tab, line breaks and form feeds) fails to parse.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat::profile {

// An entry, or (kept) a line written back as it stands, held in value.
struct IniEntry {
    std::string name;
    std::string value;
    bool kept = false;
};

// A section, or (kept) the lines after a header that cannot be read, the
// header's own line in name; a kept section is found by no name.
struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
    bool kept = false;
};

bool NamesEqual(std::string_view a, std::string_view b);

class IniDocument {
public:
    const std::vector<IniSection>& Sections() const { return sections_; }
    // Kept lines before the first section.
    const std::vector<std::string>& Preamble() const { return preamble_; }

    const IniSection* FindSection(std::string_view section) const;
    const std::string* Find(std::string_view section, std::string_view entry) const;

    // Each returns true when the document changed.
    bool AddSection(std::string_view section);
    bool Set(std::string_view section, std::string_view entry, std::string_view value);
    bool Erase(std::string_view section, std::string_view entry);
    bool EraseSection(std::string_view section);

    // Lines kept as they stand: in the named section, or (none named) before
    // the first section or after the last header; a header that cannot be read.
    void KeepLine(std::string_view line, const std::string* section);
    void KeepSectionHeader(std::string_view line);

private:
    using Index = std::unordered_map<std::string, std::size_t>; // folded name -> position

    IniSection* FindMutable(std::string_view section);
    std::size_t FindEntry(std::size_t section, std::string_view entry) const;
    void Reindex();

    std::vector<std::string> preamble_;
    std::vector<IniSection> sections_;
    Index sectionIndex_;
    std::vector<Index> entryIndex_; // one per section
};

// Nothing when the text is not text (a NUL or another control byte).
std::optional<IniDocument> ParseIni(std::string_view text);
std::string SerializeIni(const IniDocument& document);

} // namespace plat::profile
