#pragma once

#include <functional>
#include <string>

// The local push-messaging service. There is no push server for a desktop, so the
// registration token is the installation's device id, handed over as soon as a handler
// subscribes.
class PushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;

    static PushMessaging& Instance();

    void SubscribeTokenReceived(TokenHandler handler);
    void UnsubscribeTokenReceived();
    bool IsSubscribed() const { return static_cast<bool>(m_OnToken); }

private:
    TokenHandler m_OnToken;
};
