/*
 * Answers questions about places in JSON text in one forward walk, without building a tree of
 * values. Walker moves over the tokens and keeps one frame per open object or array; the frames
 * together spell the pointer of the current value. FindTextFault and LocateValue run it with
 * different callbacks and stop at the first hit, and PositionAt turns a byte offset into line and
 * column.
 */
#include "engine/scene/internal/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

namespace engine::scenedata {

namespace {

// Walks JSON text token by token and keeps the path from the root to the value being read. It
// trusts the parser for the grammar but never reads past the text, whatever it is given.
class Walker {
public:
    explicit Walker(std::string_view text) : text_(text) {}

    // onValue(offset) at the start of every value, where Pointer() names it; onKey(offset, key,
    // repeated) at every key. Either returns true to stop the walk.
    template <class OnValue, class OnKey>
    void Run(OnValue&& onValue, OnKey&& onKey) {
        // True where the next string is a key: after '{' and after a comma within an object. Any
        // other string is a value.
        bool expectKey = false;
        while (SkipSpace()) {
            const std::size_t at = pos_;
            switch (text_[pos_]) {
                case '{':
                case '[':
                    // Called before the frame is pushed, so Pointer() names the container itself
                    // and depth() counts only what encloses it.
                    if (onValue(at)) return;
                    frames_.push_back({text_[pos_] == '{', {}, 0, {}});
                    expectKey = frames_.back().object;
                    ++pos_;
                    break;
                case '}':
                case ']':
                    if (!frames_.empty()) frames_.pop_back();
                    expectKey = false;
                    ++pos_;
                    break;
                case ',':
                    if (!frames_.empty()) {
                        if (frames_.back().object)
                            expectKey = true;
                        else
                            ++frames_.back().index;
                    }
                    ++pos_;
                    break;
                case ':':
                    ++pos_;
                    break;
                case '"':
                    SkipString();
                    if (expectKey && !frames_.empty()) {
                        expectKey = false;
                        Frame& f = frames_.back();
                        // Stored before onKey runs, so Pointer() then names the value of this key.
                        f.key = Decode(text_.substr(at, pos_ - at));
                        bool repeated = !f.keys.insert(f.key).second;
                        if (onKey(at, f.key, repeated)) return;
                    } else if (onValue(at)) {
                        return;
                    }
                    break;
                default:
                    if (onValue(at)) return;
                    SkipScalar();
            }
        }
    }

    // In {"a":[5,6]} the 6 is reached with an object frame at key a and an array frame at index 1,
    // which gives "/a/1". With no frames the result is empty: the top-level value.
    std::string Pointer() const {
        std::string out;
        for (const Frame& f : frames_) out += f.object ? PointerToken(f.key) : "/" + std::to_string(f.index);
        return out;
    }
    std::size_t depth() const { return frames_.size(); }
    char At(std::size_t offset) const { return offset < text_.size() ? text_[offset] : '\0'; }

private:
    struct Frame {
        bool object;
        std::string key;
        std::size_t index;
        std::unordered_set<std::string> keys;
    };

    bool SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
        return pos_ < text_.size();
    }
    // A backslash takes the next byte with it, so an escaped quote does not end the string. That
    // step may pass the end of text that is cut off; the min brings pos_ back.
    void SkipString() {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') pos_ += text_[pos_] == '\\' ? 2 : 1;
        pos_ = std::min(pos_ + 1, text_.size());
    }
    // Takes at least one byte, so the walk advances even on a byte it does not know.
    void SkipScalar() {
        do ++pos_;
        while (pos_ < text_.size() &&
               std::string_view(",:{}[]\" \t\n\r").find(text_[pos_]) == std::string_view::npos);
    }
    // Keys with escapes are rare; the parser decodes those so "\u0061" and "a" compare equal.
    static std::string Decode(std::string_view quoted) {
        if (quoted.find('\\') == std::string_view::npos)
            return std::string(quoted.substr(1, quoted.size() >= 2 ? quoted.size() - 2 : 0));
        // Parsed without exceptions; if that fails, the raw text with its quotes serves as the
        // key.
        nlohmann::json j = nlohmann::json::parse(quoted, nullptr, false);
        return j.is_string() ? j.get<std::string>() : std::string(quoted);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<Frame> frames_;
};

}  // namespace

// In "ab\ncd", offset 4 is the 'd': its line begins at offset 3, so the column is 4 - 3 + 1 = 2.
TextPosition PositionAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition p;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++p.line;
            lineStart = i + 1;
        }
    p.column = offset - lineStart + 1;
    return p;
}

std::string PointerToken(std::string_view key) {
    std::string out = "/";
    // A key a/b~c becomes /a~1b~0c.
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::optional<TextFault> FindTextFault(std::string_view validJson, int maxDepth) {
    std::optional<TextFault> fault;
    Walker w(validJson);
    w.Run(
        [&](std::size_t at) {
            char c = w.At(at);
            // depth() is the number of containers around this one, hence the + 1: with maxDepth 2,
            // the third '[' of [[[ is the fault. Scalars add no level.
            if ((c == '{' || c == '[') && w.depth() + 1 > static_cast<std::size_t>(maxDepth))
                fault =
                    TextFault{at, w.Pointer(), "nested deeper than " + std::to_string(maxDepth) + " levels"};
            return fault.has_value();
        },
        [&](std::size_t at, const std::string& key, bool repeated) {
            if (repeated) fault = TextFault{at, w.Pointer(), "key '" + key + "' given twice"};
            return fault.has_value();
        });
    return fault;
}

std::optional<std::size_t> LocateValue(std::string_view validJson, std::string_view pointer) {
    std::optional<std::size_t> found;
    Walker w(validJson);
    w.Run(
        [&](std::size_t at) {
            // Compared as text, so `pointer` must be escaped as PointerToken does it.
            if (w.Pointer() == pointer) found = at;
            return found.has_value();
        },
        [](std::size_t, const std::string&, bool) { return false; });
    return found;
}

}  // namespace engine::scenedata
