#include "engine/scene/internal/SourceFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/scene/internal/DataSite.h"
#include "engine/scene/internal/JsonText.h"
#include "engine/scene/internal/StrictJson.h"

namespace engine::scenedata {

namespace {
// nlohmann's text is "[json.exception.parse_error.101] parse error at line 3, column 5: <what>";
// the line already names the position, so only <what> is kept.
std::string ParseErrorReason(const std::string& message) {
    auto at = message.find("column ");
    auto colon = at == std::string::npos ? std::string::npos : message.find(": ", at);
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// nlohmann names the number it cannot hold ("number overflow parsing '1e999'") but not where it
// stands: its first appearance in the text is taken as its place.
std::optional<TextPosition> OverflowPosition(const std::string& text, const std::string& message) {
    const auto open = message.find('\'');
    const auto close = open == std::string::npos ? open : message.find('\'', open + 1);
    if (close == std::string::npos) return std::nullopt;
    const auto at = text.find(message.substr(open + 1, close - open - 1));
    if (at == std::string::npos) return std::nullopt;
    return PositionAt(text, at);
}
}  // namespace

SourceFile ReadSourceFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) FailInFile(path, std::nullopt, "cannot open the file");
    return ReadRegularSourceFile(path);
}

SourceFile ReadRegularSourceFile(const std::string& path) {
    // One read of the size the file has. A C stream, as opening a C++ one costs more than reading
    // a small file, and a load opens a hundred of them.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::string text;
    bool read = false;
    if (in && std::fseek(in.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(in.get());
        if (size >= 0 && std::fseek(in.get(), 0, SEEK_SET) == 0) {
            text.resize(static_cast<std::size_t>(size));
            read = std::fread(text.data(), 1, text.size(), in.get()) == text.size();
        }
    }
    if (!read) FailInFile(path, std::nullopt, "cannot read the file");
    return ParseSourceFile(path, std::move(text));
}

SourceFile ParseSourceFile(std::string displayPath, std::string text) {
    SourceFile f{std::move(displayPath), std::move(text), {}};
    StrictJson parsed = ParseStrictJson(f.text, kMaxNesting);
    if (parsed.syntax && parsed.syntax->parseError) {
        const std::size_t byte = parsed.syntax->byte;
        FailInFile(f.displayPath, PositionAt(f.text, byte == 0 ? 0 : byte - 1),
                   ParseErrorReason(parsed.syntax->what));
    }
    if (parsed.syntax) {
        // Only a number too large for a double gets here.
        const std::string& what = parsed.syntax->what;
        auto tagEnd = what.find("] ");
        FailInFile(f.displayPath, OverflowPosition(f.text, what),
                   tagEnd == std::string::npos ? what : what.substr(tagEnd + 2));
    }
    if (parsed.strictFault)
        if (auto fault = FindTextFault(f.text, kMaxNesting)) {
            std::string where = fault->pointer.empty() ? "" : " (at " + fault->pointer + ")";
            FailInFile(f.displayPath, PositionAt(f.text, fault->offset), fault->what + where);
        }
    f.root = std::move(parsed.root);
    return f;
}

}  // namespace engine::scenedata
