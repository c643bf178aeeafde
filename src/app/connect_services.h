#pragma once

namespace app {

// Gives the lower floors their videos, cloud, pushes and analytics.
void connect_services();

}  // namespace app
