/*
 * Hooks a plain counter onto the shared event manager; start it in SetUp and stop it in TearDown,
 * as the registration would otherwise outlive the test, and reset g_Interstitials by hand between
 * cases.
 */
#pragma once

#include "shell/event/EventManager.h"

// Counts the result-interstitial events raised between Start and Stop.
inline int g_Interstitials = 0;

inline void CountInterstitial(const Zunik::Event::ObjectArray&) {
    ++g_Interstitials;
}

inline void StartCountingInterstitials() {
    g_Interstitials = 0;
    Zunik::Event::EventManager::Register(Zunik::Event::EventEnum::ShowGameResultInterstitial,
                                         Zunik::Event::ObjectCallback(&CountInterstitial), false);
}

inline void StopCountingInterstitials() {
    Zunik::Event::EventManager::Remove(Zunik::Event::EventEnum::ShowGameResultInterstitial,
                                       Zunik::Event::ObjectCallback(&CountInterstitial));
}
