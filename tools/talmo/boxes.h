// The library's error boxes as the host sees them. On this platform a box is three lines on
// standard error: "Error", "Error : <place>", "Error: <number> (<words>)"; the number is read.
#pragma once

#include <functional>
#include <vector>

namespace talmo::host {

// Runs call with standard error caught, and gives the numbers of the boxes it showed, in order.
// Whatever else the call wrote there is passed on to standard error as it was.
std::vector<int> watch_boxes(const std::function<void()>& call);

}  // namespace talmo::host
