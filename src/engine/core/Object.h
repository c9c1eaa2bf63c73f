#pragma once

#include <memory>

namespace engine {

// Base of GameObject and Component. The lifetime token lets weak handles tell
// whether the object still exists without owning it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Expires when the object is really destroyed (end of frame after Destroy, or scene unload).
    std::weak_ptr<const void> lifetime() const { return token_; }
    // Expires every handle taken so far while the object lives on, so that an object put to
    // a new use (a pooled copy handed out again) is not reached through its old handles.
    void RenewLifetime();

protected:
    Object();

private:
    std::shared_ptr<const void> token_;
};

}  // namespace engine
