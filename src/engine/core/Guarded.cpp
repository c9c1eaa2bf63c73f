/*
 * Joins the callback's label and the failure reason into one line for the error log.
 */
#include "engine/core/Guarded.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

void LogCallbackFailure(std::string_view what, std::string_view reason) {
    std::string message = "Exception in ";
    message += what;
    message += ": ";
    message += reason;
    Log::Error(message);
}

}  // namespace engine
