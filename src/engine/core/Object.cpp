/*
 * Creates the token whose replacement or release expires the weak handles.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : token_(std::make_shared<char>()) {}

Object::~Object() = default;

void Object::RenewLifetime() {
    token_ = std::make_shared<char>();
}

}  // namespace engine
