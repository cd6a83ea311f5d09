#include "engine/scene/internal/StrictJson.h"

#include <vector>

namespace engine::scenedata {

namespace {

using Json = nlohmann::json;

// nlohmann's event interface: the same tree its DOM parser builds, a repeated key keeping its
// last value as there. A strict fault does not stop the parse, so that a syntax error anywhere
// in the text still comes first, as it would from a parse followed by a scan.
class StrictBuilder {
public:
    StrictBuilder(StrictJson& out, int maxDepth) : out_(out), maxDepth_(static_cast<std::size_t>(maxDepth)) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(value); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name) {
        auto [slot, fresh] = open_.back()->get_ref<Json::object_t&>().try_emplace(name);
        if (!fresh) out_.strictFault = true;
        member_ = &slot->second;
        return true;
    }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
        out_.syntax = JsonSyntaxFault{dynamic_cast<const Json::parse_error*>(&e) != nullptr, byte, e.what()};
        return false;
    }

private:
    template <class Value>
    Json* Place(Value&& value) {
        if (open_.empty()) {
            out_.root = Json(std::forward<Value>(value));
            return &out_.root;
        }
        if (Json* list = open_.back(); list->is_array()) {
            list->get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
            return &list->get_ref<Json::array_t&>().back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    bool Open(Json::value_t kind) {
        if (open_.size() + 1 > maxDepth_) out_.strictFault = true;
        Json* opened = Place(kind);
        // Most arrays of the data are positions, scales and colours: room for four numbers at once
        // spares each of them two regrowths.
        if (kind == Json::value_t::array) opened->get_ref<Json::array_t&>().reserve(4);
        open_.push_back(opened);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    StrictJson& out_;
    std::size_t maxDepth_;
    std::vector<Json*> open_;  // the objects and arrays being filled, innermost last
    Json* member_ = nullptr;   // the slot of the object key just read
};

}  // namespace

StrictJson ParseStrictJson(std::string_view text, int maxDepth) {
    StrictJson out;
    StrictBuilder builder(out, maxDepth);
    Json::sax_parse(text, &builder);
    if (out.syntax) out.root = Json();
    return out;
}

}  // namespace engine::scenedata
