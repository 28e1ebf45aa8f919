/*
 * Turns style sheet text into an indexed list of rules. Loading reads the whole file into a
 * string, and parsing makes one forward pass over it in which every parser method reads at and
 * advances one shared position. Selectors come first, then the block of declarations they share,
 * whose names and values go to StyleProperty::Parse. The first error throws UiLoadError, so a
 * caller gets a complete sheet or none. The index is built last, because it stores positions in
 * the finished rule list.
 */
#include "Engine/UI/StyleSheet.h"

#include <fstream>
#include <sstream>

#include "Engine/UI/UiLoadError.h"

namespace Engine::UI {

namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& file) : s(text), file(file) {}

    // Counts from the start of the text instead of using LineAt's running count, since the error
    // may lie behind the point already counted. Line and column start at 1, and the column counts
    // bytes.
    [[noreturn]] void Fail(size_t at, const std::string& message) const {
        int line = 1, column = 1;
        for (size_t i = 0; i < at && i < s.size(); ++i) {
            if (s[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw UiLoadError(file, line, column, message);
    }

    // Positions only move forward, so the line count is carried along.
    int LineAt(size_t at) {
        // Resumes where the last call stopped, so numbering all the rules costs one pass over the
        // text. An offset behind countedTo would get the later line.
        for (; countedTo < at && countedTo < s.size(); ++countedTo) countedLine += s[countedTo] == '\n';
        return countedLine;
    }

    void SkipBlanks() {
        for (;;) {
            while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos]))) ++pos;
            if (pos + 1 < s.size() && s[pos] == '/' && s[pos + 1] == '*') {
                const size_t end = s.find("*/", pos + 2);
                if (end == std::string_view::npos) Fail(pos, "unterminated comment");
                pos = end + 2;
                continue;
            }
            return;
        }
    }

    // Bytes from 0x80 up are accepted so that UTF-8 names stay whole. The casts matter because
    // isalnum is undefined for negative values.
    static bool IsNameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80;
    }

    std::string Name() {
        const size_t start = pos;
        while (pos < s.size() && IsNameChar(s[pos])) ++pos;
        if (pos == start) Fail(pos, "expected a name");
        return std::string(s.substr(start, pos - start));
    }

    // Reads parts written without blanks between them and adds their weight to the caller's
    // specificity: 65536 for a name, 256 for a class or pseudo-class, 1 for a type.
    // "Button.big:hover" gives 1 + 256 + 256 = 513, still below a single "#ok". A '*' adds
    // nothing.
    CompoundSelector Compound(uint32_t& specificity) {
        CompoundSelector c;
        bool any = false;
        while (pos < s.size()) {
            const char ch = s[pos];
            if (ch == '*') {
                ++pos;
            } else if (ch == '#') {
                ++pos;
                if (!c.name.empty()) Fail(pos, "a selector part can name one element only");
                c.name = Name();
                specificity += 1 << 16;
            } else if (ch == '.') {
                ++pos;
                c.classes.push_back(Name());
                specificity += 1 << 8;
            } else if (ch == ':') {
                const size_t at = pos++;
                const std::string p = Name();
                if (p == "hover")
                    c.pseudo |= PseudoHover;
                else if (p == "active")
                    c.pseudo |= PseudoActive;
                else if (p == "disabled")
                    c.pseudo |= PseudoDisabled;
                else if (p == "enabled")
                    c.pseudo |= PseudoEnabled;
                else
                    Fail(at, "unsupported pseudo-class ':" + p + "'");
                // Set for known pseudo-classes only, as Fail does not return.
                specificity += 1 << 8;
            } else if (IsNameChar(ch) && !any) {
                c.type = Name();
                specificity += 1;
            } else {
                break;
            }
            any = true;
        }
        if (!any) Fail(pos, "expected a selector");
        return c;
    }

    // One selector of a list, up to ',' or '{'.
    StyleRule Selector() {
        StyleRule r;
        bool child = false;
        for (;;) {
            SkipBlanks();
            if (pos >= s.size()) Fail(pos, "expected '{'");
            const char ch = s[pos];
            if (ch == ',' || ch == '{') {
                // Guarantees at least one part per rule, which BuildIndex and the resolver rely on
                // when they call parts.back(). It also rejects a trailing '>'.
                if (r.parts.empty() || child) Fail(pos, "expected a selector");
                return r;
            }
            if (ch == '>') {
                if (r.parts.empty() || child) Fail(pos, "misplaced '>'");
                child = true;
                ++pos;
                continue;
            }
            CompoundSelector c = Compound(r.specificity);
            // The flag sits on the right-hand part: in "A > B" it is set on B, because matching
            // runs from right to left. Without '>', any ancestor will do.
            c.childOfPrevious = child;
            child = false;
            r.parts.push_back(std::move(c));
        }
    }

    std::vector<StyleDeclaration> Block() {
        std::vector<StyleDeclaration> out;
        for (;;) {
            SkipBlanks();
            if (pos >= s.size()) Fail(pos, "expected '}'");
            if (s[pos] == '}') {
                ++pos;
                return out;
            }
            if (s[pos] == ';') {
                ++pos;
                continue;
            }
            const size_t nameAt = pos;
            std::string name = Name();
            SkipBlanks();
            if (pos >= s.size() || s[pos] != ':') Fail(pos, "expected ':' after '" + name + "'");
            ++pos;
            const size_t valueAt = pos;
            char quote = 0;
            int depth = 0;
            // A ';' or '}' ends the value only outside quotes and parentheses, so "url(a;b)" stays
            // in one piece. The end character is left for the outer loop, which is why the last
            // declaration needs no ';'.
            while (pos < s.size()) {
                const char ch = s[pos];
                if (quote) {
                    if (ch == quote) quote = 0;
                } else if (ch == '"' || ch == '\'') {
                    quote = ch;
                } else if (ch == '(') {
                    ++depth;
                } else if (ch == ')') {
                    depth = depth > 0 ? depth - 1 : 0;
                } else if (ch == '{') {
                    Fail(pos, "unexpected '{' in a value");
                } else if ((ch == ';' || ch == '}') && depth == 0) {
                    break;
                }
                ++pos;
            }
            if (pos >= s.size()) Fail(valueAt, "unterminated value of '" + name + "'");
            std::string value(s.substr(valueAt, pos - valueAt));
            // Comments inside values are dropped.
            for (size_t c = value.find("/*"); c != std::string::npos; c = value.find("/*")) {
                const size_t e = value.find("*/", c + 2);
                value.erase(c, e == std::string::npos ? std::string::npos : e + 2 - c);
            }
            std::string error;
            // A shorthand may append several declarations to out. Errors point at the property
            // name.
            if (!StyleProperty::Parse(name, value, out, error)) Fail(nameAt, error);
        }
    }

    std::vector<StyleRule> Sheet() {
        std::vector<StyleRule> rules;
        // Runs on through the whole sheet and breaks ties between rules of equal specificity: "a,
        // b { }" at the top gets 0 and 1.
        uint32_t order = 0;
        for (;;) {
            SkipBlanks();
            if (pos >= s.size()) return rules;
            if (s[pos] == '@') Fail(pos, "at-rules are not supported");
            if (s[pos] == '}') Fail(pos, "unexpected '}'");
            std::vector<StyleRule> group;
            for (;;) {
                const size_t at = pos;
                group.push_back(Selector());
                group.back().line = LineAt(at);
                if (s[pos] == ',') {
                    ++pos;
                    continue;
                }
                break;
            }
            ++pos;  // '{'
            // One immutable list is shared by all selectors of the group, not copied for each.
            auto decls = std::make_shared<const std::vector<StyleDeclaration>>(Block());
            for (auto& r : group) {
                r.declarations = decls;
                r.order = order++;
                rules.push_back(std::move(r));
            }
        }
    }

private:
    // Both the text and the file name are borrowed and must outlive the parser.
    std::string_view s;
    const std::string& file;
    size_t pos = 0;
    size_t countedTo = 0;
    int countedLine = 1;
};

}  // namespace

std::shared_ptr<const StyleSheet> StyleSheet::Parse(std::string_view text, const std::string& fileName) {
    auto sheet = std::make_shared<StyleSheet>();
    sheet->fileName = fileName;
    Parser p(text, fileName);
    sheet->rules = p.Sheet();
    sheet->BuildIndex();
    return sheet;
}

std::shared_ptr<const StyleSheet> StyleSheet::Load(const std::filesystem::path& file, const std::string& displayName) {
    std::ifstream in(file, std::ios::binary);
    // Line and column 0 mean the error has no place in the text.
    if (!in) throw UiLoadError(displayName, 0, 0, "cannot read the style sheet");
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), displayName);
}

// Files each rule under one key of its rightmost part, preferring name, then first class, then
// type. "Button.big.red" is found under "big" only, and the resolver still tests the rest.
void StyleSheet::BuildIndex() {
    for (uint32_t i = 0; i < rules.size(); ++i) {
        const CompoundSelector& last = rules[i].parts.back();
        if (!last.name.empty())
            byName[last.name].push_back(i);
        else if (!last.classes.empty())
            byClass[last.classes.front()].push_back(i);
        else if (!last.type.empty())
            byType[last.type].push_back(i);
        else
            universal.push_back(i);
    }
}

}  // namespace Engine::UI
