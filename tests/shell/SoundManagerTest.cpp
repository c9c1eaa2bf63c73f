/*
 * Runs a SoundManager inside the test engine and checks what reaches the audio device, which
 * records each play with its channel, clip and starting volume. Tests ask the manager for effects
 * and music by clip name, step frames, then compare the recorded plays with the live state of the
 * channels. The first tests pin the thirty shared sources and the limits on playing: one play of a
 * clip per frame, the two switches, unknown names and a full set of sources. The later ones follow
 * the music fades frame by frame at 60 frames a second, then cover SoundPlayer and the pitch of a
 * clip.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"

namespace {

class SoundManagerTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("SoundManager");
        // The clips go in while the object is inactive, so List_Sound is complete when
        // SetActive(true) wakes the manager; a clip added later would be absent from the four
        // Dic_Sound entries the first test expects.
        object->SetActive(false);
        manager = object->AddComponent<SoundManager>();
        for (const char* clip : {"intro_bgm", "play_bgm1", "bomb", "play_click"}) {
            Sound sound;
            sound.Clip = clip;
            manager->List_Sound.push_back(sound);
        }
        object->SetActive(true);
    }

    // Counts plays ever started, including those that have since ended, until ClearPlays empties
    // the record. Use Playing to ask what still sounds.
    int PlaysOf(std::string_view clip) const {
        int n = 0;
        for (const auto& play : audio_->Plays()) n += play.clip == clip;
        return n;
    }

    // The live volume of the channel, which a fade moves; the volume stored in a recorded play is
    // the one it started with.
    float Volume(int channel) const { return engine::AudioSystem::Instance().Volume(channel); }
    bool Playing(int channel) const { return engine::AudioSystem::Instance().IsPlaying(channel); }
    std::string_view ClipName(int channel) const {
        return engine::AudioSystem::Instance().ClipName(channel);
    }

    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, MakesItsSharedSourcesAndRegistersTheClips) {
    EXPECT_EQ(manager->AudioObjs.size(), 30u);
    EXPECT_EQ(manager->SourceObject(0)->name(), "AuidoSource0");
    EXPECT_EQ(manager->SourceObject(29)->name(), "AuidoSource29");
    EXPECT_FALSE(manager->SourceObject(0)->activeSelf());
    EXPECT_EQ(manager->Dic_Sound.size(), 4u);
    EXPECT_EQ(&SoundManager::Instance(), manager);
}

TEST_F(SoundManagerTest, AClipPlaysOncePerFrameFromTheVeryFirstFrameAndWhilePaused) {
    manager->PlayEffect("bomb", false, 1);
    // A second request in the same frame adds no play, even in the first frame, before any time
    // has passed.
    manager->PlayEffect("bomb", false, 1);
    EXPECT_EQ(PlaysOf("bomb"), 1);
    EXPECT_TRUE(manager->SourceObject(0)->activeSelf());

    Frames(1);
    manager->PlayEffect("bomb", false, 1);
    ASSERT_EQ(PlaysOf("bomb"), 2);
    // The first bomb still holds its channel one frame later, so the second play has to take
    // another.
    EXPECT_NE(audio_->Plays()[0].channel, audio_->Plays()[1].channel);

    // At time scale 0 game time stands still, yet each of the three frames must allow one more
    // play: 2 + 3 = 5. The once-per-frame rule therefore can't rest on scaled time.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        manager->PlayEffect("bomb", false, 1);
    }
    EXPECT_EQ(PlaysOf("bomb"), 5);
}

TEST_F(SoundManagerTest, SwitchesAndUnknownClipsAreRespected) {
    shell_test::LoggedLines log;
    manager->PlayEffect("nope", false, 1);
    EXPECT_TRUE(log.Contains("[SoundError]이펙트<nope> 를 찾지 못했습니다. 매니저를 확인해주세요"));
    manager->PlayBGM("nope", true, false, 0.5f);
    EXPECT_TRUE(log.Contains("clip이 없습니다. clip 이름을 확인하세요!"));
    EXPECT_TRUE(audio_->Plays().empty());

    manager->isEffect = false;
    manager->PlayEffect("bomb", false, 1);
    // Turning effects off leaves music alone: this track starts, and it is the one StopBGM has to
    // end below.
    manager->PlayBGM("intro_bgm", true, false, 0.5f);
    manager->isBGM = false;
    manager->PlayBGM("play_bgm1", true, false, 0.5f);
    EXPECT_EQ(PlaysOf("bomb"), 0);
    EXPECT_EQ(PlaysOf("play_bgm1"), 0);
    // Music off still stops what plays.
    manager->StopBGM(false, 0.5f);
    // Without a fade the stop is immediate, so curBGM is already null with no frame stepped.
    EXPECT_EQ(manager->curBGM, nullptr);
    // The refused play_bgm1 left no record, so the last play is still intro_bgm.
    EXPECT_FALSE(Playing(audio_->Plays().back().channel));
}

TEST_F(SoundManagerTest, TheSwitchesAreReadFromTheStore) {
    // Stored before the component is added, because the object is active and the manager reads its
    // switches as it comes up. Nothing is stored for isEffect, which then comes out true.
    SecurityPlayerPrefs::SetBool("isBGM", false);
    auto* object = engine::GameObject::Create("Other");
    auto* other = object->AddComponent<SoundManager>();
    EXPECT_FALSE(other->isBGM);
    EXPECT_TRUE(other->isEffect);
}

TEST_F(SoundManagerTest, WithAllSourcesBusyEffectsDropAndMusicGetsItsOwnSource) {
    for (int i = 0; i < 30; ++i) {
        manager->PlayEffect("intro_bgm", true, 1);
        // A clip plays once per frame, so filling thirty sources with one clip takes a frame for
        // each.
        Frames(1);
    }
    shell_test::LoggedLines log;
    manager->PlayEffect("bomb", false, 1);
    EXPECT_EQ(PlaysOf("bomb"), 0);
    EXPECT_TRUE(log.Contains("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다."));
    // Passing true as the second argument, as for the thirty above, gets a source even now. The
    // shared channels are 0 to 29, so the extra one is 30.
    manager->PlayEffect("play_click", true, 1);
    EXPECT_EQ(PlaysOf("play_click"), 1);
    const int extra = audio_->Plays().back().channel;
    EXPECT_EQ(extra, 30);
    EXPECT_EQ(manager->SourceObject(extra)->name(), "MaxSoundOver");
}

TEST_F(SoundManagerTest, TheSameMusicIsNeitherRestartedNorFaded) {
    manager->PlayBGM("intro_bgm", true, false, 0.5f);
    // This request asks for a fade, but the track is already playing, so no fade may begin.
    manager->PlayBGM("intro_bgm", true, true, 0.5f);
    EXPECT_FALSE(manager->isFading);
    // 40 frames is longer than the 0.5 s (30 frames) a fade would take, so a delayed restart would
    // show in the count.
    Frames(40);
    EXPECT_EQ(PlaysOf("intro_bgm"), 1);
}

TEST_F(SoundManagerTest, CrossFadeFollowsItsTimeline) {
    manager->PlayBGM("intro_bgm", true, false, 0.5f);
    const int oldChannel = audio_->Plays().back().channel;
    manager->PlayBGM("play_bgm1", true, true, 0.5f);
    EXPECT_TRUE(manager->isFading);

    // Frame k ends at k/60 s after the switch.
    struct Point {
        int frame;
        bool oldPlaying;
        float oldVolume;
        bool newStarted;
        float newVolume;
        bool fading;
    };
    // The old track falls from 0.5 to 0 over 30 frames, so frame 15 gives 0.25. The new one starts
    // at frame 31 and climbs as long: at frame 46 it has had 15 of 30 frames, about 0.25, within
    // the 0.01 tolerance.
    const Point timeline[] = {
        {15, true, 0.25f, false, 0, true},  // 0.25 s: half-way down
        {29, true, 0.0083f, false, 0, true},
        {30, false, 0, false, 0, true},       // 0.50 s: old stopped
        {31, false, 0, true, 0, true},        // 0.517 s: new started silent
        {46, false, 0, true, 0.2467f, true},  // 0.767 s: on its way up
        {61, false, 0, true, 0.4967f, true},
        {62, false, 0, true, 0.5f, false},  // 1.033 s: at volume, fade over
    };
    int frame = 0;
    int newChannel = -1;
    for (const Point& p : timeline) {
        // Points hold absolute frames, so only the difference is stepped: from 15 to 29 is 14
        // frames.
        Frames(p.frame - frame);
        frame = p.frame;
        SCOPED_TRACE("frame " + std::to_string(frame));
        // The new music may reuse the old one's channel once it is free.
        EXPECT_EQ(Playing(oldChannel) && ClipName(oldChannel) == "intro_bgm", p.oldPlaying);
        if (p.oldPlaying) {
            EXPECT_NEAR(Volume(oldChannel), p.oldVolume, 0.01f);
        }
        ASSERT_EQ(PlaysOf("play_bgm1"), p.newStarted ? 1 : 0);
        if (p.newStarted) {
            newChannel = audio_->Plays().back().channel;
            EXPECT_EQ(audio_->Plays().back().volume, 0);
            EXPECT_NEAR(Volume(newChannel), p.newVolume, 0.01f);
            // curBGM changes when the new track starts, not when it is requested; until then it
            // names the old one.
            EXPECT_EQ(manager->curBGM->Clip, "play_bgm1");
        } else {
            EXPECT_EQ(manager->curBGM->Clip, "intro_bgm");
        }
        EXPECT_EQ(manager->isFading, p.fading);
    }
    EXPECT_TRUE(Playing(newChannel));
}

TEST_F(SoundManagerTest, AFadingStopEndsOnlyTheTrackItFaded) {
    manager->PlayBGM("intro_bgm", true, false, 0.5f);
    manager->StopBGM(true, 0.5f);
    Frames(10);
    manager->PlayBGM("play_bgm1", true, false, 0.5f);
    const int newChannel = audio_->Plays().back().channel;
    // The fading stop would end at frame 30 and these steps go on to frame 50. Had it stopped
    // whatever was current, play_bgm1 would be silent here.
    Frames(40);
    EXPECT_TRUE(Playing(newChannel));
    ASSERT_NE(manager->curBGM, nullptr);
    EXPECT_EQ(manager->curBGM->Clip, "play_bgm1");
    EXPECT_TRUE(manager->isBGMPlaying);

    // Left alone, a fading stop ends the music and forgets it.
    manager->StopBGM(true, 0.5f);
    Frames(31);
    EXPECT_FALSE(Playing(newChannel));
    EXPECT_EQ(manager->curBGM, nullptr);
}

TEST_F(SoundManagerTest, ASoundPlayerPlaysItsClipWhenShownAfterItsDelay) {
    const struct {
        float delay;
        bool ignoreAutoEvent;
        // 0.3 s is 18 frames: the clip must be absent for the first 17 and present after the two
        // further frames, at 19. With -1 the loop is skipped and the clip must not play at all.
        int framesBefore;  // frames without the clip after the object is shown
    } cases[] = {{0, false, 0}, {0.3f, false, 17}, {0, true, -1}};
    for (const auto& c : cases) {
        audio_->ClearPlays();
        engine::GameObject* object = engine::GameObject::Create("Button");
        // Showing the object is what triggers the clip, so it stays inactive until the player's
        // fields are set.
        object->SetActive(false);
        auto* player = object->AddComponent<SoundPlayer>();
        player->ClipName = "play_click";
        player->Volume = 0.7f;
        player->Delay = c.delay;
        player->ignoreAutoEvent = c.ignoreAutoEvent;
        object->SetActive(true);
        for (int frame = 0; frame < c.framesBefore; ++frame) {
            EXPECT_EQ(PlaysOf("play_click"), 0) << c.delay << " frame " << frame;
            Frames(1);
        }
        Frames(2);
        if (c.framesBefore < 0) {
            EXPECT_EQ(PlaysOf("play_click"), 0);
        } else {
            ASSERT_EQ(PlaysOf("play_click"), 1) << c.delay;
            EXPECT_NEAR(Volume(audio_->Plays().back().channel), 0.7f, 1e-5f);
        }
    }
}

TEST_F(SoundManagerTest, SetSpeedSetsThePitchOfEverySourceOfTheClip) {
    Sound& bomb = *manager->Dic_Sound.at("bomb");
    bomb.SetSpeed(1.5f);
    for (int channel : bomb.List_Source)
        EXPECT_EQ(engine::AudioSystem::Instance().Pitch(channel), 1.5f) << channel;
    // A play made after SetSpeed must keep the pitch; PlayAudio is the channel that play took.
    manager->PlayEffect("bomb", false, 1);
    EXPECT_EQ(engine::AudioSystem::Instance().Pitch(bomb.PlayAudio), 1.5f);
}

}  // namespace
