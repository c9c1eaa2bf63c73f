#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/core/Affine2D.h"

namespace engine {

class GameObject;

// Position, rotation about z and scale of a GameObject. x and y go through the 2D affine
// map of the hierarchy; z is carried through and summed so it can order drawing.
class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degreesZ);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const;
    void SetPosition(Vector3 position);
    float rotation() const;
    void SetRotation(float degreesZ);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    const Affine2D& worldMatrix() const;
    // Changes whenever this transform's world matrix changes; unique across transforms,
    // so renderers can cache by it.
    std::uint64_t version() const;

private:
    friend class GameObject;

    // Marks this transform and everything below it as changed.
    void Invalidate();
    void Refresh() const;

    GameObject& owner_;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
    std::uint64_t version_;

    mutable bool dirty_ = true;
    mutable Affine2D world_;
    mutable float worldZ_ = 0;
    mutable float worldRotation_ = 0;
    mutable Vector3 lossyScale_ = Vector3::one();
};

}  // namespace engine
