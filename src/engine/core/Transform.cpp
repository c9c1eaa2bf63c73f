/*
 * Caches world values and recomputes them only when read. Setters store a local value and call
 * Invalidate, which flags the transform and its descendants and gives them new versions; readers
 * call Refresh, which brings the parent up to date and combines its world values with the local
 * ones. World setters convert to the parent's space and go through the local setters. All this
 * rests on one invariant: everything below a dirty transform is dirty too.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

std::uint64_t NewVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Transform::Transform(GameObject& owner) : owner_(owner), version_(NewVersion()) {}

Transform* Transform::parent() const {
    GameObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(float degreesZ) {
    localRotation_ = degreesZ;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Invalidate();
}

std::uint64_t Transform::version() const {
    // Only a clean transform bumps its version when invalidated, so a read must clean it.
    Refresh();
    return version_;
}

void Transform::Invalidate() {
    // A dirty transform's descendants are dirty already.
    if (dirty_) return;
    dirty_ = true;
    version_ = NewVersion();
    for (std::size_t i = 0; i < owner_.childCount(); ++i)
        owner_.GetChild(i)->transform().Invalidate();
}

void Transform::Refresh() const {
    if (!dirty_) return;
    const Affine2D local = Affine2D::TRS(localPosition_.xy(), localRotation_, localScale_.xy());
    if (const Transform* up = parent()) {
        // The parent's cached fields are read directly below, so it must be clean first. Cleaning
        // upwards also ensures that a clean transform never sits under a dirty one.
        up->Refresh();
        world_ = up->world_ * local;
        worldZ_ = up->worldZ_ + localPosition_.z;
        // Angles are summed without wrapping: a parent at 270 and a local 180 give 450.
        worldRotation_ = up->worldRotation_ + localRotation_;
        lossyScale_ = Vector3::Scale(up->lossyScale_, localScale_);
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

const Affine2D& Transform::worldMatrix() const {
    Refresh();
    return world_;
}

Vector3 Transform::position() const {
    Refresh();
    return {world_.tx, world_.ty, worldZ_};
}

void Transform::SetPosition(Vector3 position) {
    if (const Transform* up = parent()) {
        SetLocalPosition(up->InverseTransformPoint(position));
    } else {
        SetLocalPosition(position);
    }
}

float Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(float degreesZ) {
    const Transform* up = parent();
    // Undoes the sum made in Refresh: with the parent at 30, a wanted 90 is stored as 60.
    SetLocalRotation(up ? degreesZ - up->rotation() : degreesZ);
}

Vector3 Transform::lossyScale() const {
    Refresh();
    return lossyScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    Refresh();
    const Vector2 p = world_.Apply(point.xy());
    // z is only offset, not scaled or rotated: a worldZ_ of 5 and a point z of 2 give 7.
    return {p.x, p.y, worldZ_ + point.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    Refresh();
    const Vector2 p = world_.Inverse().Apply(point.xy());
    return {p.x, p.y, point.z - worldZ_};
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    Refresh();
    const Vector2 v = world_.ApplyVector(vector.xy());
    return {v.x, v.y, vector.z};
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Refresh();
    const Vector2 v = world_.Inverse().ApplyVector(vector.xy());
    return {v.x, v.y, vector.z};
}

}  // namespace engine
