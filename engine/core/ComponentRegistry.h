#pragma once
// The component kinds the scene data may name, the fields it may set on them, the order in
// which kinds start, and the button handlers by name ("Menu.OnPlayClick").
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldSource.h"
#include "engine/core/GameObject.h"

namespace engine {

// A fixed table of integers that the scene may replace as a whole (a price list).
template <class T>
struct IsIntTable : std::false_type {};
template <std::size_t N>
struct IsIntTable<std::array<int, N>> : std::true_type {};

class ComponentRegistry {
public:
    using FieldSetter = std::function<void(Component&, FieldSource&)>;

    struct Kind {
        std::string name;
        std::function<Component&(GameObject&)> create;
        std::function<Component*(const GameObject&)> find;
        std::map<std::string, FieldSetter> fields;
        int startOrder = 0;
    };

    template <class C>
    class KindBuilder {
    public:
        explicit KindBuilder(Kind& k) : kind_(k) {}
        // Binds a scene field to a member; the member's type says how the value is read.
        template <class T>
        KindBuilder& Field(const std::string& name, T C::*member) {
            kind_.fields[name] = [member](Component& c, FieldSource& src) {
                Read(src, static_cast<C&>(c).*member);
            };
            return *this;
        }
        // Binds a scene field holding one of a few names to an enum member.
        template <class E>
        KindBuilder& Field(const std::string& name, E C::*member,
                           std::vector<std::pair<std::string, E>> names) {
            static_assert(std::is_enum_v<E>);
            kind_.fields[name] = [member, names](Component& c, FieldSource& src) {
                std::string text = src.ReadString();
                for (const auto& [n, value] : names)
                    if (n == text) {
                        static_cast<C&>(c).*member = value;
                        return;
                    }
                std::string known;
                for (const auto& entry : names) known += (known.empty() ? "" : ", ") + entry.first;
                src.Fail("'" + text + "' is not one of " + known);
            };
            return *this;
        }
        // Lower numbers start first; kinds not given an order start at 0, in creation order.
        KindBuilder& StartOrder(int order) {
            kind_.startOrder = order;
            return *this;
        }

    private:
        Kind& kind_;
    };

    template <class C>
    KindBuilder<C> Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, C> && std::is_default_constructible_v<C>);
        Kind& k = kinds_[name];
        k.name = name;
        k.create = [](GameObject& o) -> Component& { return o.AddComponent<C>(); };
        k.find = [](const GameObject& o) -> Component* { return o.GetComponent<C>(); };
        byType_[std::type_index(typeid(C))] = &k;
        byTypeInfo_[&typeid(C)] = &k;
        return KindBuilder<C>(k);
    }

    // Binds "Kind.Method" to a member function taking no argument.
    template <class C>
    void Handler(const std::string& kindName, const std::string& method, void (C::*fn)()) {
        handlers_[kindName + "." + method] = [fn](GameObject& target) {
            if (C* c = target.GetComponent<C>()) {
                (c->*fn)();
                return true;
            }
            return false;
        };
    }

    const Kind* FindKind(const std::string& name) const;
    const Kind* KindOf(const Component& c) const;
    int StartOrderOf(const Component& c) const;
    std::string NameOf(const Component& c) const;
    bool HasHandler(const std::string& qualified) const { return handlers_.count(qualified) != 0; }
    // Calls the handler on `target`; false when there is no such handler or no such component.
    bool Invoke(const std::string& qualified, GameObject& target) const;

private:
    template <class T>
    static void Read(FieldSource& src, T& out);

    std::map<std::string, Kind> kinds_;
    std::map<std::type_index, Kind*> byType_;
    // The same by the address of the type's info, which is one object per type within a program:
    // the start order is asked for inside a sort of every component, where comparing type names
    // showed. The map above answers for an info of another copy (a loaded module's).
    std::unordered_map<const std::type_info*, Kind*> byTypeInfo_;
    std::map<std::string, std::function<bool(GameObject&)>> handlers_;
};

template <class T>
void ComponentRegistry::Read(FieldSource& src, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = src.ReadBool();
    } else if constexpr (std::is_same_v<T, int>) {
        long long v = src.ReadInteger();
        if (v < INT32_MIN || v > INT32_MAX) src.Fail("integer out of range");
        out = static_cast<int>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        out = static_cast<float>(src.ReadNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = src.ReadString();
    } else if constexpr (std::is_same_v<T, Vector3>) {
        out = src.ReadVector3();
    } else if constexpr (std::is_same_v<T, Color>) {
        out = src.ReadColor();
    } else if constexpr (std::is_same_v<T, Rect>) {
        out = src.ReadRect();
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        out.clear();
        for (long long v : src.ReadIntegers()) {
            if (v < INT32_MIN || v > INT32_MAX) src.Fail("integer out of range");
            out.push_back(static_cast<int>(v));
        }
    } else if constexpr (IsIntTable<T>::value) {
        std::vector<long long> values = src.ReadIntegers();
        if (values.size() != out.size())
            src.Fail("expected " + std::to_string(out.size()) + " integers, found " +
                     std::to_string(values.size()));
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (values[i] < INT32_MIN || values[i] > INT32_MAX) src.Fail("integer out of range");
            out[i] = static_cast<int>(values[i]);
        }
    } else if constexpr (std::is_same_v<T, std::vector<Vector3>>) {
        out = src.ReadVectors();
    } else if constexpr (std::is_same_v<T, const Sprite*>) {
        out = &src.ReadSprite();
    } else if constexpr (std::is_same_v<T, const Material*>) {
        out = &src.ReadMaterial();
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        out = &src.ReadObject();
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        GameObject& o = src.ReadObject();
        out = o.GetComponent<std::remove_pointer_t<T>>();
        if (!out) src.Fail("object '" + o.name() + "' has no component of the field's kind");
    } else {
        static_assert(sizeof(T) == 0, "field type not supported by the scene loader");
    }
}

}  // namespace engine
