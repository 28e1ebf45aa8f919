/*
 * Splits tagged text into runs that each carry one look. A single pass collects literal characters
 * in a pending buffer, while a stack of looks follows the open tags. Whenever the look changes or
 * a sprite appears, the buffer is flushed into a run using the look on top of the stack. PlainText
 * reuses the same pass and keeps only the text.
 */
#include "Engine/UI/RichText.h"

#include "Engine/UI/StyleProperty.h"

namespace Engine::UI {

namespace {

// The look in force at one nesting level. An opening tag copies the enclosing state and changes
// one field, so closing it just drops the copy and the outer look returns.
struct State {
    bool hasColor = false;
    Core::Color color;
    std::string gradient;
    int bold = 0;
    float size = 0;
};

std::string_view Unquote(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    // Quotes go only as a matching pair; a lone or mismatched quote stays part of the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

void RichText::Parse(std::string_view text, std::vector<RichRun>& out, float baseSize) {
    out.clear();
    // The bottom entry is the untagged look. The stack stays one longer than openTags, and closing
    // needs an open tag, so back() is valid throughout.
    std::vector<State> stack{State{}};
    std::vector<std::string_view> openTags;  // names, matched by their closing tags
    std::string pending;

    // Has to run before the stack changes, because it stamps the pending text with whatever look
    // is on top at that moment.
    auto flush = [&] {
        if (pending.empty()) return;
        const State& s = stack.back();
        RichRun r;
        r.text = std::move(pending);
        r.hasColor = s.hasColor;
        r.color = s.color;
        r.gradient = s.gradient;
        r.bold = s.bold > 0;
        r.size = s.size;
        // Runs of the same look merge, so plain text stays one run.
        if (!out.empty() && out.back().sprite.empty()) {
            RichRun& last = out.back();
            if (last.hasColor == r.hasColor && last.color == r.color && last.gradient == r.gradient &&
                last.bold == r.bold && last.size == r.size) {
                last.text += r.text;
                // The buffer was moved from, so it is cleared explicitly before reuse.
                pending.clear();
                return;
            }
        }
        out.push_back(std::move(r));
        pending.clear();
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        const size_t close = text.find('>', i + 1);
        // No '>' remains, so nothing further can be a tag and the rest is literal.
        if (close == std::string_view::npos) {
            pending += text.substr(i);
            break;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!tag.empty() && tag[0] == '/') {
            const std::string_view tagName = tag.substr(1);
            // Only the innermost open tag can be closed. In "<b><size=20>x</b>" the "</b>" is
            // shown as text and both tags stay in force.
            if (!openTags.empty() && openTags.back() == tagName) {
                flush();
                openTags.pop_back();
                stack.pop_back();
                handled = true;
            }
        } else {
            const size_t eq = tag.find('=');
            const size_t blank = tag.find(' ');
            // npos is the largest size_t, so the minimum picks whichever separator exists, and
            // with neither the name is the whole tag.
            const size_t nameEnd = std::min(eq, blank);
            const std::string_view tagName = tag.substr(0, nameEnd);
            State next = stack.back();
            if (tagName == "b" && tag == "b") {
                ++next.bold;
                handled = true;
            } else if (tagName == "color" && eq != std::string_view::npos) {
                Core::Color c;
                if (StyleProperty::ParseColor(Unquote(tag.substr(eq + 1)), c)) {
                    next.hasColor = true;
                    next.color = c;
                    handled = true;
                }
            } else if (tagName == "gradient" && eq != std::string_view::npos) {
                const std::string_view g = Unquote(tag.substr(eq + 1));
                if (!g.empty()) {
                    next.gradient.assign(g);
                    handled = true;
                }
            } else if (tagName == "size" && eq != std::string_view::npos) {
                std::string_view v = Unquote(tag.substr(eq + 1));
                float n = 0;
                if (!v.empty() && v.back() == '%' && StyleProperty::ParseNumber(v.substr(0, v.size() - 1), n) &&
                    n > 0) {
                    // Percentages refer to baseSize, not to an enclosing size tag: 150% of 16 is
                    // 24 at any depth.
                    next.size = baseSize * n / 100.0f;
                    handled = true;
                } else {
                    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
                    if (StyleProperty::ParseNumber(v, n) && n > 0) {
                        next.size = n;
                        handled = true;
                    }
                }
            } else if (tagName == "sprite") {
                std::string_view v;
                // True only when '=' comes before any space, which tells <sprite="x"> from the
                // form with attributes.
                if (eq != std::string_view::npos && eq == nameEnd) {
                    v = Unquote(tag.substr(eq + 1));  // <sprite="name">
                } else if (blank != std::string_view::npos) {
                    const std::string_view attrs = tag.substr(blank + 1);
                    const size_t n = attrs.find("name=");
                    if (n != std::string_view::npos) {
                        v = attrs.substr(n + 5);
                        // A quoted name ends at its matching quote and may hold spaces; an
                        // unquoted one ends at the first space. The end character is included
                        // below so that Unquote can strip the pair, or trim the space.
                        const size_t end =
                            v.size() > 0 && (v[0] == '"' || v[0] == '\'') ? v.find(v[0], 1) : v.find(' ');
                        v = Unquote(v.substr(0, end == std::string_view::npos ? v.size() : end + 1));
                    }
                }
                if (!v.empty()) {
                    // Earlier text must go out first to keep the order. A sprite has no closing
                    // tag, so it becomes a run at once and leaves both stacks alone; of the
                    // current look it takes only the size.
                    flush();
                    RichRun r;
                    r.sprite.assign(v);
                    r.size = stack.back().size;
                    out.push_back(std::move(r));
                    i = close + 1;
                    continue;
                }
            }
            if (handled) {
                // Text before the tag still belongs to the old look, so it is flushed before the
                // push.
                flush();
                stack.push_back(std::move(next));
                openTags.push_back(tagName);
            }
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text and scanning resumes right after it, so in "<<b>x</b>"
            // the first '<' is shown and the bold tag still works.
            pending += '<';
            ++i;
        }
    }
    flush();
}

std::string RichText::PlainText(std::string_view text) {
    std::vector<RichRun> runs;
    Parse(text, runs);
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

}  // namespace Engine::UI
