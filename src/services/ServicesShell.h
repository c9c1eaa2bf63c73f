#pragma once

// Registers the platform services (plugin bridge, analytics, adverts, games service and
// reward points) as the application root's platform services.
void RegisterServicesWithShell();
