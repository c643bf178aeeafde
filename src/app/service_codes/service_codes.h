#pragma once

#include <string_view>

#include "story/plot_node.h"

// The dial pad doubles as a hidden console for developers and support. The codes are in the configuration.
namespace app {

enum class CodeOutcome { no_code, done, done_and_clears_field };

CodeOutcome run_service_code(std::string_view dialed_number);

// Makes the node the pending chat and shows the chats tab. The delay is in seconds.
void plot_jump(const story::PlotNode& node, double delay);

}  // namespace app
