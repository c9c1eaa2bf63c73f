#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// Deep copies. Values copy themselves; what this adds is that shared objects held by
// pointer, also inside lists and optionals, are copied too instead of being shared.
class Cloner {
public:
    template <class M>
    static M DeepCopy(const M& obj) {
        return Process(obj);
    }

    // Throws std::invalid_argument for a null object.
    template <class M>
    static std::shared_ptr<M> DeepCopy(const std::shared_ptr<M>& obj) {
        if (!obj) throw std::invalid_argument("Object cannot be null");
        return Process(obj);
    }

    template <class M>
    static M Process(const M& obj) {
        return obj;
    }

    template <class M>
    static std::shared_ptr<M> Process(const std::shared_ptr<M>& obj) {
        if (!obj) return nullptr;
        return std::make_shared<M>(Process(*obj));
    }

    template <class M>
    static std::optional<M> Process(const std::optional<M>& obj) {
        if (!obj) return std::nullopt;
        return Process(*obj);
    }

    template <class M, class A>
    static std::vector<M, A> Process(const std::vector<M, A>& obj) {
        std::vector<M, A> copy;
        copy.reserve(obj.size());
        for (const M& element : obj) copy.push_back(Process(element));
        return copy;
    }

    template <class M, std::size_t N>
    static std::array<M, N> Process(const std::array<M, N>& obj) {
        std::array<M, N> copy;
        for (std::size_t i = 0; i < N; ++i) copy[i] = Process(obj[i]);
        return copy;
    }
};
