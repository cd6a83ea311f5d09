/*
 * Copies chosen text settings from a JSON file into the caller's strings, gathering them in a side
 * list first so that a value of the wrong type half-way leaves every target as it was.
 */
#include "ConfigStrings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/DebugLog.h"

void ReadConfigStrings(const std::string& path, const std::string& section,
                       std::initializer_list<ConfigString> settings, engine::DebugLog& log,
                       const std::string& who) {
    std::ifstream in(path);
    if (!in) return;
    std::vector<std::pair<std::string*, std::string>> read;
    try {
        auto doc = nlohmann::json::parse(in);
        // Lets only a JSON object lack the section quietly; an array at the top level goes on to
        // at(), which throws and ends in the log line.
        if (!section.empty() && doc.is_object() && !doc.contains(section)) return;
        const nlohmann::json& values = section.empty() ? doc : doc.at(section);
        if (!values.is_object()) throw std::runtime_error("the settings are not a JSON object");
        for (const ConfigString& s : settings)
            if (values.contains(s.key)) read.emplace_back(s.value, values.at(s.key).get<std::string>());
    } catch (const std::exception& e) {
        log.LogError(who + ": " + path + ": " + e.what() + "; using the built-in values");
        return;
    }
    for (auto& [into, value] : read) *into = std::move(value);
}
