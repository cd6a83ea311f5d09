/*
 * Checks JSON values and converts them to the engine's plain types. A read either returns a value
 * of the right kind and range or fails through its site, which does not return. The floating-point
 * reads share FloatNumber, so what passes can be narrowed to float, and the list reads call the
 * single reads per element. Making a site allocates, so several reads try the value first and make
 * the site only once that has failed.
 */
#include "engine/scene/internal/JsonValues.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>

#include "engine/core/Assert.h"

namespace engine::scenedata {

namespace {

// An array is named with its length, because the fixed-size reads fail on a wrong count as well as
// on a wrong type: "expected [x, y, z], got an array of 2".
std::string Kind(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array of " + std::to_string(v.size());
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

[[noreturn]] void Expected(const std::string& what, const Json& v, const DataSite& site) {
    site.Fail("expected " + what + ", got " + Kind(v));
}

// The number when a float can hold it.
std::optional<double> FloatNumber(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Written as a negated <= so that NaN is refused too. 1e39 is a valid double but exceeds
    // FLT_MAX, about 3.4e38, so no finite float could hold it.
    if (!(std::fabs(d) <= FLT_MAX)) return std::nullopt;
    return d;
}

// Up to four numbers, kept in place: every object's transform is nine of them.
struct Numbers {
    std::array<float, 4> n{};
    std::size_t size = 0;
};

// An array of minCount to maxCount (at most 4) numbers; `shape` says what was expected when it is
// not. An element's site is made only for its error.
Numbers ReadNumbers(const Json& v, const DataSite& site, std::size_t minCount, std::size_t maxCount,
                    const char* shape) {
    WB_ASSERT(maxCount <= std::tuple_size_v<decltype(Numbers::n)>, "at most four numbers are kept");
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) Expected(shape, v, site);
    Numbers out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::optional<double> number = FloatNumber(v[i]);
        // When FloatNumber has refused the element, ReadNumber refuses it as well and throws the
        // fitting error; it yields no value here.
        out.n[i] = static_cast<float>(number ? *number : ReadNumber(v[i], site.Index(i)));
    }
    out.size = v.size();
    return out;
}

}  // namespace

void ExpectObject(const Json& v, const DataSite& site) {
    if (!v.is_object()) Expected("an object", v, site);
}

void ExpectArray(const Json& v, const DataSite& site) {
    if (!v.is_array()) Expected("an array", v, site);
}

void CheckKeys(const Json& object, const DataSite& site, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || a == key;
        if (known) continue;
        std::string list;
        for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        // The site takes the unknown key, so the error points at that key's value and not at the
        // object as a whole.
        site.Key(key).Fail("unknown key; expected one of " + list);
    }
}

const Json& RequireKey(const Json& object, const DataSite& site, std::string_view key) {
    auto it = object.find(key);
    if (it == object.end()) {
        // A missing key has no place in the text, so only the field is set: the pointer stays at
        // the object while the message still names the key.
        DataSite at = site;
        at.field = key;
        at.Fail("missing");
    }
    return *it;
}

bool ReadBool(const Json& v, const DataSite& site) {
    if (!v.is_boolean()) Expected("true or false", v, site);
    return v.get<bool>();
}

double ReadNumber(const Json& v, const DataSite& site) {
    if (const std::optional<double> number = FloatNumber(v)) return *number;
    // FloatNumber fails for two reasons; the type is tested first, so that only a real number is
    // called out of range.
    if (!v.is_number()) Expected("a number", v, site);
    site.Fail("number out of range");
}

long long ReadInteger(const Json& v, const DataSite& site) {
    // Tests how the number was parsed, not its value: 3.0 is a float and is refused.
    if (!v.is_number_integer()) Expected("an integer", v, site);
    // The parser stores non-negative integers as unsigned, so those above LLONG_MAX get this far
    // and would not fit the conversion below.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
        site.Fail("integer out of range");
    return v.get<long long>();
}

int ReadInt(const Json& v, const DataSite& site) {
    long long n = ReadInteger(v, site);
    if (n < INT_MIN || n > INT_MAX) site.Fail("integer out of range");
    return static_cast<int>(n);
}

std::string ReadString(const Json& v, const DataSite& site) {
    if (!v.is_string()) Expected("a string", v, site);
    return v.get<std::string>();
}

Vector3 ReadVector3(const Json& v, const DataSite& site) {
    const auto [n, size] = ReadNumbers(v, site, 3, 3, "[x, y, z]");
    return {n[0], n[1], n[2]};
}

Color ReadColor(const Json& v, const DataSite& site) {
    const auto [n, size] = ReadNumbers(v, site, 3, 4, "[r, g, b] or [r, g, b, a]");
    // Only the given channels are checked. With three, n[3] is still the 0 it was initialised to,
    // so the return puts an alpha of 1 in its place.
    for (std::size_t i = 0; i < size; ++i)
        if (n[i] < 0 || n[i] > 1) site.Index(i).Fail("colour channel outside 0 to 1");
    return {n[0], n[1], n[2], size == 4 ? n[3] : 1.0f};
}

Rect ReadRect(const Json& v, const DataSite& site) {
    const auto [n, size] = ReadNumbers(v, site, 4, 4, "[x, y, width, height]");
    return {n[0], n[1], n[2], n[3]};
}

std::string ReadString(const Json& v, const DataSite& parent, std::string_view key) {
    if (v.is_string()) return v.get<std::string>();
    return ReadString(v, parent.Key(key));
}

Vector3 ReadVector3(const Json& v, const DataSite& parent, std::string_view key) {
    // Only success returns from here. A wrong shape or number falls through to the full read,
    // which repeats the checks with a site to report them.
    if (v.is_array() && v.size() == 3) {
        const std::optional<double> x = FloatNumber(v[0]), y = FloatNumber(v[1]), z = FloatNumber(v[2]);
        if (x && y && z) return {static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)};
    }
    return ReadVector3(v, parent.Key(key));
}

std::vector<long long> ReadIntegers(const Json& v, const DataSite& site) {
    ExpectArray(v, site);
    std::vector<long long> out;
    out.reserve(v.size());
    // Each element has its own site, so a fault in the third one points at index 2.
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back(ReadInteger(v[i], site.Index(i)));
    return out;
}

std::vector<Vector3> ReadVectors(const Json& v, const DataSite& site) {
    ExpectArray(v, site);
    std::vector<Vector3> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back(ReadVector3(v[i], site.Index(i)));
    return out;
}

}  // namespace engine::scenedata
