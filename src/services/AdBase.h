#pragma once

// Common ground of the advert back ends.
class AdBase {
public:
    enum class ADType { Intertitial = 0, Reward = 1, Banner = 2, Native = 3, AppOpen = 4 };
};
