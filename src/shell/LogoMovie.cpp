/*
 * Grows and fades in the movie object, then loads the logo scene.
 */
#include "shell/LogoMovie.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIWidget.h"

void LogoMovie::Start() {
    StartCoroutine(PlayMovie());
}

engine::Routine LogoMovie::PlayMovie() {
    if (movie != nullptr) {
        movie->transform().SetLocalScale(engine::Vector3{0.6f, 0.6f, 1});
        engine::Tween::Scale(movie->transform(), engine::Vector3{1, 1, 1}, movieLength)
            .SetUpdate(true);
        for (engine::UIWidget* widget : movie->GetComponentsInChildren<engine::UIWidget>()) {
            // Set to 0 first so that the fade covers the full range.
            widget->SetAlpha(0);
            engine::Tween::Fade(*widget, 1, movieLength).SetUpdate(true);
        }
    }
    // Does not depend on the tweens, so the scene loads even without a movie.
    co_await engine::WaitForSecondsRealtime{wait};
    engine::SceneManager::LoadScene("logo");
}
