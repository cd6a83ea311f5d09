#pragma once
// Typed reads of JSON values for the scene loader: each returns the value or fails at its site
// with what was expected. Internal to the scene loader.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/internal/DataSite.h"

namespace engine::scenedata {

using Json = nlohmann::json;

void ExpectObject(const Json& v, const DataSite& site);
void ExpectArray(const Json& v, const DataSite& site);
// Fails at the first key of `object` that is not in `allowed`.
void CheckKeys(const Json& object, const DataSite& site, std::initializer_list<std::string_view> allowed);
// The value under `key`; fails at the object when it is missing.
const Json& RequireKey(const Json& object, const DataSite& site, std::string_view key);

bool ReadBool(const Json& v, const DataSite& site);
double ReadNumber(const Json& v, const DataSite& site);      // within the range of a float
long long ReadInteger(const Json& v, const DataSite& site);  // an integer literal
int ReadInt(const Json& v, const DataSite& site);            // an integer literal in 32 bits
std::string ReadString(const Json& v, const DataSite& site);
Vector3 ReadVector3(const Json& v, const DataSite& site);  // [x, y, z]
Color ReadColor(const Json& v, const DataSite& site);      // [r, g, b] or [r, g, b, a], each 0 to 1
Rect ReadRect(const Json& v, const DataSite& site);        // [x, y, width, height]
std::vector<long long> ReadIntegers(const Json& v, const DataSite& site);
// The same reads of the value under `key` of the object at `parent`, whose site is made only
// for an error: every object entry has a name and most a position and a scale.
std::string ReadString(const Json& v, const DataSite& parent, std::string_view key);
Vector3 ReadVector3(const Json& v, const DataSite& parent, std::string_view key);
std::vector<Vector3> ReadVectors(const Json& v, const DataSite& site);

}  // namespace engine::scenedata
