/*
 * Builds a fully transparent four-corner mesh on its own object, reusing a renderer or collider
 * already there, so Build can run again.
 */
#include "shell/ui/UIMask.h"

#include "engine/core/GameObject.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/MeshRenderer.h"

void UIMask::Build() {
    renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
    if (renderer_ == nullptr) renderer_ = gameObject().AddComponent<engine::MeshRenderer>();
    // A mask only hides; it must not show up as a quad of its own.
    renderer_->SetColor(engine::Color{1, 1, 1, 0});
    engine::Mesh mesh;
    mesh.vertices = {
        {0, 0, -depth}, {size.x, 0, -depth}, {0, size.y, -depth}, {size.x, size.y, -depth}};
    mesh.uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Both triangles wind the same way and share the diagonal between corners 1 and 2.
    mesh.triangles = {0, 2, 1, 2, 3, 1};
    renderer_->SetMesh(std::move(mesh));
    if (createBoxCollider) {
        auto* collider = gameObject().GetComponent<engine::BoxCollider2D>();
        if (collider == nullptr) collider = gameObject().AddComponent<engine::BoxCollider2D>();
        collider->SetAutoSize(false);
        collider->SetSize(size);
        // The quad starts at the local origin, so the box moves by half: size (4, 2) gives (2, 1).
        collider->SetOffset(size * 0.5f);
    }
}

void UIMask::OnDestroy() {
    if (renderer_ != nullptr) renderer_->mesh().Clear();
    renderer_ = nullptr;
}
