// A double of the framework's event binding that refuses the Action event of the
// button "PushButton1" and binds every other event as the framework does.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kestrava::testing::failing_binding {

// Every binding asked for, as (control name, event number), the refused one included.
inline std::vector<std::pair<std::string, int>> calls;

}  // namespace kestrava::testing::failing_binding
