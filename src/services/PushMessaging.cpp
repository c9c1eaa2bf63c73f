/*
 * Keeps one token handler and calls it with the device id before SubscribeTokenReceived returns; a
 * later subscription replaces the earlier one.
 */
#include "services/PushMessaging.h"

#include <utility>

#include "services/Native_Brige.h"

PushMessaging& PushMessaging::Instance() {
    static PushMessaging instance;
    return instance;
}

void PushMessaging::SubscribeTokenReceived(TokenHandler handler) {
    m_OnToken = std::move(handler);
    if (m_OnToken) m_OnToken(Native_Brige::GetUUID());
}

void PushMessaging::UnsubscribeTokenReceived() {
    m_OnToken = nullptr;
}
