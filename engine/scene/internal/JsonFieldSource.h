/*
 * Lets a component field ask for the type it wants while the value stays JSON until then. A read
 * passes the held value and site to the free function of the same name, or looks up the name that
 * the value holds, so a mismatch fails at that value's place in the data.
 */
#pragma once
// A component field's value in the scene data, read as the field's type asks. Internal to the
// scene loader.
#include "engine/core/FieldSource.h"
#include "engine/scene/internal/JsonValues.h"

namespace engine {
class Resources;
}

namespace engine::scenedata {

class ObjectIndex;

class JsonFieldSource final : public FieldSource {
public:
    JsonFieldSource(const Json& value, const DataSite& site, const ObjectIndex& objects,
                    const Resources& resources)
        : value_(value), site_(site), objects_(objects), resources_(resources) {}

    // The qualifier is needed: inside the class, the member's name hides the free function.
    bool ReadBool() override { return scenedata::ReadBool(value_, site_); }
    double ReadNumber() override { return scenedata::ReadNumber(value_, site_); }
    long long ReadInteger() override { return scenedata::ReadInteger(value_, site_); }
    std::string ReadString() override { return scenedata::ReadString(value_, site_); }
    Vector3 ReadVector3() override { return scenedata::ReadVector3(value_, site_); }
    Color ReadColor() override { return scenedata::ReadColor(value_, site_); }
    Rect ReadRect() override { return scenedata::ReadRect(value_, site_); }
    std::vector<long long> ReadIntegers() override { return scenedata::ReadIntegers(value_, site_); }
    std::vector<Vector3> ReadVectors() override { return scenedata::ReadVectors(value_, site_); }
    GameObject& ReadObject() override;
    const Sprite& ReadSprite() override;
    const Material& ReadMaterial() override;
    [[noreturn]] void Fail(const std::string& why) override { site_.Fail(why); }

private:
    // Held by reference, so all four must outlive this object.
    const Json& value_;
    const DataSite& site_;
    const ObjectIndex& objects_;
    const Resources& resources_;
};

}  // namespace engine::scenedata
