#pragma once
// One value of a component field as the scene data gives it. The scene loader implements it;
// every read either returns a value or fails with a message naming the file, position, object
// and field (it never returns a half-read value).
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
struct Sprite;
struct Material;

class FieldSource {
public:
    virtual ~FieldSource() = default;
    virtual bool ReadBool() = 0;
    virtual double ReadNumber() = 0;
    virtual long long ReadInteger() = 0;
    virtual std::string ReadString() = 0;
    virtual Vector3 ReadVector3() = 0;  // [x, y, z]
    virtual Color ReadColor() = 0;      // [r, g, b] or [r, g, b, a]
    virtual Rect ReadRect() = 0;        // [x, y, width, height]
    virtual std::vector<long long> ReadIntegers() = 0;
    virtual std::vector<Vector3> ReadVectors() = 0;
    virtual GameObject& ReadObject() = 0;    // an object name, resolved in the loaded scene
    virtual const Sprite& ReadSprite() = 0;  // a sprite resource name
    virtual const Material& ReadMaterial() = 0;
    [[noreturn]] virtual void Fail(const std::string& why) = 0;
};

}  // namespace engine
