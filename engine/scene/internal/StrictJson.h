#pragma once
// Parses JSON as nlohmann's own parser does and notes on the way what strict scene data forbids
// but JSON allows (a key given twice, nesting deeper than a limit), so that the text has to be
// scanned for where the fault stands only when there is one. Internal to the scene loader.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::scenedata {

struct JsonSyntaxFault {
    bool parseError = true;  // a syntax error; otherwise a value the parser cannot hold (1e999)
    std::size_t byte = 0;    // bytes read when it stopped, the last being the offending one
    std::string what;        // the parser's message
};

struct StrictJson {
    nlohmann::json root;
    std::optional<JsonSyntaxFault> syntax;
    bool strictFault = false;  // a repeated key or a too deep value; FindTextFault says where
};

StrictJson ParseStrictJson(std::string_view text, int maxDepth);

}  // namespace engine::scenedata
