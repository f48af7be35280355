/*
 * Turns the ini text of a profile into an in-memory document and back. ParseIni cuts the text into
 * lines and feeds them to the document through AddSection, Set and the two Keep methods;
 * SerializeIni walks the same vectors back into text, with Escape and Unescape as the two halves
 * of the encoding. Sections and entries sit in vectors in file order, while hash maps lead from a
 * folded name to a position. The maps must follow the vectors: additions extend both, and an erase
 * shifts positions, so it ends in Reindex.
 */
#include "platform/profile/ini_document.h"

#include <algorithm>
#include <utility>

namespace plat::profile {
namespace {

// Folds ASCII letters only and ignores the locale, so index keys do not depend on the user's
// settings and the bytes of UTF-8 sequences stay as they are.
char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Makes the key under which the indexes store a name. It must agree with NamesEqual, because
// lookups go by this key while erasing compares names directly; both rest on FoldCase.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = FoldCase(c);
    return folded;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The digit's value in either letter case, or -1, which Unescape takes as a malformed escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = FoldCase(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Escapes text for a name (isName) or a value.
std::string Escape(std::string_view text, bool isName) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Unsigned because char may be signed: a UTF-8 byte such as 0xC3 would then be negative,
        // count as a control byte below and index hex out of range.
        const auto byte = static_cast<unsigned char>(c);
        const bool atEnd = i == 0 || i + 1 == text.size();
        switch (c) {
        case '\\':
            out += "\\\\";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        // Control bytes are spelled out so that the written file passes IsText when it is read
        // again. A space needs this only at an end, where Trim would drop it: " a b" becomes \x20a
        // b.
        if (byte < 0x20 || byte == 0x7F || (c == ' ' && atEnd)) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else if (isName && (c == '=' || c == '[' || c == ']')) {
            // A raw '=' in a name would be taken for the separator, and a bracket could open or
            // close a header. Values can hold them raw, since only the first unescaped '=' splits
            // a line.
            out += '\\';
            out += c;
        } else if (isName && i == 0 && (c == ';' || c == '#' || c == '@')) {
            // These have a meaning only in first place: ';' and '#' begin a comment, and a bare
            // "@" stands for the unnamed value, so an entry really called "@" is written as \@.
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// Decodes an escaped name or value; nothing on a malformed escape or a NUL.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\0')
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            c = '\\';
            break;
        case 'n':
            c = '\n';
            break;
        case 'r':
            c = '\r';
            break;
        case 't':
            c = '\t';
            break;
        case '=':
        case '[':
        case ']':
        case ';':
        case '#':
        case '@':
            c = text[i];
            break;
        case 'x': {
            // Both digits must lie inside the text. For \x4 alone i is 1 and the size 3, so it is
            // refused; \x41 has size 4 and gives 4 * 16 + 1 = 65, the letter A.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0 || (high == 0 && low == 0))
                return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        // An unknown escape is refused, not taken literally, so that ParseIni keeps the line as it
        // stands and no backslash is lost on the next write.
        default:
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

// Removes unescaped blanks at both ends. A blank after a backslash is part of
// an escape only as "\x20", so a trailing raw blank is never escaped.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether text ends in an odd number of backslashes (its last one escapes
// whatever follows).
bool EndsInEscape(std::string_view text) {
    // Backslashes pair up, so only an odd run leaves one over to escape what follows. In [a\] the
    // bracket belongs to the name and the header stays open; [a\\] is closed and names a\.
    std::size_t count = 0;
    while (count < text.size() && text[text.size() - 1 - count] == '\\')
        ++count;
    return count % 2 == 1;
}

// Whether text holds no control bytes but tab, line breaks and form feeds.
bool IsText(std::string_view text) {
    // Bytes from 0x80 up pass, so UTF-8 counts as text. NUL does not, which also turns away UTF-16
    // with its zero bytes beside ASCII letters.
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') ||
               byte == 0x7F;
    });
}

// Position of the first '=' that is not escaped, or npos.
std::size_t FindSeparator(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=')
            return i;
    }
    return std::string_view::npos;
}

} // namespace

bool NamesEqual(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(x) == FoldCase(y);
           });
}

// Kept sections are not in the index, so they are never found here. The pointer leads into the
// vector and is good only until sections are added or erased.
const IniSection* IniDocument::FindSection(std::string_view section) const {
    const auto found = sectionIndex_.find(Folded(section));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

IniSection* IniDocument::FindMutable(std::string_view section) {
    return const_cast<IniSection*>(std::as_const(*this).FindSection(section));
}

std::size_t IniDocument::FindEntry(std::size_t section, std::string_view entry) const {
    // The section must be a valid position in sections_. Kept lines have no key here, so they
    // cannot be mistaken for an entry.
    const Index& index = entryIndex_[section];
    const auto found = index.find(Folded(entry));
    return found == index.end() ? std::string::npos : found->second;
}

const std::string* IniDocument::Find(std::string_view section, std::string_view entry) const {
    const IniSection* s = FindSection(section);
    if (!s)
        return nullptr;
    // The distance from the start of the vector is the section's position, which picks its slot in
    // entryIndex_.
    const std::size_t at = FindEntry(static_cast<std::size_t>(s - sections_.data()), entry);
    return at == std::string::npos ? nullptr : &s->entries[at].value;
}

bool IniDocument::AddSection(std::string_view section) {
    if (FindSection(section))
        return false;
    // The size before the push is the position the new section gets. sections_ and entryIndex_
    // grow together, so that the same position means the same section in both.
    sectionIndex_.emplace(Folded(section), sections_.size());
    sections_.push_back(IniSection{std::string(section), {}});
    entryIndex_.emplace_back();
    return true;
}

bool IniDocument::Set(std::string_view section, std::string_view entry, std::string_view value) {
    // The result can be ignored: a section created here has no entries, so the code below adds one
    // and reports the change anyway.
    AddSection(section);
    const std::size_t s = sectionIndex_.at(Folded(section));
    auto& entries = sections_[s].entries;
    const std::size_t at = FindEntry(s, entry);
    if (at != std::string::npos) {
        if (entries[at].value == value)
            return false;
        entries[at].value = value;
        return true;
    }
    // Positions count kept lines too: after one comment line, the first real entry of a section is
    // indexed as 1.
    entryIndex_[s].emplace(Folded(entry), entries.size());
    entries.push_back({std::string(entry), std::string(value)});
    return true;
}

bool IniDocument::Erase(std::string_view section, std::string_view entry) {
    IniSection* s = FindMutable(section);
    if (!s)
        return false;
    const auto before = s->entries.size();
    // Kept lines have an empty name, just like the unnamed default value. Without the test for
    // kept, erasing that value would take the section's comments with it.
    std::erase_if(s->entries,
                  [&](const IniEntry& e) { return !e.kept && NamesEqual(e.name, entry); });
    if (s->entries.size() == before)
        return false;
    Reindex();
    return true;
}

bool IniDocument::EraseSection(std::string_view section) {
    const auto before = sections_.size();
    // The comments and unreadable lines inside the section go with it. A kept section is passed
    // over even if its raw header line happens to equal the name.
    std::erase_if(sections_,
                  [&](const IniSection& s) { return !s.kept && NamesEqual(s.name, section); });
    if (sections_.size() == before)
        return false;
    Reindex();
    return true;
}

void IniDocument::Reindex() {
    sectionIndex_.clear();
    // Kept sections get a slot as well, though it stays empty; skipping them would shift the slots
    // of the sections after them.
    entryIndex_.assign(sections_.size(), {});
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        if (sections_[s].kept)
            continue;
        sectionIndex_.emplace(Folded(sections_[s].name), s);
        for (std::size_t e = 0; e < sections_[s].entries.size(); ++e)
            if (!sections_[s].entries[e].kept)
                entryIndex_[s].emplace(Folded(sections_[s].entries[e].name), e);
    }
}

void IniDocument::KeepLine(std::string_view line, const std::string* section) {
    // The section is looked up by name because its header may have come back later in the file,
    // when it is no longer the last one. Without a name, the last section is the one opened by the
    // unreadable header.
    if (IniSection* named = section ? FindMutable(*section) : nullptr)
        named->entries.push_back({{}, std::string(line), true});
    else if (sections_.empty())
        preamble_.emplace_back(line);
    else
        sections_.back().entries.push_back({{}, std::string(line), true});
}

void IniDocument::KeepSectionHeader(std::string_view line) {
    // Gets a slot in entryIndex_ to stay in step with sections_, but no key in sectionIndex_, so
    // lookups pass it by.
    sections_.push_back(IniSection{std::string(line), {}, true});
    entryIndex_.emplace_back();
}

std::optional<IniDocument> ParseIni(std::string_view text) {
    if (!IsText(text))
        return std::nullopt;
    IniDocument document;
    std::optional<std::string> section; // nothing before the first header and after a bad one
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Kept lines are stored from raw, with their indentation and any carriage return; only the
        // trimmed copy is interpreted. A last line without a line break is taken whole, as substr
        // accepts npos.
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::string_view line = raw;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = Trim(line);
        if (line.empty())
            continue;
        if (line.front() == ';' || line.front() == '#') {
            document.KeepLine(raw, section ? &*section : nullptr);
            continue;
        }
        if (line.front() == '[') {
            // Cleared first, so that after a bad header the following entries are not added to the
            // section before it.
            section.reset();
            if (line.size() >= 2 && line.back() == ']' &&
                !EndsInEscape(line.substr(0, line.size() - 1)))
                section = Unescape(Trim(line.substr(1, line.size() - 2)));
            // An empty section still exists, as an empty registry key does.
            if (section)
                document.AddSection(*section);
            else
                document.KeepSectionHeader(raw);
            continue;
        }
        const std::size_t separator = FindSeparator(line);
        if (!section || separator == std::string_view::npos) {
            document.KeepLine(raw, section ? &*section : nullptr);
            continue;
        }
        const std::string_view rawName = Trim(line.substr(0, separator));
        // The comparison is made before unescaping, so that \@ still yields an entry named "@" and
        // not the unnamed one. When a name occurs twice in a section, Set keeps the first position
        // and the last value.
        auto name = rawName == "@" ? std::optional<std::string>("") : Unescape(rawName);
        auto value = Unescape(Trim(line.substr(separator + 1)));
        if (name && value)
            document.Set(*section, *name, *value);
        else
            document.KeepLine(raw, section ? &*section : nullptr);
    }
    return document;
}

std::string SerializeIni(const IniDocument& document) {
    std::string out;
    for (const std::string& line : document.Preamble()) {
        out += line;
        out += '\n';
    }
    for (const auto& section : document.Sections()) {
        // Blank lines are dropped on reading and put back here, one before a section unless it
        // opens the file, so repeated saves do not pile them up.
        if (!out.empty())
            out += '\n';
        if (section.kept) {
            out += section.name;
        } else {
            out += '[';
            out += Escape(section.name, true);
            out += ']';
        }
        out += '\n';
        for (const auto& entry : section.entries) {
            if (entry.kept)
                out += entry.value;
            else {
                out += entry.name.empty() ? std::string("@") : Escape(entry.name, true);
                out += '=';
                out += Escape(entry.value, false);
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace plat::profile
