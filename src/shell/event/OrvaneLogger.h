#pragma once

#include <string_view>

#include "shell/event/ObjectCallback.h"

// The shared tagged logger of the PVP client and the ghost recorder. It writes nothing.
class OrvaneLogger {
public:
    struct Instance {
        static OrvaneLogger value;
    };

    static OrvaneLogger& instance() { return Instance::value; }

    template <class T>
    void LOG(std::string_view /*format*/, const Zunik::Event::ObjectArray& /*items*/) {}
};

inline OrvaneLogger OrvaneLogger::Instance::value;
